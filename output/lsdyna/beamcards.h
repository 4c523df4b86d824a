// The beams of the keyword deck: the node lines of the orientation nodes
// that beams oriented by a point take, the 2-node beam elements with their
// section values and release codes (and the parts and sections made for
// discrete beams whose values are not their material's), and the generated
// spot welds as one-node beams with the *CONTACT_SPOTWELD between the weld
// materials and the welded ones.
#pragma once

#include "core/types.h"

namespace hx {

struct Mergedmesh;

// Whether beam section definition d is of a NASTRAN kind ("bna1" to "bna7":
// types 11 to 17; "bna8", "bna9": 31, 32). Their iyy (section words 24, 25)
// is NASTRAN's I1, the moment for bending in the plane of the beam's
// orientation (about its t axis, the section's Itt), their izz (26, 27) I2,
// about the s axis (Iss): the other way round from the iss and itt of the
// LS-DYNA words, which the same words hold. Every deck of the DYNA family
// takes a section's moments so.
bool nastransection(const Mergedmesh& mesh, hxint d);

// In the node group, after the node lines: a node at the orientation point
// of each beam oriented by a point only, numbered from the next extra node
// number.
void orientnodecards();
// The beam group: *ELEMENT_BEAM and *ELEMENT_BEAM_THICKNESS cards, counted
// in the deck's beam counter; created parts continue its part identifiers.
void beamcards();
// The spot welds, later in the deck, continuing the beam counter; their
// two part sets continue the part-set count.
void spotweldbeams();

}  // namespace hx

// What a deck leaves out of the beams it writes, besides their elements:
// the end offsets and releases that a read deck gave them (written by the
// decks of Cap::beamoffsets and Cap::beamreleases), the values of the
// section definitions they name (none in a deck of Cap::nobeamsections)
// and the direction that orients them (none in a deck of Cap::orientnodes,
// which orients a beam by a node alone); counted in one pass over the beams
// and named in one warning after the writer, so that no deck drops them
// without a word. The DYNA3D, fixed-format LS-DYNA and NIKE decks, whose
// beam cards hold the values of the formulation their material gives,
// count as they write the beams whose given section values no field of
// theirs holds (sectionsleft), and with the keyword deck the beams of each
// section definition, whether any took a value of theirs or of it
// (sectionwritten): a definition of a kind none of whose values reach
// the deck is named by its kind, with the count of its beams.
#pragma once

#include <string>

#include "core/codetable.h"
#include "core/mergedmesh.h"

namespace hx {

// "the end offsets of 2 beams and the end releases of 1 beam" of what a
// deck of those capabilities leaves out of the mesh's beams; "" for
// nothing. A deck that writes no beam leaves nothing out of them here.
std::string beamsleft(const Mergedmesh& mesh, const Capset& caps);

// The section values given a beam besides its thicknesses: its own (words
// 26 to 30) or those of its section definition d when that is of a NASTRAN
// kind (read from a NASTRAN deck, or "bna1" to "bna9"): the area, and the
// shear area, inertias and torsion constant (rest). own: words 26 to 30.
struct Sectiongiven {
  bool area = false;
  bool rest = false;
};
Sectiongiven sectiongivens(const Mergedmesh& mesh, hxint d, const double own[5]);

// Before the beams of the deck of code: none of them counted yet.
void sectionsbegin(Outcode code);
// A beam of the deck of section definition d (none below 1) written,
// wrote: whether its card holds a value of its own or of d's; named: a
// beam of the counts of sectionsleft, not counted again by d's kind.
void sectionwritten(hxint d, bool wrote, bool named = false);
// The beams of the deck of code whose cards leave out the section values
// given them: none, whose formulation's fields (thicknesses) hold none of
// them and are written 0.0; inertias, of the truss formulation, whose
// cards hold the area alone. Set by the writer of each deck after its
// beams, named by beamsleftwarn after it.
void sectionsleft(Outcode code, hxint none, hxint inertias);

// After the writer of a deck: " warning - the ABAQUS deck has no card for
// the end offsets of 2 beams: left out", of beamsleft; nothing when it
// leaves nothing out.
void beamsleftwarn(const Mergedmesh& mesh, const Codedesc& desc);

}  // namespace hx

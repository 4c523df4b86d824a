// The sections of the NIKE-family decks (output/nike/nkdeck): each makes
// its group for the deck it is given, in that deck's layout, and the
// group's count (Cardgroup::cards) is what the deck's control cards
// announce of it, so that an announced count is always the count of cards
// written.
#pragma once

#include <array>

#include "core/types.h"
#include "output/dyna/d3cards.h"
#include "output/nike/nkdeck.h"

namespace hx {

// The node cards of deck nodes 1 to d.nodes, by number, each at the
// first mesh node that carries it (cards: the nodes).
Cardgroup nknodes(const Nkdeck& d);

// The beams that are oriented by a point (a complete orientation point, no
// third node), in file order: one orientation node each, numbered after
// the deck nodes; their node cards (cards: the nodes).
hxint nkorientcount(const Mergedmesh& mesh);
Cardgroup nkorientnodes(const Nkdeck& d);

// The element sections: the bricks (8-node, and in the NIKE3D decks the
// 20-node ones after them), the beams and the shells (cards: the
// elements).
Cardgroup nkhexes(const Nkdeck& d);
Cardgroup nkbeams(const Nkdeck& d);
Cardgroup nkshells(const Nkdeck& d);

// The discrete springs, dampers and masses: the counts that number the
// spring and damper definitions (a spring and dashpot two materials), the
// discrete elements of both sources whose ends are both in the deck (a
// spring and dashpot two), the point masses of both lists on a node; the
// section, written when elements or masses are counted (cards 1 then).
struct Nkdiscrete {
  hxint materials = 0, elements = 0, masses = 0;
};
Nkdiscrete nkdiscount(const Nkdeck& d);
Cardgroup nkdiscrete(const Nkdeck& d, const Nkdiscrete& c);

// The constrained node pairs of the shared-constraint joints and the
// multiple point constraints of node sets (cards: the pairs), and the
// rigid bodies of node sets (the NIKE3D deck's rigid nodes, cards its
// cards; the LS-NIKE3D deck's nodal rigid bodies, cards the bodies; no
// section in the other decks).
Cardgroup nkpairs(const Nkdeck& d);
Cardgroup nkrigid(const Nkdeck& d);

// The sliding interfaces: an interface card (and a second one) for each
// interface with segments and a type the deck takes, then their slave and
// master segments (cards: the interfaces with a card).
Cardgroup nkslides(const Nkdeck& d);
// The stonewalls and the symmetry planes of general normal (cards: the
// plane cards).
Cardgroup nkstones(const Nkdeck& d);

// The time-history blocks of one kind (11 nodes, 12 beams, 13 shells, 14
// solids): the runs of consecutive selected items, at most five written
// (cards: the runs written; runs every run found).
struct Nkhistory {
  Cardgroup cards;
  hxint kind = 0;
  hxint runs = 0;
};
Nkhistory nkhistory(const Nkdeck& d, hxint kind);

// The material cards of every material number 1 to the count.
Cardgroup nkmats(const Nkdeck& d);
// The user-defined integration rules: every beam rule, then every shell
// rule, 1 to the highest number defined, with the counts the control
// cards announce.
struct Nkrules {
  Cardgroup cards;
  hxint beams = 0, beampoints = 0, shells = 0, shellpoints = 0;
};
Nkrules nkrules(const Nkdeck& d);

// The load curves 1 to the highest defined or named by a card (deckcurves:
// the nodal loads, the displacements, the pressures, the base accelerations
// and angular velocities, and the NIKE3D deck's temperature profile's curve
// of the control card, where it writes the profile), a number not defined
// the ramp from (0, 0) to (1, 1) with a warning, then, numbered constant (0:
// none), the deck's own curve of the value 1 at every time for the base
// accelerations and angular velocities given no curve (cards: the curves;
// most: the most points of one).
struct Nkcurves {
  Cardgroup cards;
  hxint most = 0;
};
Deckcurves nkdeckcurves(const Nkdeck& d);
Nkcurves nkcurves(const Nkdeck& d, const Deckcurves& dc);
// The concentrated nodal loads, the displacement boundary conditions and
// the pressure loads (cards: the cards of each).
Cardgroup nkloads(const Nkdeck& d);
Cardgroup nkdisps(const Nkdeck& d);
Cardgroup nkpressures(const Nkdeck& d);
// The base accelerations in x, y, z and the angular velocities about x,
// y, z: a block for each that is not zero (flags: 1 for each written).
struct Nkbody {
  Cardgroup cards;
  std::array<hxint, 6> flags{};
};
Nkbody nkbodyloads(const Nkdeck& d, hxint constant);
// The temperature profile (a card for every deck node; none where no deck
// node holds a profile, those given lying on nodes left out) and the
// initial velocities (a card for every deck node and orientation node,
// once an initial velocity was given).
Cardgroup nktempprofile(const Nkdeck& d);
Cardgroup nkvelocities(const Nkdeck& d);
// The control card's flag of initial velocities: 1 where the deck writes
// their cards, a dynamic analysis (anal) of a model that holds some.
inline hxint nkvelocityflag(const Mergedmesh& mesh, hxint anal) { return mesh.velocities && anal >= 1 ? 1 : 0; }
// The initial velocities of an analysis that is not dynamic, which the deck
// has no section for: named with their count in one warning.
void nkstaticvelocities(const Nkdeck& d);

// The LS-NIKE3D deck's own sections: the rigid body joints of types 1 to 6
// (cards: the joints), the buoyancy loading (cards: the definitions), and
// the extra nodes of the rigid materials, each a nodal rigid body of two
// nodes (cards: the bodies).
Cardgroup lsnkjoints(const Nkdeck& d);
Cardgroup lsnkbuoy(const Nkdeck& d);
Cardgroup lsnkextras(const Nkdeck& d);

}  // namespace hx

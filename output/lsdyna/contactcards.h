// The contact cards of the keyword deck: each sliding interface that its
// definition gave an LS-DYNA contact type becomes the sets of its two sides
// (segments, slave nodes, a node column or a part list; slave first) and one
// *CONTACT_..._ID card group with its standard and optional cards.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The contact card groups of the deck, after the initial velocities.
void contactcards();
// The one-dimensional (rebar) contacts after them: each interface of type
// 15 with slave or master nodes, its two node sets and its *CONTACT_1D card.
void rebarcontact();
// The springback output: the part set of its materials and its
// *INTERFACE_SPRINGBACK card with the nodes and their constraints.
void springbackcard();
// The tie-breaks of the tied sets: *CONSTRAINED_TIE-BREAK naming the node
// sets that the set group wrote (ids: the identifier of each written node
// set by table number less one); a tie-break naming a set not written is
// warned of and left out.
void tiebreakcards(const std::vector<hxint>& ids);
// Whether the segments (segments true) or the slave and master nodes of
// interface n are written with its contact.
bool contactwritten(hxint n, bool segments);
// The marked slave nodes of interface n (contactnodes, its marks kept in
// marks), merged numbers ascending.
std::vector<hxint> interfaceslaves(hxint n, std::vector<std::int64_t>& marks);
// The part (material) list of interface n's side (1 slave, 2 master): the
// first record of the chain of the interfaces' part lists that matches;
// empty when there is none.
std::vector<hxint> sidepartlist(const Mergedmesh& mesh, hxint n, hxint side);

}  // namespace hx

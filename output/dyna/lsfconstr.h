// The constraint tables of both fixed-column decks: the nodes that
// slide on a plane or along a line and the nodes constrained in a local
// vector system (nodal conditions of kinds 46 and 47, "sfb"), gathered
// into a table of distinct constraints and a list of constrained nodes; the
// sliding boundary plane cards of the planes and lines and the node codes
// that name them.
#pragma once

#include <array>
#include <vector>

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The table: entries of seven reals in order of first appearance (type 0.0
// a plane, z fixed, its normal; 1.0 a line, x and y fixed, its direction;
// 2.0 a local system, its second vector and the cross product of the first
// with it), each group numbered by itself (planes and lines, systems); the
// list: a constrained node (deck number), its six flags, its entry's number
// in its group and its entry (from 0), in file order. A condition on a
// node the deck does not write is counted and left out, so is one past
// the 4095 entries or items of a group that the deck's codes hold.
struct Constrtable {
  std::vector<std::array<double, 7>> entries;
  struct Item {
    hxint node;
    std::array<hxint, 6> flags;
    hxint number, entry;
  };
  std::vector<Item> items;
  hxint planeitems = 0, systemitems = 0, planeentries = 0, systementries = 0;
  // By deck number (from 0): the number of the last plane or line of the
  // node's items, 0 for none; empty when no node slides.
  std::vector<hxint> nodeplane;
  bool system(const Item& i) const { return entries[static_cast<std::size_t>(i.entry)][0] == 2.0; }
};
Constrtable nodecongather(const Mergedmesh& mesh, hxint decknodes);

// The planes and lines of the table as sliding boundary plane cards after
// those of s (the heading first when s has none), a card's own saved
// comment before it; each node's code card set (s.nodecard) to the card of
// its plane or line. Both fixed-column decks: the DYNA3D deck's come after
// its symmetry planes' and their combinations'.
void localslideentries(Slideplanes& s, const Constrtable& t, Deckkind kind);

}  // namespace hx

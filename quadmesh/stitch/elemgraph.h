// The element graph of a polygon surface: its mesh as linked node and
// element records for local editing (qmtograph), turned back into a fresh
// surface whose nodes begin with the boundary loop (qmfromgraph); and the
// empty boundary codes of a surface (qmbndflagalloc). The node-to-element
// lists are qmnodeelems of quadmesh/qmpsurf.h.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// tag: -1 as made, the refinement's sweep marks, -3 while queued, the new
// number after qmfromgraph. from: the two nodes of the edge whose midpoint
// the refinement made the node (none for a node of the surface).
struct Grnode {
  hxint tag = -1;
  Vec3 p{};
  double u = 0.0, v = 0.0;
  std::array<Grnode*, 2> from{};
};

// nside 3 or 4 (0 once released); edge k runs from corner k to corner
// k + 1 and nbr[k] is the element across it (null on the boundary).
struct Grelem {
  hxint tag = -1;
  hxint nside = 0;
  std::array<Grnode*, 4> corner{};
  std::array<Grelem*, 4> nbr{};
};

// The records of one graph, freed together; entry reaches every element.
struct Elemgraph {
  std::deque<Grnode> nodes;
  std::deque<Grelem> elems;
  Grelem* entry = nullptr;
  Grnode* newnode() { return &nodes.emplace_back(); }
  Grelem* newelem(hxint tag) {
    Grelem* e = &elems.emplace_back();
    e->tag = tag;
    return e;
  }
  // A replaced element: cleared, its record kept until the graph goes.
  static void release(Grelem* e) { *e = Grelem{}; }
};

// The graph of s (at least one element, its node-to-element lists set);
// the entry is element 0.
Elemgraph qmtograph(const Qmpsurf& s);

// A new surface of the graph: elements and nodes numbered breadth-first
// from the entry, then the boundary loop from qmbndfirst's edge numbered
// first and the other nodes after it; disk parameters on the boundary
// only, the box, the longest edge or diagonal, empty boundary codes and
// the node-to-element lists set; id is srfnum. None when the counts are
// not those reached or the boundary is not one loop over every boundary
// edge.
std::optional<Qmpsurf> qmfromgraph(Elemgraph& g, hxint srfnum, hxint nnode, hxint ntri, hxint nquad);

// Empty boundary codes for s's nbnd boundary nodes.
void qmbndflagalloc(Qmpsurf& s);

}  // namespace hx

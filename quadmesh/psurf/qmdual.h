// The records of a factor's dual that the polygon-surface stage reads and
// writes (the dual generator itself is a later stage): a factor's boundary
// nodes (factor nodes, in ring order), the cells of its dual grid (one
// quadrilateral of the factor's mesh each) and the mesh nodes, with the
// visit parity every traversal over them flips.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Qmcell;
struct Qmmeshnode;

// The fragment network's edge between two neighbouring network nodes: one
// boundary segment of the factors on both its sides. Each side is held as
// the factor's number and the index of its boundary record (-1 empty), the
// first factor meshed in the first pair; the factor's release empties its
// pair.
struct Qmnetedge {
  hxint factor1 = -1, rec1 = -1;
  hxint factor2 = -1, rec2 = -1;
};

struct Qmfnode {
  hxint node = 0;
  double u = 0.0, v = 0.0;
  hxint partner = -1;        // ring position of the chord's other end
  Qmcell* cell = nullptr;    // the cell attached (flag bit 0 clear)
  Qmfnode* link = nullptr;   // or another factor node (flag bit 0 set)
  Qmfnode* prev = nullptr;
  Qmfnode* next = nullptr;
  unsigned flags = 0;        // bit 0 linked to a factor node, bit 1 corner class, bits 3-4 levelling marks
  Qmmeshnode* mesh1 = nullptr;
  Qmmeshnode* mesh2 = nullptr;  // the mesh node at the boundary node
  Vec3 p{};                  // the midpoint of the edge to the next node, on the surface
  hxint kind = 0;            // 1 once the dispatcher has finished the factor
  Qmfnode* partnerrec = nullptr;  // the record at the chord's other end
  Vec3 start{};              // the boundary point the segment starts at
  hxint nodeflags = 0;       // the factor driver's flag word of that point
  Qmnetedge* seg = nullptr;  // the network edge of the segment
};

struct Qmcell {
  hxint node = 0;
  double u = 0.0, v = 0.0;
  Qmcell* side[4] = {nullptr, nullptr, nullptr, nullptr};     // side k: a cell
  Qmfnode* fside[4] = {nullptr, nullptr, nullptr, nullptr};  // or a factor node (bit k set)
  unsigned flags = 0;  // bits 0-3 boundary sides, bit 4 visit parity, bit 5 its copy, 6-15 chordrec.h
  Qmmeshnode* corner[4] = {nullptr, nullptr, nullptr, nullptr};
  Vec3 c{};  // the centre
  Vec3 n{};  // the unit surface normal at the centre
  // Kept by the chord dual generator and its tools (quadmesh/psurf/chordrec.h).
  hxint tag = 0;          // the release's start-list position
  hxint cls = 0;          // the levelling class
  hxint ldist = 0;        // a link distance of the placement
  double wsum = 0.0;      // a weight sum of the placement
  double quality = 0.0;   // warpage or aspect ratio, of the levelling
  bool boundary(int k) const { return (flags >> k & 1u) != 0; }
  // The point of side k: the neighbour cell's centre or the factor node's.
  Vec3 sidepoint(int k) const { return boundary(k) ? (fside[k] ? fside[k]->p : c) : (side[k] ? side[k]->c : c); }
};
inline constexpr unsigned cellparity = 1u << 4, cellparity2 = 1u << 5;

struct Qmmeshnode {
  hxint valence = 0;
  std::vector<Qmcell*> cells;
  std::vector<Qmfnode*> bnds;       // the record where cells holds none
  std::vector<std::uint64_t> mask;  // bit j at 31 - j mod 32 of word j / 32: a set bit holds the node
  std::vector<Qmmeshnode*> nbrs;    // entries may be null
  double u = 0.0, v = 0.0;
  unsigned flags = 0;  // bit 0 visit parity, bit 1 fixed
  Vec3 p{}, n{};
  bool held() const;
  bool fixed() const { return (flags & 2u) != 0; }
};

}  // namespace hx

// The mid-side nodes of a quadratic solid read from a foreign file checked
// against the places of its edges, by one rule for every reader (the
// NASTRAN and LS-DYNA readers): a writer's own order of them (gmsh lists a
// pyramid's edge by edge from each corner, others a wedge's or a
// tetrahedron's by their faces) is put right where each lies at one edge's
// middle, so that no deck of the element is written folded unsaid.
#pragma once

#include <cstdint>

#include "core/brickshape.h"
#include "core/types.h"

namespace hx {

// The edges of the mid-sides of the ten-node tetrahedron, the 15-node
// wedge (LS-DYNA's and NASTRAN's order) and the 20-node brick (in the order
// of the brick record: the edges of face 1-2-3-4, of face 5-6-7-8, then
// 1-5, 2-6, 3-7 and 4-8), the corners from 1.
inline constexpr std::uint8_t rdtet10edges[6][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}};
inline constexpr std::uint8_t rdwedge15edges[9][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 5},
                                                     {3, 6}, {4, 5}, {5, 6}, {6, 4}};
inline constexpr std::uint8_t rdbrick20edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                                      {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};

// How a solid's mid-side nodes stand: in their order, put at the edges
// they lie at, or at no one edge's middle each (left as given).
enum class Rdmidplace { inorder, placed, unplaced };

// The mid-side nodes n[corners .. corners + mids - 1] of a solid that gives
// them all, in the order of its edges edge[0 .. mids - 1] (the corners from
// 1 at the edge's ends), the places of the nodes at(node): each nearer the
// middle of its own edge than of any other (or as near) is in order; else,
// when each lies nearer one edge's middle than any other's, a different one
// each, they are put at those edges; else they stay as given. At most 12
// mid-sides.
Rdmidplace rdplacemids(const Nodexyz& at, hxint* n, int corners, int mids, const std::uint8_t (*edge)[2]);

}  // namespace hx

// The folds of the quadratic tetrahedra and wedges a deck holds in the
// form of collapsed 20-node bricks: the ten-node tetrahedron and the
// 15-node wedge of a brick record's distinct corners and the mid-side
// nodes of its edges, judged by their own shape functions where an
// analysis takes their Jacobians, for the solid check after every writer.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// Whether the 20-node brick record of corner ids id[0..7] (merged numbers:
// equal ones one node) and mid-side nodes of its edges 1-2, 2-3, 3-4, 4-1,
// 5-6, 6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8 (ids id[8..19]), at places c[0..19],
// is a ten-node tetrahedron (four distinct corners, its six edges each of
// one mid-side) or a 15-node wedge (six, two triangles and three edges
// between them) folded: of the hand of its corners, its Jacobian at a node
// or at a Gauss point (four points of the tetrahedron, six of the wedge) no
// more than a ten-millionth of the product of its columns' lengths, or not
// a number. False for any other shape (it is not judged here).
bool quadreducedfolded(const hxint id[20], const Vec3 c[20]);

}  // namespace hx

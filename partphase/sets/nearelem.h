// The element of the merged mesh nearest to a point ("ajel", "sajel"): the
// element of a kind whose centre is nearest, the elements numbered within
// their kind in file order, corners taken by merged node.
#pragma once

#include "core/types.h"
#include "partphase/sets/setscan.h"

namespace hx {

// The true shape of a brick whose corners may coincide (the deck writers'
// classification, brickdegen): rows its 8 or 20 node rows of m (order 1 or
// 2); the node count of the shape (4, 5, 6, 8; 10, 13, 15, 20), 0 when it
// has none, its rows in canonical order in out (corners first).
hxint brickshape(const Setmesh& m, const hxint* rows, hxint order, hxint out[20]);

// Reads the kind (" element type (1d,2d,3d,1dq,2dq,3dq):") and the point,
// and finds the nearest valid element of the kind (a tie within a relative
// 1e-8 keeps the first); with print its number is printed. status 0 done
// (number 0 when no element qualifies), 1 end of input, 2 an illegal kind
// (an input error).
void nearelem(bool print, hxint& number, hxint& status);

}  // namespace hx

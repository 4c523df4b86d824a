// Coincident points merged into nodes through a temporary uniform bucket
// grid: each point takes the number of the earliest node whose first point
// lies within the tolerance, else a new one.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// map[j] the node number (from 0) of point j of the n points x, y, z; the
// number of nodes. A point merges with the node of an earlier point whose
// representative (the node's first point) lies within tol, the nearest such
// (the first on ties); a point with a coordinate of magnitude 1e30 or more
// keeps a node of its own.
hxint qmmergenodes(const double* x, const double* y, const double* z, std::vector<hxint>& map, hxint n,
                   double tol);

}  // namespace hx

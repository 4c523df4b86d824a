// The triangles of the trimmed-surface mesher stored as a part's mesh: the
// points become nodes through the node scratch file, the triangles 4-node
// shells whose fourth node repeats the third.
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/facets/delaunay.h"

namespace hx {

// The part being built: its number (whose box the nodes widen), its current
// material and the second attribute word every face of the part carries.
struct Trimstorepart {
  hxint part = 0, mat = 1, attr = 0;
};

// Points 1..n (already in the model's frame) appended as the next nodes,
// N + 1 .. N + n with N the node count before the call; triangles 1..nt
// (their points in p) as shells (N + a, N + b, N + c, N + c), the first of
// the call flagged 4096 in its flag word. A page of nodes only partly full
// stays pending for the part's later nodes.
void trimeshstore(const std::vector<double>& X, const std::vector<double>& Y, const std::vector<double>& Z,
                  hxint n, const std::vector<Dtri>& tri, hxint nt, const Trimstorepart& to);

}  // namespace hx

// The orientation of a face region against four points: which of the eight
// pairings of the points with the face's corners (in its two varying
// indices (lo, lo), (hi, lo), (hi, hi), (lo, hi)) has the least summed
// distance, the face's corners placed by a transformation. The interface
// sides and the face patches on surfaces match their corners with it.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The orientation code 1..8 of the face box (full indices, one index
// constant) against the points c (four points, 12 reals), its corners first
// made Cartesian (coordkind 2: cylindrical nodes) and mapped by M p + t (M by
// rows); with the least and second-least summed distances. Pairing row v
// gives point m the corner (1, 2, 3, 4), (1, 4, 3, 2), (2, 3, 4, 1),
// (2, 1, 4, 3), (3, 4, 1, 2), (3, 2, 1, 4), (4, 1, 2, 3), (4, 3, 2, 1). dim 2
// compares strictly; any other dim takes a sum only when it improves by more
// than 1e-5 of itself, so that equal sums keep the lower code.
hxint facecorners(const double c[12], const hxint box[6], hxint dim, const Nodegrid& g,
                  hxint coordkind, const double t[3], const double M[9], double& best,
                  double& second);

}  // namespace hx

// A face of the part's index space as a grid surface (type 7, the grid of
// the "mesh" surfaces): the part-phase "sd n face" region builds surface n
// from that face of the part just generated. The face's nodes are taken in
// the part's coordinate system (cylindrical r, theta degrees, z made
// Cartesian through the local system; spherical r, theta, phi degrees as r
// cos theta cos phi, r sin theta cos phi, r sin phi); in a quadratic part
// the face-centre nodes (both in-face indices even) are placed at the mean
// of their four in-face neighbours, in the surface grid only.
#pragma once

#include "core/types.h"

namespace hx {

// The part whose face is taken: its sizes, coordinate kind (1, 2, 3), a
// quadratic part's flag; the nodes are those of work arrays 1 to 3, node
// (i, j, k) at i + (j - 1) nI + (k - 1) nI nJ.
struct Facepart {
  hxint ni = 0, nj = 0, nk = 0;
  hxint coordkind = 1;
  bool quadratic = false;
};

// Surface n from the face region (i1, i2, j1, j2, k1, k2, one pair equal).
// Status 0; 1 when the bucket grid came out larger than the grid allows
// (" error - face surface construction internal error " and the
// input-error report): that surface alone is not defined.
hxint facesetsurf(const Facepart& part, const hxint region[6], hxint n);

}  // namespace hx

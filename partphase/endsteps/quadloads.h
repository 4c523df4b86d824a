// The nodal loads of a uniform pressure on one quadrilateral face: the
// four corner forces that integrate each corner's bilinear shape function
// times the face's area vector; the face need not be flat.
#pragma once

namespace hx {

// Corners p[a] in the face's cyclic order; f[a] the force on corner a,
// along the right-hand normal of the corner order for a positive pressure.
void quadnodeloads(double pressure, const double p[4][3], double f[4][3]);

}  // namespace hx

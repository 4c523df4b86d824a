// The geometry calculator of every phase: the distance of two points
// ("distance"), the angle at a corner ("subang"), dot and cross products
// ("inprod", "crprod"), a centre of a triangle ("tricent"), the circle
// through three points ("circent"), the sphere through four ("sp4pt"), the
// bulge point between two 3D curves ("bulc"), a point along a 3D curve
// ("pptcd"), the projection of a point onto surfaces ("project") and the
// coordinates of a named point ("locate"). The results are kept in the
// settings that expressions read as "xprj", "xnrm", "xcrprod", "inprod",
// "distance" and "subang".
#pragma once

#include "main/gcmd.h"

namespace hx {

// The centre and radius of the sphere through four points, from the 3 by 3
// system of their differences 2 (p_i - p_1) . m = |p_i|^2 - |p_1|^2 (so a
// sphere through the origin is found too); false for points on one plane.
bool sphere4(const double p[4][3], double centre[3], double& radius);

Gtable calctable();

}  // namespace hx

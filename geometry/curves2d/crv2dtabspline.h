// The polar table splines: a smooth curve through the points of the polar
// table in place of the polyline of "ltbc", built on the pairs (radius,
// angle) and sampled into (r cos a, r sin a): "ctbc" and "ctbo" a cubic
// spline (type 17), "ftbc" and "ftbo" a Wilson-Fowler curve (type 18). The
// "c" forms fill the table from a start angle, a step and radii, the "o"
// forms add radial offsets to the radii it holds.
#pragma once

namespace hx {

void crv2dctbc();
void crv2dctbo();
void crv2dftbc();
void crv2dftbo();

}  // namespace hx

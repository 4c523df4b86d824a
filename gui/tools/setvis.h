// What the set editor may select in a stored raster picture: the depth
// tests that tell whether a point or a quadrilateral of the picture is
// visible in the raster the "display" or "view" picture keeps (pickraster).
#pragma once

#include "core/types.h"
#include "gui/tools/transforms.h"

namespace hx {

// Whether window point (u, v) at depth is visible: true without a valid
// raster; false outside the raster, for a scaled depth d below 0, above
// the largest depth value or above the picture's depth limit; else when
// trunc(d) is within 1 of the cell's depth.
bool rastvisible(double u, double v, double depth, const Depthraster& r);

// Whether the centre (the mean) of four corners is visible: inside the
// raster with 0 <= d <= the largest depth value and the limit, and the
// cell's depth at most round(t) + 1 above trunc(d), where t is 2.8 times
// the steepest depth slope of the edges 4-1, 1-2, 2-3, 3-4 (scaled depth
// difference over the edge's column and row differences; an edge within
// one cell skipped). True without a valid raster.
bool rastvisquad(const double u[4], const double v[4], const double depth[4], const Depthraster& r);

}  // namespace hx

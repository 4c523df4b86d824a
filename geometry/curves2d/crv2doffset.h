// Polylines at a distance from a 2D curve: the normal offset that follows
// the curve's end tangents (crv2dnoffset, "lnof") and the general offset at
// a constant distance or at one that goes linearly from a first to a last
// given point (crv2doffset, "lod" and "lo").
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/curves/curves2d.h"

namespace hx {

// The offset at d of the polyline pts (n = pts.size() / 2 points, x and z
// pairs) on the left of the direction of travel: dir 1 from its first point
// to its last, otherwise from the last to the first; t0 and t1 its start
// and end tangents (made unit length here; (0, 0) stays). The points go to
// out (pairs) and are merged into ext; a closed source gets one shared
// start and end point on the bisector at its closure. Answers their count,
// 0 (out left empty) for a source with no length.
hxint crv2dnoffset(const std::vector<double>& pts, double d, hxint dir, double t0x, double t0z,
                   double t1x, double t1z, std::vector<double>& out, Ext2d& ext);

// The general offset of pts. Code 1: at the constant distance d, on the
// left of the source for dir 1 and on its right otherwise; (x1, z1) and
// (x2, z2) become the offset's two ends, and a source that starts or ends
// on the axis x = 0 gets an offset cut there. Code 2: from the given point
// (x1, z1) to the given point (x2, z2) (walked from the second for dir -1),
// the distance changing linearly along the walk between their projections.
// The points go to out (pairs, in the order of travel), merged into ext.
// Status 0, or 1 (out empty) when the source is too degenerate to offset.
[[nodiscard]] hxint crv2doffset(const std::vector<double>& pts, hxint code, double d, double& x1,
                                double& z1, double& x2, double& z2, hxint dir,
                                std::vector<double>& out, Ext2d& ext);

}  // namespace hx

// Point lists of (x, z) pairs as the 2D curves keep them: the points of the
// shorter circular arc between two directions about a centre. The
// densifier of a 2D profile is polydense2 (geometry/curves/polytools), the
// hand-over of a 2D curve to the x-y graph xyload and the first point in its
// window firstinwin (graphics/wireframe/xyedit).
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// Appends to pts (x, z pairs; count raised by the points added) the points
// of the arc about (ox, oz) at the radius of (ax, az), from its direction to
// that of (bx, bz), the shorter way round: one step a whole degree of the
// sweep, a point a twentieth of a step inside either end, and the end; none
// at the start. Nothing when the radius is 0 or (bx, bz) is the centre.
void arcpts2d(double ax, double az, double bx, double bz, double ox, double oz,
              std::vector<double>& pts, hxint& count);

}  // namespace hx

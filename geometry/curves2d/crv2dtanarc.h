// Arcs of a radius tangent to a straight line, appended to the current 2D
// curve: "ltp" goes on tangentially from the curve's end direction to a
// termination point, "lpt" turns from the curve's end onto a line through
// two points and runs along it to the second, "lat" rounds the corner
// between the end direction and such a line.
#pragma once

#include "geometry/curves2d/crv2darcs.h"

namespace hx {

// The arc of radius r tangent to the line through (x0x, x0z) of direction
// (dx, dz) that passes through (px, pz), with its tangent point on the line
// (tx, tz) and centre (cx, cz). Mode 0: the arc from the tangent point to
// the point, the tangent point its first point; mode 1: from the point to
// the tangent point, then the line point as a last point. False when the
// direction is (0, 0) or no such circle exists.
struct Tanarc {
  Arc2d arc;  // with the points of the whole piece and their values
  double tx = 0.0, tz = 0.0, cx = 0.0, cz = 0.0;
};
[[nodiscard]] bool crv2dtanarc(hxint mode, double r, double x0x, double x0z, double px, double pz,
                               double dx, double dz, Tanarc& t);
// The arc of radius r tangent to line 1 (through x0, direction t1) and line
// 2 (through p2, direction t2), then the point p2: t1 and t2 become the
// directions of travel at its ends, r the radius found, (t1x, t1z) and
// (t2x, t2z) of the result the tangent points. False when the lines allow
// no such arc.
struct Twolinearc {
  Arc2d arc;
  double t1x = 0.0, t1z = 0.0, t2x = 0.0, t2z = 0.0, cx = 0.0, cz = 0.0;
};
[[nodiscard]] bool crv2dtwolinearc(double r, double x0x, double x0z, double p2x, double p2z,
                                   double d1x, double d1z, double d2x, double d2z,
                                   Twolinearc& t);
// A point behind the end of the current curve, on its last straight piece
// or back along its end direction (ex, ez).
void crv2dbehind(double ex, double ez, double& x, double& z);

void crv2dltp();
void crv2dlpt();
void crv2dlat();

}  // namespace hx

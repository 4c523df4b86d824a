// The fillet of the 2D curves, "lfil": a circular arc of a radius tangent to
// a line leaving the curve's last point at an angle and to a line through a
// second point at another, joined to the curve's end by a connecting line.
#pragma once

#include "core/types.h"
#include "geometry/curves2d/crv2darcs.h"

namespace hx {

// The crossing of the line through (x1, z1) at angle a1 with the line
// through (x2, z2) at angle a2 (radians); false when they are parallel.
[[nodiscard]] bool crv2dlinex(double x1, double z1, double a1, double x2, double z2, double a2,
                              double& x, double& z);
// The crossing of the line through (b, f) and (a, e) with the line through
// (d, h) and (c, g); false when they are parallel.
[[nodiscard]] bool crv2dlinex2(double a, double b, double e, double f, double c, double d,
                               double g, double h, double& x, double& z);

// The fillet of radius r between the line through p1 at angle1 and the line
// through p2 at angle2 (degrees): its centre, start and end angle, and its
// points after the first tangent point, each with its angle. No values
// when p1 and p2 coincide; false when the lines are parallel.
struct Fillet {
  Arc2d arc;
  double cx = 0.0, cz = 0.0;
};
[[nodiscard]] bool crv2dfillet(double p1x, double p1z, double angle1, double p2x, double p2z,
                               double angle2, double r, Fillet& f);

void crv2dlfil();

}  // namespace hx

// Circular arcs appended to the current 2D curve from its last point: "lap"
// about a centre to the ray through a termination point, "lar" of a radius
// to a termination point, "lad" about a centre through an angle; with the
// arc generators that the tangent arcs use as well.
#pragma once

#include <vector>

#include "geometry/curves/curves2d.h"

namespace hx {

// An arc as generated: its parameter angles (radians; the first is the
// start, whose point is not repeated), one point a value after the first,
// the directions of travel at its ends and its final point.
struct Arc2d {
  double radius = 0.0;
  double a1 = 0.0, a2 = 0.0;  // start and end angle
  std::vector<double> parms;
  std::vector<double> pts;  // x, z pairs
  Ext2d ext;
  double d0x = 0.0, d0z = 0.0, d1x = 0.0, d1z = 0.0;
  double ex = 0.0, ez = 0.0;  // the final point
};

// From (sx, sz) about (cx, cz) the shorter way to the ray through (ex, ez);
// no values when the start or the end is the centre.
Arc2d crv2darc(double sx, double sz, double ex, double ez, double cx, double cz);
// The centre of the circle of radius r through the start and the end: on
// the left of the chord for r > 0, on the right for r < 0. A radius below
// half the chord becomes half the chord, with a warning; false (and the
// warning) when the points coincide.
[[nodiscard]] bool crv2darccentre(double sx, double sz, double ex, double ez, double& cx,
                                  double& cz, double& r);
// From (sx, sz) about (cx, cz) through angle degrees (positive: towards the
// increasing polar angle), without the near-end points of crv2darc.
Arc2d crv2dsweep(double angle, double sx, double sz, double cx, double cz);

void crv2dlap();
void crv2dlar();
void crv2dlad();

}  // namespace hx

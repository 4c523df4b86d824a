// Arcs of ellipses and circles as 2D curve segments: the point generator of
// the elliptic arcs, "lcc", the concentric circular arcs, one new curve a
// radius, and "lep", an arc of an ellipse appended to the current curve.
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/curves/curves2d.h"

namespace hx {

// The most steps an arc is cut into, whatever the curve resolution factor:
// a factor near zero would otherwise ask for more points than exist.
inline constexpr hxint arcstepsmax = 1000000;
// A step count computed as a real, truncated and held to 0..arcstepsmax.
hxint arcsteps(double v);

// The points of an elliptic arc of semi-axes a, b about (xc, zc), its axes
// turned by w degrees, from the polar angle t1 to t2 (degrees): each point
// (x, z) with its parametric angle (radians); the derivatives by the
// parametric angle at its ends, along the direction of travel.
struct Ellarc {
  double th1 = 0.0, th2 = 0.0;
  std::vector<double> pts;  // x, z pairs
  std::vector<double> parms;
  Ext2d ext;
  double d0x = 0.0, d0z = 0.0, d1x = 0.0, d1z = 0.0;
};
Ellarc ellarcpts(double a, double b, double xc, double zc, double t1, double t2, double w);

void crv2dlcc();
void crv2dlep();

}  // namespace hx

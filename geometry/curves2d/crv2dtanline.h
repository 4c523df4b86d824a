// Straight lines tangent to circles, appended to the current 2D curve from
// its last point: "lpta" the line to its point of tangency on a circle,
// "ltas" an arc about a first centre up to the common tangent with a second
// circle, then that tangent line.
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/curves/curves2d.h"

namespace hx {

// The point of tangency T on the circle of radius |r| about (mx, mz) seen
// from (px, pz), on the side that the sign of r chooses, and the unit
// direction (ux, uz) from the point to T. 0: done; 1: no tangency (the
// point inside the circle, or the centre); 2: the point on the circle.
inline constexpr hxint tanok = 0, tannone = 1, tanoncircle = 2;
[[nodiscard]] hxint tanpoint(double r, double px, double pz, double mx, double mz, double& tx,
                             double& tz, double& ux, double& uz);

// The arc about c1 from p, turning counterclockwise for rotation > 0 and
// clockwise otherwise, to where it meets a tangent of the circle of radius
// |bigr| about c2, then that tangent line: the arc radius r1, its end E,
// the point of tangency F, the angle bounds lo <= hi of the arc, the unit
// directions of travel at the start and the end, the points after p with
// their values (0 for p first, then the arc angles, then the last angle
// plus the length of the line when it has length), and their extent.
struct Arctan {
  double r1 = 0.0, ex = 0.0, ez = 0.0, fx = 0.0, fz = 0.0, lo = 0.0, hi = 0.0;
  double t0x = 0.0, t0z = 0.0, t1x = 0.0, t1z = 0.0;
  std::vector<double> parms;
  std::vector<double> pts;  // x, z pairs
  Ext2d ext;
};
// 0: done; 1: no such arc, after its warning.
[[nodiscard]] hxint arctanline(double rotation, double bigr, double px, double pz, double c1x,
                               double c1z, double c2x, double c2z, Arctan& a);

void crv2dlpta();
void crv2dltas();

}  // namespace hx

// The circle through three points of a plane: see circ3pt.h.
#include "geometry/curves/circ3pt.h"

#include <cmath>

namespace hx {

hxint circ3pt2d(double u1, double v1, double u2, double v2, double u3, double v3, double& uc,
                double& vc) {
  // The bisectors of the chords from point 1: (P2 - P1).C = (|P2|^2 - |P1|^2) / 2
  // and the same for P3, in coordinates about point 1 for accuracy.
  const double a11 = u2 - u1, a12 = v2 - v1, a21 = u3 - u1, a22 = v3 - v1;
  const double det = a11 * a22 - a12 * a21;
  const double scale = std::hypot(a11, a12) * std::hypot(a21, a22);
  if (!(std::fabs(det) > 1e-14 * scale)) return 1;
  auto solve = [&](double r1, double r2, double& x, double& y) {
    x = (r1 * a22 - r2 * a12) / det;
    y = (a11 * r2 - a21 * r1) / det;
  };
  double x = 0.0, y = 0.0;
  solve(0.5 * (a11 * a11 + a12 * a12), 0.5 * (a21 * a21 + a22 * a22), x, y);
  // Corrections: the residuals of the equal distances, solved with the same
  // matrix, until they no longer change the centre.
  for (int step = 0; step < 20; ++step) {
    const double d1 = x * x + y * y;
    const double r1 = 0.5 * (((x - a11) * (x - a11) + (y - a12) * (y - a12)) - d1);
    const double r2 = 0.5 * (((x - a21) * (x - a21) + (y - a22) * (y - a22)) - d1);
    double dx = 0.0, dy = 0.0;
    solve(r1, r2, dx, dy);
    x += dx, y += dy;
    if (std::fabs(dx) + std::fabs(dy) <= 1e-15 * (std::fabs(x) + std::fabs(y))) break;
  }
  uc = u1 + x;
  vc = v1 + y;
  return 0;
}

}  // namespace hx

// Point lists of the 2D curves: see crv2dptlist.h.
#include "geometry/curves2d/crv2dptlist.h"

#include <cmath>
#include <numbers>

#include "core/vecops.h"

namespace hx {

void arcpts2d(double ax, double az, double bx, double bz, double ox, double oz,
              std::vector<double>& pts, hxint& count) {
  const double r = std::hypot(ax - ox, az - oz);
  if (!(r > 0.0) || (bx == ox && bz == oz)) return;
  double a = safeatan2(az - oz, ax - ox), b = safeatan2(bz - oz, bx - ox);
  constexpr double pi = std::numbers::pi;
  if (std::fabs(b - a) > pi) {
    if (a < b) a += 2.0 * pi;
    else b += 2.0 * pi;
  }
  const double w = b - a;
  // Whole degrees, truncated: the sweep is at most 180 of them.
  const hxint k = static_cast<hxint>(std::fabs(w) * (180.0 / pi));
  const double s = k > 0 ? w / static_cast<double>(k) : w, u = 0.05 * s;
  auto put = [&](double t) {
    pts.push_back(ox + r * std::cos(t));
    pts.push_back(oz + r * std::sin(t));
    ++count;
  };
  put(a + u);
  for (hxint j = 1; j < k; ++j) put(a + static_cast<double>(j) * s);
  put(b - u);
  put(b);
}

}  // namespace hx

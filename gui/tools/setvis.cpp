// The set editor's visibility in a stored raster: see setvis.h.
#include "gui/tools/setvis.h"

#include <cmath>
#include <cstdlib>

namespace hx {

namespace {

// The cell of (u, v) and the scaled depth of a point, when the cell lies
// in the raster and the depth within 0 .. the largest value and the limit.
bool cellanddepth(double u, double v, double depth, const Depthraster& r, std::size_t& at, double& d) {
  hxint column = 0, row = 0;
  if (!rastercell(r.map, u, v, column, row)) return false;
  at = static_cast<std::size_t>(row) * static_cast<std::size_t>(r.map.w) + static_cast<std::size_t>(column);
  if (at >= r.cells.size()) return false;
  d = (depth - r.map.z0) * r.map.zscale;
  return d >= 0.0 && d <= rastermax && d <= r.map.largest;
}

}  // namespace

bool rastvisible(double u, double v, double depth, const Depthraster& r) {
  if (!r.map.valid) return true;
  std::size_t at = 0;
  double d = 0.0;
  if (!cellanddepth(u, v, depth, r, at, d)) return false;
  return std::abs(std::trunc(d) - static_cast<double>(r.cells[at])) <= 1.0;
}

bool rastvisquad(const double u[4], const double v[4], const double depth[4], const Depthraster& r) {
  if (!r.map.valid) return true;
  const Rastermap& m = r.map;
  double t = 0.0;
  for (int k = 0; k < 4; ++k) {
    const int a = (k + 3) % 4, b = k;  // the edges 4-1, 1-2, 2-3, 3-4
    const double dc = m.a1 * (u[b] - u[a]) + m.a2 * (v[b] - v[a]), dr = m.b1 * (u[b] - u[a]) + m.b2 * (v[b] - v[a]);
    const double run = std::abs(std::trunc(dc)) + std::abs(std::trunc(dr));
    if (!(run > 0.0)) continue;
    const double slope = std::abs((depth[b] - depth[a]) * m.zscale) / run;
    if (std::isfinite(slope) && slope > t) t = slope;
  }
  t *= 2.8;
  double cu = 0.0, cv = 0.0, cz = 0.0;
  for (int k = 0; k < 4; ++k) cu += u[k] / 4.0, cv += v[k] / 4.0, cz += depth[k] / 4.0;
  std::size_t at = 0;
  double d = 0.0;
  if (!cellanddepth(cu, cv, cz, r, at, d)) return false;
  return static_cast<double>(r.cells[at]) - std::trunc(d) <= std::round(t) + 1.0;
}

}  // namespace hx

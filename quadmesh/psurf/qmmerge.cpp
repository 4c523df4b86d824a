// Coincident points merged into nodes: see qmmerge.h.
#include "quadmesh/psurf/qmmerge.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/projection/bingrid.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

bool valid(double a, double b, double c) { return std::fabs(a) < 1e30 && std::fabs(b) < 1e30 && std::fabs(c) < 1e30; }

}  // namespace

hxint qmmergenodes(const double* x, const double* y, const double* z, std::vector<hxint>& map, hxint n,
                   double tol) {
  map.assign(at(std::max<hxint>(n, 0)), 0);
  if (n <= 0) return 0;
  double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
  bool any = false;
  for (hxint j = 0; j < n; ++j) {
    if (!valid(x[j], y[j], z[j])) continue;
    any = true;
    const double p[3] = {x[j], y[j], z[j]};
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
  }
  if (!any || n < 2) {
    for (hxint j = 0; j < n; ++j) map[at(j)] = j;
    return n;
  }
  double ext[3], org[3];
  for (int k = 0; k < 3; ++k) {
    ext[k] = 1.002 * (hi[k] - lo[k]);
    org[k] = lo[k] - 0.001 * (hi[k] - lo[k]);
  }
  const double hmax = std::max({ext[0], ext[1], ext[2]});
  // The grid has fewer cells than points and none narrower than tol, so
  // that the 27 cells about a point hold every point within tol of it.
  double h = std::max(binsize(n, ext[0], ext[1], ext[2]), 1.0001 * tol);
  if (!(h > 0.0)) h = 1.0;
  // The cell counts are reckoned in reals, so that a cell far narrower than
  // the points' box (a box of 1e-281 and a tolerance of 1e-306) overflows no
  // integer; their product far above the point count widens the cells
  // geometrically, where the step that takes one cell off the longest axis
  // would take forever, or round the width to nothing.
  hxint nc[3];
  double ncr[3];
  const auto counts = [&] {
    for (int k = 0; k < 3; ++k) ncr[k] = std::floor(ext[k] / h) + 1.0;
    return ncr[0] * ncr[1] * ncr[2];
  };
  const double target = static_cast<double>(n);
  for (double cnt = counts(); !(cnt < target); cnt = counts()) {
    double next = hmax - h > 0.0 ? h * hmax / (hmax - h) : 2.0 * h + hmax;
    if (!(cnt <= 64.0 * target)) next = std::max(next, h * std::cbrt(cnt / target));
    h = next > h && std::isfinite(next) ? next : 2.0 * h + hmax;
  }
  for (int k = 0; k < 3; ++k) nc[k] = static_cast<hxint>(ncr[k]);
  const double g = 1.0 / h;
  const auto cellidx = [&](double v, int k) {
    return std::clamp<hxint>(static_cast<hxint>(std::floor((v - org[k]) * g)), 0, nc[k] - 1);
  };
  const hxint ncell = nc[0] * nc[1] * nc[2];
  std::vector<hxint> off(at(ncell + 1), 0), cell(at(n), -1), list(at(n));
  for (hxint j = 0; j < n; ++j) {
    if (!valid(x[j], y[j], z[j])) continue;
    cell[at(j)] = cellidx(x[j], 0) + nc[0] * (cellidx(y[j], 1) + nc[1] * cellidx(z[j], 2));
    ++off[at(cell[at(j)] + 1)];
  }
  for (hxint c = 0; c < ncell; ++c) off[at(c + 1)] += off[at(c)];
  {
    std::vector<hxint> fill(off.begin(), off.end() - 1);
    for (hxint j = 0; j < n; ++j)
      if (cell[at(j)] >= 0) list[at(fill[at(cell[at(j)])]++)] = j;
  }
  std::vector<hxint> rep(at(n));
  const double tol2 = tol * tol;
  hxint next = 1;
  map[0] = 0;
  rep[0] = 0;
  for (hxint j = 1; j < n; ++j) {
    map[at(j)] = next;
    rep[at(next)] = j;
    if (cell[at(j)] < 0) {
      ++next;
      continue;
    }
    const hxint ix = cellidx(x[j], 0), iy = cellidx(y[j], 1), iz = cellidx(z[j], 2);
    hxint cand = -1;
    double best = 0.0;
    for (hxint a = -1; a <= 1; ++a) {
      if (ix + a < 0 || ix + a >= nc[0]) continue;
      for (hxint b = -1; b <= 1; ++b) {
        if (iy + b < 0 || iy + b >= nc[1]) continue;
        for (hxint c = -1; c <= 1; ++c) {
          if (iz + c < 0 || iz + c >= nc[2]) continue;
          const hxint k = (ix + a) + nc[0] * ((iy + b) + nc[1] * (iz + c));
          for (hxint q = off[at(k)]; q < off[at(k + 1)]; ++q) {
            const hxint p = list[at(q)];
            if (p >= j) continue;
            const hxint r = rep[at(map[at(p)])];
            const double dx = x[j] - x[r], dy = y[j] - y[r], dz = z[j] - z[r];
            const double d2 = dx * dx + dy * dy + dz * dz;
            if (d2 <= tol2 && (cand < 0 || d2 < best)) cand = p, best = d2;
          }
        }
      }
    }
    if (cand >= 0)
      map[at(j)] = map[at(cand)];
    else
      ++next;
  }
  return next;
}

}  // namespace hx

// Local-size subdivision and near-duplicate removal of polylines: see
// polyfit.h.
#include "geometry/trimming/polyfit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace hx {

namespace {

// Both routines count points from 1, and this helper turns such a position into a vector index.
// One lengthens a closed polygon into fresh output lists, cutting the edges that are long for the
// clearance around them; the other shortens a sectioned polyline inside its own array. Each hands
// back section positions in the new numbering.
std::size_t at(hxint k) { return static_cast<std::size_t>(k - 1); }

// Purely relative: two zeros match, but 0 and 1e-9 do not.
bool sameval(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

hxint polysizefit(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& size, hxint n,
                  std::vector<double>& ox, std::vector<double>& oy, hxint capacity, hxint& count,
                  const std::vector<hxint>& ends, std::vector<hxint>& oends) {
  ox.clear(), oy.clear(), oends.clear();
  if (n < 2) return sizefitfull;
  size.assign(at(n + 1), bigreal);
  for (hxint i = 1; i <= n - 1; ++i) {
    const double ax = x[at(i)], ay = y[at(i)], dx = x[at(i + 1)] - ax, dy = y[at(i + 1)] - ay;
    const double l2 = dx * dx + dy * dy;
    if (!(l2 > 0.0)) continue;
    for (hxint j = 1; j <= n - 1; ++j) {
      // Edge i would give its own end points a distance of zero; for the last edge the second end
      // is point 1, because point n repeats it.
      if (j == i || j == (i == n - 1 ? 1 : i + 1)) continue;
      const double f = std::clamp(((x[at(j)] - ax) * dx + (y[at(j)] - ay) * dy) / l2, 0.0, 1.0);
      const double ex = ax + f * dx - x[at(j)], ey = ay + f * dy - y[at(j)];
      size[at(j)] = std::min(size[at(j)], ex * ex + ey * ey);
    }
  }
  for (hxint j = 1; j <= n - 1; ++j) size[at(j)] = 1.1 * std::sqrt(size[at(j)]);
  size[at(n)] = size[0];
  hxint k = 0;
  auto put = [&](double px, double py) {
    if (++k > capacity) return false;
    ox.push_back(px), oy.push_back(py);
    return true;
  };
  if (!put(x[0], y[0])) return sizefitfull;
  oends.push_back(1);
  std::size_t e = 0;
  while (e < ends.size() && ends[e] <= 1) ++e;
  for (hxint l = 1; l <= n - 1; ++l) {
    const double dx = x[at(l + 1)] - x[at(l)], dy = y[at(l + 1)] - y[at(l)], len = std::hypot(dx, dy);
    const double s = std::min(size[at(l)], size[at(l + 1)]);
    if (len > size[at(l)] || len > size[at(l + 1)]) {
      // Gives at least two pieces, each shorter than s: len / s = 2.3 gives 3, and exactly 2 also
      // gives 3.
      const double q = std::trunc(std::round(len / s + 0.5));
      for (double r = 1; r < q; ++r)
        if (!put(x[at(l)] + dx * r / q, y[at(l)] + dy * r / q)) return sizefitfull;
    }
    if (!put(x[at(l + 1)], y[at(l + 1)])) return sizefitfull;
    if (e < ends.size() && l + 1 == ends[e]) oends.push_back(k), ++e;
  }
  count = k;
  return sizefitok;
}

void polysqueeze(std::vector<double>& list, hxint ld, std::vector<hxint>& sp, hxint nsp, std::vector<hxint>& s,
                 hxint ns, hxint& count) {
  auto X = [&](hxint p) -> double& { return list[at(p)]; };
  auto Y = [&](hxint p) -> double& { return list[at(ld + p)]; };
  hxint k = 1, q = 2;
  for (hxint i = 1; i <= ns - 1; ++i) {
    const hxint k0 = k, b = s[at(i + 1)];
    if (q <= nsp && b == sp[at(q)]) {
      ++k;
      X(k) = X(b), Y(k) = Y(b);
      sp[at(q)] = k;
      ++q;
    } else {
      // k never passes p, so a write at k cannot destroy a point still to be read; s(i) is
      // replaced only after this loop has used it.
      for (hxint p = s[at(i)] + 1; p <= b; ++p) {
        if (sameval(X(p), X(k)) && sameval(Y(p), Y(k))) continue;
        ++k;
        X(k) = X(p), Y(k) = Y(p);
      }
    }
    s[at(i)] = k0;
  }
  count = k;
  if (ns >= 1) s[at(ns)] = k;
  if (static_cast<hxint>(sp.size()) < nsp + 1) sp.resize(at(nsp + 2));
  sp[at(nsp + 1)] = k + 1;
}

}  // namespace hx

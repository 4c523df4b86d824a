// Domain clamp, fold code, resampling and end closing of parameter-plane
// polygons: see uvloop.h.
#include "geometry/trimming/uvloop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/facets/polytri.h"

namespace hx {

namespace {

// Works on polygons held as two parallel coordinate arrays whose positions are counted from 1, so
// subscripts go through at0 after the shift. The domain test moves a coordinate only when it is
// near enough to the edge, the resampler carries section starts along while it copies points, and
// the closing step overwrites two existing points. Nothing is kept between calls.
std::size_t at0(hxint k) { return static_cast<std::size_t>(k); }

// One coordinate held to [lo, hi]: false when it lies beyond tol.
bool clamp1(double& x, double lo, double hi, double tol) {
  if (x < lo) {
    // The tolerance is exclusive: with lo = 0 and tol = 0.1, x = -0.05 becomes 0 while x = -0.1 is
    // refused and left as it is.
    if (!(x > lo - tol)) return false;
    x = lo;
  }
  if (x > hi) {
    if (!(x < hi + tol)) return false;
    x = hi;
  }
  return true;
}

}  // namespace

bool uvclamp(double& u, double& v, double umin, double umax, double vmin, double vmax, double tol) {
  if (!clamp1(u, umin, umax, tol)) return true;
  // By now u may already have been moved, and it stays moved even when v is refused.
  return !clamp1(v, vmin, vmax, tol);
}

hxint foldtest(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  const Vec3 a = p2 - p1, b = p3 - p2, c = p4 - p3;
  // The zero-length tests come first because a zero vector has no direction to normalise.
  if (norm2(a) == 0.0) return 1;
  if (norm2(b) == 0.0) return 2;
  if (norm2(c) == 0.0) return 3;
  const Vec3 d1 = unit(a), d2 = unit(b), d3 = unit(c);
  return dot(d1, d3) >= 0.98 && dot(d1, d2) <= -0.2 && dot(d3, d2) <= -0.2 ? 4 : 0;
}

void uvresample(double factor, const std::vector<double>& u, const std::vector<double>& v, hxint n,
                std::vector<double>& ou, std::vector<double>& ov, hxint& count, std::vector<hxint>& secs,
                hxint& nsec, hxint capacity) {
  ou.clear(), ov.clear();
  if (n < 1) {
    count = 0;
    return;
  }
  double lsum = 0.0, ulo = u[0], uhi = u[0], vlo = v[0], vhi = v[0];
  for (hxint l = 1; l < n; ++l) {
    lsum += std::hypot(u[at0(l)] - u[at0(l - 1)], v[at0(l)] - v[at0(l - 1)]);
    ulo = std::min(ulo, u[at0(l)]), uhi = std::max(uhi, u[at0(l)]);
    vlo = std::min(vlo, v[at0(l)]), vhi = std::max(vhi, v[at0(l)]);
  }
  const double target = lsum * factor / static_cast<double>(n), eps = 1e-6 * ((uhi - ulo) + (vhi - vlo));
  ou.push_back(u[0]), ov.push_back(v[0]);
  hxint k = 1, j = 2;
  for (hxint l = 1; l < n; ++l) {
    const double du = u[at0(l)] - u[at0(l - 1)], dv = v[at0(l)] - v[at0(l - 1)];
    const double seg = std::hypot(du, dv);
    if (seg > eps) {
      if (seg > target && target > 0.0) {
        const double q = std::round(seg / target);
        // Room is kept for the n - l input points still to come. The comparison is made in
        // doubles, so a huge q is refused before the cast to an integer.
        if (static_cast<double>(k) + q + static_cast<double>(n - l) < static_cast<double>(capacity)) {
          const hxint m = static_cast<hxint>(q);
          for (hxint r = 1; r <= m; ++r) {
            // The m added points make m + 1 pieces: a segment three targets long gets points at
            // 1/4, 1/2 and 3/4.
            const double f = static_cast<double>(r) / static_cast<double>(m + 1);
            ou.push_back(u[at0(l - 1)] + f * du), ov.push_back(v[at0(l - 1)] + f * dv);
            ++k;
          }
        }
      }
      ou.push_back(u[at0(l)]), ov.push_back(v[at0(l)]);
      ++k;
    }
    // A section moves only to a position beyond the previous one, so dropped segments cannot merge
    // two starts.
    if (j <= nsec && l + 1 >= secs[at0(j - 1)] && k > secs[at0(j - 2)]) {
      secs[at0(j - 1)] = k;
      ++j;
    }
  }
  count = k;
  nsec = j - 1;
}

void loopclose2d(std::vector<double>& u, std::vector<double>& v, hxint n, hxint& first, hxint& last, bool& found) {
  found = false;
  const hxint third = n / 3;
  // At least nine points are needed. With n = 9 the early segments end at point 4 and the late
  // ones reach back to 6, so they share no point.
  if (third <= 2) return;
  for (hxint i = 1; i <= third; ++i)
    for (hxint d = n; d >= n - third + 1; --d) {
      Segx r;
      seginter2d(u[at0(i - 1)], v[at0(i - 1)], u[at0(i)], v[at0(i)], u[at0(d - 1)], v[at0(d - 1)], u[at0(d - 2)],
                 v[at0(d - 2)], r);
      if (r.status != 0) continue;
      hxint a = i, b = d;
      // A crossing at the far end of the segment replaces that end point, otherwise the near one.
      if (r.s >= 0.99) ++a;
      u[at0(a - 1)] = r.xc, v[at0(a - 1)] = r.yc;
      first = a;
      if (r.t >= 0.99) --b;
      u[at0(b - 1)] = r.xc, v[at0(b - 1)] = r.yc;
      last = b;
      found = true;
      return;
    }
}

}  // namespace hx

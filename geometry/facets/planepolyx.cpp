// Plane crossings of polylines: see planepolyx.h.
#include "geometry/facets/planepolyx.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// The crossings of segments from k0 to k1 - 1 (segment k joins points k - 1
// and k, from 1), the nearest kept in best and found.
void crossings(Vec3 x0, Vec3 nrm, Vec3 fwd, const double* pts, hxint k0, hxint k1, double& best, Vec3& found,
               hxint& status) {
  for (hxint k = k0; k < k1; ++k) {
    const double* p = pts + 3 * (k - 1);
    const Vec3 a{p[0], p[1], p[2]};
    const Vec3 b{p[3], p[4], p[5]};
    const double e = dot(a - x0, nrm);
    const double f = dot(b - x0, nrm);
    if (e == 0.0 && f == 0.0) continue;
    if (!(e == 0.0 || f == 0.0 || (e < 0.0) != (f < 0.0))) continue;
    const double s = e / (e - f);
    const Vec3 y = (1.0 - s) * a + s * b;
    if (dot(y - x0, fwd) <= 0.0) continue;
    const double d = norm(y - x0);
    if (d < best) {
      best = d;
      found = y;
      status = 0;
    }
  }
}

}  // namespace

void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const double* pts, hxint n, hxint& status) {
  status = 1;
  double best = 3.16e18;
  Vec3 found;
  crossings(x0, nrm, t - x0, pts, 1, n, best, found, status);
  if (status == 0) t = found;
}

Polyindex polyindex(const double* pts, hxint n) {
  Polyindex p;
  p.pts.assign(pts, pts + 3 * std::max<hxint>(n, 0));
  // Chunk c holds segments c * polychunk + 1 to (c + 1) * polychunk, that
  // is points c * polychunk to (c + 1) * polychunk.
  for (hxint first = 0; first + 1 < n; first += polychunk) {
    const hxint last = std::min(first + polychunk, n - 1);
    Vec3 lo{pts[3 * first], pts[3 * first + 1], pts[3 * first + 2]}, hi = lo;
    for (hxint k = first; k <= last; ++k) {
      const Vec3 a{pts[3 * k], pts[3 * k + 1], pts[3 * k + 2]};
      lo = Vec3{std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
      hi = Vec3{std::max(hi.x, a.x), std::max(hi.y, a.y), std::max(hi.z, a.z)};
    }
    Polyindex::Chunk c;
    c.centre = 0.5 * (lo + hi);
    for (hxint k = first; k <= last; ++k)
      c.radius = std::max(c.radius, norm(Vec3{pts[3 * k], pts[3 * k + 1], pts[3 * k + 2]} - c.centre));
    p.chunks.push_back(c);
  }
  return p;
}

void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const Polyindex& poly, hxint& status) {
  status = 1;
  double best = 3.16e18;
  Vec3 found;
  const auto n = static_cast<hxint>(poly.pts.size() / 3);
  const double nn = norm(nrm);
  const Vec3 fwd = t - x0;
  for (std::size_t c = 0; c < poly.chunks.size(); ++c) {
    const Polyindex::Chunk& ch = poly.chunks[c];
    // Every point of the run lies on one side of the plane, off it, when
    // the sphere does: a margin far above the rounding of the dot products.
    const double side = dot(ch.centre - x0, nrm);
    const double reach = ch.radius * nn * (1.0 + 1e-9) + 1e-12 * norm(ch.centre - x0) * nn;
    if (std::fabs(side) > reach) continue;
    const auto k0 = static_cast<hxint>(c) * polychunk + 1;
    crossings(x0, nrm, fwd, poly.pts.data(), k0, std::min(k0 + polychunk, n), best, found, status);
  }
  if (status == 0) t = found;
}

}  // namespace hx

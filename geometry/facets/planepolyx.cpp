// Plane crossings of polylines: see planepolyx.h.
#include "geometry/facets/planepolyx.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// The share of a segment within which a crossing lies at its end.
constexpr double vertexsnap = 1e-9;

// The crossings of segments from k0 to k1 - 1 (segment k joins points k - 1
// and k, from 1), the nearest kept in best and found.
void crossings(Vec3 x0, Vec3 nrm, Vec3 fwd, const double* pts, hxint k0, hxint k1, double snap, double& best,
               Vec3& found, hxint& status) {
  for (hxint k = k0; k < k1; ++k) {
    const double* p = pts + 3 * (k - 1);
    const Vec3 a{p[0], p[1], p[2]};
    const Vec3 b{p[3], p[4], p[5]};
    const double e = dot(a - x0, nrm);
    const double f = dot(b - x0, nrm);
    if (e == 0.0 && f == 0.0) continue;
    if (!(e == 0.0 || f == 0.0 || (e < 0.0) != (f < 0.0))) continue;
    // A plane that passes an end of the segment within rounding crosses at
    // that end itself, so that the crossings of two planes through one
    // vertex of the polyline are one point.
    // So does one within snap of the end, as the caller asks.
    double s = e / (e - f);
    const double near = std::fmax(vertexsnap, snap > 0.0 ? snap / norm(b - a) : 0.0);
    if (s <= near && s <= 0.5)
      s = 0.0;
    else if (s >= 1.0 - near)
      s = 1.0;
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

void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const double* pts, hxint n, hxint& status, double snap) {
  status = 1;
  double best = 3.16e18;
  Vec3 found;
  crossings(x0, nrm, t - x0, pts, 1, n, snap, best, found, status);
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
  if (n < 2) return p;
  Vec3 lo{pts[0], pts[1], pts[2]}, hi = lo;
  for (hxint k = 0; k < n; ++k) {
    const Vec3 a{pts[3 * k], pts[3 * k + 1], pts[3 * k + 2]};
    lo = Vec3{std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
    hi = Vec3{std::max(hi.x, a.x), std::max(hi.y, a.y), std::max(hi.z, a.z)};
  }
  const double diag = norm(hi - lo);
  if (!(diag > 0.0) || !std::isfinite(diag)) return p;
  // The margin covers the rounding of a crossing interpolated on a segment.
  const double margin = 1e-9 * diag + 1e-300;
  lo = lo - Vec3{margin, margin, margin};
  hi = hi + Vec3{margin, margin, margin};
  // About four cells a segment over the extents that are not flat.
  const Vec3 ext = hi - lo;
  const double e[3] = {ext.x, ext.y, ext.z};
  double vol = 1.0;
  int k = 0;
  for (double v : e)
    if (v > 1e-6 * diag) {
      vol *= v;
      ++k;
    }
  double cell = std::pow(vol / (4.0 * static_cast<double>(n)), 1.0 / std::max(k, 1));
  // At most 2^22 cells whatever the shape.
  for (;;) {
    double total = 1.0;
    for (double v : e) total *= std::max(1.0, std::ceil(v / cell));
    if (total <= 4194304.0) break;
    cell *= 2.0;
  }
  p.lo = lo;
  p.cell = cell;
  for (int a = 0; a < 3; ++a) p.dims[static_cast<std::size_t>(a)] = static_cast<hxint>(std::max(1.0, std::ceil(e[a] / cell)));
  p.touched.assign(static_cast<std::size_t>(p.dims[0] * p.dims[1] * p.dims[2]), 0);
  const auto index = [&](double v, int a) {
    const double lov = a == 0 ? lo.x : a == 1 ? lo.y : lo.z;
    const hxint i = static_cast<hxint>(std::floor((v - lov) / cell));
    return std::clamp<hxint>(i, 0, p.dims[static_cast<std::size_t>(a)] - 1);
  };
  for (hxint s = 0; s + 1 < n; ++s) {
    const double* a = pts + 3 * s;
    hxint i0[3], i1[3];
    for (int ax = 0; ax < 3; ++ax) {
      i0[ax] = index(std::min(a[ax], a[ax + 3]) - margin, ax);
      i1[ax] = index(std::max(a[ax], a[ax + 3]) + margin, ax);
    }
    for (hxint z = i0[2]; z <= i1[2]; ++z)
      for (hxint y = i0[1]; y <= i1[1]; ++y)
        for (hxint x = i0[0]; x <= i1[0]; ++x)
          p.touched[static_cast<std::size_t>((z * p.dims[1] + y) * p.dims[0] + x)] = 1;
  }
  return p;
}

bool polynear(const Polyindex& poly, Vec3 x, double r) {
  if (!(poly.cell > 0.0) || !(r >= 0.0) || !std::isfinite(r)) return true;
  // A crossing whose computed distance falls just under r is still seen.
  r *= 1.0 + 1e-9;
  const double xs[3] = {x.x, x.y, x.z}, los[3] = {poly.lo.x, poly.lo.y, poly.lo.z};
  hxint i0[3], i1[3];
  double cells = 1.0;
  for (int a = 0; a < 3; ++a) {
    const double f0 = std::floor((xs[a] - r - los[a]) / poly.cell), f1 = std::floor((xs[a] + r - los[a]) / poly.cell);
    const auto d = static_cast<double>(poly.dims[static_cast<std::size_t>(a)]);
    if (!(f1 >= 0.0) || !(f0 < d)) return false;  // beside the box: nothing near
    i0[a] = static_cast<hxint>(std::max(f0, 0.0));
    i1[a] = static_cast<hxint>(std::min(f1, d - 1.0));
    cells *= static_cast<double>(i1[a] - i0[a] + 1);
  }
  if (cells > 64.0) return true;
  for (hxint z = i0[2]; z <= i1[2]; ++z)
    for (hxint y = i0[1]; y <= i1[1]; ++y)
      for (hxint xx = i0[0]; xx <= i1[0]; ++xx)
        if (poly.touched[static_cast<std::size_t>((z * poly.dims[1] + y) * poly.dims[0] + xx)] != 0) return true;
  return false;
}

void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const Polyindex& poly, hxint& status, double snap) {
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
    crossings(x0, nrm, fwd, poly.pts.data(), k0, std::min(k0 + polychunk, n), snap, best, found, status);
  }
  if (status == 0) t = found;
}

}  // namespace hx

// The kernels of the surface connection check: see srfcheck.h.
#include "partphase/build/srfcheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace hx {

namespace {

double axisgap(double alo, double ahi, double blo, double bhi) {
  if (ahi < blo) return blo - ahi;
  if (alo > bhi) return alo - bhi;
  return 0.0;
}

// The sides a, b span a normal when neither is degenerate against the other.
bool spans(Vec3 a, Vec3 b) { return norm2(b) > 1e-6 * norm2(a) && norm2(a) > 1e-6 * norm2(b); }

}  // namespace

double boxgap2(Vec3 amin, Vec3 amax, Vec3 bmin, Vec3 bmax) {
  const double gx = axisgap(amin.x, amax.x, bmin.x, bmax.x);
  const double gy = axisgap(amin.y, amax.y, bmin.y, bmax.y);
  const double gz = axisgap(amin.z, amax.z, bmin.z, bmax.z);
  return gx * gx + gy * gy + gz * gz;
}

Vec3 quadunitnorm(const double x4[4], const double y4[4], const double z4[4]) {
  const Vec3 p[4] = {{x4[0], y4[0], z4[0]}, {x4[1], y4[1], z4[1]}, {x4[2], y4[2], z4[2]},
                     {x4[3], y4[3], z4[3]}};
  const Vec3 e1 = p[1] - p[0], e3 = p[3] - p[0];
  const Vec3 f1 = p[3] - p[2], f2 = p[1] - p[2];
  Vec3 n{0.0, 0.0, 0.0};
  if (spans(e1, e3)) n = cross(e1, e3);
  else if (spans(f1, f2)) n = cross(f1, f2);
  const double l = norm(n);
  if (!(l > 0.0)) return {0.0, 0.0, 0.0};
  return (-1.0 / l) * n;
}

namespace {

// The polygon pts and the point p seen along r: the point of the edges of
// positive length nearest p (the first of equal distances), its edge (n for
// none) and its place w along it. Distances are measured across the
// direction, as the loop is seen from its tip: a loop on a curved surface
// with the point off its chords would otherwise find the point nearest
// wherever the surface lifts the loop towards it (a notch's reflex tip),
// where the tangent tells the wrong sense.
struct Loopview {
  std::span<const Vec3> pts;
  Vec3 ru{};
  Vec3 p{}, q{};
  std::size_t best = 0;
  double bestd = 0.0, bestw = 0.0;
  Vec3 flat(Vec3 v) const { return v - dot(v, ru) * ru; }
  Vec3 at(std::size_t k) const { return flat(pts[k % pts.size()]); }
  Loopview(std::span<const Vec3> loop, Vec3 point, Vec3 r) : pts(loop), best(loop.size()) {
    const std::size_t n = pts.size();
    const double rl = norm(r);
    ru = rl > 0.0 ? (1.0 / rl) * r : Vec3{0.0, 0.0, 0.0};
    p = flat(point);
    for (std::size_t k = 0; k < n; ++k) {
      const Vec3 e = at(k + 1) - at(k);
      const double l = norm2(e);
      if (!(l > 0.0)) continue;
      const double w = std::clamp(dot(p - at(k), e) / l, 0.0, 1.0);
      const Vec3 qk = at(k) + w * e;
      const double d = norm2(p - qk);
      if (best == n || d < bestd) best = k, bestd = d, bestw = w, q = qk;
    }
  }
};

}  // namespace

bool loopcw(std::span<const Vec3> pts, Vec3 p, Vec3 r) {
  const std::size_t n = pts.size();
  if (n == 0) return false;
  const Loopview v(pts, p, r);
  const auto at = [&](std::size_t k) { return v.at(k); };
  const auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  const std::size_t best = v.best;
  const double bestw = v.bestw;
  const Vec3 q = v.q;
  p = v.p;
  if (best == n) return false;
  // A viewpoint on the polygon (within a thousand-millionth of the
  // coordinates' size) lies on neither side of it, and the tangent's sense
  // would be the rounding's, turning with the direction: the polygon is
  // then judged by its area about r, as from a point inside it.
  double size = maxabs(p);
  for (std::size_t k = 0; k < n; ++k) size = std::max(size, maxabs(at(k)));
  if (std::sqrt(v.bestd) <= 1e-9 * size) {
    Vec3 area{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < n; ++k) area = area + cross(at(k) - p, at(k + 1) - p);
    return dot(area, r) < 0.0;
  }
  // The tangent there; at a vertex, across it from the point before it to
  // the point after it, repeated points passed over.
  Vec3 t = at(best + 1) - at(best);
  if (bestw == 0.0) {
    const Vec3 v = at(best);
    std::size_t j = best + n - 1;
    for (std::size_t s = 1; s < n && same(at(j), v); ++s) j += n - 1;
    t = at(best + 1) - at(j);
  } else if (bestw == 1.0) {
    const Vec3 v = at(best + 1);
    std::size_t j = best + 2;
    for (std::size_t s = 1; s < n && same(at(j), v); ++s) ++j;
    t = at(j) - at(best);
  }
  return dot(cross(p - q, unit(t)), r) > 0.0;
}

bool looporient(std::span<Vec3> pts, Vec3 p, Vec3 r) {
  if (!loopcw(pts, p, r)) return false;
  std::reverse(pts.begin(), pts.end());
  return true;
}

}  // namespace hx

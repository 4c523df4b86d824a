// Polygons cut into triangles in their own plane: see polytri.h.
#include "geometry/facets/polytri.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace hx {

namespace {

constexpr double pi12 = 3.141592653589;  // pi as the turning test takes it

double cross2(const Pt2& a, const Pt2& b) { return a[0] * b[1] - a[1] * b[0]; }
Pt2 sub2(const Pt2& a, const Pt2& b) { return {a[0] - b[0], a[1] - b[1]}; }

// The points projected into the frame (no origin subtracted).
std::vector<Pt2> project(const std::vector<Vec3>& p, const Frame& f) {
  // Leaving the origin in is harmless: the crossing test, the turning test and the cutting all
  // work on differences of points.
  std::vector<Pt2> q;
  q.reserve(p.size());
  for (const Vec3& v : p) q.push_back({dot(f.e1, v), dot(f.e2, v)});
  return q;
}

// The crossing test (when asked for) and the turning test of one frame:
// true when the projected polygon passes, q then counter-clockwise.
bool frameok(const std::vector<Vec3>& p, const Frame& f, bool simple, std::vector<Pt2>& q) {
  // q is overwritten at each try, so after a success it holds the points in the frame that passed.
  q = project(p, f);
  if (simple) {
    // polysimple wants the first point repeated at the end while polyturn closes the polygon
    // itself, so only a copy is closed. A true answer from polysimple means a crossing, hence the
    // rejection.
    std::vector<Pt2> closed = q;
    closed.push_back(q.front());
    if (polysimple(closed)) return false;
  }
  bool bad = false;
  (void)polyturn(q, bad);
  return !bad;
}

}  // namespace

void seginter2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, Segx& r) {
  const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
  const double v = dx2 * dy1 - dx1 * dy2;
  const double ns = (y3 - y1) * dx2 - (x3 - x1) * dy2;
  const double nt = (y3 - y1) * dx1 - (x3 - x1) * dy1;
  // The test is relative to the numerators, so it bounds s and t instead of comparing v with a
  // fixed length, and v = 0 always fails it. Example: (0,0)-(2,0) against (1,-1)-(1,1) gives v =
  // -4, ns = nt = -2, so s = t = 0.5 and the crossing is (1, 0) with status 0.
  if (std::abs(v) > 1e-36 * std::abs(ns) && std::abs(v) > 1e-36 * std::abs(nt)) {
    r.s = ns / v;
    r.t = nt / v;
    r.xc = x1 + r.s * dx1;
    r.yc = y1 + r.s * dy1;
    r.status = (r.s < 0.0 || r.s > 1.0 || r.t < 0.0 || r.t > 1.0) ? 2 : 0;
    return;
  }
  // The cross product is a squared length: so is its tolerance, or the
  // status would change with the scale of the points.
  const double dmax = std::max({std::abs(dx1), std::abs(dy1), std::abs(dx2), std::abs(dy2)});
  const double tol = 1e-8 * dmax * dmax;
  auto onseg2 = [&](double px, double py) {
    // The comparison is strict: when both segments are single points tol is 0, nothing passes, and
    // the status is 1 even if the points coincide.
    if (!(std::abs((x4 - px) * dy2 - (y4 - py) * dx2) < tol)) return false;
    // The range is checked along the longer extent of segment 2, since the other coordinate may
    // hardly change and rounding would then decide.
    if (std::abs(dx2) > std::abs(dy2)) return px >= std::min(x3, x4) && px <= std::max(x3, x4);
    return py >= std::min(y3, y4) && py <= std::max(y3, y4);
  };
  const bool p1 = onseg2(x1, y1), p2 = onseg2(x2, y2);
  r.status = 1 + (p1 ? 2 : 0) + (p2 ? 4 : 0);
  if (r.status == 1) return;
  const double l2 = dx2 * dx2 + dy2 * dy2;
  double px = x1, py = y1;
  if (r.status == 3) {
    r.s = 0.0;
  } else if (r.status == 5) {
    r.s = 1.0;
    px = x2, py = y2;
  } else {
    r.s = 0.5;
    px = 0.5 * (x1 + x2), py = 0.5 * (y1 + y2);
  }
  // The chosen point is projected onto segment 2. A segment 2 of no length has no parameter, so
  // the middle value stands in for the division by zero.
  r.t = l2 > 0.0 ? ((px - x3) * dx2 + (py - y3) * dy2) / l2 : 0.5;
}

hxint segcross2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                 double& s, double& t) {
  // A fresh Segx starts with s and t at 0, which is what the caller gets for status 1, where
  // seginter2d leaves them alone.
  Segx r;
  seginter2d(x1, y1, x2, y2, x3, y3, x4, y4, r);
  s = r.s, t = r.t;
  return r.status;
}

bool polyframe(const std::vector<Vec3>& p, Frame& f) {
  const std::size_t n = p.size();
  if (n < 2) return false;
  Vec3 s{0, 0, 0}, edge{0, 0, 0};
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const Vec3 a = p[k + 1] - p[k];
    const Vec3 b = p[k == 0 ? n - 1 : k - 1] - p[k];
    const Vec3 c = cross(a, b);
    const double l2 = dot(c, c);
    // Each corner counts with a unit normal whatever its edge lengths; a straight corner or a
    // repeated point has no normal and is passed over. Reflex corners point the other way and
    // subtract, so the sum follows the majority.
    if (l2 > 0.0) {
      s = s + (1.0 / std::sqrt(l2)) * c;
      edge = a;
    }
  }
  const double s2 = dot(s, s);
  if (!(s2 > 0.0)) return false;
  f.n = (1.0 / std::sqrt(s2)) * s;
  // edge is the one leaving the last corner that had a normal. With edge along +x and n along +z,
  // F is -y, so e2 = -y and e1 = e2 x n = -x; e1 x e2 is +z again, so the frame is right-handed.
  const Vec3 F = cross(edge, f.n);
  const double f2 = dot(F, F);
  if (!(f2 > 0.0)) return false;
  f.e2 = (1.0 / std::sqrt(f2)) * F;
  f.e1 = cross(f.e2, f.n);
  return true;
}

bool polyframe1(std::size_t r, const std::vector<Vec3>& p, Frame& f) {
  const std::size_t n = p.size();
  const Vec3 cur = p[r];
  const Vec3 prev = p[r == 0 ? n - 1 : r - 1];
  const Vec3 next = p[r + 1 == n ? 0 : r + 1];
  const Vec3 q = next - cur, b = prev - cur;
  // At a reflex corner this normal points opposite to the polygon's own, and the projection then
  // runs clockwise; polyturn mirrors it back.
  const Vec3 N = cross(q, b);
  const double n2 = dot(N, N), q2 = dot(q, q);
  if (!(n2 > 0.0) || !(q2 > 0.0)) return false;
  f.n = (1.0 / std::sqrt(n2)) * N;
  f.e1 = (1.0 / std::sqrt(q2)) * q;
  f.e2 = cross(f.n, f.e1);
  return true;
}

double polyturn(std::vector<Pt2>& q, bool& bad) {
  const std::size_t n = q.size();
  auto edge = [&](std::size_t k) { return sub2(q[k + 1 == n ? 0 : k + 1], q[k]); };
  auto unit = [](const Pt2& d, Pt2& t) {
    const double l2 = d[0] * d[0] + d[1] * d[1];
    if (!(l2 > 0.0)) return false;
    const double l = std::sqrt(l2);
    t = {d[0] / l, d[1] / l};
    return true;
  };
  Pt2 t0{0.0, 0.0};
  // The turn at point 0 is measured from the closing edge. If that edge has no length t0 stays
  // zero and the first turn counts as 0.
  if (n > 0) (void)unit(edge(n - 1), t0);
  double sum = 0.0, high = 0.0, low = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    Pt2 t;
    // A repeated point gives an edge without direction; t0 is kept, so the turn is taken between
    // the real edges on either side.
    if (!unit(edge(k), t)) continue;
    // Rounding can carry the product of two unit vectors just past 1, where asin would give NaN.
    const double s = std::clamp(cross2(t0, t), -1.0, 1.0);
    const double r = std::asin(s);
    double angle = r;
    // asin alone cannot tell a turn beyond a right angle. A left turn of 135 degrees has sine
    // 0.707 and r = 0.785; the negative dot product makes it 3.142 - 0.785 = 2.356.
    if (t0[0] * t[0] + t0[1] * t[1] < 0.0) angle = r >= 0.0 ? pi12 - r : -pi12 - r;
    sum += angle;
    high = std::max(high, sum);
    low = std::min(low, sum);
    t0 = t;
  }
  // Mirroring changes the coordinates but not the order of the points, so positions found later
  // still index the original polygon.
  if (sum < 0.0)
    for (Pt2& v : q) v[1] = -v[1];
  // A square turns four times by 1.571: sum and high - low are both 6.283, inside the limits. A
  // figure of eight has turns that cancel, and its sum near 0 fails the first test.
  bad = std::abs(sum) < pi12 || high - low > 4.0 * pi12 || high - low < pi12;
  return sum;
}

bool polysimple(const std::vector<Pt2>& c) {
  const std::size_t n = c.size();
  if (n <= 3) return false;
  // Edge k runs from c[k] to c[k + 1], and k starts at i + 2 because neighbouring edges share a
  // point. For a square n is 5 and the pairs tested are 0-2 and 1-3.
  for (std::size_t i = 0; i + 3 < n; ++i)
    for (std::size_t k = i + 2; k + 1 < n; ++k) {
      if (i == 0 && k + 2 == n) continue;  // the two edges at the closing point
      Segx r;
      seginter2d(c[i][0], c[i][1], c[i + 1][0], c[i + 1][1], c[k][0], c[k][1], c[k + 1][0],
                 c[k + 1][1], r);
      // Status 0 includes the segment ends, so a polygon that merely touches itself is reported as
      // well.
      if (r.status == 0 || r.status == 3 || r.status == 5 || r.status == 7) return true;
    }
  return false;
}

bool polytri(const std::vector<Pt2>& q, std::vector<std::array<hxint, 3>>& tris) {
  tris.clear();
  const hxint n = static_cast<hxint>(q.size());
  if (n < 2) return false;
  // The current sub-polygon in front, the ones waiting behind it in order.
  std::deque<std::vector<hxint>> subs;
  subs.emplace_back();
  for (hxint k = 0; k < n; ++k) subs.front().push_back(k);
  auto pt = [&](hxint v) { return q[static_cast<std::size_t>(v)]; };
  for (;;) {
    std::vector<hxint>& L = subs.front();
    const std::size_t v = L.size();
    // The sharpest convex corner (the last position is never chosen).
    std::size_t best = v;
    double bestcos = 0.0;
    for (std::size_t l = 0; l + 1 < v; ++l) {
      const Pt2 cur = pt(L[l]);
      const Pt2 a = sub2(pt(L[l + 1]), cur), b = sub2(pt(L[l == 0 ? v - 1 : l - 1]), cur);
      const double aa = a[0] * a[0] + a[1] * a[1], bb = b[0] * b[0] + b[1] * b[1];
      // Straight corners pass (cross product 0) with cosine -1 and so are chosen last; a
      // zero-length edge is refused because its cosine would divide by zero.
      if (!(cross2(a, b) >= 0.0) || !(aa * bb > 0.0)) continue;
      const double c = (a[0] * b[0] + a[1] * b[1]) / (std::sqrt(aa) * std::sqrt(bb));
      // The larger cosine is the smaller angle: 60 degrees gives 0.5, a right angle 0. Ties keep
      // the first corner.
      if (best == v || c > bestcos) best = l, bestcos = c;
    }
    if (best == v) return false;
    const std::size_t l = best;
    const hxint cur = L[l], prev = L[l == 0 ? v - 1 : l - 1], next = L[l + 1];
    const Pt2 b = sub2(pt(prev), pt(cur));
    // The last vertex inside the triangle (cur, c, prev) as c moves, the
    // side cur-prev left out: a vertex on it would cut a triangle of no area.
    std::size_t pc = l + 1;
    Pt2 A = sub2(pt(next), pt(cur));
    // m runs over the positions strictly between next and prev, going round the end of the list.
    // Each vertex accepted becomes c and narrows the triangle for those that follow.
    for (std::size_t m = l + 2; m + 2 <= l + v; ++m) {
      const std::size_t pos = m % v;
      const Pt2 D = sub2(pt(L[pos]), pt(cur));
      if (cross2(A, D) >= 0.0 && cross2(b, D) < 0.0 &&
          cross2(sub2(pt(L[pos]), pt(L[pc])), sub2(pt(prev), pt(L[pc]))) <= 0.0) {
        pc = pos;
        A = D;
      }
    }
    const hxint c = L[pc];
    tris.push_back({prev, cur, c});
    if (c == next) {
      std::vector<hxint> e;
      // No vertex lies inside, so only cur is dropped: the rest, from the one after next round to
      // prev and then next, has v - 1 vertices.
      for (std::size_t m = l + 2; m <= l + v - 1; ++m) e.push_back(L[m % v]);
      e.push_back(next);
      subs.front() = std::move(e);
    } else {
      // The triangle splits the polygon along cur-c and c-prev. With v = 6, cur 0, prev 5 and c 3,
      // a is {1, 2, 3, 0} and bb is {4, 5, 3}: 1 + 2 + 1 = 4 triangles, the n - 2 expected.
      std::vector<hxint> a, bb;
      for (std::size_t m = l + 1;; ++m) {
        a.push_back(L[m % v]);
        if (m % v == pc) break;
      }
      a.push_back(cur);
      for (std::size_t m = pc + 1;; ++m) {
        if (m % v == l) break;
        bb.push_back(L[m % v]);
      }
      bb.push_back(c);
      // L refers to this same front list, so both parts must be complete before it is overwritten.
      subs.front() = std::move(a);
      subs.insert(subs.begin() + 1, std::move(bb));
    }
    // A remainder of two vertices is a bare edge and yields nothing; one of three is itself a
    // triangle.
    while (subs.front().size() <= 3) {
      const std::vector<hxint>& s = subs.front();
      if (s.size() == 3) tris.push_back({s[0], s[1], s[2]});
      subs.pop_front();
      if (subs.empty()) return true;
    }
  }
}

Polyfail polytriangulate(const std::vector<Vec3>& p, bool simple,
                         std::vector<std::array<hxint, 3>>& tris) {
  tris.clear();
  Frame f;
  if (!polyframe(p, f)) return Polyfail::distorted;
  std::vector<Pt2> q;
  bool passed = frameok(p, f, simple, q);
  // The averaged frame can fail on a strongly warped polygon, so the frame of each corner is tried
  // in turn until one passes; a corner without a frame is skipped.
  for (std::size_t r = 0; !passed && r < p.size(); ++r)
    if (polyframe1(r, p, f)) passed = frameok(p, f, simple, q);
  if (!passed) return Polyfail::crossing;
  // On this failure tris may already hold the triangles cut before the corners ran out.
  if (!polytri(q, tris)) return Polyfail::nocorner;
  return Polyfail::none;
}

}  // namespace hx

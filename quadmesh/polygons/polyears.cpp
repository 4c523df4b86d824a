// Plane-polygon interior point, ear clipping and winding: see polyears.h.
#include "quadmesh/polygons/polyears.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "geometry/facets/polytri.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A polygon of the work list: its vertices in order with their interior
// angles.
struct Earpoly {
  // v and angle run in parallel: whatever is added to or erased from one must be added to or
  // erased from the other.
  std::vector<hxint> v;
  std::vector<double> angle;
  hxint size() const { return static_cast<hxint>(v.size()); }
};

// The angle at vertex v from the leg toward p to the leg toward q,
// counter-clockwise about (0, 0, orient).
double vtxangle(std::span<const double> x, std::span<const double> y, hxint p, hxint v, hxint q, double orient) {
  // The angle about n from the leg to p to the leg to q, taken the other
  // way round: the leg order of the interior angle.
  return qmangle({x[at(p)], y[at(p)], 0.0}, {x[at(v)], y[at(v)], 0.0}, {x[at(q)], y[at(q)], 0.0},
                 {0.0, 0.0, -orient});
}

// The polygon split at positions t and b: it keeps b forward to t, the
// returned one takes t forward to b (both with their angles).
Earpoly splitpoly(Earpoly& g, hxint t, hxint b) {
  // Both parts contain t and b, so their sizes add up to m + 2. With m 6, t 1 and b 4, g keeps
  // positions 4, 5, 0, 1 and the returned part has 1, 2, 3, 4.
  const hxint m = g.size();
  Earpoly keep, split;
  for (hxint k = b;; k = (k + 1) % m) {
    keep.v.push_back(g.v[at(k)]), keep.angle.push_back(g.angle[at(k)]);
    if (k == t) break;
  }
  for (hxint k = t;; k = (k + 1) % m) {
    split.v.push_back(g.v[at(k)]), split.angle.push_back(g.angle[at(k)]);
    if (k == b) break;
  }
  g = std::move(keep);
  return split;
}

}  // namespace

hxint earblocker(std::span<const double> x, std::span<const double> y, hxint prev, hxint tip, hxint next,
                 std::span<const hxint> verts, double sign) {
  // Take tip (0, 0), next (1, 0), prev (0, 1), sign 1 and a vertex at (0.25, 0.25): a = -0.25, b =
  // -0.5, c = -0.25, none positive, so it lies inside. Its distance 0.35 is below the reach 1.1,
  // so it blocks the ear.
  const auto dist = [&](hxint a, hxint b) { return std::hypot(x[at(a)] - x[at(b)], y[at(a)] - y[at(b)]); };
  const double reach = std::max(1.1 * dist(prev, tip), dist(next, tip));
  double best = 1e38;
  hxint found = -1;
  for (const hxint v : verts) {
    if (v == prev || v == tip || v == next) continue;
    const double f = dist(v, tip);
    if (!(f < reach)) continue;
    const double vx = x[at(v)], vy = y[at(v)];
    const double a = sign * ((y[at(next)] - y[at(tip)]) * (vx - x[at(tip)]) - (x[at(next)] - x[at(tip)]) * (vy - y[at(tip)]));
    const double b = sign * ((y[at(prev)] - y[at(next)]) * (vx - x[at(next)]) - (x[at(prev)] - x[at(next)]) * (vy - y[at(next)]));
    const double c = sign * ((y[at(tip)] - y[at(prev)]) * (vx - x[at(prev)]) - (x[at(tip)] - x[at(prev)]) * (vy - y[at(prev)]));
    // A value of 0 means on the side's line and still counts as blocking. Of equally near vertices
    // the first in verts wins.
    if (a <= 0.0 && b <= 0.0 && c <= 0.0 && f < best) best = f, found = v;
  }
  return found;
}

std::vector<std::array<hxint, 3>> polyears(std::span<const double> x, std::span<const double> y, hxint n,
                                           hxint orientation) {
  std::vector<std::array<hxint, 3>> tris;
  if (n < 3 || static_cast<hxint>(x.size()) < n || static_cast<hxint>(y.size()) < n) return tris;
  // A list, because inserting a split part must leave the iterator and the reference to the
  // current polygon valid.
  std::list<Earpoly> work(1);
  Earpoly& first = work.front();
  for (hxint i = 0; i < n; ++i) {
    first.v.push_back(i);
    first.angle.push_back(vtxangle(x, y, (i + n - 1) % n, i, (i + 1) % n, static_cast<double>(orientation)));
  }
  // Each pass finishes the polygon, clips one vertex or splits it, and the iterator moves on only
  // by an erase. A clip costs one vertex per triangle and a split adds two shared ones, so n
  // vertices end as n - 2 triangles.
  for (auto it = work.begin(); it != work.end();) {
    Earpoly& g = *it;
    const hxint m = g.size();
    if (m < 3) {
      it = work.erase(it);
      continue;
    }
    if (m == 3) {
      tris.push_back({g.v[0], g.v[1], g.v[2]});
      it = work.erase(it);
      continue;
    }
    // The sharpest vertex, scanned from the second on round to the first.
    hxint t = 0;
    // 8.0 lies above a full turn of 2 pi, so any real angle beats it. The comparison is strict: on
    // a tie the vertex scanned earlier is kept.
    double least = 8.0;
    for (hxint s = 1; s <= m; ++s)
      if (g.angle[at(s % m)] < least) least = g.angle[at(s % m)], t = s % m;
    const hxint p = (t + m - 1) % m, q = (t + 1) % m;
    const hxint b = earblocker(x, y, g.v[at(p)], g.v[at(t)], g.v[at(q)], g.v, 1.0);
    if (b < 0) {
      tris.push_back({g.v[at(p)], g.v[at(t)], g.v[at(q)]});
      g.v.erase(g.v.begin() + static_cast<std::ptrdiff_t>(t));
      g.angle.erase(g.angle.begin() + static_cast<std::ptrdiff_t>(t));
      const hxint k = g.size();
      // A polygon down to three vertices is output whole on the next pass and needs no angles.
      if (k > 3) {
        // After the erase the old next vertex sits at t itself. With t 4 of 5 vertices, k is 4, pp
        // is 3 and qq wraps to 0.
        const hxint pp = t == 0 ? k - 1 : t - 1, qq = t % k;
        for (const hxint w : {pp, qq})
          g.angle[at(w)] = vtxangle(x, y, g.v[at((w + k - 1) % k)], g.v[at(w)], g.v[at((w + 1) % k)], 1.0);
      }
      continue;
    }
    // earblocker returns a vertex index, while splitpoly wants the position in g.v.
    const hxint bpos = static_cast<hxint>(std::find(g.v.begin(), g.v.end(), b) - g.v.begin());
    work.insert(std::next(it), splitpoly(g, t, bpos));
  }
  std::reverse(tris.begin(), tris.end());
  return tris;
}

hxint polyinpoint(std::span<const double> x, std::span<const double> y, hxint n, double& px, double& py) {
  if (n < 3 || static_cast<hxint>(x.size()) < n || static_cast<hxint>(y.size()) < n) return 0;
  for (hxint i = 0; i < n; ++i) {
    const hxint j = (i + 1) % n;
    if (x[at(i)] == x[at(j)] && y[at(i)] == y[at(j)]) return 0;
  }
  if (n > 3)
    for (hxint i = 0; i + 1 < n; ++i)
      for (hxint j = i + 2; j <= (i == 0 ? n - 2 : n - 1); ++j) {
        // Only edges without a common vertex are paired, so edge 0 stops short of the closing edge
        // n - 1. For n 5 the pairs are 0-2, 0-3, 1-3, 1-4 and 2-4.
        const hxint j1 = (j + 1) % n;
        double s = 0.0, t = 0.0;
        if (segcross2d(x[at(i)], y[at(i)], x[at(i + 1)], y[at(i + 1)], x[at(j)], y[at(j)], x[at(j1)], y[at(j1)], s, t) !=
            2)
          return 0;
      }
  const std::vector<std::array<hxint, 3>> tris = polyears(x, y, n, -1);
  double best = -1.0;
  const std::array<hxint, 3>* pick = nullptr;
  for (const auto& tri : tris) {
    double h = 1e28;
    for (int k = 0; k < 3; ++k) {
      const hxint p = tri[at(k)], q = tri[at((k + 1) % 3)], r = tri[at((k + 2) % 3)];
      const double dx = x[at(q)] - x[at(p)], dy = y[at(q)] - y[at(p)];
      const double l2 = dx * dx + dy * dy;
      if (l2 == 0.0) return 0;
      // c is twice the signed area, so c * c / l2 is the squared height over side p-q. For (0, 0),
      // (4, 0), (0, 3), c is 12 and the squared heights are 9, 5.76 and 16, of which 5.76 counts.
      const double c = dx * (y[at(r)] - y[at(p)]) - dy * (x[at(r)] - x[at(p)]);
      h = std::min(h, c * c / l2);
    }
    if (h > best) best = h, pick = &tri;
  }
  // When every triangle is flat, best is 0 and no point is given.
  if (pick == nullptr || !(best > 0.0)) return 0;
  px = (x[at((*pick)[0])] + x[at((*pick)[1])] + x[at((*pick)[2])]) / 3.0;
  py = (y[at((*pick)[0])] + y[at((*pick)[1])] + y[at((*pick)[2])]) / 3.0;
  return 1;
}

double polywinding(std::span<const double> x, std::span<const double> y, hxint n, double a, double b) {
  double sum = 0.0;
  const auto dir = [&](hxint i, double& dx, double& dy) {
    dx = x[at(i)] - a, dy = y[at(i)] - b;
    const double l = std::hypot(dx, dy);
    // A vertex exactly at (a, b) keeps a zero direction. Each of its two edges then adds acos(0),
    // a quarter turn.
    if (l > 0.0) dx /= l, dy /= l;
  };
  for (hxint i = 0; i < n; ++i) {
    double cx = 0.0, cy = 0.0, dx = 0.0, dy = 0.0;
    dir(i, cx, cy);
    dir((i + 1) % n, dx, dy);
    // Rounding can push the product just past 1, where acos would give NaN. Seen from the centre
    // of a counter-clockwise square, each edge adds pi / 2, 2 pi in all.
    const double ang = std::acos(std::clamp(cx * dx + cy * dy, -1.0, 1.0));
    sum += cx * dy - cy * dx < 0.0 ? -ang : ang;
  }
  return sum;
}

}  // namespace hx

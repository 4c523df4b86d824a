// Delaunay point insertion and triangle measures: see delaunay.h.
#include "geometry/facets/delaunay.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/circ3pt.h"

namespace hx {

namespace {

// The shape measure is 1 for an equilateral triangle and grows as it flattens: sides 3, 4, 5 give
// 60 / 48 = 1.25. When rounding or collinear corners make d zero or less, flat stands in for the
// quotient.
double ratioof(double s1, double s2, double s3, double flat = bigreal) {
  const double d = (s1 + s2 - s3) * (s1 - s2 + s3) * (s3 - s1 + s2);
  return d > 0.0 ? s1 * s2 * s3 / d : flat;
}

// Zero when within 1e-13 of the sum of the magnitudes.
double small0(double d, double a, double b) { return std::abs(d) <= 1e-13 * (std::abs(a) + std::abs(b)) ? 0.0 : d; }

bool sharetwo(const Dtri& a, const Dtri& b) {
  int n = 0;
  for (hxint u : a.p)
    for (hxint v : b.p)
      if (u == v) ++n;
  return n >= 2;
}

enum class Order { cyclic, ascending };

// Opens a cavity around p and fills it with one triangle for each boundary edge. Point and
// triangle numbers count from 1, with 0 for no neighbour, and state > 0 marks an active record.
// The steps depend on their order: state 0 singles out the cavity while the ring and the edges are
// gathered, and only then may its records be reused. The order decides how edges cancel and how
// corners are stored.
template <class Measure>
hxint insert(bool measure, Dtmesh& m, const std::vector<double>& x, const std::vector<double>& y, hxint p,
             Dtscratch& s, Order order, Measure&& measureit) {
  const double px = x[static_cast<std::size_t>(p - 1)], py = y[static_cast<std::size_t>(p - 1)];
  s.cavity.clear();
  s.ring.clear();
  s.edges.clear();
  auto T = [&](hxint t) -> Dtri& { return m.tri[static_cast<std::size_t>(t - 1)]; };
  // The cavity: the active triangles whose circumcircle holds p strictly.
  for (hxint t = 1; t <= m.nt; ++t) {
    Dtri& r = T(t);
    if (r.state <= 0) continue;
    const auto& b = m.box[static_cast<std::size_t>(t - 1)];
    // A cheap rejection before the circle test; the box is wider than the circle, so it drops no
    // triangle that the test would take.
    if (px < b[0] || px > b[1] || py < b[2] || py > b[3]) continue;
    const double xc = m.xc[static_cast<std::size_t>(t - 1)], yc = m.yc[static_cast<std::size_t>(t - 1)];
    const double dx = small0(xc - px, px, xc), dy = small0(yc - py, py, yc);
    const double d2 = dx * dx + dy * dy, rsq = m.rsq[static_cast<std::size_t>(t - 1)];
    double e = d2 - rsq;
    // A point on the circle within rounding counts as outside, so cocircular points do not open
    // the triangle. With rsq and d2 near 1, an e of -3e-13 lies within the 4e-13 allowed and
    // becomes 0.
    if (std::abs(e) <= 2e-13 * (rsq + d2)) e = 0.0;
    if (e < 0.0) {
      if (static_cast<hxint>(s.cavity.size()) >= s.cap) return dtfailed;
      s.cavity.push_back(t);
      r.state = 0;
    }
  }
  // This is also where a p that lies on circles but strictly inside none ends up, such as a repeat
  // of a corner in a mesh that is already Delaunay.
  if (s.cavity.empty()) return dtfailed;
  // The ring: the active neighbours of the cavity, ascending, once each.
  for (hxint t : s.cavity)
    for (hxint n : T(t).nb)
      if (n > 0 && T(n).state > 0) {
        if (static_cast<hxint>(s.ring.size()) >= s.cap) return dtfailed;
        s.ring.push_back(n);
      }
  // An outer triangle that borders two cavity triangles was gathered twice. Duplicates count
  // towards the cap above, and the sorted order fixes the order in which neighbours are linked
  // below.
  std::sort(s.ring.begin(), s.ring.end());
  s.ring.erase(std::unique(s.ring.begin(), s.ring.end()), s.ring.end());
  // The links into the cavity are cleared because its records are about to be reused; the zeroed
  // slots are the ones the new triangles take.
  for (hxint t : s.ring)
    for (hxint& n : T(t).nb)
      if (n > 0 && T(n).state == 0) n = 0;
  // The cavity's boundary: its edges, the inner ones cancelling in pairs.
  // Triangles stored in ascending order have no common sense, so there an
  // edge cancels with itself in either direction.
  auto toggle = [&](hxint a, hxint b) {
    // Triangles of a common sense run along a shared edge in opposite directions, so the directed
    // test is enough here.
    if (order == Order::cyclic) return edgetoggle(s.edges, a, b);
    for (auto& e : s.edges)
      if ((e[0] == b && e[1] == a) || (e[0] == a && e[1] == b)) {
        e = {0, 0};
        return;
      }
    s.edges.push_back({a, b});
  };
  for (hxint t : s.cavity) {
    // Cancelled pairs still occupy their places until the erase below, so they count towards this
    // limit.
    if (static_cast<hxint>(s.edges.size()) + 3 > 2 * s.cap) return dtfailed;
    const Dtri& r = T(t);
    toggle(r.p[0], r.p[1]);
    toggle(r.p[1], r.p[2]);
    toggle(r.p[2], r.p[0]);
  }
  std::erase_if(s.edges, [](const std::array<hxint, 2>& e) { return e[0] <= 0; });
  // The cavity's records onto the free chain, in cavity order.
  for (hxint t : s.cavity) {
    // The chain runs through p[0], which overwrites a corner, so the edges must have been
    // collected first. A cavity of 4 then 9 leaves 9 at the head, pointing to 4, which points to
    // the former head.
    T(t).p[0] = m.freehead;
    m.freehead = t;
  }
  hxint status = dtdone;
  for (const auto& e : s.edges) {
    // Freed records are used before nt grows. Two cavity triangles with one common edge leave 6 -
    // 2 = 4 boundary edges, so two records are reused and, if the chain was empty before, two are
    // appended.
    hxint t = m.freehead;
    if (t > 0) {
      m.freehead = T(t).p[0];
    } else {
      if (m.nt + 1 > m.ntcap) return dtfull;
      t = ++m.nt;
    }
    Dtri& r = T(t);
    r.state = t;
    r.nb = {0, 0, 0};
    if (order == Order::cyclic) {
      // (A, B, p) turned so that the smallest comes first.
      std::array<hxint, 3> q{e[0], e[1], p};
      // Rotating keeps the sense of travel, which the cancelling of directed edges relies on;
      // sorting would lose it. Edge (7, 3) with p = 9 becomes (3, 9, 7).
      std::rotate(q.begin(), std::min_element(q.begin(), q.end()), q.end());
      r.p = q;
    } else {
      r.p = {e[0], e[1], p};
      std::sort(r.p.begin(), r.p.end());
    }
    const auto k = static_cast<std::size_t>(t - 1);
    auto px_ = [&](int c) { return x[static_cast<std::size_t>(r.p[static_cast<std::size_t>(c)] - 1)]; };
    auto py_ = [&](int c) { return y[static_cast<std::size_t>(r.p[static_cast<std::size_t>(c)] - 1)]; };
    status = circ3pt2d(px_(0), py_(0), px_(1), py_(1), px_(2), py_(2), m.xc[k], m.yc[k]) == 0 ? dtdone : dtcollinear;
    // The squared radius uses the same rounding to zero as the cavity test, so that both sides of
    // that comparison are formed alike.
    const double dx = small0(m.xc[k] - px_(0), px_(0), m.xc[k]), dy = small0(m.yc[k] - py_(0), py_(0), m.yc[k]);
    m.rsq[k] = dx * dx + dy * dy;
    const double rr = std::sqrt(m.rsq[k]);
    // The half width is at least 2.01 radii and grows with the centre's coordinates, which leaves
    // room for rounding far from the origin. Centre (3, 4) and radius 5 give 5 + 5.05 = 10.05, so
    // x runs from -7.05 to 13.05.
    const double h = rr + 1.01 * std::max({std::abs(m.xc[k]), std::abs(m.yc[k]), rr});
    m.box[k] = {m.xc[k] - h, m.xc[k] + h, m.yc[k] - h, m.yc[k] + h};
    // Without measure, a reused record keeps the sides, area and ratio of its former triangle.
    if (measure) measureit(r, m.sides[k], m.area[k], m.ratio[k]);
    // The links with the ring: the old ring, then the new triangles.
    int slot = 0;
    // Two common corners mean a common edge. Each link is made both ways: o goes into the next
    // slot of r, and t into the first free slot of o.
    for (hxint o : s.ring) {
      Dtri& ro = T(o);
      if (!sharetwo(ro, r)) continue;
      if (slot < 3) r.nb[static_cast<std::size_t>(slot++)] = o;
      for (hxint& n : ro.nb)
        if (n <= 0) {
          n = t;
          break;
        }
    }
    if (static_cast<hxint>(s.ring.size()) >= s.cap) return dtfailed;
    // The new triangle joins the ring so that later ones, which share an edge ending at p with it,
    // find it as a neighbour.
    s.ring.push_back(t);
  }
  return status;
}

}  // namespace

// Triangle t has index t - 1 in each of these arrays. Their sizes come from tri, so tri must stay
// declared before them in the class.
Dtmesh::Dtmesh(hxint cap)
    : tri(static_cast<std::size_t>(cap)), box(tri.size()), xc(tri.size()), yc(tri.size()), rsq(tri.size()),
      sides(tri.size()), area(tri.size()), ratio(tri.size()), ntcap(cap) {}

// Only the opposite direction cancels: (2, 5) followed by (5, 2) leaves {0, 0}, which the caller
// has to drop. A repeat in the same direction is appended, and point numbers must be positive so
// as not to match a cancelled pair.
void edgetoggle(std::vector<std::array<hxint, 2>>& pairs, hxint a, hxint b) {
  for (auto& e : pairs)
    if (e[0] == b && e[1] == a) {
      e = {0, 0};
      return;
    }
  pairs.push_back({a, b});
}

void trimeasure(const Dtri& t, const std::vector<double>& X, const std::vector<double>& Y,
                const std::vector<double>& Z, std::array<double, 3>& sides, double& area, double& ratio,
                hxint ncorner, hxint nb, const std::vector<hxint>& cls) {
  // Measures are zeroed for a triangle with a corner numbered up to ncorner, or one above nb whose
  // class is -1; cls is read only for numbers above nb.
  for (hxint k : t.p)
    if (k <= ncorner || (k > nb && cls[static_cast<std::size_t>(k - 1)] == -1)) {
      sides = {0, 0, 0};
      area = ratio = 0.0;
      return;
    }
  auto P = [&](int c) {
    const auto k = static_cast<std::size_t>(t.p[static_cast<std::size_t>(c)] - 1);
    return std::array<double, 3>{X[k], Y[k], Z[k]};
  };
  auto dist = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
  };
  const double s1 = dist(P(1), P(0)), s2 = dist(P(1), P(2)), s3 = dist(P(2), P(0));
  sides = {s1, s2, s3};
  const double h = 0.5 * (s1 + s2 + s3);
  // Heron's formula: sides 3, 4, 5 give h = 6 and the root of 36, which is 6. Rounding can push
  // the product of a flat triangle below zero, and the clamp keeps the root from becoming NaN.
  area = std::sqrt(std::max(0.0, (h - s1) * h * (h - s2) * (h - s3)));
  ratio = ratioof(s1, s2, s3);
}

void trimeasure2d(const Dtri& t, const std::vector<double>& x, const std::vector<double>& y,
                  std::array<double, 3>& sides, double& area, double& ratio) {
  auto X = [&](int c) { return x[static_cast<std::size_t>(t.p[static_cast<std::size_t>(c)] - 1)]; };
  auto Y = [&](int c) { return y[static_cast<std::size_t>(t.p[static_cast<std::size_t>(c)] - 1)]; };
  const double s1 = std::hypot(X(1) - X(0), Y(1) - Y(0)), s2 = std::hypot(X(2) - X(1), Y(2) - Y(1)),
               s3 = std::hypot(X(0) - X(2), Y(0) - Y(2));
  sides = {s1, s2, s3};
  // The absolute value makes the area independent of the corners' sense.
  area = 0.5 * std::abs((X(1) - X(0)) * (Y(2) - Y(0)) - (X(2) - X(0)) * (Y(1) - Y(0)));
  ratio = ratioof(s1, s2, s3, 1e30);
}

hxint dtinsert(bool measure, Dtmesh& m, const std::vector<double>& x, const std::vector<double>& y, hxint p,
               Dtscratch& s) {
  return insert(measure, m, x, y, p, s, Order::cyclic,
                [&](const Dtri& t, std::array<double, 3>& sd, double& a, double& r) { trimeasure2d(t, x, y, sd, a, r); });
}

// The cavity and circles are worked out in the (x, y) plane, while sides, area and ratio come from
// the points (X, Y, Z). Both sets are indexed by the same point numbers.
hxint dtinsertsurf(bool measure, Dtmesh& m, const std::vector<double>& x, const std::vector<double>& y,
                   const std::vector<double>& X, const std::vector<double>& Y, const std::vector<double>& Z,
                   hxint p, Dtscratch& s, hxint ncorner, hxint nb, const std::vector<hxint>& cls) {
  return insert(measure, m, x, y, p, s, Order::ascending,
                [&](const Dtri& t, std::array<double, 3>& sd, double& a, double& r) {
                  trimeasure(t, X, Y, Z, sd, a, r, ncorner, nb, cls);
                });
}

}  // namespace hx

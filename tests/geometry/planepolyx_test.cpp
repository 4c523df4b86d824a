// Plane crossings of polylines: the crossing nearest the plane's point on
// the forward side.
#include "geometry/facets/planepolyx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace hx;

TEST(Planepolyx, NearestCrossingInFront) {
  // The plane x = 0 through the origin unless a case moves it.
  struct Case {
    const char* what;
    std::vector<double> pts;
    Vec3 x0, t;
    hxint status;
    Vec3 crossing;  // t afterwards
    double snap = 0.0;
  } cases[] = {
      {"two crossings, the one behind is passed over",
       {-1, 2, 0, 1, 2, 0, 1, -3, 0, -1, -3, 0},
       {0, 0, 0},
       {0, -1, 0},
       0,
       {0, -3, 0}},
      {"the nearer of two in front",
       {-1, 2, 0, 1, 2, 0, 1, 5, 0, -1, 5, 0},
       {0, 0, 0},
       {0, 9, 0},
       0,
       {0, 2, 0}},
      {"no crossing in front leaves t", {-1, 2, 0, 1, 2, 0}, {0, 0, 0}, {0, -1, 0}, 1, {0, -1, 0}},
      {"a crossing on the plane's side line is not in front",
       {-1, 0, 3, 1, 0, 3},
       {0, 0, 0},
       {0, 1, 0},
       1,
       {0, 1, 0}},
      {"a vertex on the plane is a crossing",
       {-1, 1, 0, 0, 2, 0, 1, 1, 0},
       {0, 0, 0},
       {0, 1, 0},
       0,
       {0, 2, 0}},
      {"a segment in the plane gives none, its neighbours' ends do",
       {-1, 1, 0, 0, 1, 0, 0, 4, 0, 1, 4, 0},
       {0, 0, 0},
       {0, 5, 0},
       0,
       {0, 1, 0}},
      {"the crossing is interpolated", {-1, 0, 0, 3, 4, 0}, {0, 0, 0}, {0, 1, 0}, 0, {0, 1, 0}},
      {"a plane within rounding of a vertex crosses at the vertex",
       {-1, 1, 0, 0, 2, 0, 1, 1, 0},
       {1e-14, 0, 0},
       {1e-14, 1, 0},
       0,
       {0, 2, 0}},
      {"a plane a millionth of a segment off a vertex crosses beside it",
       {-1, 1, 0, 0, 2, 0, 1, 1, 0},
       {1e-6, 0, 0},
       {1e-6, 1, 0},
       0,
       {1e-6, 2 - 1e-6, 0}},
      {"a moved plane", {0, 0, 0, 4, 0, 0}, {2.5, 7, 0}, {2.5, -7, 0}, 0, {2.5, 0, 0}},
      {"of equal distances the first",
       {-1, 1, 1, 1, 1, 1, 1, -1, 1, -1, -1, 1},
       {0, 0, 0},
       {0, 0, 5},
       0,
       {0, 1, 1}},
      {"the same, the other way round",
       {-1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1, 1},
       {0, 0, 0},
       {0, 0, 5},
       0,
       {0, -1, 1}},
      {"one point is no polyline", {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, 1, {0, 1, 0}},
      {"a plane within the snap of a vertex crosses at the vertex",
       {-1, 1, 0, 0, 2, 0, 1, 1, 0},
       {1e-3, 0, 0},
       {1e-3, 1, 0},
       0,
       {0, 2, 0},
       2e-3},
      {"a plane farther than the snap from it crosses beside it",
       {-1, 1, 0, 0, 2, 0, 1, 1, 0},
       {1e-3, 0, 0},
       {1e-3, 1, 0},
       0,
       {1e-3, 2 - 1e-3, 0},
       1e-3},
      {"on a segment shorter than the snap, at its nearer end",
       {-0.001, 1, 0, 0.001, 1, 0},
       {0.0004, 0, 0},
       {0.0004, 1, 0},
       0,
       {0.001, 1, 0},
       0.01},
  };
  for (const Case& c : cases) {
    Vec3 t = c.t;
    hxint status = -1;
    const auto n = static_cast<hxint>(c.pts.size() / 3);
    planepolyx(c.x0, {1, 0, 0}, t, c.pts.data(), n, status, c.snap);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_DOUBLE_EQ(t.x, c.crossing.x) << c.what;
    EXPECT_DOUBLE_EQ(t.y, c.crossing.y) << c.what;
    EXPECT_DOUBLE_EQ(t.z, c.crossing.z) << c.what;
    // The same through the polyline's index.
    Vec3 u = c.t;
    hxint ustatus = -1;
    planepolyx(c.x0, {1, 0, 0}, u, polyindex(c.pts.data(), n), ustatus, c.snap);
    EXPECT_EQ(ustatus, c.status) << c.what;
    EXPECT_EQ(u.x, t.x) << c.what;
    EXPECT_EQ(u.y, t.y) << c.what;
    EXPECT_EQ(u.z, t.z) << c.what;
  }
}

// The index finds what the plain search finds, to the last bit, on a
// closed circle of many points (planes through its vertices among them)
// and on a polyline whose runs of segments lie in the plane.
TEST(Planepolyx, IndexFindsThePlainCrossing) {
  std::vector<double> circle;
  const int m = 2000;
  for (int k = 0; k <= m; ++k) {
    const double a = 2.0 * 3.141592653589793 * (k % m) / m;
    circle.insert(circle.end(), {3.0 * std::cos(a), 3.0 * std::sin(a), 0.5});
  }
  std::vector<double> flat;
  for (int k = 0; k < 200; ++k) flat.insert(flat.end(), {k % 50 < 25 ? 0.0 : 0.1 * (k % 7), 0.01 * k, 0.0});
  for (const std::vector<double>* pts : {&circle, &flat}) {
    const auto n = static_cast<hxint>(pts->size() / 3);
    const Polyindex idx = polyindex(pts->data(), n);
    int found = 0;
    for (int q = 0; q < 3000; ++q) {
      // Points and normals on a lattice, some planes through vertices.
      const Vec3 x0{-3.0 + 0.002 * q, 0.001 * (q % 97), 0.5};
      const double a = 0.37 * q;
      const Vec3 nrm = q % 5 == 0 ? Vec3{1, 0, 0} : Vec3{std::cos(a), std::sin(a), 0.1 * (q % 3)};
      const Vec3 t0 = x0 + Vec3{-nrm.y, nrm.x, 0.0};
      Vec3 t = t0, u = t0;
      hxint st = -1, su = -1;
      planepolyx(x0, nrm, t, pts->data(), n, st);
      planepolyx(x0, nrm, u, idx, su);
      ASSERT_EQ(st, su) << q;
      ASSERT_EQ(t.x, u.x) << q;
      ASSERT_EQ(t.y, u.y) << q;
      ASSERT_EQ(t.z, u.z) << q;
      found += st == 0 ? 1 : 0;
    }
    EXPECT_GT(found, 100);  // the planes do cross the polylines
  }
}

// The index's grid says "nothing near" only where no segment comes within
// r: then no crossing lies nearer than r either. On a flat circle, a
// zig-zag in space and a polyline of two points; most far points are told
// so without a search.
TEST(Planepolyx, GridSaysNothingNearOnlyWhenNothingIs) {
  std::vector<double> circle, zigzag;
  const int m = 2000;
  for (int k = 0; k <= m; ++k) {
    const double a = 2.0 * 3.141592653589793 * (k % m) / m;
    circle.insert(circle.end(), {std::cos(a), std::sin(a), 0.0});
  }
  for (int k = 0; k < 300; ++k) zigzag.insert(zigzag.end(), {0.01 * k, k % 2 == 0 ? 0.0 : 0.3, 0.002 * (k % 7)});
  std::vector<double> two = {0, 0, 0, 1, 1, 1};
  const auto segdist = [](const double* p, Vec3 x) {
    const Vec3 a{p[0], p[1], p[2]}, d = Vec3{p[3], p[4], p[5]} - a;
    const double l2 = dot(d, d);
    const double t = l2 > 0.0 ? std::fmin(1.0, std::fmax(0.0, dot(x - a, d) / l2)) : 0.0;
    return norm(a + t * d - x);
  };
  for (const std::vector<double>* pts : {&circle, &zigzag, &two}) {
    const auto n = static_cast<hxint>(pts->size() / 3);
    const Polyindex idx = polyindex(pts->data(), n);
    int far = 0, near = 0;
    for (int q = 0; q < 20000; ++q) {
      const Vec3 x{-1.2 + 2.4 * ((q * 37) % 1000) / 1000.0, -1.2 + 2.4 * ((q * 91) % 997) / 997.0,
                   0.01 * (q % 5) - 0.02};
      const double r = 0.0005 * (1 + q % 40);
      double dmin = 1e300;
      for (hxint k = 0; k + 1 < n; ++k) dmin = std::fmin(dmin, segdist(pts->data() + 3 * k, x));
      const bool said = polynear(idx, x, r);
      if (dmin <= r) {
        ASSERT_TRUE(said) << q;
        ++near;
      }
      if (!said) ++far;
      // A plane through x: a crossing nearer than r means the grid said so.
      const double a = 0.37 * q;
      const Vec3 nrm{std::cos(a), std::sin(a), 0.1 * (q % 3)};
      Vec3 t = x + Vec3{-nrm.y, nrm.x, 0.0};
      hxint st = -1;
      planepolyx(x, nrm, t, pts->data(), n, st);
      if (st == 0 && norm(t - x) < r) {
        ASSERT_TRUE(said) << q;
      }
    }
    EXPECT_GT(far, 10000);
    EXPECT_GT(near, 0);
  }
  // An empty polyline or a bad radius: the caller searches.
  const Polyindex none = polyindex(two.data(), 1);
  EXPECT_TRUE(polynear(none, Vec3{5, 5, 5}, 0.1));
  EXPECT_TRUE(polynear(polyindex(two.data(), 2), Vec3{0, 0, 0}, std::nan("")));
}

// A normal of any length names the same plane; a zero normal names none.
TEST(Planepolyx, NormalLengthAndZeroNormal) {
  const std::vector<double> pts = {0, 0, 0, 0, 0, 4};
  Vec3 t{0, 0, 9};
  hxint status = -1;
  planepolyx({1, 0, 1}, {0, 0, 250}, t, pts.data(), 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(t.z, 1.0);
  t = {0, 0, 9};
  planepolyx({1, 0, 1}, {0, 0, 0}, t, pts.data(), 2, status);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(t.z, 9.0);
}

}  // namespace

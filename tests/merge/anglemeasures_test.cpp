// The angle measures: corner angles and deviations, warp angles of faces,
// the face-normal angles of quadratic solids and shells, on elements whose
// answers are known.
#include "merge/quality/anglemeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace angletest {

using namespace hx;

// Points from 1 and the list 1..n.
struct Pts {
  std::vector<double> x{0}, y{0}, z{0};
  std::vector<hxint> list;
  explicit Pts(const std::vector<Vec3>& p) {
    for (const Vec3& v : p) {
      x.push_back(v.x);
      y.push_back(v.y);
      z.push_back(v.z);
      list.push_back(static_cast<hxint>(list.size()) + 1);
    }
  }
};

// The unit cube's corners, then (for 20 and 27 nodes) the mid-edges, then
// the centres of the faces xi = -1, xi = 1, eta = -1, eta = 1, bottom, top
// and the body.
std::vector<Vec3> cube(int n, Vec3 lift = {}) {
  std::vector<Vec3> c{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  c[6] = c[6] + lift;
  if (n == 8) return c;
  const int e[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                        {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& k : e) c.push_back(0.5 * (c[k[0]] + c[k[1]]));
  if (n == 20) return c;
  const int f[6][4] = {{0, 3, 7, 4}, {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 1, 2, 3}, {4, 5, 6, 7}};
  for (const auto& k : f) c.push_back(0.25 * (c[k[0]] + c[k[1]] + c[k[2]] + c[k[3]]));
  c.push_back(0.125 * (c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + c[7]));
  return c;
}

double largest(const double* v, hxint n) {
  double m = 0.0;
  for (hxint k = 0; k < n; ++k) m = std::fmax(m, std::fabs(v[k]));
  return m;
}

}  // namespace angletest

namespace {

using namespace hx;
using angletest::cube;
using angletest::largest;
using angletest::Pts;

TEST(Anglemeasures, CubeOfEveryFormIsPerfect) {
  double v[64];
  hxint c = 0;
  const Pts b(cube(8));
  elfacewarp(b.x.data(), b.y.data(), b.z.data(), b.list.data(), 8, v, c);
  ASSERT_EQ(c, 12);
  EXPECT_EQ(largest(v, c), 0.0);
  elfaceangles(0, b.x.data(), b.y.data(), b.z.data(), b.list.data(), 8, v, c);
  ASSERT_EQ(c, 24);
  EXPECT_LT(largest(v, c), 1e-12);
  elfaceangles(1, b.x.data(), b.y.data(), b.z.data(), b.list.data(), 8, v, c);
  EXPECT_EQ(c, 0) << "a brick has no triangular face";
  for (const int n : {20, 27}) {
    const Pts q(cube(n));
    qfacewarp(q.x.data(), q.y.data(), q.z.data(), q.list.data(), n, v, c);
    ASSERT_EQ(c, 12) << n;
    EXPECT_LT(largest(v, c), 1e-5) << n;
    qelcornerang(0, q.x.data(), q.y.data(), q.z.data(), q.list.data(), n, v, c);
    ASSERT_EQ(c, 24) << n;
    EXPECT_LT(largest(v, c), 1e-12) << n;
  }
  // One corner lifted: the faces through it warp, as linear or quadratic
  // faces.
  const Pts w(cube(8, {0.2, 0.1, 0.3}));
  elfacewarp(w.x.data(), w.y.data(), w.z.data(), w.list.data(), 8, v, c);
  EXPECT_GT(largest(v, c), 1.0);
  for (const int n : {20, 27}) {
    const Pts q(cube(n, {0.2, 0.1, 0.3}));
    qfacewarp(q.x.data(), q.y.data(), q.z.data(), q.list.data(), n, v, c);
    EXPECT_GT(largest(v, c), 1.0) << n;
  }
}

TEST(Anglemeasures, WarpOfOneQuadrilateral) {
  // Folded along the diagonal 2-4 so that the two triangles' normals are 120
  // degrees apart: 60 for that split.
  const double a = 120.0 * 0.017453292519943295;
  Pts q({{0, -1, 0}, {1, 0, 0}, {0, std::cos(a), std::sin(a)}, {-1, 0, 0}});
  double w[2];
  quadwarp(q.x.data(), q.y.data(), q.z.data(), q.list.data(), w);
  EXPECT_NEAR(w[0], 60.0, 1e-12);
  EXPECT_GT(w[1], 0.0);
  // The fourth node repeating the third: both 0.
  const hxint same[4] = {1, 2, 3, 3};
  quadwarp(q.x.data(), q.y.data(), q.z.data(), same, w);
  EXPECT_EQ(w[0], 0.0);
  EXPECT_EQ(w[1], 0.0);
}

TEST(Anglemeasures, FacesOfWedgesPyramidsAndTetrahedra) {
  double v[32];
  hxint c = 0;
  // A right wedge over the triangle with its right angle at corner 3.
  const Pts wd({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {0, 0, 1}});
  elfaceangles(0, wd.x.data(), wd.y.data(), wd.z.data(), wd.list.data(), 6, v, c);
  ASSERT_EQ(c, 12);
  EXPECT_LT(largest(v, c), 1e-12) << "rectangular sides";
  elfaceangles(1, wd.x.data(), wd.y.data(), wd.z.data(), wd.list.data(), 6, v, c);
  ASSERT_EQ(c, 6);
  const double tri[6] = {-15, 30, -15, -15, -15, 30};  // faces (1,3,2), (4,5,6)
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(v[k], tri[k], 1e-12) << k;
  elfacewarp(wd.x.data(), wd.y.data(), wd.z.data(), wd.list.data(), 6, v, c);
  ASSERT_EQ(c, 6);
  EXPECT_LT(largest(v, c), 1e-5) << "flat to the rounding of acos near 1";
  // A square pyramid of height 1/2 over the unit square (apex in 5-8): its
  // slant faces are isosceles, with the angle 2 asin(1 / sqrt 3) at the
  // apex.
  const Vec3 apex{0.5, 0.5, 0.5};
  const Pts py({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, apex, apex, apex, apex});
  elfaceangles(0, py.x.data(), py.y.data(), py.z.data(), py.list.data(), 5, v, c);
  ASSERT_EQ(c, 4);
  EXPECT_LT(largest(v, c), 1e-12);
  elfaceangles(1, py.x.data(), py.y.data(), py.z.data(), py.list.data(), 5, v, c);
  ASSERT_EQ(c, 12);
  const double top = 2.0 * std::asin(1.0 / std::sqrt(3.0)) / 0.017453292519943295;
  for (int k = 0; k < 12; ++k)
    EXPECT_NEAR(v[k], k % 3 == 2 ? top - 60.0 : (180.0 - top) / 2.0 - 60.0, 1e-12) << k;
  elfacewarp(py.x.data(), py.y.data(), py.z.data(), py.list.data(), 5, v, c);
  EXPECT_EQ(c, 2);
  // A tetrahedron whose first two corners coincide: the corner with a nil
  // leg has the angle 0, like the third corner, whose legs meet at 0:
  // -60 at all three corners of the collapsed face (1,3,2), as cornerdev.
  const Pts te({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}});
  elfaceangles(1, te.x.data(), te.y.data(), te.z.data(), te.list.data(), 4, v, c);
  ASSERT_EQ(c, 12);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(v[k], -60.0) << k;
  double d[3];
  const hxint face[3] = {1, 3, 2};
  cornerdev(te.x.data(), te.y.data(), te.z.data(), face, 3, 60.0, d);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d[k], -60.0) << k;
  elfaceangles(0, te.x.data(), te.y.data(), te.z.data(), te.list.data(), 4, v, c);
  EXPECT_EQ(c, 0);
  // cornerang in radians.
  EXPECT_NEAR(cornerang({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), 0.25 * std::acos(-1.0), 1e-15);
  EXPECT_EQ(cornerang({0, 0, 0}, {0, 0, 0}, {1, 1, 0}), 0.0);
}

TEST(Anglemeasures, QuadraticFacesAndShells) {
  double v[32];
  hxint c = 0;
  // A straight 6-node triangle: corners (2,0), (0,1), (0,0); its corner
  // values in the order 3, 1, 2.
  const Pts t({{2, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0.5, 0}, {0, 0.5, 0}, {1, 0, 0}});
  qelcornerang(1, t.x.data(), t.y.data(), t.z.data(), t.list.data(), 6, v, c);
  ASSERT_EQ(c, 3);
  const double a1 = std::atan(0.5) / 0.017453292519943295;
  EXPECT_NEAR(v[0], 30.0, 1e-12);
  EXPECT_NEAR(v[1], a1 - 60.0, 1e-12);
  EXPECT_NEAR(v[2], 30.0 - a1, 1e-12);
  qelcornerang(0, t.x.data(), t.y.data(), t.z.data(), t.list.data(), 6, v, c);
  EXPECT_EQ(c, 0) << "not a quadrilateral";
  qshellwarp(t.x.data(), t.y.data(), t.z.data(), t.list.data(), 6, v, c);
  ASSERT_EQ(c, 3);
  EXPECT_LT(largest(v, c), 1e-5);
  // A rhombus skewed by 30 degrees as 8 and 9 nodes: corner angles 60, 120.
  const double s = std::sqrt(3.0) / 2.0;
  const std::vector<Vec3> rh{{0, 0, 0}, {1, 0, 0}, {1.5, s, 0}, {0.5, s, 0}};
  for (const int n : {8, 9}) {
    std::vector<Vec3> p = rh;
    for (int a = 0; a < 4; ++a) p.push_back(0.5 * (rh[a] + rh[(a + 1) % 4]));
    if (n == 9) p.push_back(0.25 * (rh[0] + rh[1] + rh[2] + rh[3]));
    const Pts q(p);
    qelcornerang(0, q.x.data(), q.y.data(), q.z.data(), q.list.data(), n, v, c);
    ASSERT_EQ(c, 4) << n;
    const double want[4] = {-30, 30, -30, 30};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], want[k], 1e-12) << n << k;
    qshellwarp(q.x.data(), q.y.data(), q.z.data(), q.list.data(), n, v, c);
    ASSERT_EQ(c, 2);
    EXPECT_LT(largest(v, c), 1e-5) << "flat";
    // Corner 3 lifted, its mid-nodes with it: the corner normals part.
    p[2].z = 0.5;
    p[5].z = p[6].z = 0.25;
    if (n == 9) p[8].z = 0.125;
    const Pts w(p);
    qshellwarp(w.x.data(), w.y.data(), w.z.data(), w.list.data(), n, v, c);
    EXPECT_GT(v[0], 1.0) << n;
  }
}

TEST(Anglemeasures, StraightQuadraticSolidsHaveFlatFaces) {
  double v[32];
  hxint c = 0;
  const auto mid = [](Vec3 a, Vec3 b) { return 0.5 * (a + b); };
  // A 10-node tetrahedron (mid-nodes 5-10 on 1-2, 2-3, 3-1, 1-4, 2-4, 3-4).
  const Vec3 t[4] = {{0, 0, 0}, {2, 0, 0}, {0, 1.5, 0}, {0.3, 0.2, 1.2}};
  Pts tet({t[0], t[1], t[2], t[3], mid(t[0], t[1]), mid(t[1], t[2]), mid(t[2], t[0]), mid(t[0], t[3]),
           mid(t[1], t[3]), mid(t[2], t[3])});
  qfacewarp(tet.x.data(), tet.y.data(), tet.z.data(), tet.list.data(), 10, v, c);
  ASSERT_EQ(c, 12);
  EXPECT_LT(largest(v, c), 1e-5);
  qelcornerang(1, tet.x.data(), tet.y.data(), tet.z.data(), tet.list.data(), 10, v, c);
  ASSERT_EQ(c, 12);
  // A 15-node wedge (mid-nodes 7-9 on 1-2, 2-3, 3-1; 10-12 upright; 13-15
  // on 4-5, 5-6, 6-4), sheared so that no face is a rectangle.
  const Vec3 w[6] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1.2, 0.1, 1}, {0.2, 1.1, 1}, {0.2, 0.1, 1}};
  Pts wd({w[0], w[1], w[2], w[3], w[4], w[5], mid(w[0], w[1]), mid(w[1], w[2]), mid(w[2], w[0]),
          mid(w[0], w[3]), mid(w[1], w[4]), mid(w[2], w[5]), mid(w[3], w[4]), mid(w[4], w[5]),
          mid(w[5], w[3])});
  qfacewarp(wd.x.data(), wd.y.data(), wd.z.data(), wd.list.data(), 15, v, c);
  ASSERT_EQ(c, 12);
  EXPECT_LT(largest(v, c), 1e-5);
  qelcornerang(0, wd.x.data(), wd.y.data(), wd.z.data(), wd.list.data(), 15, v, c);
  ASSERT_EQ(c, 12);
  // A 13-node pyramid in the 20-node layout: base corners, the apex four
  // times, base mid-nodes, the apex four times, slant mid-nodes.
  const Vec3 p[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.4, 0.6, 0.8}};
  Pts py({p[0], p[1], p[2], p[3], p[4], p[4], p[4], p[4], mid(p[0], p[1]), mid(p[1], p[2]),
          mid(p[2], p[3]), mid(p[3], p[0]), p[4], p[4], p[4], p[4], mid(p[0], p[4]), mid(p[1], p[4]),
          mid(p[2], p[4]), mid(p[3], p[4])});
  qfacewarp(py.x.data(), py.y.data(), py.z.data(), py.list.data(), 13, v, c);
  ASSERT_EQ(c, 14);
  EXPECT_LT(largest(v, c), 1e-5);
  qelcornerang(0, py.x.data(), py.y.data(), py.z.data(), py.list.data(), 13, v, c);
  ASSERT_EQ(c, 4);
  EXPECT_LT(largest(v, c), 1e-12) << "the square base";
  qfacewarp(py.x.data(), py.y.data(), py.z.data(), py.list.data(), 8, v, c);
  EXPECT_EQ(c, 0) << "not a quadratic solid";
}

}  // namespace

// The shell kernels: areas with their fold test and the Jacobian measures
// of the extruded solids, for 3-, 4-, 6-, 8- and 9-node shells, and the
// layout of the 8-node faces by their distinct corners.
#include "merge/quality/shellkernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "merge/quality/elemderiv.h"
#include "merge/quality/qualkernels.h"

namespace shelltest {

using namespace hx;

// A shell's coordinates from 1 and the list 1..n.
struct Shell {
  std::vector<double> x, y, z;
  std::vector<hxint> list;
  explicit Shell(const std::vector<Vec3>& p) : x(p.size() + 1), y(p.size() + 1), z(p.size() + 1) {
    for (std::size_t a = 0; a < p.size(); ++a) {
      x[a + 1] = p[a].x;
      y[a + 1] = p[a].y;
      z[a + 1] = p[a].z;
      list.push_back(static_cast<hxint>(a) + 1);
    }
  }
  Gaussout run(hxint order, hxint mode, hxint& n) const {
    Gaussout g;
    n = static_cast<hxint>(list.size());
    if (n == 3 || n == 4) eljacobian(order, x.data(), y.data(), z.data(), list.data(), n, mode, g);
    else qeljacobian(order, x.data(), y.data(), z.data(), list.data(), n, mode, g);
    return g;
  }
  Gaussout run(hxint order, hxint mode) const {
    hxint n = 0;
    return run(order, mode, n);
  }
};

// The corners, then the mid-sides at the edge midpoints, then the centre.
std::vector<Vec3> quadratic(const std::vector<Vec3>& c, int n) {
  std::vector<Vec3> p = c;
  const std::size_t k = c.size();
  for (std::size_t a = 0; a < k; ++a) p.push_back(0.5 * (c[a] + c[(a + 1) % k]));
  if (n == 9) p.push_back(0.25 * (c[0] + c[1] + c[2] + c[3]));
  return p;
}

// A square of side a turned off the axes: its corners in circuit.
std::vector<Vec3> square(double a) {
  const Vec3 u = unit(Vec3{1, 2, 2}), v = unit(cross(u, Vec3{0, 0, 1}));
  const Vec3 o{0.3, -0.2, 0.7};
  return {o, o + a * u, o + a * u + a * v, o + a * v};
}

}  // namespace shelltest

namespace {

using namespace hx;
using shelltest::quadratic;
using shelltest::Shell;
using shelltest::square;

TEST(Shellkernels, SquareOfEveryFormIsACube) {
  const double a = 1.7;
  for (const int n : {4, 8, 9}) {
    const Shell s(n == 4 ? square(a) : quadratic(square(a), n));
    for (hxint order = 1; order <= 5; ++order) {
      EXPECT_NEAR(s.run(order, 1).res1, a * a, 1e-12) << n << " order " << order;
      EXPECT_NEAR(s.run(order, 2).res2, a * a, 1e-12) << n;
      for (const hxint mode : {3, 16}) {
        const Gaussout g = s.run(order, mode);
        ASSERT_EQ(g.count, order * order) << n;
        EXPECT_EQ(g.balance, static_cast<double>(order * order));
        for (hxint p = 0; p < g.count; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-12) << n << " " << mode;
      }
    }
  }
}

TEST(Shellkernels, TrianglesOfKnownShape) {
  struct Case {
    const char* what;
    std::vector<Vec3> c;
    double rel, stiff;
  };
  const double h = std::sqrt(3.0) / 2.0, r2 = std::sqrt(2.0);
  const Case cases[] = {
      {"equilateral", {{0, 0, 0}, {2, 0, 0}, {1, 2 * h, 0}}, std::sqrt(1.5), std::sqrt(6.0)},
      {"right angle at corner 3", {{3, 0, 0}, {0, 3, 0}, {0, 0, 0}}, (2 + r2) / 6, 6 / (2 + r2)},
      // The 6-node triangle takes its corner nearest 90 degrees to the
      // reference's right angle: the same values with the right angle at 2.
      {"right angle at corner 2", {{0, 3, 0}, {0, 0, 0}, {3, 0, 0}}, (2 + r2) / 6, 6 / (2 + r2)},
  };
  for (const Case& k : cases)
    for (const int n : {3, 6}) {
      // The 3-node triangle keeps its corners as given.
      if (n == 3 && std::string(k.what) == "right angle at corner 2") continue;
      const Shell s(n == 3 ? k.c : quadratic(k.c, 6));
      for (hxint order = 1; order <= 5; ++order) {
        const Gaussout rel = s.run(order, 3), stiff = s.run(order, 16);
        ASSERT_GT(rel.count, 0);
        for (hxint p = 0; p < rel.count; ++p) {
          EXPECT_NEAR(rel.values[p], k.rel, 1e-12) << k.what << " " << n;
          EXPECT_NEAR(stiff.values[p], k.stiff, 1e-12) << k.what << " " << n;
        }
        EXPECT_EQ(rel.balance, static_cast<double>(rel.count));
      }
    }
  // Mode 18 on a 3-node triangle, order 2: three equal thirds.
  const Shell t({{0, 0, 0}, {2, 0, 0}, {0, 3, 0}});
  const Gaussout g = t.run(2, 18);
  EXPECT_NEAR(g.res1, 1.0, 1e-14);
  EXPECT_NEAR(g.res2, 1.0, 1e-14);
}

TEST(Shellkernels, CurvedEdgesAreExact) {
  // A unit square whose edge 1-2 bulges inwards to a parabola of height d:
  // area 1 - 2d/3 as 8 and 9 nodes; a right triangle whose edge 1-2 bulges
  // out by d along both axes: 1/2 + 4d/3.
  const double d = 0.15;
  for (const int n : {8, 9}) {
    std::vector<Vec3> p = quadratic({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, n);
    p[4].y += d;
    const Shell s(p);
    for (hxint order = 2; order <= 5; ++order) EXPECT_NEAR(s.run(order, 1).res1, 1 - 2 * d / 3, 1e-12) << n;
  }
  std::vector<Vec3> p = quadratic({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 6);
  p[3] = p[3] + Vec3{d, d, 0};
  const Shell s(p);
  for (hxint order = 2; order <= 5; ++order) EXPECT_NEAR(s.run(order, 1).res1, 0.5 + 4 * d / 3, 1e-12);
}

TEST(Shellkernels, OrientationFoldsAndRules) {
  // Corners given clockwise: every point area positive.
  std::vector<Vec3> c = square(2.0);
  std::swap(c[1], c[3]);
  for (const int n : {4, 8, 9}) {
    const Gaussout g = Shell(n == 4 ? c : quadratic(c, n)).run(3, 18);
    EXPECT_GT(g.res1, 0.0) << n;
    EXPECT_LE(g.res1, g.res2) << n;
  }
  // A bow-tie: the surface turns over past the middle, so the signed area
  // comes out negative (and the absolute one positive).
  const std::vector<Vec3> bow{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  for (const int n : {4, 8}) {
    const Shell s(n == 4 ? bow : quadratic(bow, n));
    EXPECT_LE(s.run(2, 1).res1, 0.0) << n;
    EXPECT_GT(s.run(2, 2).res2, 0.0) << n;
  }
  // Mode 6 takes the one-point rule whatever the order: on a warped
  // quadrilateral it differs from the order-5 area.
  std::vector<Vec3> w = square(1.0);
  w[2] = w[2] + Vec3{0, 0, 0.8};
  for (const int n : {4, 8}) {
    const Shell s(n == 4 ? w : quadratic(w, n));
    EXPECT_EQ(s.run(5, 6).res1, s.run(1, 1).res1) << n;
    EXPECT_GT(std::fabs(s.run(5, 1).res1 - s.run(1, 1).res1), 1e-4) << n;
  }
}

TEST(Shellkernels, UnsupportedCountsAndFailedPoints) {
  const Shell s(quadratic(square(1.0), 8));
  hxint n = 5;
  Gaussout g;
  g.count = 7;
  eljacobian(2, s.x.data(), s.y.data(), s.z.data(), s.list.data(), n, 18, g);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(g.count, 0);
  EXPECT_EQ(g.res1, 3.16e18);
  EXPECT_EQ(g.res2, -3.16e18);
  EXPECT_EQ(g.balance, 0.0);
  for (const hxint bad : {0, -3, 7}) {
    n = bad;
    qeljacobian(2, s.x.data(), s.y.data(), s.z.data(), s.list.data(), n, 1, g);
    EXPECT_EQ(n, 0) << bad;
    EXPECT_EQ(g.res1, 0.0);
  }
  // A shell collapsed to a line has no normal: every point fails.
  for (const int k : {4, 8, 9, 6}) {
    std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    if (k == 6) line.pop_back();
    const Gaussout f = Shell(k == 4 ? line : quadratic(line, k)).run(2, 3);
    ASSERT_GT(f.count, 0);
    for (hxint p = 0; p < f.count; ++p) EXPECT_EQ(f.values[p], -1e10) << k;
  }
}

TEST(Shellkernels, EightNodeFacesByTheirDistinctCorners) {
  struct Case {
    const char* what;
    std::vector<Vec3> corners;
    hxint n, code;
    std::vector<hxint> list;
    bool unplaced = false;  // the mid-nodes all at the origin, as not yet placed
  };
  const Vec3 a{0, 0, 0}, b{2, 0, 0}, c{2, 2, 0}, d{0, 2, 0};
  const Case cases[] = {
      {"square", {a, b, c, d}, 8, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"square with its centre", {a, b, c, d}, 9, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"corners a b c a", {a, b, c, a}, 8, 6, {1, 2, 3, 5, 6, 7}},
      {"corners a a c d", {a, a, c, d}, 8, 6, {1, 3, 4, 6, 7, 8}},
      {"opposite corners together", {a, b, a, d}, 8, 0, {}},
      {"mid-nodes together", {a, b, c, d}, 8, 0, {}, true},
  };
  for (const Case& k : cases) {
    std::vector<Vec3> p = k.corners;
    for (int e = 0; e < 4; ++e)
      p.push_back(k.unplaced ? Vec3{} : 0.5 * (k.corners[e] + k.corners[(e + 1) % 4]));
    if (k.n == 9) p.push_back(Vec3{1, 1, 0});
    const Shell s(p);
    hxint out[9] = {};
    ASSERT_EQ(facedistinct(2, s.x.data(), s.y.data(), s.z.data(), k.n, out), k.code) << k.what;
    EXPECT_EQ(std::vector<hxint>(out, out + k.list.size()), k.list) << k.what;
    if (k.code == 0) continue;
    // The laid-out face measures as its true shape: the square 4, the
    // triangles 2.
    hxint nn = k.code;
    Gaussout g;
    qeljacobian(3, s.x.data(), s.y.data(), s.z.data(), out, nn, 1, g);
    EXPECT_NEAR(g.res1, k.code == 6 ? 2.0 : 4.0, 1e-12) << k.what;
  }
}

TEST(Shellkernels, SkewedRhombus) {
  // A rhombus of side 1 and angle 60 degrees: the extruded solid's J is half
  // of (e1, e2, n) everywhere, relative Jacobian sin 60 and stiffness sqrt 3
  // (singular values sqrt 1.5, 1 and sqrt 0.5 over 2), area sin 60.
  const double s = std::sqrt(3.0) / 2.0;
  const std::vector<Vec3> rh{{0, 0, 0}, {1, 0, 0}, {1.5, s, 0}, {0.5, s, 0}};
  for (const int n : {4, 8, 9}) {
    const Shell sh(n == 4 ? rh : quadratic(rh, n));
    EXPECT_NEAR(sh.run(2, 1).res1, s, 1e-12) << n;
    const Gaussout rel = sh.run(3, 3), stiff = sh.run(3, 16);
    ASSERT_EQ(rel.count, 9);
    for (hxint p = 0; p < 9; ++p) {
      EXPECT_NEAR(rel.values[p], s, 1e-12) << n;
      EXPECT_NEAR(stiff.values[p], std::sqrt(3.0), 1e-12) << n;
    }
  }
}

// The nodal values of a quadratic shell: at each node the determinant,
// relative Jacobian and stiffness of the solid that stands for it.
struct Nodal {
  hxint n = 0;
  double d[9] = {}, r[9] = {}, s[9] = {};
};
Nodal nodal(const Shell& sh) {
  Nodal v;
  v.n = static_cast<hxint>(sh.list.size());
  qshjacnodes(sh.x.data(), sh.y.data(), sh.z.data(), sh.list.data(), v.n, v.d, v.r, v.s);
  return v;
}

TEST(Shellkernels, QuadraticShellNodesOfKnownShape) {
  // Affine shells, J the same at every node. A square of side a: a cube of
  // half edges a/2. The rhombus of side 1 and 60 degrees: half of (e1, e2,
  // n). A right triangle of legs 2 (the right angle at node 1): columns
  // (h n, e1 2, e2 2) with h the half of the mean edge (4 + 2 sqrt 2)/3,
  // singular values 2, 2, h.
  const double a = 1.7, s60 = std::sqrt(3.0) / 2.0, h = (4.0 + 2.0 * std::sqrt(2.0)) / 6.0;
  const std::vector<Vec3> rh{{0, 0, 0}, {1, 0, 0}, {1.5, s60, 0}, {0.5, s60, 0}};
  const std::vector<Vec3> tri{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
  struct Case {
    const char* what;
    std::vector<Vec3> p;
    double det, rel, stiff;
  };
  const std::vector<Case> cases{
      {"square 8", quadratic(square(a), 8), a * a * a / 8.0, 1.0, 1.0},
      {"square 9", quadratic(square(a), 9), a * a * a / 8.0, 1.0, 1.0},
      {"rhombus 8", quadratic(rh, 8), s60 / 8.0, s60, std::sqrt(3.0)},
      {"rhombus 9", quadratic(rh, 9), s60 / 8.0, s60, std::sqrt(3.0)},
      {"triangle 6", quadratic(tri, 6), 4.0 * h, h / 2.0, 2.0 / h},
  };
  for (const Case& k : cases) {
    const Nodal v = nodal(Shell(k.p));
    ASSERT_EQ(v.n, static_cast<hxint>(k.p.size())) << k.what;
    for (hxint j = 0; j < v.n; ++j) {
      EXPECT_NEAR(v.d[j], k.det, 1e-12) << k.what << " node " << j + 1;
      EXPECT_NEAR(v.r[j], k.rel, 1e-12) << k.what << " node " << j + 1;
      EXPECT_NEAR(v.s[j], k.stiff, 1e-12) << k.what << " node " << j + 1;
    }
  }
  // Other counts measure nothing.
  for (const int n : {3, 4, 5, 7, 10}) {
    Shell sh(quadratic(square(a), 8));
    sh.list.resize(static_cast<std::size_t>(n), 1);
    EXPECT_EQ(nodal(sh).n, 0) << n;
  }
}

TEST(Shellkernels, QuadraticShellNodalValuesBelongToTheirNodes) {
  // Curved shells, their values differing from node to node: listed from
  // another corner, each node keeps its own values.
  std::vector<Vec3> t = quadratic({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, 6);
  t[4] = t[4] + Vec3{0.3, 0.2, 0.25};  // the mid-node of 2-3 off its side
  std::vector<Vec3> q = quadratic({{0, 0, 0}, {2, 0, 0}, {2.5, 1, 0}, {0, 1.5, 0}}, 8);
  q[5] = q[5] + Vec3{0.2, 0.1, 0.3};
  for (const auto& p : {t, q}) {
    const int corners = p.size() == 6 ? 3 : 4;
    const Nodal v = nodal(Shell(p));
    EXPECT_GT(std::fabs(v.d[1] - v.d[0]), 1e-3) << "the values vary";
    // Node k of the relisted shell is node next(k) of the first.
    std::vector<Vec3> turned(p.size());
    std::vector<int> was(p.size());
    for (int k = 0; k < corners; ++k) {
      was[k] = (k + 1) % corners;
      was[k + corners] = corners + (k + 1) % corners;
    }
    for (std::size_t k = 0; k < p.size(); ++k) turned[k] = p[was[k]];
    const Nodal w = nodal(Shell(turned));
    for (std::size_t k = 0; k < p.size(); ++k) {
      EXPECT_NEAR(w.d[k], v.d[was[k]], 1e-12) << corners << " node " << k + 1;
      EXPECT_NEAR(w.r[k], v.r[was[k]], 1e-12) << corners << " node " << k + 1;
      EXPECT_NEAR(w.s[k], v.s[was[k]], 1e-12) << corners << " node " << k + 1;
    }
  }
}

}  // namespace

namespace shellthick {

using namespace hx;

// The curved 9-node shell on the cylinder of radius R about y: node (xi,
// eta) at angle a xi, height eta.
Vec3 oncylinder(double R, double a, double xi, double eta) {
  return {R * std::sin(a * xi), eta, R * std::cos(a * xi)};
}
constexpr double at9[9][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1},
                              {1, 0},   {0, 1},  {-1, 0}, {0, 0}};

}  // namespace shellthick

TEST(Shellkernels, ThickQuadrilateralOfAFlatSquare) {
  using namespace shellthick;
  const double t = 0.25;
  // The unit square, as it lies and turned off the axes.
  const double c = std::cos(0.7), s = std::sin(0.7);
  const std::vector<std::vector<Vec3>> squares = {
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
      {{0, 0, 0}, {c, 0, s}, {c, 1, s}, {0, 1, 0}},
  };
  for (const auto& q : squares) {
    Gaussout g;
    quadthickmeas(t, q.data(), 1, g);
    EXPECT_NEAR(g.res1, 2 * t, 1e-14);
    EXPECT_EQ(g.count, 0);
    quadthickmeas(t, q.data(), 2, g);
    EXPECT_NEAR(g.res2, 2 * t, 1e-14);
    quadthickmeas(t, q.data(), 18, g);
    EXPECT_NEAR(g.res1, 2 * t / 8, 1e-14);
    EXPECT_NEAR(g.res2, 2 * t / 8, 1e-14);
    // The Jacobian modes measure the unit cube: 1 at each of 4 points.
    for (hxint mode : {3, 16, 5}) {
      quadthickmeas(t, q.data(), mode, g);
      ASSERT_EQ(g.count, 4) << mode;
      EXPECT_EQ(g.balance, 4.0);
      for (int p = 0; p < 4; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-12) << mode << p;
    }
  }
  // Corners 3 and 4 together: no normal there, the plate of the triangle.
  const Vec3 tri[4] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1, 0}};
  Gaussout g;
  quadthickmeas(t, tri, 1, g);
  EXPECT_NEAR(g.res1, 2 * t * 1.0, 1e-14);
  quadthickmeas(t, tri, 18, g);
  EXPECT_NEAR(g.res1, 2 * t / 8, 1e-14);
  EXPECT_NEAR(g.res2, 2 * t / 8, 1e-14);
}

TEST(Shellkernels, ThickEightNodeQuadrilateral) {
  using namespace shellthick;
  const double t = 0.1;
  // The square of side 2 with straight sides: four unit squares about its
  // centre, which the serendipity centre finds.
  Vec3 q[8];
  for (int k = 0; k < 8; ++k) q[k] = {1 + at9[k][0], 1 + at9[k][1], 0.0};
  Gaussout g;
  quad8thickmeas(t, q, 1, g);
  EXPECT_NEAR(g.res1, 4 * 2 * t, 1e-13);
  quad8thickmeas(t, q, 18, g);
  EXPECT_NEAR(g.res1, 2 * t / 8, 1e-14);
  EXPECT_NEAR(g.res2, 2 * t / 8, 1e-14);
  quad8thickmeas(t, q, 3, g);
  ASSERT_EQ(g.count, 16);
  EXPECT_EQ(g.balance, 16.0);
  for (int p = 0; p < 16; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-12) << p;
  // Mid-side node 5 pulled out of the plane by 0.3 lifts the centre by
  // 0.15: each part is the 4-node quadrilateral about it, in turn.
  Vec3 bent[8];
  std::copy(q, q + 8, bent);
  bent[4].z = 0.3;
  const Vec3 x9{1, 1, 0.15};
  const Vec3 parts[4][4] = {{bent[0], bent[4], x9, bent[7]},
                            {bent[4], bent[1], bent[5], x9},
                            {x9, bent[5], bent[2], bent[6]},
                            {bent[7], x9, bent[6], bent[3]}};
  for (hxint mode : {1, 3, 18}) {
    Gaussout b, one;
    quad8thickmeas(t, bent, mode, b);
    double lo = 1e300, hi = -1e300, sum = 0.0;
    for (int k = 0; k < 4; ++k) {
      quadthickmeas(t, parts[k], mode, one);
      lo = std::min(lo, one.res1);
      hi = std::max(hi, one.res2);
      sum += one.res1;
      for (int p = 0; p < one.count; ++p) EXPECT_EQ(b.values[4 * k + p], one.values[p]) << mode;
    }
    if (mode == 18) {
      EXPECT_EQ(b.res1, lo);
      EXPECT_EQ(b.res2, hi);
    } else {
      EXPECT_NEAR(b.res1, sum, 1e-15) << mode;
    }
  }
  Gaussout b;
  quad8thickmeas(t, bent, 3, b);
  EXPECT_GT(std::fabs(b.values[0] - 1.0), 1e-3);
}

TEST(Shellkernels, LayerPointsOfANineNodeShell) {
  double v[9], off[9], s[27];
  for (int a = 0; a < 9; ++a) {
    v[a] = a + 1;
    off[a] = 0.1 * (a + 1);
  }
  hx::layerpoints(v, off, s);
  // Solid node (from 1), shell node (from 1), layer (-1 bottom, 0, 1 top).
  const int table[][3] = {{1, 1, -1}, {4, 4, -1}, {5, 1, 1},  {8, 4, 1},  {9, 5, -1},
                          {12, 8, -1}, {13, 5, 1}, {16, 8, 1}, {17, 1, 0}, {20, 4, 0},
                          {21, 8, 0},  {22, 6, 0}, {23, 5, 0}, {24, 7, 0}, {25, 9, -1},
                          {26, 9, 1},  {27, 9, 0}};
  for (const auto& r : table)
    EXPECT_DOUBLE_EQ(s[r[0] - 1], v[r[1] - 1] + r[2] * off[r[1] - 1]) << r[0];
}

TEST(Shellkernels, NormalsOfACurvedNineNodeShell) {
  using namespace shellthick;
  const double R = 2.0, a = 0.6;
  Vec3 p[9], n[9];
  for (int k = 0; k < 9; ++k) p[k] = oncylinder(R, a, at9[k][0], at9[k][1]);
  quad9ptnormals(p, n);
  // The biquadratic arc through the three angles -a, 0, a has at xi = +-1
  // the tangent (R sin a, 0, +-2 R (cos a - 1)) in (x, z); across it runs y.
  const double nx = 2 * R * (1 - std::cos(a)), nz = R * std::sin(a), l = std::hypot(nx, nz);
  for (int k = 0; k < 9; ++k) {
    const double xi = at9[k][0];
    const Vec3 want = xi == 0 ? Vec3{0, 0, 1} : Vec3{xi * nx / l, 0, nz / l};
    EXPECT_NEAR(n[k].x, want.x, 1e-14) << k;
    EXPECT_NEAR(n[k].y, want.y, 1e-14) << k;
    EXPECT_NEAR(n[k].z, want.z, 1e-14) << k;
  }
  // Layered by these normals at half the mean corner edge, the 27-node
  // solid has the determinants that the 9-node kernel reports.
  double h = 0.0;
  for (int k = 0; k < 4; ++k) h += norm(p[(k + 1) % 4] - p[k]);
  h /= 8.0;
  double sx[27], sy[27], sz[27], v[9], off[9];
  const auto coord = [&](double Vec3::*c, double* s) {
    for (int k = 0; k < 9; ++k) {
      v[k] = p[k].*c;
      off[k] = h * (n[k].*c);
    }
    layerpoints(v, off, s);
  };
  coord(&Vec3::x, sx);
  coord(&Vec3::y, sy);
  coord(&Vec3::z, sz);
  Vec3 solid[27];
  for (int k = 0; k < 27; ++k) solid[k] = {sx[k], sy[k], sz[k]};
  const shelltest::Shell shell(std::vector<Vec3>(p, p + 9));
  const Gaussout g = shell.run(2, 5);
  ASSERT_EQ(g.count, 4);
  const double* gp = glpoints(2);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double J[9];
      solidjac(27, solid, gp[i], gp[j], 0.0, J);
      EXPECT_NEAR(g.values[2 * i + j], jacdet(J), 1e-12) << i << j;
      EXPECT_GT(jacdet(J), 0.0);
    }
}

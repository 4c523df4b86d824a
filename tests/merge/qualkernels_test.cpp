// The first form of the element quality kernels: Gauss volumes and areas,
// the point Jacobian measures, the centre Jacobian, edges, corner angles,
// warp angles, the distinct corners of a face and the classifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

#include "core/numkernels.h"
#include "merge/quality/elemderiv.h"
#include "merge/quality/qualkernels.h"

namespace {

using namespace hx;

// Coordinates from 1: a box a x b x c, corner 1 at the origin.
struct Hexpts {
  double x[9] = {}, y[9] = {}, z[9] = {};
  Hexpts(double a, double b, double c) {
    const double p[8][3] = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0},
                            {0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}};
    for (int n = 0; n < 8; ++n) {
      x[n + 1] = p[n][0];
      y[n + 1] = p[n][1];
      z[n + 1] = p[n][2];
    }
  }
};
constexpr hxint corners[8] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(Qualkernels, GaussVolumesOfABox) {
  Hexpts h(2, 3, 4);
  for (hxint order = 1; order <= 5; ++order) {
    Gaussout g;
    elgauss(order, h.x, h.y, h.z, corners, 8, 1, g);
    EXPECT_NEAR(g.res1, 24.0, 1e-12) << order;
    EXPECT_EQ(g.count, order * order * order);
    EXPECT_EQ(g.balance, static_cast<double>(order * order * order));
    elgauss(order, h.x, h.y, h.z, corners, 8, 2, g);
    EXPECT_NEAR(g.res2, 24.0, 1e-12);
    elgauss(order, h.x, h.y, h.z, corners, 8, 18, g);
    EXPECT_LE(g.res1, g.res2) << "the smallest and the largest point volume";
    if (order <= 2) {
      EXPECT_NEAR(g.res1 * order * order * order, 24.0, 1e-9) << "equal weights: equal points";
      EXPECT_NEAR(g.res2, g.res1, 1e-12);
    }
  }
  Gaussout g;
  elgauss(2, h.x, h.y, h.z, corners, 8, 6, g);
  EXPECT_EQ(g.count, 1) << "the one-point rule whatever the order";
  EXPECT_NEAR(g.res1, 24.0, 1e-12);
  // Turned over: the signed volume is negative, every point counted below 0.
  const hxint turned[8] = {5, 6, 7, 8, 1, 2, 3, 4};
  elgauss(2, h.x, h.y, h.z, turned, 8, 1, g);
  EXPECT_NEAR(g.res1, -24.0, 1e-12);
  EXPECT_EQ(g.balance, -8.0);
  EXPECT_LT(elcentredet(h.x, h.y, h.z, turned, 8), 0.0);
  EXPECT_GT(elcentredet(h.x, h.y, h.z, corners, 8), 0.0);
}

TEST(Qualkernels, TrapezoidAndPointMeasures) {
  // Bottom 2 x 2, top 1 x 1, height 1: volume 7/3.
  double x[9] = {0, 0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5}, y[9] = {0, 0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5};
  double z[9] = {0, 0, 0, 0, 0, 1, 1, 1, 1};
  Gaussout g;
  elgauss(2, x, y, z, corners, 8, 1, g);
  EXPECT_NEAR(g.res1, 7.0 / 3.0, 1e-12);
  // A cube: the relative Jacobian and the stiffness are 1 at every point.
  Hexpts h(1, 1, 1);
  elgauss(3, h.x, h.y, h.z, corners, 8, 3, g);
  ASSERT_EQ(g.count, 27);
  for (hxint p = 0; p < 27; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-9);
  elgauss(2, h.x, h.y, h.z, corners, 8, 16, g);
  for (hxint p = 0; p < 8; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-9);
  // A box 1 x 2 x 3: stiffness 3, relative Jacobian 6 / 2^3.
  Hexpts b(1, 2, 3);
  elgauss(1, b.x, b.y, b.z, corners, 8, 16, g);
  EXPECT_NEAR(g.values[0], 3.0, 1e-9);
  elgauss(1, b.x, b.y, b.z, corners, 8, 3, g);
  EXPECT_NEAR(g.values[0], 6.0 / 8.0, 1e-9);
}

TEST(Qualkernels, JacobianMeasuresOfMatrices) {
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_NEAR(reljac(id), 1.0, 1e-12);
  EXPECT_NEAR(jacstiff(id), 1.0, 1e-12);
  const double diag[9] = {1, 0, 0, 0, 2, 0, 0, 0, 3};
  EXPECT_NEAR(reljac(diag), 6.0 / 8.0, 1e-12);
  EXPECT_NEAR(jacstiff(diag), 3.0, 1e-12);
  const double mirror[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_NEAR(reljac(mirror), -1.0, 1e-12) << "a mirrored element is negative";
  // A rotation by 180 degrees about z is not inside out: det 1.
  const double rot[9] = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
  EXPECT_NEAR(reljac(rot), 1.0, 1e-12);
  // A rotation by 90 degrees about z with z reflected: det -1, eigenvalues
  // +-i and -1. The sign is det J's: inside out.
  const double turnmirror[9] = {0, -1, 0, 1, 0, 0, 0, 0, -1};
  EXPECT_NEAR(reljac(turnmirror), -1.0, 1e-12);
  EXPECT_NEAR(jacstiff(turnmirror), -1.0, 1e-12);
  const double flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1e-9};
  EXPECT_LE(reljac(flat), -3e18) << "a collapsed point fails";
}

// The relative Jacobian and the stiffness against the same measures made
// apart, by the general SVD and eigenvalue solvers of core/: random
// matrices near the identity, strongly skewed and stretched ones, mirrored
// ones and ones close to the failure bound of 1e-6.
TEST(Qualkernels, JacobianMeasuresAgainstGeneralSolvers) {
  const auto apart = [](const double J[9], double& rel, double& stiff) {
    double a[9], s[3], u[9], rv1[3], wr[3], wi[3], fv1[3];
    hxint iv1[3];
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) a[r + 3 * c] = J[3 * r + c];
    ASSERT_EQ(svdecomp(3, 3, 3, a, s, false, u, false, nullptr, rv1), 0);
    std::sort(s, s + 3, [](double p, double q) { return p > q; });
    ASSERT_EQ(realeig(3, 3, a, wr, wi, iv1, fv1), 0);
    double moduli = 1.0;
    for (int k = 0; k < 3; ++k) moduli *= std::hypot(wr[k], wi[k]);
    const double det = J[0] * (J[4] * J[8] - J[7] * J[5]) - J[1] * (J[3] * J[8] - J[6] * J[5]) +
                       J[2] * (J[3] * J[7] - J[6] * J[4]);
    const double sign = det < 0.0 ? -1.0 : 1.0;
    // Past the bound both measures fail.
    const bool fails = s[2] <= 1e-6 * s[0];
    rel = fails ? -3.16e18 : sign * moduli / (s[1] * s[1] * s[1]);
    stiff = fails ? -3.16e18 : sign * s[0] / s[2];
  };
  std::vector<std::array<double, 9>> cases = {
      {1, 0.9, 0, 0, 1, 0.9, 0, 0, 1},          // skewed
      {100, 0, 0, 0, 1, 0, 0, 0, 0.01},         // stretched
      {-1, 0.2, 0.1, 0.3, 1, 0, 0.1, 0, 2},     // mirrored
      {1, 0, 0, 0, 1, 0, 0, 0, 2e-6},           // near the failure bound
      {1, 1, 0, 1, 1.0001, 0, 0, 0, 1},         // two columns nearly parallel
      {1, 1, 0, 1, 1.0000001, 0, 0, 0, 1},      // the same past the failure bound
      {0, 2, 0, 0, 0, 3, 1, 0, 0},              // a permutation
  };
  unsigned seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) & 0xffff) / 65535.0 - 0.5;
  };
  for (int n = 0; n < 200; ++n) {
    std::array<double, 9> J{};
    for (int k = 0; k < 9; ++k) J[std::size_t(k)] = (k % 4 == 0 ? 1.0 : 0.0) + 0.6 * next();
    cases.push_back(J);
  }
  for (const auto& J : cases) {
    double rel = 0.0, stiff = 0.0;
    apart(J.data(), rel, stiff);
    EXPECT_NEAR(reljac(J.data()), rel, 1e-9 * std::fabs(rel)) << J[0] << " " << J[1] << " " << J[8];
    EXPECT_NEAR(jacstiff(J.data()), stiff, 1e-9 * std::fabs(stiff)) << J[0] << " " << J[1] << " " << J[8];
  }
}

TEST(Qualkernels, EdgesAnglesAndWarp) {
  Hexpts b(1, 2, 3);
  EXPECT_NEAR(qminedge(b.x, b.y, b.z, corners, 8), 1.0, 1e-12);
  EXPECT_NEAR(qedgeratio(b.x, b.y, b.z, corners, 8), 3.0, 1e-12);
  double v[128];
  hxint c = 0;
  elfaceangles(0, b.x, b.y, b.z, corners, 8, v, c);
  ASSERT_EQ(c, 24);
  for (hxint k = 0; k < c; ++k) EXPECT_NEAR(v[k], 0.0, 1e-9);
  elfacewarp(b.x, b.y, b.z, corners, 8, v, c);
  ASSERT_EQ(c, 12);
  for (hxint k = 0; k < c; ++k) EXPECT_NEAR(v[k], 0.0, 1e-6);
  // A unit square and its corner 3 lifted by 1: warped.
  double x[5] = {0, 0, 1, 1, 0}, y[5] = {0, 0, 0, 1, 1}, z[5] = {0, 0, 0, 0, 0};
  const hxint f[4] = {1, 2, 3, 4};
  double w[2];
  quadwarp(x, y, z, f, w);
  EXPECT_NEAR(w[0], 0.0, 1e-6);
  EXPECT_NEAR(w[1], 0.0, 1e-6);
  cornerdev(x, y, z, f, 4, 90.0, v);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], 0.0, 1e-9);
  EXPECT_NEAR(elminedge(x, y, z, f, 4), 1.0, 1e-12);
  EXPECT_NEAR(eledgeratio(x, y, z, f, 4), 1.0, 1e-12);
  z[3] = 1.0;
  quadwarp(x, y, z, f, w);
  EXPECT_GT(w[0], 1.0);
  EXPECT_GT(w[1], 1.0);
}

TEST(Qualkernels, FaceAreasAndDistinctCorners) {
  double x[5] = {0, 0, 2, 2, 0}, y[5] = {0, 0, 0, 3, 3}, z[5] = {0, 0, 0, 0, 0};
  hxint d[9] = {};
  ASSERT_EQ(facedistinct(1, x, y, z, 4, d), 4);
  Gaussout g;
  hxint n = 4;
  eljacobian(2, x, y, z, d, n, 1, g);
  EXPECT_EQ(n, 4);
  EXPECT_NEAR(g.res1, 6.0, 1e-6);
  eljacobian(1, x, y, z, d, n, 2, g);
  EXPECT_NEAR(g.res2, 6.0, 1e-6);
  eljacobian(2, x, y, z, d, n, 3, g);
  ASSERT_EQ(g.count, 4);
  EXPECT_EQ(g.balance, 4.0);
  // Corner 4 onto corner 3: a triangle of half the area.
  x[4] = 2.0;
  ASSERT_EQ(facedistinct(1, x, y, z, 4, d), 3);
  n = 3;
  eljacobian(2, x, y, z, d, n, 1, g);
  EXPECT_NEAR(g.res1, 3.0, 1e-6);
  // Opposite corners together: no usable shape.
  x[3] = 0.0;
  y[3] = 0.0;
  EXPECT_EQ(facedistinct(1, x, y, z, 4, d), 0);
  n = 5;
  eljacobian(2, x, y, z, d, n, 1, g);
  EXPECT_EQ(n, 0) << "neither 3 nor 4 nodes";
}

TEST(Qualkernels, ClassifiersAndTurningOver) {
  Hexpts b(1, 1, 1);
  hxint list[8];
  EXPECT_EQ(elpyramid(b.x, b.y, b.z, list), 8);
  for (int a = 0; a < 8; ++a) EXPECT_EQ(list[a], a + 1);
  b.x[2] = 0.0;  // corner 2 onto corner 1
  // Seven distinct corners follow no collapse pattern: the full list stays.
  EXPECT_EQ(elpyramid(b.x, b.y, b.z, list), 8);
  for (int a = 0; a < 8; ++a) EXPECT_EQ(list[a], a + 1);
  hxint l[27];
  for (int a = 0; a < 27; ++a) l[a] = a + 1;
  elnodelayout(l, 27);
  EXPECT_EQ(l[0], 5);
  EXPECT_EQ(l[4], 1);
  EXPECT_EQ(l[8], 13);
  EXPECT_EQ(l[12], 9);
  EXPECT_EQ(l[16], 17) << "the vertical mid-edge nodes stay";
  EXPECT_EQ(l[24], 26);
  EXPECT_EQ(l[25], 25);
  EXPECT_EQ(l[26], 27);
}

// Points from 1 for the kernels that index coordinates by list entries.
struct Pts {
  double x[9] = {}, y[9] = {}, z[9] = {};
  Pts(std::initializer_list<std::array<double, 3>> p) {
    int k = 1;
    for (const auto& q : p) x[k] = q[0], y[k] = q[1], z[k] = q[2], ++k;
  }
};

TEST(Qualkernels, TetrahedronRules) {
  const Pts unit{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const hxint up[4] = {1, 2, 3, 4}, turned[4] = {1, 3, 2, 4};
  // Corner 1 has three right angles: P3; corner 2 the next (a tie with 3
  // and 4, 45 + 45 + 60 degrees each): J is the identity at every point.
  const hxint points[5] = {1, 4, 5, 11, 15};
  for (hxint order = 1; order <= 5; ++order) {
    Gaussout g;
    elgauss(order, unit.x, unit.y, unit.z, up, 4, 1, g);
    EXPECT_NEAR(g.res1, 1.0 / 6.0, 1e-15) << order;
    EXPECT_EQ(g.count, points[order - 1]);
    EXPECT_EQ(g.balance, static_cast<double>(g.count));
    for (hxint p = 0; p < g.count; ++p) EXPECT_EQ(g.values[p], 1.0);
    elgauss(order, unit.x, unit.y, unit.z, turned, 4, 1, g);
    EXPECT_NEAR(g.res1, -1.0 / 6.0, 1e-15) << "no sign rule";
    EXPECT_EQ(g.balance, -static_cast<double>(g.count));
    elgauss(order, unit.x, unit.y, unit.z, up, 4, 3, g);
    EXPECT_NEAR(g.values[0], 1.0, 1e-12);
  }
  Gaussout g;
  elgauss(3, unit.x, unit.y, unit.z, up, 4, 6, g);
  EXPECT_EQ(g.count, 1) << "mode 6 evaluates a single point";
  elgauss(1, unit.x, unit.y, unit.z, turned, 4, 18, g);
  EXPECT_NEAR(g.res1, -1.0 / 6.0, 1e-15);
  EXPECT_NEAR(g.res2, -1.0 / 6.0, 1e-15) << "the largest of negative point volumes";
  // The right angles at corner 4; corners 1 and 2 tie next (90 each), 1
  // wins: row (4, 1), columns (P1 - P4, P3 - P4, P2 - P4) = e2, 2 e3, e1.
  const Pts corner4{{0, 1, 0}, {1, 0, 0}, {0, 0, 2}, {0, 0, 0}};
  elgauss(2, corner4.x, corner4.y, corner4.z, up, 4, 1, g);
  EXPECT_NEAR(g.res1, 1.0 / 3.0, 1e-15);
  EXPECT_EQ(g.values[0], 2.0);
  double det[4], rel[4], stiff[4];
  eljacnodes(corner4.x, corner4.y, corner4.z, up, det, rel, stiff, 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(det[k], 2.0);
    EXPECT_NEAR(rel[k], 2.0, 1e-12) << "|det| over the middle singular value cubed";
    EXPECT_NEAR(stiff[k], 2.0, 1e-12);
  }
}

TEST(Qualkernels, WedgeRules) {
  const hxint up[6] = {1, 2, 3, 4, 5, 6};
  // The reference wedge: its right angle at node 3 already.
  const Pts ref{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {0, 0, 1}};
  const hxint points[5] = {1, 6, 12, 24, 35};
  for (hxint order = 1; order <= 5; ++order) {
    Gaussout g;
    elgauss(order, ref.x, ref.y, ref.z, up, 6, 1, g);
    EXPECT_NEAR(g.res1, 0.5, 1e-15) << order;
    EXPECT_EQ(g.count, points[order - 1]);
    for (hxint p = 0; p < g.count; ++p) EXPECT_NEAR(g.values[p], 0.5, 1e-15);
  }
  // The right angle at node 1, height 2: turned so that node 1 takes the
  // place of corner 3, J has the columns e3, e1, e2 and every measure is 1.
  const Pts at1{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
  Gaussout g;
  elgauss(2, at1.x, at1.y, at1.z, up, 6, 1, g);
  EXPECT_NEAR(g.res1, 1.0, 1e-15);
  elgauss(2, at1.x, at1.y, at1.z, up, 6, 3, g);
  for (hxint p = 0; p < g.count; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-12) << p;
  elgauss(2, at1.x, at1.y, at1.z, up, 6, 16, g);
  for (hxint p = 0; p < g.count; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-12) << p;
  double det[6], rel[6], stiff[6];
  eljacnodes(ref.x, ref.y, ref.z, up, det, rel, stiff, 6);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(det[k], 0.5, 1e-15);
}

TEST(Qualkernels, NodalJacobiansOfHexahedraAndPyramids) {
  double det[8], rel[8], stiff[8];
  const Pts cube{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                 {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  eljacnodes(cube.x, cube.y, cube.z, corners, det, rel, stiff, 8);
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(det[k], 1.0, 1e-15);
    EXPECT_NEAR(rel[k], 1.0, 1e-12);
    EXPECT_NEAR(stiff[k], 1.0, 1e-12);
  }
  // Base (+-1, +-1, -1), apex (0, 0, 1) in list positions 5-8.
  const Pts pyr{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {0, 0, 1}};
  const hxint apex[8] = {1, 2, 3, 4, 5, 5, 5, 5};
  eljacnodes(pyr.x, pyr.y, pyr.z, apex, det, rel, stiff, 5);
  const double d[5] = {1, 1, 1, 1, 0}, r[5] = {1, 1, 1, 1, 0}, s[5] = {2, 2, 2, 2, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(det[k], d[k], 1e-15) << k;
    EXPECT_NEAR(rel[k], r[k], 1e-12) << k;
    EXPECT_NEAR(stiff[k], s[k], 1e-12) << "a failed measure is 0 at the nodes";
  }
}

// Up to 27 points from 1, with the list 1..n.
struct Qpts {
  double x[28] = {}, y[28] = {}, z[28] = {};
  hxint list[27] = {};
  Qpts() {
    for (int k = 0; k < 27; ++k) list[k] = k + 1;
  }
  void set(int k, double a, double b, double c) { x[k] = a, y[k] = b, z[k] = c; }
};
constexpr double hexnodes[27][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
    {-1, 1, 1},   {0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
    {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0}, {-1, 0, 0},
    {1, 0, 0},    {0, -1, 0},  {0, 1, 0},   {0, 0, -1}, {0, 0, 1},   {0, 0, 0}};
// The reference cube [-1, 1]^3 scaled by (a, b, c).
Qpts qhex(double a, double b, double c) {
  Qpts q;
  for (int k = 0; k < 27; ++k) q.set(k + 1, a * hexnodes[k][0], b * hexnodes[k][1], c * hexnodes[k][2]);
  return q;
}

TEST(Qualkernels, QuadraticHexahedra) {
  // A box 2 x 3 x 4: det J = 3 everywhere.
  const Qpts box = qhex(1, 1.5, 2);
  for (hxint kind : {20, 27})
    for (hxint order = 1; order <= 5; ++order) {
      Gaussout g;
      qelgauss(order, box.x, box.y, box.z, box.list, kind, 1, g);
      EXPECT_NEAR(g.res1, 24.0, 1e-12) << kind << " " << order;
      EXPECT_EQ(g.count, order * order * order);
      EXPECT_EQ(g.balance, static_cast<double>(g.count));
      for (hxint p = 0; p < g.count; ++p) EXPECT_NEAR(g.values[p], 3.0, 1e-12);
    }
  // Mid-node 9 (edge 1-2) lowered by d: z = zeta - d N9, and the volume is
  // 8 + d times the integral of N9 over the bottom face, 4/3.
  Qpts bulge = qhex(1, 1, 1);
  bulge.z[9] -= 0.3;
  Gaussout g;
  qelgauss(2, bulge.x, bulge.y, bulge.z, bulge.list, 20, 1, g);
  EXPECT_NEAR(g.res1, 8.0 + 0.4, 1e-13);
  // The bottom face's centre (node 25) lowered by d in the 27-node form:
  // 8 + d (4/3)^2.
  Qpts tent = qhex(1, 1, 1);
  tent.z[25] -= 0.3;
  qelgauss(3, tent.x, tent.y, tent.z, tent.list, 27, 1, g);
  EXPECT_NEAR(g.res1, 8.0 + 0.3 * 16.0 / 9.0, 1e-13);
  double det[27], rel[27], stiff[27];
  const Qpts cube = qhex(1, 1, 1);
  qeljacnodes(cube.x, cube.y, cube.z, cube.list, det, rel, stiff, 27);
  for (int k = 0; k < 27; ++k) {
    EXPECT_NEAR(det[k], 1.0, 1e-13) << k;
    EXPECT_NEAR(rel[k], 1.0, 1e-12);
    EXPECT_NEAR(stiff[k], 1.0, 1e-12);
  }
  qelgauss(2, cube.x, cube.y, cube.z, cube.list, 12, 1, g);
  EXPECT_EQ(g.count, 0) << "no such kind";
  // Distinct nodes keep their positions; a mid-node on a corner (as the
  // part phase's mid-nodes lie before they are placed) leaves no usable
  // form.
  hxint list[27];
  for (hxint n : {20, 27}) {
    EXPECT_EQ(qelemnodes(cube.x, cube.y, cube.z, n, list), n);
    for (hxint a = 0; a < n; ++a) EXPECT_EQ(list[a], a + 1);
  }
  Qpts collapsed = qhex(1, 1, 1);
  collapsed.set(9, -1, -1, -1);  // mid-node 9 onto corner 1
  EXPECT_EQ(qelemnodes(collapsed.x, collapsed.y, collapsed.z, 20, list), 0);
}

// The folds of quadratic hexahedra of both kinds: bricks sound, curved,
// turned and far out pass; a corner pulled through the brick, a mid-node
// slid along its edge past the quarter point (its corner's Jacobian turns,
// not a Gauss point's), a mid-node pushed through the opposite face, a
// brick squeezed flat, a NaN and a thin brick's corner pushed through the
// other side (which the bound must not pass: its fold is small against the
// brick's other sides) are folded. Then bricks shaken at random,
// gently and hard, are folded where a plain measure at every node and
// Gauss point finds them so: the bound that passes a brick near its
// corners' affine map at once passes no fold.
TEST(Qualkernels, QuadraticHexahedronFolds) {
  struct Move {
    int node;  // from 1, 0: none
    double to[3];
  };
  struct Case {
    const char* what;
    Move move;
    double shear, scale, off, sign;
    bool flat, folded;
    double thin = 1.0;  // z taken so much
  };
  const Case cases[] = {
      {"a box", {}, 0.0, 1.0, 0.0, 1.0, false, false},
      {"sheared, tiny, far out", {}, 0.4, 1e-3, 1e6, 1.0, false, false},
      {"huge", {}, 0.0, 1e200, 0.0, 1.0, false, false},
      {"a face bulged by its mid-node", {9, {0.0, -1.4, -1.0}}, 0.0, 1.0, 0.0, 1.0, false, false},
      {"turned, measured by its hand", {}, 0.0, -1.0, 0.0, -1.0, false, false},
      {"turned, measured as it stands", {}, 0.0, -1.0, 0.0, 1.0, false, true},
      {"a corner pulled through the centre", {7, {-0.5, -0.5, -0.5}}, 0.0, 1.0, 0.0, 1.0, false, true},
      {"a mid-node past its edge's quarter point", {9, {-0.6, -1.0, -1.0}}, 0.0, 1.0, 0.0, 1.0, false, true},
      {"a mid-node through the top", {9, {0.0, -1.0, 1.2}}, 0.0, 1.0, 0.0, 1.0, false, true},
      {"squeezed flat", {}, 0.0, 1.0, 0.0, 1.0, true, true},
      {"a node at NaN", {13, {NAN, -1.0, 1.0}}, 0.0, 1.0, 0.0, 1.0, false, true},
      {"thin", {}, 0.0, 1.0, 0.0, 1.0, false, false, 0.01},
      {"thin, a top corner pushed through the bottom", {7, {1.0, 1.0, -3.0}}, 0.0, 1.0, 0.0, 1.0, false, true, 0.01},
  };
  auto brick = [](const Case& c, Vec3 v[27]) {
    for (int k = 0; k < 27; ++k) {
      const double* p = k + 1 == c.move.node ? c.move.to : hexnodes[k];
      const double z = c.flat ? 0.0 : c.thin * p[2];
      v[k] = {c.off + c.scale * (p[0] + c.shear * z), c.off + std::fabs(c.scale) * p[1], c.off + std::fabs(c.scale) * z};
    }
  };
  for (const Case& c : cases)
    for (const hxint kind : {20, 27}) {
      Vec3 v[27];
      brick(c, v);
      EXPECT_EQ(qhexfolded(kind, v, c.sign), c.folded) << c.what << ", " << kind << " nodes";
    }
  // The plain measure: the Jacobian at every node and Gauss point.
  auto plain = [](hxint kind, const Vec3* v) {
    std::vector<std::array<double, 3>> at;
    for (int a = 0; a < kind; ++a) at.push_back({hexnodes[a][0], hexnodes[a][1], hexnodes[a][2]});
    for (const int m : {2, 3})
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
          for (int k = 0; k < m; ++k) at.push_back({glpoints(m)[k], glpoints(m)[j], glpoints(m)[i]});
    for (const auto& p : at) {
      double J[9];
      solidjac(kind, v, p[0], p[1], p[2], J);
      double len = 1.0;
      for (int col = 0; col < 3; ++col) len *= J[col] * J[col] + J[3 + col] * J[3 + col] + J[6 + col] * J[6 + col];
      const double t = jacdet(J);
      if (!(t > 0.0 && t * t > 1e-14 * len)) return true;
    }
    return false;
  };
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int folds = 0, sound = 0;
  for (const double shake : {0.02, 0.1, 0.25, 0.4, 0.7})
    for (int trial = 0; trial < 60; ++trial)
      for (const hxint kind : {20, 27}) {
        Vec3 v[27];
        for (int k = 0; k < 27; ++k)
          v[k] = {hexnodes[k][0] + shake * u(rng), 2.0 * hexnodes[k][1] + shake * u(rng), 0.5 * hexnodes[k][2] + shake * u(rng)};
        const bool want = plain(kind, v);
        ASSERT_EQ(qhexfolded(kind, v, 1.0), want) << "shaken by " << shake << ", trial " << trial << ", " << kind;
        (want ? folds : sound) += 1;
      }
  EXPECT_GT(folds, 50);
  EXPECT_GT(sound, 200);
  // Bricks near the bound, on both sides of it, where the shaken ones
  // never come. Corner 7 drawn along the diagonal towards the centre, to
  // t (1, 1, 1): its brick the map of its corners (every other node where
  // the corners' map puts it), its Jacobian at that corner a multiple of
  // 3 t - 1, about 0.9 (3 t - 1) against its columns' lengths; or only the
  // corner moved, its mid-side nodes in place, the multiple of 9 t - 7
  // (the folds a shortcut past every point must not pass: they lie within
  // the reach of the corners' affine map that the shape functions' sums
  // allow, not within that distance itself).
  struct Nearcase {
    const char* what;
    double t;
    bool along, folded;
  };
  const Nearcase near[] = {
      {"a corner a millionth of its columns short of its neighbours' plane", 1.0 / 3.0 + 3.6e-7, true, false},
      {"a corner a millionth of its columns past its neighbours' plane", 1.0 / 3.0 - 3.6e-7, true, true},
      {"a corner a hundred-millionth of its columns short of its neighbours' plane", 1.0 / 3.0 + 3.6e-9, true, true},
      {"a corner drawn in past the fold of its mid-side nodes", 0.75, false, true},
      {"a corner drawn in short of the fold of its mid-side nodes", 0.8, false, false},
  };
  for (const Nearcase& c : near)
    for (const hxint kind : {20, 27}) {
      Vec3 v[27];
      for (int k = 0; k < 27; ++k) {
        const double* n = hexnodes[k];
        if (k == 6) {
          v[k] = {c.t, c.t, c.t};
        } else if (c.along) {
          // The trilinear map of the corners at the node's place.
          v[k] = {};
          for (int q = 0; q < 8; ++q) {
            const double w = (1 + n[0] * hexnodes[q][0]) * (1 + n[1] * hexnodes[q][1]) * (1 + n[2] * hexnodes[q][2]) / 8;
            const double* at = q == 6 ? nullptr : hexnodes[q];
            v[k] = v[k] + w * (at == nullptr ? Vec3{c.t, c.t, c.t} : Vec3{at[0], at[1], at[2]});
          }
        } else {
          v[k] = {n[0], n[1], n[2]};
        }
      }
      EXPECT_EQ(plain(kind, v), c.folded) << c.what << ", " << kind << " nodes: the plain measure";
      EXPECT_EQ(qhexfolded(kind, v, 1.0), c.folded) << c.what << ", " << kind << " nodes";
    }
}

TEST(Qualkernels, QuadraticTetrahedraInEveryNumbering) {
  // Corners 0, 2 e1, e2, e3 (volume 1/3), the mid-node between 0 and 2 e1
  // lowered by d: the volume gains d times the integral of the mid-node's
  // function over the face z = 0, whose area is 1: d / 3.
  const double c[4][3] = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const int edges[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
  int perm[4] = {0, 1, 2, 3};
  int seen = 0;
  do {
    // Even permutations keep the orientation.
    int inv = 0;
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) inv += perm[a] > perm[b];
    if (inv % 2 != 0) continue;
    ++seen;
    Qpts q;
    for (int k = 0; k < 4; ++k) q.set(k + 1, c[perm[k]][0], c[perm[k]][1], c[perm[k]][2]);
    for (int e = 0; e < 6; ++e) {
      const int a = perm[edges[e][0]], b = perm[edges[e][1]];
      const double lower = (a + b == 1 && a * b == 0) ? 0.3 : 0.0;
      q.set(5 + e, (c[a][0] + c[b][0]) / 2, (c[a][1] + c[b][1]) / 2, (c[a][2] + c[b][2]) / 2 - lower);
    }
    for (hxint order = 1; order <= 5; ++order) {
      Gaussout g;
      qelgauss(order, q.x, q.y, q.z, q.list, 10, 1, g);
      EXPECT_NEAR(g.res1, 1.0 / 3.0 + 0.1, 1e-14) << seen << " " << order;
      EXPECT_EQ(g.balance, static_cast<double>(g.count));
    }
  } while (std::next_permutation(perm, perm + 4));
  EXPECT_EQ(seen, 12);
  // The straight unit tetrahedron: det 1 at every node.
  Qpts unit;
  const double u[10][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {.5, 0, 0},
                           {.5, .5, 0}, {0, .5, 0}, {0, 0, .5}, {.5, 0, .5}, {0, .5, .5}};
  for (int k = 0; k < 10; ++k) unit.set(k + 1, u[k][0], u[k][1], u[k][2]);
  double det[10], rel[10], stiff[10];
  qeljacnodes(unit.x, unit.y, unit.z, unit.list, det, rel, stiff, 10);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(det[k], 1.0, 1e-14) << k;
}

TEST(Qualkernels, QuadraticWedges) {
  // The right angle at node 1, height 2, mid-node 7 (edge 1-2) lowered by
  // d: volume 1 + d times the integral of its function over the bottom
  // triangle, 1/6.
  const double c[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
  const int mids[9][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}, {5, 3}};
  Qpts q;
  for (int k = 0; k < 6; ++k) q.set(k + 1, c[k][0], c[k][1], c[k][2]);
  for (int e = 0; e < 9; ++e) {
    const int a = mids[e][0], b = mids[e][1];
    q.set(7 + e, (c[a][0] + c[b][0]) / 2, (c[a][1] + c[b][1]) / 2, (c[a][2] + c[b][2]) / 2);
  }
  for (hxint order = 1; order <= 5; ++order) {
    Gaussout g;
    qelgauss(order, q.x, q.y, q.z, q.list, 15, 1, g);
    EXPECT_NEAR(g.res1, 1.0, 1e-14) << order;
  }
  Gaussout g;
  qelgauss(2, q.x, q.y, q.z, q.list, 15, 3, g);
  for (hxint p = 0; p < g.count; ++p) EXPECT_NEAR(g.values[p], 1.0, 1e-12) << "turned to the right angle";
  double det[15], rel[15], stiff[15];
  qeljacnodes(q.x, q.y, q.z, q.list, det, rel, stiff, 15);
  for (int k = 0; k < 15; ++k) EXPECT_NEAR(det[k], 1.0, 1e-14) << k;
  q.z[7] -= 0.3;
  qelgauss(3, q.x, q.y, q.z, q.list, 15, 1, g);
  EXPECT_NEAR(g.res1, 1.0 + 0.3 / 6.0, 1e-14);
}

TEST(Qualkernels, EdgesOfEveryKindAndNilEdges) {
  // The box 2 x 3 x 4 of the quadratic forms, mid-nodes on the edges: as
  // its corners.
  Qpts box = qhex(1, 1.5, 2);
  for (hxint code : {20, 27}) {
    EXPECT_NEAR(qminedge(box.x, box.y, box.z, box.list, code), 2.0, 1e-14);
    EXPECT_NEAR(qedgeratio(box.x, box.y, box.z, box.list, code), 2.0, 1e-14);
  }
  // Mid-node 9 (edge 1-2, length 2) moved 3 off the edge: that edge is
  // measured along its two segments, each sqrt(1 + 3^2) long, the longest
  // over the shortest (another edge of length 2).
  box.z[9] -= 3.0;
  EXPECT_NEAR(qedgeratio(box.x, box.y, box.z, box.list, 20), std::sqrt(10.0), 1e-14);
  // The 10-node unit tetrahedron: edges 1 and sqrt 2.
  Qpts t;
  const double u[10][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {.5, 0, 0},
                           {.5, .5, 0}, {0, .5, 0}, {0, 0, .5}, {.5, 0, .5}, {0, .5, .5}};
  for (int k = 0; k < 10; ++k) t.set(k + 1, u[k][0], u[k][1], u[k][2]);
  EXPECT_NEAR(qminedge(t.x, t.y, t.z, t.list, 10), 1.0, 1e-15);
  EXPECT_NEAR(qedgeratio(t.x, t.y, t.z, t.list, 10), std::sqrt(2.0), 1e-15);
  // The 8-node square of side 2 with mid-node 5 pushed out by 1: the face
  // edges 2 sqrt 2, 2, 2, 2.
  Qpts f;
  const double sq[8][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                           {1, -1, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}};
  for (int k = 0; k < 8; ++k) f.set(k + 1, sq[k][0], sq[k][1], sq[k][2]);
  EXPECT_NEAR(elminedge(f.x, f.y, f.z, f.list, 8), 2.0, 1e-15);
  EXPECT_NEAR(eledgeratio(f.x, f.y, f.z, f.list, 9), std::sqrt(2.0), 1e-15);
  // A face with a nil edge has the worst ratio, as a solid does; one whose
  // nodes all coincide has 0.
  double x[5] = {0, 0, 1, 1, 1}, y[5] = {0, 0, 0, 1, 1}, z[5] = {0, 0, 0, 0, 0};
  const hxint q[4] = {1, 2, 3, 4};
  EXPECT_EQ(eledgeratio(x, y, z, q, 4), 3.16e18);
  const double o[5] = {};
  EXPECT_EQ(eledgeratio(o, o, o, q, 4), 0.0);
  // The corner angles of that face: a zero-length edge gives 0, so its
  // corners 3 and 4 deviate by -90 (not the ideal 0).
  Hexpts b(1, 1, 1);
  b.x[7] = b.x[8] = 1.0;  // the top face 5-6-7-8 with 8 onto 7
  double v[24];
  hxint c = 0;
  elfaceangles(0, b.x, b.y, b.z, corners, 8, v, c);
  ASSERT_EQ(c, 24);
  // Face 3 (3, 4, 8, 7) and face 5 (5, 6, 7, 8) hold the nil edge 7-8.
  EXPECT_EQ(v[4 * 4 + 2], -90.0) << "corner 7 of face 5";
  EXPECT_EQ(v[4 * 4 + 3], -90.0) << "corner 8 of face 5";
}

TEST(Qualkernels, ShellRulesAtFullPrecision) {
  // The unit square: area 1 to the last digits at every order (the
  // weights of seven digits gave 0.9999998 at order 4).
  double x[5] = {0, 0, 1, 1, 0}, y[5] = {0, 0, 0, 1, 1}, z[5] = {0, 0, 0, 0, 0};
  const hxint q[4] = {1, 2, 3, 4};
  for (hxint order = 1; order <= 5; ++order) {
    Gaussout g;
    hxint n = 4;
    eljacobian(order, x, y, z, q, n, 1, g);
    EXPECT_NEAR(g.res1, 1.0, 1e-14) << order;
    n = 3;
    eljacobian(order, x, y, z, q, n, 1, g);
    EXPECT_NEAR(g.res1, 0.5, 1e-14) << order;
  }
}

TEST(Qualkernels, TetrahedronShortestEdgeAndQuadrilateralSideRatio) {
  struct Case {
    const char* what;
    std::array<std::array<double, 3>, 4> p;
    double shortest, ratio;
  };
  // As tetrahedra: all six distances; as quadrilaterals 1-2-3-4: the four
  // sides, a collapsed one left out.
  const double r8 = std::sqrt(8.0);
  const Case cases[] = {
      {"regular", {{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}}, r8, 1.0},
      {"skewed", {{{0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1}}}, 1.0, std::sqrt(13.0) / 1.0},
      {"rectangle", {{{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}}}, 1.0, 3.0},
      {"collapsed side", {{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {0, 1, 0}}}, 0.0, std::sqrt(5.0)},
      {"one point", {{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}}, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    double x[5] = {}, y[5] = {}, z[5] = {};
    for (int a = 0; a < 4; ++a) x[a + 1] = k.p[a][0], y[a + 1] = k.p[a][1], z[a + 1] = k.p[a][2];
    const hxint l[4] = {1, 2, 3, 4};
    EXPECT_NEAR(tetminedge(x, y, z, l), k.shortest, 1e-14) << k.what;
    EXPECT_NEAR(quadedgeratio(x, y, z, l), k.ratio, 1e-14) << k.what;
  }
}

TEST(Qualkernels, CentreDeterminantOfEveryForm) {
  // Coordinates from 1 of the points p, the list 1..n.
  struct Case {
    const char* what;
    std::vector<std::array<double, 3>> p;
    hxint n;
    double det;
  };
  const std::array<std::array<double, 3>, 27> nat{{
      {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
      {-1, 1, 1},   {0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
      {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0}, {-1, 0, 0},
      {1, 0, 0},    {0, -1, 0},  {0, 1, 0},   {0, 0, -1}, {0, 0, 1},   {0, 0, 0}}};
  // The unit cube of 8, 20 or 27 nodes, and with its layers exchanged.
  const auto cube = [&](int n, bool turned) {
    std::vector<std::array<double, 3>> p;
    for (int a = 0; a < n; ++a) {
      const auto& q = nat[static_cast<std::size_t>(a)];
      p.push_back({(1 + q[0]) / 2, (1 + q[1]) / 2, (turned ? 1 - q[2] : 1 + q[2]) / 2});
    }
    return p;
  };
  // The wedge (ζ from 2 to 0 up to 2) over corners at (r, s) = (1, 0),
  // (0, 1), (0, 0): J the unit columns, rotated.
  const std::vector<std::array<double, 3>> wedge{{1, 0, 0}, {0, 1, 0}, {0, 0, 0},
                                                 {1, 0, 2}, {0, 1, 2}, {0, 0, 2}};
  std::vector<std::array<double, 3>> wedge15 = wedge;
  for (const auto& e : {std::array<int, 2>{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}, {5, 3}})
    wedge15.push_back({(wedge[e[0]][0] + wedge[e[1]][0]) / 2, (wedge[e[0]][1] + wedge[e[1]][1]) / 2,
                       (wedge[e[0]][2] + wedge[e[1]][2]) / 2});
  // The 10-node tetrahedron on its volume coordinates (corner 1 along x, 3
  // along y, 2 along z, 4 at the origin), straight, then its mid-node on
  // 1-4 moved by 0.9 along z: det J = 1 + 0.9 g_z with g the gradient of that
  // node's function, (0, -1, -1) at the centroid (0.1), 4/3 (-1, -1, -1) at
  // the centre of the face opposite corner 4 (-0.2, which would turn a
  // sound element over).
  std::vector<std::array<double, 3>> tet10{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}};
  for (const auto& e : {std::array<int, 2>{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}})
    tet10.push_back({(tet10[e[0]][0] + tet10[e[1]][0]) / 2, (tet10[e[0]][1] + tet10[e[1]][1]) / 2,
                     (tet10[e[0]][2] + tet10[e[1]][2]) / 2});
  std::vector<std::array<double, 3>> bent = tet10;
  bent[7][2] += 0.9;
  const std::vector<Case> cases{
      {"cube", cube(8, false), 8, 0.125},
      {"cube turned over", cube(8, true), 8, -0.125},
      {"pyramid", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {.5, .5, 1}, {.5, .5, 1}, {.5, .5, 1}, {.5, .5, 1}},
       5, 1.0 / 32.0},
      // Columns P4 - P3, P1 - P3, P2 - P3.
      {"tetrahedron", {{0, 2, 0}, {0, 0, 3}, {0, 0, 0}, {1, 0, 0}}, 4, 6.0},
      {"regular tetrahedron", {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}, 4, -16.0},
      {"wedge", wedge, 6, 1.0},
      {"15-node wedge", wedge15, 15, 1.0},
      {"20-node cube", cube(20, false), 20, 0.125},
      {"20-node cube turned over", cube(20, true), 20, -0.125},
      {"27-node cube", cube(27, false), 27, 0.125},
      {"10-node tetrahedron", tet10, 10, 1.0},
      {"10-node tetrahedron, bent edge", bent, 10, 0.1},
  };
  for (const Case& k : cases) {
    std::vector<double> x{0}, y{0}, z{0};
    std::vector<hxint> l;
    for (const auto& q : k.p) {
      x.push_back(q[0]), y.push_back(q[1]), z.push_back(q[2]);
      l.push_back(static_cast<hxint>(x.size()) - 1);
    }
    EXPECT_NEAR(elcentredet(x.data(), y.data(), z.data(), l.data(), k.n), k.det, 1e-14) << k.what;
  }
  // No form: 0.
  const auto c27 = cube(27, false);
  std::vector<double> x{0}, y{0}, z{0};
  std::vector<hxint> l;
  for (const auto& q : c27) x.push_back(q[0]), y.push_back(q[1]), z.push_back(q[2]), l.push_back(static_cast<hxint>(x.size()) - 1);
  for (const hxint n : {0, 1, 3, 7, 9, 11, 12, 14, 16, 17, 18, 19, 21, 24, 26, 28, 40})
    EXPECT_EQ(elcentredet(x.data(), y.data(), z.data(), l.data(), n), 0.0) << n;
}

}  // namespace

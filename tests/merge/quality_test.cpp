// Gauss integration of 8-, 20- and 27-node hexahedra: volumes, moments and point measures.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "merge/quality/quality.h"
#include "merge/quality/qualkernels.h"

namespace {

using namespace hx;

TEST(Quality, EightNodeSignedVolume) {
  // A box 2 x 3 x 4 and a trapezoidal hexahedron (bottom 2 x 2, top 1 x 1, height 1).
  const double bx[8] = {0, 2, 2, 0, 0, 2, 2, 0}, by[8] = {0, 0, 3, 3, 0, 0, 3, 3};
  const double bz[8] = {0, 0, 0, 0, 4, 4, 4, 4};
  const double tx[8] = {0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5}, ty[8] = {0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5};
  const double tz[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  const hxint up[8] = {1, 2, 3, 4, 5, 6, 7, 8}, down[8] = {5, 6, 7, 8, 1, 2, 3, 4};
  double m = 0;
  hxint net = 0;
  for (hxint n : {1, 2, 3}) {
    const hxint points = n == 1 ? 1 : 8;  // order 3 integrates as 2
    hexgauss(n, bx, by, bz, up, m, net, 1);
    EXPECT_NEAR(m, 24, 1e-12);
    EXPECT_EQ(net, points);
    hexgauss(n, bx, by, bz, down, m, net, 1);
    EXPECT_NEAR(m, 24, 1e-12) << "the measure is made positive when net is negative";
    EXPECT_EQ(net, -points);
  }
  hexgauss(2, tx, ty, tz, up, m, net, 1);
  EXPECT_NEAR(m, 7.0 / 3, 1e-14);
  hexgauss(1, tx, ty, tz, down, m, net, 1);
  EXPECT_LT(m * net, 0) << "an inverted element has a negative measure x net";
  hexgauss(0, bx, by, bz, up, m, net, 1);
  EXPECT_EQ(m, 0) << "no point below order 1";
  EXPECT_EQ(net, 0);
}

TEST(Quality, TwentyNodeSignedVolume) {
  const double nat[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1},
                             {1, -1, 1},   {1, 1, 1},   {-1, 1, 1},  {0, -1, -1}, {1, 0, -1},
                             {0, 1, -1},   {-1, 0, -1}, {0, -1, 1},  {1, 0, 1},   {0, 1, 1},
                             {-1, 0, 1},   {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},   {-1, 1, 0}};
  // A box 2 x 3 x 4 with its mid-side nodes at the edge midpoints.
  double x[20], y[20], z[20];
  for (int k = 0; k < 20; ++k) x[k] = 1 + nat[k][0], y[k] = 1.5 * (1 + nat[k][1]), z[k] = 2 * (1 + nat[k][2]);
  hxint up[20], down[20];
  for (int k = 0; k < 20; ++k) up[k] = k + 1;
  // The layers exchanged: corners 1-4 with 5-8, edges 9-12 with 13-16.
  for (int k = 0; k < 20; ++k) down[k] = up[k];
  for (int k = 0; k < 4; ++k) std::swap(down[k], down[k + 4]), std::swap(down[8 + k], down[12 + k]);
  double m = 0;
  hxint net = 0;
  for (hxint n : {1, 2, 3}) {
    hex20gauss(n, x, y, z, up, m, net, 1);
    EXPECT_NEAR(m, 24, 1e-12);
    EXPECT_EQ(net, 8) << "the balance counts the sub-hexahedra";
    hex20gauss(n, x, y, z, down, m, net, 1);
    EXPECT_EQ(net, -8);
  }
  // The trapezoidal hexahedron (bottom 2 x 2, top 1 x 1, height 1), mid-side
  // nodes at the edge midpoints: the volume of the trilinear element.
  const int edge[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                           {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  const double cx[8] = {0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5}, cy[8] = {0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5};
  const double cz[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  for (int k = 0; k < 8; ++k) x[k] = cx[k], y[k] = cy[k], z[k] = cz[k];
  for (int e = 0; e < 12; ++e) {
    const int a = edge[e][0] - 1, b = edge[e][1] - 1;
    x[8 + e] = (cx[a] + cx[b]) / 2, y[8 + e] = (cy[a] + cy[b]) / 2, z[8 + e] = (cz[a] + cz[b]) / 2;
  }
  hex20gauss(3, x, y, z, up, m, net, 1);
  EXPECT_NEAR(m, 7.0 / 3, 1e-14);
  EXPECT_EQ(net, 8);
}

// Corners from a 3 x 3 map A and an origin o: node k at o + A (xi, eta,
// zeta) of unit-cube corner k; node k at x[k] (x + 1 is the kernels' array
// from 1).
struct Hex8 {
  double x[9] = {}, y[9] = {}, z[9] = {};
  void set(int k, double a, double b, double c) { x[k] = a, y[k] = b, z[k] = c; }
};
constexpr double unitcorner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
Hex8 mapped(const double A[3][3], const double o[3]) {
  Hex8 h;
  for (int k = 0; k < 8; ++k) {
    const double* u = unitcorner[k];
    h.set(k + 1, o[0] + A[0][0] * u[0] + A[0][1] * u[1] + A[0][2] * u[2],
          o[1] + A[1][0] * u[0] + A[1][1] * u[1] + A[1][2] * u[2],
          o[2] + A[2][0] * u[0] + A[2][1] * u[1] + A[2][2] * u[2]);
  }
  return h;
}
constexpr hxint corners8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr hxint mirrored8[8] = {5, 6, 7, 8, 1, 2, 3, 4};

struct Gauss8 {
  double values[8] = {}, res1 = 0, res2 = 0, balance = 0, moments[3] = {};
};
Gauss8 run8(const Hex8& h, hxint n, hxint mode, const hxint* nodes = corners8) {
  Gauss8 g;
  hexgauss(n, h.x + 1, h.y + 1, h.z + 1, nodes, g.values, g.res1, g.res2, g.balance, g.moments, mode);
  return g;
}

TEST(Quality, HexgaussModesOnExactElements) {
  const double id[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, o0[3] = {0, 0, 0};
  const Hex8 cube = mapped(id, o0);
  // A sheared parallelepiped: det A = 2 x 3 x 4 = 24, centroid o + A (1/2, 1/2, 1/2).
  const double A[3][3] = {{2, 0.5, 0.25}, {0, 3, 0.5}, {0, 0, 4}}, o[3] = {1, -1, 2};
  const Hex8 shear = mapped(A, o);
  // Bottom 2 x 2, top 1 x 1 centred, height 1: det J = (2 - zeta)^2, volume 7/3.
  Hex8 trap = cube;
  for (int k = 1; k <= 4; ++k) trap.x[k] *= 2, trap.y[k] *= 2;
  for (int k = 5; k <= 8; ++k) trap.x[k] += 0.5, trap.y[k] += 0.5;
  // Nodes 7 and 8 pulled to z = -1/2: det J = 1 - 3 eta / 2, positive at the
  // lower eta point, negative at the upper one.
  Hex8 twist = cube;
  twist.z[7] = twist.z[8] = -0.5;
  const double a = 0.5 - 0.5 / std::sqrt(3.0), b = 0.5 + 0.5 / std::sqrt(3.0);

  struct Case {
    const char* what;
    const Hex8* h;
    hxint n, mode;
    const hxint* nodes;
    double res1, res2, balance;
  };
  const double keep = 7.5;  // res1 and res2 as the caller left them
  const Case cases[] = {
      {"unit cube, one point", &cube, 1, 1, corners8, 1, keep, 1},
      {"unit cube", &cube, 2, 1, corners8, 1, keep, 8},
      {"mirrored cube: +|V|", &cube, 2, 1, mirrored8, 1, keep, -8},
      {"mirrored cube, absolute", &cube, 2, 2, mirrored8, keep, 1, -8},
      {"shear, one point", &shear, 1, 1, corners8, 24, keep, 1},
      {"shear", &shear, 2, 1, corners8, 24, keep, 8},
      {"order 3 as 2", &shear, 3, 1, corners8, 24, keep, 8},
      {"order 5 as 2", &shear, 5, 1, corners8, 24, keep, 8},
      {"order 0: no point", &shear, 0, 1, corners8, 0, keep, 0},
      {"trapezoid", &trap, 2, 1, corners8, 7.0 / 3, keep, 8},
      {"trapezoid, point extremes, one point", &trap, 1, 18, corners8, 2.25, 2.25, 1},
      {"trapezoid, point extremes", &trap, 2, 18, corners8, (2 - b) * (2 - b) / 8,
       (2 - a) * (2 - a) / 8, 8},
      {"twist: the plain sum", &twist, 2, 1, corners8, 0.25, keep, 0},
      {"twist, absolute", &twist, 2, 2, corners8, keep, 0.75 / std::sqrt(3.0), 0},
      {"other mode: point values only", &shear, 2, 9, corners8, keep, keep, 8},
  };
  for (const Case& c : cases) {
    Gauss8 g;
    g.res1 = g.res2 = keep;
    hexgauss(c.n, c.h->x + 1, c.h->y + 1, c.h->z + 1, c.nodes, g.values, g.res1, g.res2, g.balance,
             g.moments, c.mode);
    EXPECT_NEAR(g.res1, c.res1, 1e-13) << c.what;
    EXPECT_NEAR(g.res2, c.res2, 1e-13) << c.what;
    EXPECT_EQ(g.balance, c.balance) << c.what;
  }
  // Point values: (k, j, i) at k + 2j + 4i, k along xi, j along eta.
  const Gauss8 t = run8(twist, 2, 1);
  for (int p = 0; p < 8; ++p)
    EXPECT_NEAR(t.values[p], 1 - 1.5 * ((p & 2) ? b : a), 1e-14) << p;
  // Orders 3 to 5 give the values of order 2.
  const Gauss8 t4 = run8(twist, 4, 1);
  for (int p = 0; p < 8; ++p) EXPECT_EQ(t4.values[p], t.values[p]);
  // Mode 4: the first moments over the volume are the centroid.
  const Gauss8 m = run8(shear, 2, 4);
  EXPECT_NEAR(m.res1, 24, 1e-12);
  EXPECT_NEAR(m.moments[0] / m.res1, 1 + 0.5 * 2.75, 1e-13);
  EXPECT_NEAR(m.moments[1] / m.res1, -1 + 0.5 * 3.5, 1e-13);
  EXPECT_NEAR(m.moments[2] / m.res1, 2 + 0.5 * 4, 1e-13);
  double det[8], mom[3];
  EXPECT_NEAR(hexpointvolumes(twist.x + 1, twist.y + 1, twist.z + 1, corners8, det), 0.25, 1e-14);
  EXPECT_NEAR(hexmoments(shear.x + 1, shear.y + 1, shear.z + 1, corners8, mom), 24, 1e-12);
  EXPECT_NEAR(mom[2], 24 * 4, 1e-11);
}

TEST(Quality, HexgaussJacobianMeasures) {
  // A box 1 x 2 x 4: J = diag(1, 2, 4), relative Jacobian 8 / 2^3, stiffness 4.
  const double A[3][3] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 4}}, o[3] = {0, 0, 0};
  const Hex8 box = mapped(A, o);
  const Gauss8 r = run8(box, 2, 3), s = run8(box, 2, 16);
  for (int p = 0; p < 8; ++p) {
    EXPECT_NEAR(r.values[p], 1.0, 1e-12);
    EXPECT_NEAR(s.values[p], 4.0, 1e-12);
  }
  EXPECT_EQ(r.balance, 8);
  EXPECT_NEAR(run8(box, 2, 3, mirrored8).values[0], -1.0, 1e-12) << "inside out";
  // All eight nodes in one plane: the centre Jacobian is singular.
  Hex8 flat = box;
  for (int k = 1; k <= 8; ++k) flat.z[k] = 0;
  EXPECT_EQ(run8(flat, 1, 3).values[0], failedpoint);
  EXPECT_EQ(run8(flat, 1, 16).values[0], failedpoint);
  EXPECT_EQ(run8(flat, 1, 3).balance, 1) << "a zero determinant counts as non-negative";
}

TEST(Quality, HexUnitDerivativesAndCentres) {
  // q = xi + 2 eta + 3 zeta + 4 xi eta zeta at the corners.
  double q[8];
  for (int k = 0; k < 8; ++k) {
    const double* u = unitcorner[k];
    q[k] = u[0] + 2 * u[1] + 3 * u[2] + 4 * u[0] * u[1] * u[2];
  }
  double dx = 0, de = 0, dz = 0;
  hexunitderiv(0.25, 0.5, 0.75, q, dx, de, dz);
  EXPECT_DOUBLE_EQ(dx, 1 + 4 * 0.5 * 0.75);
  EXPECT_DOUBLE_EQ(de, 2 + 4 * 0.25 * 0.75);
  EXPECT_DOUBLE_EQ(dz, 3 + 4 * 0.25 * 0.5);
  // A serendipity face with corners 0 and mid-sides 1: its centre is 2.
  EXPECT_DOUBLE_EQ(quad8centre(0, 0, 0, 0, 1, 1, 1, 1), 2.0);
  EXPECT_DOUBLE_EQ(quad8centre(4, 4, 4, 4, 4, 4, 4, 4), 4.0);
  // One coordinate of the 20-node nodes of the unit cube (its z): the centres'.
  const double nat[20][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1},
                             {0, 1, 1}, {.5, 0, 0}, {1, .5, 0}, {.5, 1, 0}, {0, .5, 0}, {.5, 0, 1},
                             {1, .5, 1}, {.5, 1, 1}, {0, .5, 1}, {0, 0, .5}, {1, 0, .5}, {1, 1, .5},
                             {0, 1, .5}};
  for (int c = 0; c < 3; ++c) {
    double v[27];
    for (int k = 0; k < 20; ++k) v[k] = nat[k][c];
    hex20centres(v);
    // Body, then faces zeta = 0, eta = 0, xi = 1, eta = 1, xi = 0, zeta = 1.
    const double want[7][3] = {{.5, .5, .5}, {.5, .5, 0}, {.5, 0, .5}, {1, .5, .5},
                               {.5, 1, .5},  {0, .5, .5}, {.5, .5, 1}};
    for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(v[20 + k], want[k][c]) << c << " " << k;
  }
}

// A 27-node cube of side 2 (node k at x[k] and numbered k), in the
// brick record's order: corners, edges, two unread words, then the centres
// of the faces xi = 0, xi = 1, eta = 0, eta = 1, bottom, top and the body.
struct Hex27 {
  double x[30] = {}, y[30] = {}, z[30] = {};
  hxint nodes[29] = {};
  Hex27() {
    const double p[29][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2},
                             {2, 2, 2}, {0, 2, 2}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0},
                             {1, 0, 2}, {2, 1, 2}, {1, 2, 2}, {0, 1, 2}, {0, 0, 1}, {2, 0, 1},
                             {2, 2, 1}, {0, 2, 1}, {9, 9, 9}, {9, 9, 9}, {0, 1, 1}, {2, 1, 1},
                             {1, 0, 1}, {1, 2, 1}, {1, 1, 0}, {1, 1, 2}, {1, 1, 1}};
    for (int k = 0; k < 29; ++k) {
      x[k + 1] = p[k][0], y[k + 1] = p[k][1], z[k + 1] = p[k][2];
      nodes[k] = k + 1;
    }
  }
};
struct Gauss20 {
  double values[64] = {}, res1 = 0, res2 = 0, balance = 0, moments[3] = {};
};
Gauss20 run20(const Hex27& h, hxint n, hxint mode, bool triquadratic) {
  Gauss20 g;
  hex20gauss(n, h.x + 1, h.y + 1, h.z + 1, h.nodes, triquadratic, g.values, g.res1, g.res2, g.balance,
             g.moments, mode);
  return g;
}

TEST(Quality, Hex20SubHexahedra) {
  const Hex27 cube;
  // Every sub-hexahedron is a unit cube of the element's orientation.
  for (bool tq : {false, true}) {
    const Gauss20 g = run20(cube, 2, 1, tq);
    EXPECT_NEAR(g.res1, 8, 1e-13);
    EXPECT_EQ(g.balance, 8);
    for (int p = 0; p < 64; ++p) EXPECT_NEAR(g.values[p], 1, 1e-14) << p;
  }
  // One point a sub-hexahedron: the other points keep the failed mark.
  const Gauss20 one = run20(cube, 1, 1, false);
  for (int s = 0; s < 8; ++s) {
    EXPECT_NEAR(one.values[8 * s], 1, 1e-14);
    EXPECT_EQ(one.values[8 * s + 1], failedpoint);
  }
  const Gauss20 ext = run20(cube, 2, 18, false);
  EXPECT_NEAR(ext.res1, 0.125, 1e-14);
  EXPECT_NEAR(ext.res2, 0.125, 1e-14);
  const Gauss20 mom = run20(cube, 2, 4, false);
  EXPECT_NEAR(mom.res1, 8, 1e-13);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(mom.moments[c], 8, 1e-12) << "centroid (1, 1, 1)";
  // The bottom face's stored centre lowered by d: four bilinear patches over
  // the face add d; the 20-node element computes its own centre instead.
  Hex27 tent;
  tent.z[27] = -0.3;
  EXPECT_NEAR(run20(tent, 2, 1, true).res1, 8.3, 1e-13);
  EXPECT_NEAR(run20(tent, 2, 1, false).res1, 8, 1e-13);
  // The body centre moved inside: the sub-hexahedra still fill the cube.
  Hex27 body;
  body.x[29] = 1.2, body.y[29] = 0.9;
  const Gauss20 b = run20(body, 2, 1, true);
  EXPECT_NEAR(b.res1, 8, 1e-13);
  EXPECT_NE(b.values[0], 1.0);
  // Mid-side node 9 (edge 1-2) lowered by d: the bottom face's centre falls
  // by d / 2, and the patches below the cube hold d.
  Hex27 bulge;
  bulge.z[9] = -0.3;
  EXPECT_NEAR(run20(bulge, 2, 1, false).res1, 8.3, 1e-13);
  // Turned over: corners 1-4 with 5-8, edges 9-12 with 13-16.
  Hex27 down;
  for (int k = 0; k < 4; ++k) std::swap(down.nodes[k], down.nodes[k + 4]), std::swap(down.nodes[8 + k], down.nodes[12 + k]);
  std::swap(down.nodes[26], down.nodes[27]);
  for (bool tq : {false, true}) {
    const Gauss20 g = run20(down, 2, 1, tq);
    EXPECT_NEAR(g.res1, 8, 1e-13) << "+|V| when the balance is negative";
    EXPECT_EQ(g.balance, -8);
  }
}

}  // namespace

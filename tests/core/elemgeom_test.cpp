// Face normals, areas, volumes and centroids of elements; the centre
// Jacobian of a hexahedron.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "core/elemgeom.h"

namespace {

using namespace hx;

void expectvec(const double* got, double x, double y, double z, double tol = 1e-15) {
  EXPECT_NEAR(got[0], x, tol);
  EXPECT_NEAR(got[1], y, tol);
  EXPECT_NEAR(got[2], z, tol);
}

TEST(Elemgeom, QuadNormals) {
  const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1}, sz[4] = {0, 0, 0, 0};
  double nx, ny, nz;
  quadnormal(sx, sy, sz, nx, ny, nz);
  const double n[3] = {nx, ny, nz};
  expectvec(n, 0, 0, 1);
  const double px[4] = {2, 2, 2, 2};
  quadnormal(px, px, px, nx, ny, nz);
  EXPECT_EQ(nx, 0);
  EXPECT_EQ(ny, 0);
  EXPECT_EQ(nz, 0);
  // A warped face: the mean of its corner normals.
  const double wz[4] = {0, 0.2, 0, 0.2};
  quadnormal(sx, sy, wz, nx, ny, nz);
  EXPECT_NEAR(nx, 0, 1e-15);
  EXPECT_NEAR(ny, 0, 1e-15);
  EXPECT_NEAR(nz, 1, 1e-15);

  // Node arrays, nodes listed out of storage order.
  const double x[5] = {9, 0, 1, 1, 0}, y[5] = {9, 0, 0, 1, 1}, z[5] = {9, 0, 0, 0, 0};
  const hxint nodes[4] = {2, 3, 4, 5};
  double nrm[4][3];
  facecornorm(x, y, z, nodes, nrm);
  for (auto& v : nrm) expectvec(v, 0, 0, 1);
  const hxint deg[4] = {2, 3, 4, 2};  // corner 4 on corner 1
  facecornorm(x, y, z, deg, nrm);
  expectvec(nrm[0], 0, 0, 0);
  expectvec(nrm[3], 0, 0, 0);
  expectvec(nrm[1], 0, 0, 1);
  expectvec(nrm[2], 0, 0, 1);
  // Work-space words serve as coordinate arrays too.
  std::int64_t wx[5], wy[5], wz2[5];
  for (int i = 0; i < 5; ++i) {
    wx[i] = std::bit_cast<std::int64_t>(x[i]);
    wy[i] = std::bit_cast<std::int64_t>(y[i]);
    wz2[i] = std::bit_cast<std::int64_t>(z[i]);
  }
  facecornorm(wx, wy, wz2, nodes, nrm);
  expectvec(nrm[2], 0, 0, 1);

  // A cylinder face from 0 to 90 degrees: its chord plane faces (1, 1, 0).
  const double r[4] = {1, 1, 1, 1}, th[4] = {0, 90, 90, 0}, cz[4] = {0, 0, 1, 1};
  const hxint cn[4] = {1, 2, 3, 4};
  cylcornorm(r, th, cz, cn, nrm);
  const double h = 1 / std::sqrt(2.0);
  for (auto& v : nrm) expectvec(v, h, h, 0, 1e-15);
}

TEST(Elemgeom, EightNodeFaceNormals) {
  // A flat quadrilateral in a tilted plane, mid-side nodes off the middle of
  // their edges but on them: every node has the plane's normal.
  const double c[4][2] = {{0, 0}, {3, 0.5}, {2.5, 2}, {-0.5, 1.5}};
  const double frac[4] = {0.4, 0.55, 0.5, 0.45};
  double u[8], v[8];
  for (int k = 0; k < 4; ++k) {
    u[2 * k] = c[k][0], v[2 * k] = c[k][1];
    const int m = (k + 1) % 4;
    u[2 * k + 1] = c[k][0] + frac[k] * (c[m][0] - c[k][0]);
    v[2 * k + 1] = c[k][1] + frac[k] * (c[m][1] - c[k][1]);
  }
  // Plane spanned by e1 = (1, 0, 1)/sqrt2 and e2 = (0, 1, 0): normal e1 x e2.
  const double s = 1 / std::sqrt(2.0);
  double x[8], y[8], z[8];
  for (int k = 0; k < 8; ++k) x[k] = s * u[k], y[k] = v[k], z[k] = s * u[k] + 5;
  const hxint nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  double nrm[8][3];
  face8cornorm(x, y, z, nodes, nrm);
  for (int k = 0; k < 8; ++k) expectvec(nrm[k], -s, 0, s, 1e-14);

  const double sx[8] = {0, 0.5, 1, 1, 1, 0.5, 0, 0}, sy[8] = {0, 0, 0, 0.5, 1, 1, 1, 0.5};
  const double sz[8] = {};
  face8cornorm(sx, sy, sz, nodes, nrm);
  for (auto& n : nrm) expectvec(n, 0, 0, 1);
  // A bent face on the cylinder x^2 + z^2 = 1, from +30 to -30 degrees: the
  // nodes on the middle line are normal to the cylinder; at the corners the
  // quadratic edge through three points of the arc gives the tangent
  // (2 - 2 cos a, 0, -sin a) across.
  const double a = std::acos(-1.0) / 6;
  const double cx[8] = {std::cos(a), std::cos(a), std::cos(a), 1, std::cos(-a), std::cos(-a), std::cos(-a), 1};
  const double cy[8] = {0, 0.5, 1, 1, 1, 0.5, 0, 0};
  const double czz[8] = {std::sin(a), std::sin(a), std::sin(a), 0, -std::sin(a), -std::sin(a), -std::sin(a), 0};
  // Nodes around: 1 (a, y0), 2 (a, mid), 3 (a, y1), 4 (0, y1), 5 (-a, y1), ...
  face8cornorm(cx, cy, czz, nodes, nrm);
  const double ex = -std::sin(a) / 2, ez = std::cos(a) - 1, el = std::sqrt(ex * ex + ez * ez);
  for (int k : {0, 1, 2}) expectvec(nrm[k], ex / el, 0, ez / el, 1e-14);
  expectvec(nrm[3], -1, 0, 0, 1e-14);
  expectvec(nrm[7], -1, 0, 0, 1e-14);
}

TEST(Elemgeom, AreasAndVolumes) {
  const double tx[3] = {0, 2, 0}, ty[3] = {0, 0, 3}, tz[3] = {0, 0, 0};
  EXPECT_NEAR(triarea(tx, ty, tz), 3, 1e-15);
  const double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2}, lz[3] = {0, 1, 2};
  EXPECT_EQ(triarea(lx, ly, lz), 0);
  EXPECT_EQ(triarea(tz, tz, tz), 0);

  const double p[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  int ord[4] = {0, 1, 2, 3};
  do {
    double x[4], y[4], z[4];
    for (int k = 0; k < 4; ++k) x[k] = p[ord[k]][0], y[k] = p[ord[k]][1], z[k] = p[ord[k]][2];
    EXPECT_NEAR(tetvol(x, y, z), 1.0 / 6, 1e-15);
  } while (std::next_permutation(ord, ord + 4));
  double cx, cy, cz;
  const double x4[4] = {0, 1, 2, 5}, y4[4] = {0, 0, 4, 4}, z4[4] = {1, 1, 1, 1};
  centroid4(x4, y4, z4, cx, cy, cz);
  EXPECT_EQ(cx, 2);
  EXPECT_EQ(cy, 2);
  EXPECT_EQ(cz, 1);
}

TEST(Elemgeom, Centroids) {
  double cx, cy, cz;
  // An axis-parallel box, nodes numbered out of order in the arrays.
  const double bx[9] = {0, 3, 1, 1, 3, 3, 1, 1, 3}, by[9] = {0, 2, 2, 5, 5, 2, 2, 5, 5};
  const double bz[9] = {0, -1, -1, -1, -1, 4, 4, 4, 4};
  const hxint box[8] = {3, 2, 5, 4, 7, 6, 9, 8};
  brickcentroid(bx, by, bz, box, cx, cy, cz);
  EXPECT_NEAR(cx, 2, 1e-14);
  EXPECT_NEAR(cy, 3.5, 1e-14);
  EXPECT_NEAR(cz, 1.5, 1e-14);
  // A hexahedron with a small top: the volume centroid lies below the node mean.
  const double hx_[8] = {0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5}, hy[8] = {0, 0, 2, 2, 0.5, 0.5, 1.5, 1.5};
  const double hz[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  const hxint h8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  brickcentroid(hx_, hy, hz, h8, cx, cy, cz);
  EXPECT_NEAR(cx, 1, 1e-14);
  EXPECT_NEAR(cy, 1, 1e-14);
  EXPECT_NEAR(cz, 11.0 / 28, 1e-14);  // frustum of a pyramid, side 2 below and 1 above
  // Collapsed to a plane: the mean of the nodes.
  const double flat[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  brickcentroid(hx_, hy, flat, h8, cx, cy, cz);
  EXPECT_NEAR(cx, 1, 1e-15);
  EXPECT_EQ(cz, 0);

  const double px[5] = {0, 1, 1, 0, 0.5}, py[5] = {0, 0, 1, 1, 0.5}, pz[5] = {0, 0, 0, 0, 1};
  const hxint p5[5] = {1, 2, 3, 4, 5};
  pyrcentroid(px, py, pz, p5, cx, cy, cz);
  EXPECT_NEAR(cx, 0.5, 1e-15);
  EXPECT_NEAR(cy, 0.5, 1e-15);
  EXPECT_NEAR(cz, 0.25, 1e-15);
  const double fz[5] = {0, 0, 0, 0, 0};
  pyrcentroid(px, py, fz, p5, cx, cy, cz);
  EXPECT_NEAR(cx, 0.5, 1e-15);
  EXPECT_NEAR(cy, 0.5, 1e-15);

  const double wx[6] = {0, 1, 0, 0, 1, 0}, wy[6] = {0, 0, 1, 0, 0, 1}, wz[6] = {0, 0, 0, 2, 2, 2};
  const hxint w6[6] = {1, 2, 3, 4, 5, 6};
  wedgecentroid(wx, wy, wz, w6, cx, cy, cz);
  EXPECT_NEAR(cx, 1.0 / 3, 1e-15);
  EXPECT_NEAR(cy, 1.0 / 3, 1e-15);
  EXPECT_NEAR(cz, 1, 1e-15);
}

// The centre Jacobian by its definition: each corner's signed eighth added
// in corner order. The orientations kept for the bricks and every later
// check of a brick's sign must agree bit for bit, so the kernel must give
// the bits of this order of operations for any coordinates.
double jacobianbydefinition(const double x[8], const double y[8], const double z[8]) {
  static constexpr double sx[8] = {-1, 1, 1, -1, -1, 1, 1, -1};
  static constexpr double sy[8] = {-1, -1, 1, 1, -1, -1, 1, 1};
  static constexpr double sz[8] = {-1, -1, -1, -1, 1, 1, 1, 1};
  double j[3][3] = {};
  for (int k = 0; k < 8; ++k) {
    const double p[3] = {x[k], y[k], z[k]};
    for (int a = 0; a < 3; ++a) {
      j[0][a] += 0.125 * sx[k] * p[a];
      j[1][a] += 0.125 * sy[k] * p[a];
      j[2][a] += 0.125 * sz[k] * p[a];
    }
  }
  return j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
         j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
         j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
}

TEST(Elemgeom, CentreJacobianHasTheBitsOfItsDefinition) {
  // Bricks near a corner at the given scale, each corner moved at random
  // by up to the given share of the scale: nearly flat ones, large, tiny
  // and subnormal coordinates, sums that overflow.
  struct Kind {
    double scale, move, offset;
  };
  const Kind kinds[] = {{1.0, 0.3, 0.0},      {1.0, 1e-9, 0.0},     {1e-3, 0.5, 1e3},
                        {1e300, 0.3, 0.0},    {1e-300, 0.3, 0.0},   {0x1p-900, 0.4, 0.0},
                        {0x1p900, 0.4, 0.0},  {1e-320, 0.5, 0.0},   {1e307, 0.5, 1e308},
                        {1.0, 0.0, 0.0}};
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  static constexpr double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (const Kind& k : kinds)
    for (int t = 0; t < 2000; ++t) {
      double x[8], y[8], z[8];
      for (int n = 0; n < 8; ++n) {
        double* c[3] = {&x[n], &y[n], &z[n]};
        for (int a = 0; a < 3; ++a) *c[a] = k.offset + k.scale * (cube[n][a] + k.move * u(rng));
      }
      // Now and then a corner on a coordinate plane, or mirrored.
      if (t % 7 == 0) x[t % 8] = 0.0;
      if (t % 11 == 0)
        for (double& v : y) v = -v;
      const double want = jacobianbydefinition(x, y, z), got = hexcentrejac(x, y, z);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
          << "scale " << k.scale << " brick " << t << ": " << got << " against " << want;
    }
}

// A brick has no volume where its corners lie in one plane, to the rounding
// of their coordinates (an axis plane, a tilted one near the origin or far
// from it), or where its halves have opposite volumes; a thin brick, a
// cube and one with an infinite coordinate have volume; hexorient marks the
// flat ones, without an orientation.
TEST(Elemgeom, BricksInOnePlaneHaveNoVolume) {
  static constexpr double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  using Map = void (*)(double& x, double& y, double& z);
  const std::pair<Map, bool> table[] = {
      {[](double&, double&, double&) {}, false},
      {[](double&, double&, double& z) { z *= 1e-9; }, false},
      {[](double&, double&, double& z) { z = 0.5; }, true},
      {[](double& x, double& y, double& z) { z = 0.3 * x + 0.7 * y + 0.1; }, true},
      {[](double& x, double& y, double& z) {
         x = 1e6 + x / 3.0;
         y = 2e6 + y / 7.0;
         z = 0.3 * x - 0.7 * y + 0.1;
       },
       true},
      // The top face leaning back over the bottom face's edge, so that the
      // brick's two halves have opposite volumes (the top face of a block
      // projected onto a plane that crosses its bottom face).
      {[](double& x, double&, double& z) {
         if (z > 0.5) {
           z = 0.5 - 0.5 * x;
           x = 0.5 + 0.5 * x;
         } else {
           x += 1.0;
         }
       },
       true},
      {[](double& x, double&, double&) {
         if (x > 0.5) x = INFINITY;
       },
       false},
  };
  for (std::size_t t = 0; t < std::size(table); ++t) {
    double x[8], y[8], z[8];
    for (int k = 0; k < 8; ++k) {
      x[k] = cube[k][0], y[k] = cube[k][1], z[k] = cube[k][2];
      table[t].first(x[k], y[k], z[k]);
    }
    const double j = hexcentrejac(x, y, z);
    EXPECT_EQ(hexflat(x, y, z, j), table[t].second) << "brick " << t;
    const std::uint8_t o = hexorient(x, y, z);
    EXPECT_EQ((o & orientflat) != 0, table[t].second) << "brick " << t;
    if (table[t].second) {
      EXPECT_EQ(int{o}, int{orientknown | orientflat}) << "brick " << t;
    }
  }
}

// A row of n bricks, corner k of brick c (from 0) at x[k][c], y[k][c],
// z[k][c]: their orientations measured at once, and a brick's corners for
// its measure alone.
struct Brickrow {
  std::vector<double> x[8], y[8], z[8];
  explicit Brickrow(hxint n) {
    for (int k = 0; k < 8; ++k) {
      x[k].resize(static_cast<std::size_t>(n));
      y[k].resize(static_cast<std::size_t>(n));
      z[k].resize(static_cast<std::size_t>(n));
    }
  }
  std::vector<std::uint8_t> inlanes() const {
    const Realarr rx[8] = {x[0].data(), x[1].data(), x[2].data(), x[3].data(), x[4].data(), x[5].data(), x[6].data(), x[7].data()};
    const Realarr ry[8] = {y[0].data(), y[1].data(), y[2].data(), y[3].data(), y[4].data(), y[5].data(), y[6].data(), y[7].data()};
    const Realarr rz[8] = {z[0].data(), z[1].data(), z[2].data(), z[3].data(), z[4].data(), z[5].data(), z[6].data(), z[7].data()};
    std::vector<std::uint8_t> got(x[0].size(), 0xff);
    hexorients(rx, ry, rz, static_cast<hxint>(got.size()), got.data());
    return got;
  }
  void corners(std::size_t c, double bx[8], double by[8], double bz[8]) const {
    for (int k = 0; k < 8; ++k) bx[k] = x[k][c], by[k] = y[k][c], bz[k] = z[k][c];
  }
  std::uint8_t alone(std::size_t c) const {
    double bx[8], by[8], bz[8];
    corners(c, bx, by, bz);
    return hexorient(bx, by, bz);
  }
};

// The orientations of a row of bricks measured at once are those of each
// brick measured alone, wherever a brick lies in the row and whatever its
// shape: bricks that are flat (a Jacobian of 0), nearly flat (where the
// exchanged layers' sign is measured), turned, mirrored, at scales where
// the rounding bound underflows or overflows, and with a NaN or an
// infinite coordinate, in rows shorter than a group of lanes, as long and
// longer (the last group reaching back over the one before it).
TEST(Elemgeom, RowOfBricksHasTheOrientationsOfEachAlone) {
  struct Kind {
    double scale, move;
  };
  const Kind kinds[] = {{1.0, 0.3}, {1.0, 1e-9}, {1e-3, 0.5}, {1e300, 0.3}, {1e-300, 0.3},
                        {0x1p-900, 0.4}, {1e-70, 0.2}, {1e70, 0.2}, {1.0, 0.0}, {1.0, 2.0}};
  static constexpr double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int swapsmeasured = 0;
  for (const hxint n : {1, 7, 15, 16, 17, 31, 40, 100}) {
    Brickrow row(n);
    auto &cx = row.x, &cy = row.y, &cz = row.z;
    for (hxint c = 0; c < n; ++c) {
      const auto b = static_cast<std::size_t>(c);
      const Kind& kd = kinds[(static_cast<std::size_t>(c) * 7 + static_cast<std::size_t>(n)) % std::size(kinds)];
      for (int k = 0; k < 8; ++k) {
        cx[k][b] = kd.scale * (cube[k][0] + kd.move * u(rng));
        cy[k][b] = kd.scale * (cube[k][1] + kd.move * u(rng));
        cz[k][b] = kd.scale * (cube[k][2] + kd.move * u(rng));
      }
      if (c % 5 == 1)  // flat: all corners in one plane
        for (int k = 0; k < 8; ++k) cz[k][b] = 0.5;
      if (c % 3 == 2)  // flat but for rounding: in a tilted plane
        for (int k = 0; k < 8; ++k) cz[k][b] = 0.3 * cx[k][b] + 0.7 * cy[k][b] + 0.1;
      if (c % 9 == 2)  // turned: the layers exchanged
        for (int k = 0; k < 4; ++k) std::swap(cz[k][b], cz[k + 4][b]);
      if (c % 13 == 3) cx[c % 8][b] = NAN;
      if (c % 17 == 4) cy[c % 8][b] = INFINITY;
    }
    const std::vector<std::uint8_t> got = row.inlanes();
    for (hxint c = 0; c < n; ++c) {
      const auto b = static_cast<std::size_t>(c);
      double bx[8], by[8], bz[8];
      row.corners(b, bx, by, bz);
      const std::uint8_t want = hexorient(bx, by, bz);
      ASSERT_EQ(int{got[b]}, int{want}) << "row of " << n << ", brick " << c;
      double sx[8], sy[8], sz[8];
      for (int k = 0; k < 8; ++k) sx[k] = bx[(k + 4) % 8], sy[k] = by[(k + 4) % 8], sz[k] = bz[(k + 4) % 8];
      // A brick whose layers exchanged give a Jacobian of its own sign, not
      // the opposite one.
      const double j = hexcentrejac(bx, by, bz), js = hexcentrejac(sx, sy, sz);
      if ((j < 0.0 && js < 0.0) || (j > 0.0 && js > 0.0)) ++swapsmeasured;
    }
  }
  // The rows hold bricks that only the measure of their exchanged layers
  // decides.
  EXPECT_GT(swapsmeasured, 5);
}

// Rows of sheared parallelepipeds a little off true, far from the origin,
// whose groups of lanes the measure passes over as folded at no corner, and
// the same rows with one brick folded at a corner or moved far off a
// parallelepiped without a fold: every brick keeps the bits it has alone.
TEST(Elemgeom, RowsNearParallelepipedsKeepTheirFolds) {
  static constexpr double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  constexpr hxint n = 48;
  int folds = 0;
  for (int row = 0; row < 12; ++row) {
    // A shear and a scale of the cube, the same for the row's bricks.
    double m[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = (i == j ? 1.0 : 0.0) + 0.3 * u(rng);
    const double scale = row % 3 == 0 ? 1e-3 : row % 3 == 1 ? 1.0 : 1e4, off = row % 2 == 0 ? 0.0 : 1e6;
    Brickrow bricks(n);
    auto &cx = bricks.x, &cy = bricks.y, &cz = bricks.z;
    for (hxint c = 0; c < n; ++c) {
      const auto b = static_cast<std::size_t>(c);
      for (int k = 0; k < 8; ++k) {
        double p[3] = {cube[k][0] + static_cast<double>(c), cube[k][1], cube[k][2]};
        if (row >= 4 && c == 20 + row) {
          if (row % 2 == 0 && k == 6) p[0] = 20.2 + row, p[1] = p[2] = 0.2;  // pushed through
          else if (k == 6) p[0] += 0.35, p[1] -= 0.3;                         // far off, unfolded
        }
        for (int i = 0; i < 3; ++i) p[i] += 1e-9 * u(rng);
        double q[3];
        for (int i = 0; i < 3; ++i) q[i] = off + scale * (m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2]);
        cx[k][b] = q[0], cy[k][b] = q[1], cz[k][b] = q[2];
      }
    }
    const std::vector<std::uint8_t> got = bricks.inlanes();
    for (hxint c = 0; c < n; ++c) {
      const auto b = static_cast<std::size_t>(c);
      const std::uint8_t want = bricks.alone(b);
      ASSERT_EQ(int{got[b]}, int{want}) << "row " << row << ", brick " << c;
      folds += (want & orientfolded) != 0 ? 1 : 0;
    }
  }
  // The bricks pushed through, each folded; none else.
  EXPECT_EQ(folds, 4);
}

// Rows of thin bricks, 1 x 1 x 0.01 along each axis in turn, each with one
// corner pushed 0.02 through the opposite face (not corner 1 nor the corner
// above it across the thin side, whose own edges show the fold), some left
// as they are: the fold of a pushed brick is some twice its thickness
// against edges of 1, which the bound of a group of lanes must not pass
// over for any of the three directions.
TEST(Elemgeom, ThinBricksPushedThroughAreFoldedInLanesAsAlone) {
  static constexpr double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  // The corner next to corner 0 (from 0) across each thin direction.
  static constexpr int across[3] = {1, 3, 4};
  constexpr hxint n = 16;
  for (int t = 0; t < 3; ++t) {
    Brickrow row(n);
    auto &cx = row.x, &cy = row.y, &cz = row.z;
    std::vector<bool> pushed(n);
    int corners[8] = {}, used = 0;
    for (int k = 1; k < 8; ++k)
      if (k != across[t]) corners[used++] = k;
    for (hxint c = 0; c < n; ++c) {
      const auto b = static_cast<std::size_t>(c);
      pushed[b] = c % 8 != 7;
      const int moved = corners[c % used];
      for (int k = 0; k < 8; ++k) {
        double p[3] = {cube[k][0], cube[k][1], cube[k][2]};
        p[t] *= 0.01;
        if (pushed[b] && k == moved) p[t] += cube[k][t] > 0.0 ? -0.02 : 0.02;
        p[(t + 1) % 3] += 2.0 * static_cast<double>(c);  // a row of them
        cx[k][b] = p[0], cy[k][b] = p[1], cz[k][b] = p[2];
      }
    }
    const std::vector<std::uint8_t> got = row.inlanes();
    for (std::size_t b = 0; b < got.size(); ++b) {
      EXPECT_EQ((row.alone(b) & orientfolded) != 0, pushed[b]) << "thin along " << t << ", brick " << b;
      EXPECT_EQ(int{got[b]}, int{row.alone(b)}) << "thin along " << t << ", brick " << b;
    }
  }
}

TEST(Elemgeom, BricksFoldedAtACorner) {
  static constexpr double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  // Each case: the cube scaled, one corner moved to a point, its layers
  // exchanged (then measured with the sign of its centre), and the answer.
  struct Case {
    const char* what;
    double scale;
    int corner;
    double to[3];
    bool swap, folded;
  };
  const Case cases[] = {
      {"the unit cube", 1.0, -1, {}, false, false},
      {"inside out, measured by its own hand", 1.0, -1, {}, true, false},
      {"a corner pulled in a little", 1.0, 6, {0.9, 0.9, 0.9}, false, false},
      {"a corner pulled in till its faces are hollow", 1.0, 6, {0.6, 0.6, 0.6}, false, true},
      {"a corner pushed through the opposite corner's planes", 1.0, 6, {0.2, 0.2, 0.2}, false, true},
      {"a bottom corner on the line of its face's neighbours", 1.0, 1, {0.5, 0.5, 0.0}, false, true},
      {"a top corner dropped onto the bottom face", 1.0, 6, {1.0, 1.0, 0.0}, false, true},
      {"a corner pushed through, inside out", 1.0, 6, {0.2, 0.2, 0.2}, true, true},
      {"a huge cube", 1e200, -1, {}, false, false},
      {"a tiny cube", 1e-200, -1, {}, false, false},
      {"a huge cube pushed through", 1e200, 6, {0.2, 0.2, 0.2}, false, true},
      {"a tiny cube pushed through", 1e-200, 6, {0.2, 0.2, 0.2}, false, true},
      {"a corner at NaN", 1.0, 3, {NAN, 1.0, 0.0}, false, true},
  };
  for (const Case& c : cases) {
    double x[8], y[8], z[8];
    for (int k = 0; k < 8; ++k) {
      const double* p = k == c.corner ? c.to : cube[k];
      x[k] = c.scale * p[0];
      y[k] = c.scale * p[1];
      z[k] = c.scale * p[2];
    }
    if (c.swap)
      for (int k = 0; k < 4; ++k) std::swap(z[k], z[k + 4]);
    const double sign = hexcentrejac(x, y, z) < 0.0 ? -1.0 : 1.0;
    EXPECT_EQ(hexcornerfold(x, y, z, sign), c.folded) << c.what;
    // The kept orientation carries the fold, but for a brick it finds of
    // no volume (the tiny cube's centre Jacobian underflows).
    const std::uint8_t o = hexorient(x, y, z);
    EXPECT_EQ((o & orientfolded) != 0, c.folded && (o & orientflat) == 0) << c.what;
    EXPECT_EQ((o & orientflat) != 0, c.scale < 1e-100) << c.what;
  }
  // A brick 1e100 long and 1e-100 thick, and one of unit span 1e-300
  // thick: each edge measured by its own size, no product of their lengths
  // falls below the smallest double; put flat, it is folded in either hand.
  double x[8], y[8], z[8];
  for (int k = 0; k < 8; ++k) x[k] = cube[k][0], y[k] = 1e-300 * cube[k][1], z[k] = cube[k][2];
  EXPECT_FALSE(hexcornerfold(x, y, z, 1.0));
  for (int k = 0; k < 8; ++k) x[k] = 1e100 * cube[k][0], y[k] = cube[k][1], z[k] = 1e-100 * cube[k][2];
  EXPECT_FALSE(hexcornerfold(x, y, z, 1.0));
  for (int k = 0; k < 8; ++k) z[k] = 0.0;
  EXPECT_TRUE(hexcornerfold(x, y, z, 1.0) && hexcornerfold(x, y, z, -1.0));
}

}  // namespace

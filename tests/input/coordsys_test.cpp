// Coordinate-system conversions: azimuth range, spherical and cylindrical
// round trips, the local coordinate system, continuous angles along node
// lines and the frame of a line and a point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "main/runstate.h"

namespace {

using namespace hx;

struct CoordsysTest : ::testing::Test {
  void SetUp() override {
    input::lcsys = Lcsys{};
    setzerotol(0.0);
  }
  void TearDown() override {
    input::lcsys = Lcsys{};
    setzerotol(0.0);
  }
};

TEST_F(CoordsysTest, AzimuthsLieInMinus90To270) {
  struct Case {
    double x, y, rho, theta;
  };
  const Case cases[] = {
      {0.0, -1.0, 1.0, 270.0},
      {1.0, -1.0, std::sqrt(2.0), -45.0},
      {0.0, 0.0, 0.0, 0.0},
      {-1.0, 0.0, 1.0, 180.0},
      {0.0, 2.0, 2.0, 90.0},
  };
  for (const Case& c : cases) {
    double x = c.x, y = c.y;
    tocyl(&x, &y, 1);
    EXPECT_DOUBLE_EQ(x, c.rho) << c.x << "," << c.y;
    EXPECT_NEAR(y, c.theta, 1e-12) << c.x << "," << c.y;
  }
  // Just below the negative x axis: just above 180, not just below -180.
  double x = -1.0, y = -0.0001;
  tocyl(&x, &y, 1);
  EXPECT_NEAR(y, 180.0057295760, 1e-8);
}

TEST_F(CoordsysTest, SphericalAndCylindricalConversions) {
  double x = 0.0, y = 0.0, z = -2.0;
  tosph(&x, &y, &z, 1);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_NEAR(z, -90.0, 1e-12);

  double r = 3.0, t = 30.0, h = 4.0;
  cyl2sph(&r, &t, &h, 1);
  EXPECT_DOUBLE_EQ(r, 5.0);
  EXPECT_EQ(t, 30.0);
  EXPECT_NEAR(h, 53.13010235415598, 1e-10);
  sph2cyl(&r, &h, 1);
  EXPECT_NEAR(r, 3.0, 1e-12);
  EXPECT_EQ(t, 30.0);
  EXPECT_NEAR(h, 4.0, 1e-12);

  // From spherical and back for points all round the sphere.
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-10.0, 10.0);
  for (int n = 0; n < 200; ++n) {
    const double p[3] = {u(gen), u(gen), u(gen)};
    double a = p[0], b = p[1], c = p[2];
    tosph(&a, &b, &c, 1);
    EXPECT_GT(b, -90.0);
    EXPECT_LE(b, 270.0);
    EXPECT_LE(std::fabs(c), 90.0);
    sph2cart(&a, &b, &c, 1);
    EXPECT_NEAR(a, p[0], 1e-12);
    EXPECT_NEAR(b, p[1], 1e-12);
    EXPECT_NEAR(c, p[2], 1e-12);
  }
  // A point at the origin has radius and elevation 0.
  double o[3] = {0.0, 0.0, 0.0};
  tosph(&o[0], &o[1], &o[2], 1);
  EXPECT_EQ(o[0], 0.0);
  EXPECT_EQ(o[2], 0.0);
}

TEST_F(CoordsysTest, LocalSystemOnlyWhileItsFlagIsOne) {
  // A rotation by 90 degrees about z and an origin (1, 2, 3).
  input::lcsys.r[0] = 0, input::lcsys.r[1] = -1, input::lcsys.r[2] = 0;
  input::lcsys.r[3] = 1, input::lcsys.r[4] = 0, input::lcsys.r[5] = 0;
  input::lcsys.r[6] = 0, input::lcsys.r[7] = 0, input::lcsys.r[8] = 1;
  input::lcsys.o[0] = 1, input::lcsys.o[1] = 2, input::lcsys.o[2] = 3;
  for (hxint flag : {hxint{0}, hxint{2}, hxint{-1}}) {
    input::lcsys.flag = flag;
    double x = 1, y = 0, z = 0;
    lcstoglobal(x, y, z);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 0.0);
    globaltolcs(x, y, z);
    EXPECT_EQ(x, 1.0);
  }
  input::lcsys.flag = 1;
  double x = 1, y = 0, z = 0;
  lcstoglobal(x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(z, 3.0);
  globaltolcs(x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);

  // Cylindrical points through the local system and back.
  double cx[2] = {2.0, 1.0}, cy[2] = {90.0, 45.0}, cz[2] = {5.0, -1.0};
  cyl2cartloc(cx, cy, cz, 2);
  EXPECT_NEAR(cx[0], -1.0, 1e-12);  // (0, 2, 5) rotated to (-2, 0, 5), then moved
  EXPECT_NEAR(cy[0], 2.0, 1e-12);
  EXPECT_NEAR(cz[0], 8.0, 1e-12);
  tocylloc(cx, cy, cz, 2);
  EXPECT_NEAR(cx[0], 2.0, 1e-12);
  EXPECT_NEAR(cy[0], 90.0, 1e-10);
  EXPECT_NEAR(cz[0], 5.0, 1e-12);
  EXPECT_NEAR(cx[1], 1.0, 1e-12);
  EXPECT_NEAR(cy[1], 45.0, 1e-10);
  EXPECT_NEAR(cz[1], -1.0, 1e-12);
}

// Node lines step through a part's arrays: here a 3 x 2 x 2 part, the line
// along k at (i, j) = (2, 2).
TEST_F(CoordsysTest, ContinuousAnglesAlongLines) {
  const hxint idim = 3, jdim = 2;
  auto word = [&](hxint i, hxint j, hxint k) { return (i - 1) + idim * (j - 1) + idim * jdim * (k - 1); };
  auto at = [&](std::vector<double>& x, std::vector<double>& y, hxint k, double deg) {
    x[word(2, 2, k)] = std::cos(deg * cs_deg2rad);
    y[word(2, 2, k)] = std::sin(deg * cs_deg2rad);
  };
  {
    std::vector<double> x(12, 7.0), y(12, 7.0), z(12, 0.0);
    at(x, y, 1, 10.0);
    at(x, y, 2, 180.0);
    const double ref[2] = {350.0, -170.0};
    cart2cylline(x.data(), y.data(), z.data(), ref, idim, jdim, 2, 2, 1, 0, 0, 1, 2);
    EXPECT_NEAR(y[word(2, 2, 1)], 370.0, 1e-9);
    EXPECT_NEAR(y[word(2, 2, 2)], -180.0, 1e-9);
    EXPECT_NEAR(x[word(2, 2, 1)], 1.0, 1e-12);
    EXPECT_EQ(x[word(1, 1, 1)], 7.0);  // nodes off the line are untouched
  }
  {
    // On the axis (radius within the zero tolerance) the reference angle holds.
    std::vector<double> x(12, 0.0), y(12, 0.0), z(12, 0.0);
    x[word(2, 2, 1)] = 1e-9;
    setzerotol(1e-6);
    const double ref[2] = {33.0, 0.0};
    cart2cylline(x.data(), y.data(), z.data(), ref, idim, jdim, 2, 2, 1, 0, 0, 1, 1);
    EXPECT_EQ(x[word(2, 2, 1)], 0.0);
    EXPECT_EQ(y[word(2, 2, 1)], 33.0);
  }
  {
    // A chain follows the previous node between its two ends.
    std::vector<double> x(3), y(3), z(3, 0.0);
    const double az[3] = {170.0, -170.0, -150.0};
    for (int m = 0; m < 3; ++m) {
      x[m] = 2.0 * std::cos(az[m] * cs_deg2rad);
      y[m] = 2.0 * std::sin(az[m] * cs_deg2rad);
    }
    const double ref[3] = {170.0, 0.0, 210.0};
    cart2cylchain(x.data(), y.data(), z.data(), ref, 3, 1, 1, 1, 1, 1, 0, 0, 3);
    EXPECT_NEAR(y[0], 170.0, 1e-9);
    EXPECT_NEAR(y[1], 190.0, 1e-9);
    EXPECT_NEAR(y[2], 210.0, 1e-9);
  }
  {
    // Back to Cartesian, keeping each node's angle, then local to global.
    std::vector<double> x = {2.0, 1.0}, y = {90.0, 0.0}, z = {5.0, 1.0};
    double save[2];
    cyl2cartline(x.data(), y.data(), z.data(), save, 2, 1, 1, 1, 1, 1, 0, 0, 2);
    EXPECT_EQ(save[0], 90.0);
    EXPECT_EQ(save[1], 0.0);
    EXPECT_NEAR(x[0], 0.0, 1e-15);
    EXPECT_EQ(y[0], 2.0);
    EXPECT_EQ(x[1], 1.0);
  }
}

// The part's coordinates live in work arrays 1 to 3.
TEST_F(CoordsysTest, LinesOfTheWorkSpaceCoordinateArrays) {
  ASSERT_TRUE(wainit(10000));
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensure(a, 4);
  for (hxint w = 1; w <= 4; ++w) {
    wasetreal(wa::xcoord, w, 2.0);
    wasetreal(wa::ycoord, w, 90.0 * static_cast<double>(w));
    wasetreal(wa::zcoord, w, static_cast<double>(w));
  }
  double save[2];
  // Nodes 2 and 4 of a 2 x 2 part: the line along j at i = 2.
  cyl2cartline(wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
               wordptr(wabase(wa::zcoord)), save, 2, 2, 2, 1, 1, 0, 1, 0, 2);
  EXPECT_EQ(save[0], 180.0);
  EXPECT_EQ(save[1], 360.0);
  EXPECT_EQ(wareal(wa::xcoord, 2), -2.0);
  EXPECT_NEAR(wareal(wa::ycoord, 2), 0.0, 1e-15);
  EXPECT_EQ(wareal(wa::xcoord, 4), 2.0);
  EXPECT_EQ(wareal(wa::xcoord, 1), 2.0);  // off the line
  EXPECT_EQ(wareal(wa::ycoord, 3), 270.0);
}

TEST_F(CoordsysTest, SphericalLinesStayNearTheirReferences) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-5.0, 5.0), a(-400.0, 400.0), e(-80.0, 80.0);
  for (int n = 0; n < 300; ++n) {
    double x = u(gen), y = u(gen), z = u(gen);
    const double p[3] = {x, y, z};
    const double ref[3] = {n % 5 == 0 ? -1.0 : 1.0, a(gen), e(gen)};
    cart2sphline(&x, &y, &z, ref, 1, 1, 1, 1, 1, 0, 0, 0, 1);
    // The triple still names the same point, its azimuth within 90 degrees
    // of the reference.
    EXPECT_LE(std::fabs(y - ref[1]), 90.0 + 1e-9);
    double cx = x, cy = y, cz = z;
    sph2cart(&cx, &cy, &cz, 1);
    EXPECT_NEAR(cx, p[0], 1e-9);
    EXPECT_NEAR(cy, p[1], 1e-9);
    EXPECT_NEAR(cz, p[2], 1e-9);
  }
  // The origin takes the reference angles.
  double x = 0, y = 0, z = 0;
  const double ref[3] = {1.0, 45.0, 12.0};
  cart2sphline(&x, &y, &z, ref, 1, 1, 1, 1, 1, 0, 0, 0, 1);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 45.0);
  EXPECT_EQ(z, 12.0);
}

TEST_F(CoordsysTest, FrameOfALineAndAPoint) {
  double u[3] = {9, 9, 9}, v[3] = {9, 9, 9}, w[3] = {9, 9, 9};
  hxint flag = -1;
  linefoot(1, 1, 1, 3, 1, 1, 2, 5, 1, u, v, w, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(u[0], 1.0);
  EXPECT_EQ(v[1], 1.0);
  EXPECT_EQ(w[2], 1.0);

  // A point on the line: v is the zero vector and w is not written.
  w[0] = w[1] = w[2] = 9;
  linefoot(0, 0, 0, 0, 0, 2, 0, 0, 7, u, v, w, flag);
  EXPECT_EQ(flag, 2);
  EXPECT_EQ(u[2], 1.0);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_EQ(w[0], 9.0);

  // A line of length 0.
  v[0] = 9;
  linefoot(1, 2, 3, 1, 2, 3, 0, 0, 0, u, v, w, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(u[0], 0.0);
  EXPECT_EQ(v[0], 9.0);
}

}  // namespace

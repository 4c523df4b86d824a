// Turning a selected region: the frame of a pointer's travel about the
// press point (its angle kept turning across half and whole turns, its
// matrix a rotation about the picture's normal) and the transformation
// text of the "tri" line.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/view/viewstate.h"
#include "gui/tools/compsel.h"
#include "gui/tools/nodemove.h"
#include "gui/tools/regionrot.h"
#include "gui/tools/transforms.h"

namespace regionrottest {

using namespace hx;

struct Turnedview {
  Turnedview() {
    Viewstate& v = graphics::viewstate;
    v = Viewstate{};
    rotview(v.rot, 1, 30.0);
    rotview(v.rot, 2, -50.0);
    v.axscale[0] = v.axscale[1] = v.axscale[2] = 1.0;
    v.scale = 0.2;
    v.centre[0] = 1.0;
    v.centre[1] = -2.0;
    v.centre[2] = 0.5;
    v.zoom = 1.0;
    viewrefresh(v);
  }
  ~Turnedview() { graphics::viewstate = Viewstate{}; }
};

// r times p.
void apply(const Rotframe& f, const double p[3], double q[3]) {
  for (int i = 0; i < 3; ++i) q[i] = f.r[i][0] * p[0] + f.r[i][1] * p[1] + f.r[i][2] * p[2];
}

// The unit model direction of a screen step (du, dv) at depth 0.
void screendir(double du, double dv, double d[3]) {
  double a[3], b[3];
  screentoworld(0.5, 0.5, 0.0, a[0], a[1], a[2]);
  screentoworld(0.5 + du, 0.5 + dv, 0.0, b[0], b[1], b[2]);
  double n = 0.0;
  for (int e = 0; e < 3; ++e) {
    d[e] = b[e] - a[e];
    n += d[e] * d[e];
  }
  for (int e = 0; e < 3; ++e) d[e] /= std::sqrt(n);
}

TEST(Regionrot, AtThePressPointNothingTurns) {
  Turnedview view;
  Rotframe f;
  f.a[0] = 7.0;
  double v = 33.0;
  rotframe(0.3, 0.6, 0.0, 0.0, 12.0, v, f);
  EXPECT_EQ(v, 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.a[i], 0.0);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(f.r[i][j], i == j ? 1.0 : 0.0);
  }
}

TEST(Regionrot, TheFrameTurnsAboutThePictureNormal) {
  Turnedview view;
  double ex[3], ey[3];
  screendir(0.5, 0.0, ex);
  screendir(0.0, 0.5, ey);
  const struct {
    double dx, dy, a0, v;
  } cases[] = {
      {0.0, 5.0, 0.0, 90.0},     // straight up: a quarter turn
      {-3.0, 0.0, 0.0, 180.0},   // to the left
      {0.0, -2.0, 0.0, -90.0},   // down: the other way
      {10.0, 10.3, 0.0, 45.0},   // 45.85 degrees kept as whole degrees
      {0.0, 4.0, 30.0, 60.0},    // measured from the start angle
  };
  for (const auto& c : cases) {
    Rotframe f;
    double v = 0.0;
    rotframe(0.3, 0.6, c.dx, c.dy, c.a0, v, f);
    EXPECT_EQ(v, c.v) << c.dx << " " << c.dy;
    double a[3];
    screentoworld(0.3, 0.6, 0.0, a[0], a[1], a[2]);
    for (int e = 0; e < 3; ++e) EXPECT_NEAR(f.a[e], a[e], 1e-12);
    // The screen's x direction goes to cos v x + sin v y; the normal stays.
    double q[3], n[3] = {ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2], ex[0] * ey[1] - ex[1] * ey[0]},
                 qn[3];
    apply(f, ex, q);
    apply(f, n, qn);
    const double cv = std::cos(c.v * M_PI / 180.0), sv = std::sin(c.v * M_PI / 180.0);
    for (int e = 0; e < 3; ++e) {
      EXPECT_NEAR(q[e], cv * ex[e] + sv * ey[e], 1e-12) << c.v;
      EXPECT_NEAR(qn[e], n[e], 1e-12) << c.v;
    }
  }
}

TEST(Regionrot, ASweepRoundThePressPointKeepsCounting) {
  Turnedview view;
  Rotframe f;
  double v = 0.0;
  // Round once anticlockwise in steps of 30 degrees: 360 at the end, not 0.
  for (int s = 1; s <= 12; ++s) {
    const double t = s * 30.0 * M_PI / 180.0;
    rotframe(0.5, 0.5, 100.0 * std::cos(t), 100.0 * std::sin(t), 0.0, v, f);
    EXPECT_NEAR(v, s * 30.0, 1.0) << s;
  }
  // Past a half turn from 170 the angle reads 190, not -170.
  v = 170.0;
  rotframe(0.5, 0.5, -100.0, -17.6, 0.0, v, f);
  EXPECT_EQ(v, 189.0);
  // A sweep back the other way turns negative.
  v = -170.0;
  rotframe(0.5, 0.5, -100.0, 17.6, 0.0, v, f);
  EXPECT_EQ(v, -189.0);
}

TEST(Regionrot, TheTransformationText) {
  const struct {
    double a[3];
    double r[3][3];
    const char* text;
  } cases[] = {
      // |A| below 1: the frame points are A + c1 and A + c2.
      {{0.5, 0.0, -0.25},
       {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
       "v -0.500000E+00 0.000000E+00 0.250000E+00 tf rt 0.500000E+00 0.000000E+00 -0.250000E+00 rt 0.150000E+01 "
       "0.000000E+00 -0.250000E+00 rt 0.500000E+00 0.100000E+01 -0.250000E+00"},
      // |A| = 5: the columns of a quarter turn about z scaled by 5.
      {{3.0, 4.0, 0.0},
       {{0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},
       "v -0.300000E+01 -0.400000E+01 0.000000E+00 tf rt 0.300000E+01 0.400000E+01 0.000000E+00 rt 0.300000E+01 "
       "0.900000E+01 0.000000E+00 rt -0.200000E+01 0.400000E+01 0.000000E+00"},
  };
  for (const auto& c : cases) {
    Rotframe f;
    for (int i = 0; i < 3; ++i) {
      f.a[i] = c.a[i];
      for (int j = 0; j < 3; ++j) f.r[i][j] = c.r[i][j];
    }
    EXPECT_EQ(rottext(f), c.text);
  }
}

TEST(Regionrot, AnEmptySelection) {
  compselreset(3, 3, 3);
  EXPECT_TRUE(selempty());
  compselspan(1, 2);
  EXPECT_FALSE(selempty());
  compselspan(1, 2);
  compselline(2, 3);
  EXPECT_FALSE(selempty());
  compselreset(1, 1, 1);
}

TEST(Regionrot, ThePnLine) {
  const struct {
    hxint n;
    double x, y, z;
    const char* line;
  } cases[] = {
      {123, 1.0, -0.25, 3.0, "pn 123 1.00000000E+00 -2.50000000E-01 3.00000000E+00 "},
      {1, 0.0, 12345.678901234, -1e-100, "pn 1 0.00000000E+00 1.23456789E+04 -1.00000000-100 "},
      // A number too wide for its 10 columns is not cut.
      {12345678901, 1.0, 2.0, 3.0, "pn 12345678901 1.00000000E+00 2.00000000E+00 3.00000000E+00 "},
  };
  for (const auto& c : cases) EXPECT_EQ(pnline(c.n, c.x, c.y, c.z), c.line) << c.line;
}

}  // namespace regionrottest

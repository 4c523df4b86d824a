// The view state and the projection of points: the centre, parallel and
// perspective views, the depth cut, the eye, the pan offsets, the selected
// projection, the rotation and the inverse of the perspective step.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/view/viewstate.h"

namespace {

using namespace hx;

struct View : ::testing::Test {
  void SetUp() override {
    graphics::viewstate = Viewstate{};
    graphics::depthset = Depthset{};
    graphics::viewstate.scale = 0.5;
    graphics::viewstate.centre[0] = 1.0;
    graphics::viewstate.centre[1] = 2.0;
    graphics::viewstate.centre[2] = 3.0;
    viewrefresh(graphics::viewstate);
  }
  const double one[3] = {1.0, 1.0, 1.0};
};

TEST_F(View, TheCentreProjectsToTheMiddleInBothViews) {
  for (double angle : {0.3, 0.0}) {
    double wx = 0, wy = 0, d = 1;
    projpoint(wx, wy, d, 1.0, 2.0, 3.0, angle, 1.0);
    EXPECT_DOUBLE_EQ(wx, 0.5);
    EXPECT_DOUBLE_EQ(wy, 0.5);
    EXPECT_DOUBLE_EQ(d, 0.0);
  }
}

TEST_F(View, AParallelViewBelowTheAngleLimitAndTheDepthCut) {
  double wx = 0, wy = 0, d = 0;
  // 0.001 is parallel: x moves across by scale times the offset.
  projpoint(wx, wy, d, 2.0, 2.0, 3.0, 0.001, 1.0);
  EXPECT_DOUBLE_EQ(wx, 1.0);
  // Perspective at 0.3 shrinks the same offset at depth 0.
  projpoint(wx, wy, d, 2.0, 2.0, 3.0, 0.3, 1.0);
  EXPECT_LT(std::fabs(wx - 0.5), 0.5 + 1e-12);
  EXPECT_NE(wx, 1.0);
  // Depth exactly at the cut is not shown; just below keeps its depth.
  projpoint(wx, wy, d, 1.0, 2.0, 3.0 + 1.5 / 0.5, 0.0, 1.0);
  EXPECT_EQ(d, farmark);
  projpoint(wx, wy, d, 1.0, 2.0, 3.0 + 1.49 / 0.5, 0.0, 1.0);
  EXPECT_NEAR(d, 1.49, 1e-12);
}

TEST_F(View, PointsAtOrBehindTheEye) {
  const double f = 0.5 / std::tan(0.15);
  const double eye = 1.5 + f;  // the eye's depth in view space
  double wx = 0, wy = 0, d = 0;
  projpoint(wx, wy, d, 1.0 + 0.5 / 0.5, 2.0, 3.0 + eye / 0.5, 0.3, 1.0);
  EXPECT_EQ(d, farmark);
  EXPECT_NEAR(wx, 20000.0, 1e-6);
  EXPECT_NEAR(wy, 0.0, 1e-12);
  projpoint(wx, wy, d, 1.0, 2.0, 3.0 + (eye + 1.0) / 0.5, 0.3, 1.0);
  EXPECT_EQ(d, farmark);
  EXPECT_EQ(wx, 0.0);
  EXPECT_EQ(wy, 0.0);
}

TEST_F(View, PanOffsetsAndTheSelectedProjection) {
  graphics::viewstate.pan[0] = 0.25;
  graphics::viewstate.pan[1] = 0.125;
  const double x[5] = {1, 2, 3, 4, 5}, y[5] = {2, 2, 2, 2, 2}, z[5] = {3, 3, 3, 3, 3};
  double wx[5], wy[5], d[5];
  projarrays(1, wy, wx, d, x, y, z, one, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(wx[0], 0.5);  // pan flag 0: no offset
  graphics::viewstate.panflag = 1;
  projarrays(1, wy, wx, d, x, y, z, one, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(wx[0], 0.25);
  EXPECT_DOUBLE_EQ(wy[0], 0.375);
  double px = 0, py = 0, pd = 0;
  projpoint(px, py, pd, 1.0, 2.0, 3.0, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(px, 0.5);  // projpoint never subtracts them
  graphics::viewstate.panflag = 0;
  const hxint sel[5] = {1, 1, 2, 3, 3};
  hxint count = 0;
  projsel(5, wy, wx, d, x, y, z, one, sel, 1.0, count);
  ASSERT_EQ(count, 3);
  // Points 1, 3 and 4, each with the pan offset although the flag is 0.
  EXPECT_DOUBLE_EQ(wx[0], 0.25);
  EXPECT_DOUBLE_EQ(wx[1], 0.25 + 1.0);
  EXPECT_DOUBLE_EQ(wx[2], 0.25 + 1.5);
}

TEST_F(View, RotationAboutTheWindowAxes) {
  double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  rotview(r, 3, 90.0);
  const double want[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(r[k], want[k], 2e-9) << k;
  double a[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, b[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  rotview(a, 7, 30.0);
  rotview(b, 1, 30.0);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(a[k], b[k]);
}

TEST_F(View, UnprojectInvertsThePerspectiveStep) {
  double sx = 0, sy = 0, d = 0, x = 0, y = 0, w = 0;
  perspective(0.2, -0.1, 0.4, sx, sy, d);
  unproject(sx, sy, d, x, y, w);
  EXPECT_NEAR(x, 0.2, 1e-12);
  EXPECT_NEAR(y, -0.1, 1e-12);
  EXPECT_NEAR(w, 0.4, 1e-12);
}

}  // namespace

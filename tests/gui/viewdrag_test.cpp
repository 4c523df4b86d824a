// The view drags without a window: the rotation gain, the numbers and
// lines they queue, and the view changes of one step.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "graphics/view/projpart.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/viewdrag.h"

namespace viewdragtest {

using namespace hx;

struct Viewdrag : ::testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    graphics::viewstate = Viewstate{};
    graphics::compview = Compview{};
    setdepthcut(1.5, 0.0);
  }
};

TEST(Viewdraggain, FollowsTheZoom) {
  const double deg = 180.0 / std::numbers::pi;
  const struct {
    double s, g;
  } cases[] = {{0.5, 180.0},
               {1.0, 180.0},
               {10.0, 4.0 * std::atan(0.1) * deg},
               {100000.0, 4.0 * std::atan(1e-5) * deg},
               {200000.0, 720.0 / (std::numbers::pi * 200000.0)}};
  for (const auto& c : cases) EXPECT_NEAR(draggain(c.s), c.g, 1e-9 * c.g) << c.s;
  // About 22.8 degrees a width at zoom 10.
  EXPECT_NEAR(draggain(10.0), 22.8, 0.05);
}

TEST(Viewdragtext, NumbersOfThirteenColumns) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {0.25, " 0.250000    "},   {12.5, "  12.5000    "},   {0.0, "  0.00000    "},
      {0.05, " 0.500000E-01"},   {-0.25, "-0.250000    "},  {-3.0, " -3.00000    "},
      {999999.0, "  999999.    "}, {1e6, " 0.100000E+07"},  {-2e-7, "-0.200000E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(viewnum13(c.v), c.text) << c.v;
    EXPECT_EQ(viewnum13(c.v).size(), 13u);
  }
}

TEST(Viewdragtext, TheLinesAndTheirPrefixes) {
  // A quarter of the area to the right and half of it up.
  const std::string move = movedragline(pictarget::phys, 0.25, 0.5);
  EXPECT_EQ(move, std::string("\1") + "01" + "r  0.250000     u  0.500000     rx 0 ;");
  EXPECT_EQ(move.size(), 41u);
  const std::string zoom = zoomdragline(pictarget::comp, 100.0);
  EXPECT_EQ(zoom, std::string("\1") + "10" + "zf   100.000     ;");
  EXPECT_EQ(zoom.size(), 21u);
  EXPECT_EQ(viewprefix(3), std::string("\1") + "11");
}

TEST_F(Viewdrag, ZoomAndRestoreGiveTheSavedViewBack) {
  setviewzoom(1.5);
  setviewscale(0.2);
  dragviewsave(pictarget::phys);
  dragzoom(2.0, pictarget::phys);
  EXPECT_DOUBLE_EQ(viewstate.zoom, 3.0);
  dragrotate('y', 30.0, pictarget::phys);
  dragviewrestore(pictarget::phys);
  EXPECT_DOUBLE_EQ(viewstate.zoom, 1.5);
  EXPECT_DOUBLE_EQ(viewstate.rot[0], 1.0);
  EXPECT_DOUBLE_EQ(viewstate.scale, 0.2);
  // The computational view likewise, its derived terms recomputed.
  Compview c = compview;
  c.scale = 0.1;
  c.centre[0] = 2.0;
  setcompview(c);
  dragviewsave(pictarget::comp);
  dragzoom(4.0, pictarget::comp);
  dragrotate('Z', 90.0, pictarget::comp);
  EXPECT_DOUBLE_EQ(compview.zoom, 4.0);
  dragviewrestore(pictarget::comp);
  EXPECT_DOUBLE_EQ(compview.zoom, 1.0);
  EXPECT_DOUBLE_EQ(compview.rot[0], 1.0);
  EXPECT_DOUBLE_EQ(compview.tx, 0.2);
}

TEST_F(Viewdrag, RotationIsAboutTheScreenAxis) {
  double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  rotview(r, 2, 40.0);
  rotview(r, 1, -15.0);
  dragrotate('Y', 40.0, pictarget::phys);
  dragrotate('x', -15.0, pictarget::phys);
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(viewstate.rot[k], r[k]) << k;
  // Any other axis only recomputes.
  dragrotate('Q', 90.0, pictarget::phys);
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(viewstate.rot[k], r[k]) << k;
}

TEST_F(Viewdrag, APanMovesTheCentreOrTheFixedViewsOffsets) {
  setviewscale(0.5);
  for (int k = 0; k < 3; ++k) setviewcentre(k, 1.0);
  // Free: the centre moves against the pointer, by 2 E tan(a/2) + 1 times
  // the fraction over the view scale and zoom.
  dragpan(0.25, -0.5, pictarget::phys);
  const double n = 2.0 * std::tan(0.15) * 1.5 + 1.0;
  EXPECT_NEAR(viewstate.centre[0], 1.0 - 0.25 * n / 0.5, 1e-12);
  EXPECT_NEAR(viewstate.centre[1], 1.0 + 0.5 * n / 0.5, 1e-12);
  EXPECT_NEAR(viewstate.centre[2], 1.0, 1e-12);
  // The projection follows: the old centre now lies right of and below
  // the middle.
  double u = 0.0, v = 0.0, d = 0.0;
  projpoint(u, v, d, 1.0, 1.0, 1.0, 0.0, 1.0);
  EXPECT_NEAR(u, 0.5 + 0.25 * n, 1e-12);
  EXPECT_NEAR(v, 0.5 - 0.5 * n, 1e-12);
  // Fixed: the pan alone, the centre kept.
  viewfix();
  const double c0 = viewstate.centre[0];
  dragpan(0.1, 0.2, pictarget::phys);
  EXPECT_DOUBLE_EQ(viewstate.pan[0], -0.1);
  EXPECT_DOUBLE_EQ(viewstate.pan[1], -0.2);
  EXPECT_DOUBLE_EQ(viewstate.centre[0], c0);
}

}  // namespace viewdragtest

// The depth re-centring of the view commands: the centre moves along the
// line of sight to the middle of the merged mesh under the picture centre,
// and only there.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "merge/pictures/picfit.h"
#include "merge/pictures/viewwords.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Viewwords, RecentringFindsTheMeshUnderThePictureCentre) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  ASSERT_DOUBLE_EQ(viewstate.centre[2], 1.0);
  // A centre far in front of the block comes back to its middle depth.
  setviewcentre(2, 5.0);
  setdepthpend(1);
  viewrecentre();
  EXPECT_NEAR(viewstate.centre[2], 1.0, 1e-12);
  EXPECT_NEAR(viewstate.centre[0], 1.0, 1e-12);
  EXPECT_EQ(viewstate.depthpend, 0);
  // Turned a quarter about window y, the depth runs along model x.
  viewrotate(2, 90.0);
  setviewcentre(0, -3.0);
  viewrecentre();
  EXPECT_NEAR(viewstate.centre[0], 1.0, 1e-7);
  // Nothing under the picture centre: the centre stays, the request goes.
  viewrotate(2, -90.0);
  setviewcentre(0, 40.0);
  setdepthpend(1);
  viewrecentre();
  EXPECT_DOUBLE_EQ(viewstate.centre[0], 40.0);
  EXPECT_EQ(viewstate.depthpend, 0);
}

TEST(Viewwords, FittingARectangle) {
  viewstatereset();
  graphics::viewstate.scale = 0.5;
  setperspangle(0.0);
  setviewcentre(0, 1.0);
  viewrefresh(graphics::viewstate);
  fitrectangle(0.2, 0.4, 0.3, 0.5);
  EXPECT_DOUBLE_EQ(viewstate.zoom, 0.95 / 0.2);
  EXPECT_NEAR(viewstate.centre[0], 1.0 - 0.2 / 0.5, 1e-12);
  EXPECT_NEAR(viewstate.centre[1], -0.1 / 0.5, 1e-12);
  // The perspective allowance of the default angle and eye distance.
  setviewzoom(1.0);
  setperspangle(0.3);
  viewrefresh(graphics::viewstate);
  fitrectangle(0.5, 0.7, 0.5, 0.6);
  EXPECT_NEAR(viewstate.zoom, (1.0 + 2.0 * std::tan(0.15)) * 0.95 / 0.2, 1e-12);
  // A single point: the largest zoom.
  fitrectangle(0.5, 0.5, 0.5, 0.5);
  EXPECT_EQ(viewstate.zoom, 100000.0);
  viewstatereset();
}

}  // namespace

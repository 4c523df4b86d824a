// The changes of the view that the view commands make: rotations about the
// window axes, translations of a free and of a fixed view, fixing and
// freeing, the zoom and the axis scale factors with the eye and slice
// distances.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"

namespace {

using namespace hx;

struct Fresh {
  Fresh() { viewstatereset(); }
  ~Fresh() { viewstatereset(); }
};

TEST(Viewedit, RotationsTurnAboutTheWindowAxes) {
  // Columns of R after 90 degrees from the identity, one row a column.
  struct Case {
    hxint axis;
    double cols[9];
  };
  const Case cases[] = {{1, {1, 0, 0, 0, 0, -1, 0, 1, 0}},
                        {2, {0, 0, 1, 0, 1, 0, -1, 0, 0}},
                        {3, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
                        {7, {1, 0, 0, 0, 0, -1, 0, 1, 0}}};
  for (const Case& c : cases) {
    Fresh f;
    viewrotate(c.axis, 90.0);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(viewstate.rot[k], c.cols[k], 2e-9) << c.axis << " " << k;
    for (int q = 0; q < 3; ++q) viewrotate(c.axis, 90.0);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(viewstate.rot[k], k % 4 == 0 ? 1.0 : 0.0, 1e-7);
  }
}

TEST(Viewedit, FreeTranslationsMoveTheCentreInWindowUnits) {
  Fresh f;
  graphics::viewstate.scale = 0.5;
  setperspangle(0.0);
  viewtranslate(Viewdir::up, 0.1);
  // S^-1 R (0, 0.1 / w, 0) subtracted: the picture moves up a tenth.
  EXPECT_DOUBLE_EQ(viewstate.centre[1], -0.2);
  EXPECT_EQ(viewstate.depthpend, 1);
  setdepthpend(0);
  setaxscale(1, 2.0);
  viewtranslate(Viewdir::down, 0.1);
  EXPECT_DOUBLE_EQ(viewstate.centre[1], -0.1);
  // The factor 1 + 2 E tan(a/2) follows the stored angle, the zoom divides.
  setperspangle(0.3);
  viewzoomby(2.0);
  viewtranslate(Viewdir::right, 0.1);
  const double factor = 1.0 + 2.0 * 1.5 * std::tan(0.15);
  EXPECT_DOUBLE_EQ(viewstate.centre[0], -factor * 0.1 / (0.5 * 2.0));
  viewtranslate(Viewdir::left, 0.1);
  EXPECT_NEAR(viewstate.centre[0], 0.0, 1e-15);
}

TEST(Viewedit, FixedViewsPanAndConvertWhenFreed) {
  Fresh f;
  graphics::viewstate.scale = 0.5;
  setviewcentre(0, 1.0);
  viewfix();
  viewtranslate(Viewdir::up, 0.1);
  EXPECT_DOUBLE_EQ(viewstate.pan[1], -0.1);
  EXPECT_DOUBLE_EQ(viewstate.centre[1], 0.0);
  EXPECT_EQ(viewstate.depthpend, 0);
  viewtranslate(Viewdir::left, 0.2);
  EXPECT_DOUBLE_EQ(viewstate.pan[0], 0.2);
  viewunfix();
  const double factor = 1.0 + 2.0 * 1.5 * std::tan(0.15);
  // The pan is turned into window units of the model and stays stored.
  EXPECT_DOUBLE_EQ(viewstate.pan[0], 0.2 * factor / 0.5);
  EXPECT_DOUBLE_EQ(viewstate.centre[0], 1.0 + 0.2 * factor / 0.5);
  EXPECT_DOUBLE_EQ(viewstate.centre[1], -0.1 * factor / 0.5);
  EXPECT_EQ(viewstate.panflag, 0);
  EXPECT_EQ(viewstate.depthpend, 1);
  // "unfix" of a free view changes nothing.
  viewunfix();
  EXPECT_DOUBLE_EQ(viewstate.centre[0], 1.0 + 0.2 * factor / 0.5);
}

TEST(Viewedit, FixThenUnfixKeepsTheFixedCentre) {
  Fresh f;
  graphics::viewstate.scale = 1.0;
  viewrotate(1, 30.0);
  setviewcentre(2, 4.0);
  viewfix();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(viewstate.refrot[k], viewstate.rot[k]);
  viewunfix();
  EXPECT_DOUBLE_EQ(viewstate.centre[2], 4.0);
  EXPECT_EQ(viewstate.depthpend, 1);
}

TEST(Viewedit, ZoomAndAxisScales) {
  Fresh f;
  viewzoomby(1.0 / 4.0);
  EXPECT_DOUBLE_EQ(viewstate.zoom, 0.25);
  graphics::viewstate.scenemax[0] = graphics::viewstate.scenemax[1] =
      graphics::viewstate.scenemax[2] = 1.0;
  setdepthcut(1.5, 0.2);
  setaxscale(0, 2.0);
  EXPECT_DOUBLE_EQ(viewstate.axscale[0], 2.0);
  EXPECT_DOUBLE_EQ(depthset.cut, 1.5 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(depthset.sliceoff, 0.2 * std::sqrt(2.0));
  // All three at once: each extent of the box times its new factor over
  // its old one, (1/2, 1, 1) against (1, 1, 1).
  setaxscale(-1, 1.0);
  EXPECT_DOUBLE_EQ(viewstate.axscale[1], 1.0);
  const double cut = 1.5 * std::sqrt(2.0) * 1.5 / std::sqrt(3.0);
  EXPECT_NEAR(depthset.cut, cut, 1e-12);
  // An empty scene leaves the distances.
  graphics::viewstate.scenemax[0] = graphics::viewstate.scenemax[1] =
      graphics::viewstate.scenemax[2] = 0.0;
  setaxscale(2, 3.0);
  EXPECT_NEAR(depthset.cut, cut, 1e-12);
  EXPECT_DOUBLE_EQ(viewstate.axscale[2], 3.0);
}

}  // namespace

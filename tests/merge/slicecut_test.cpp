// The section of the merged mesh by the slicing plane: the polygons and
// points of the cut, the work array grown from nothing to what the cut
// needs, the points' lists packed one after the other, and the counts when
// the slicing is off or the mesh has no bricks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "merge/pictures/slicecut.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Slicecut, CutsEveryBrickAndPacksThePoints) {
  struct Case {
    double plane[4];
    hxint npoly;  // a 2 x 1 x 1 block of unit bricks from the origin
    int axis;     // the coordinate every section point shares
    double at;
  };
  for (const Case& c : {Case{{0, 0, 1, -0.5}, 2, 2, 0.5}, Case{{1, 0, 0, -1.5}, 1, 0, 1.5},
                        Case{{0, 1, 0, -0.25}, 2, 1, 0.25}, Case{{0, 0, 1, -5.0}, 0, 2, 5.0}}) {
    Meshfixture m;
    m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    waensure(wa::slicepoly, 0);
    setsliceplane(c.plane);
    mrgslice();
    const Slicestate& s = merge::slicestate;
    EXPECT_EQ(s.npoly, c.npoly) << c.plane[0] << c.plane[1] << c.plane[2] << c.plane[3];
    EXPECT_EQ(s.npt, 4 * c.npoly);
    // The array as long as the cut needs: its polygons, then 6 words a point.
    if (c.npoly > 0) {
      EXPECT_EQ(walen(wa::slicepoly), 10 * s.npoly + 6 * s.npt);
    }
    for (hxint p = 1; p <= s.npt; ++p) {
      double xyz[3];
      slicepoint(p, xyz);
      EXPECT_NEAR(xyz[c.axis], c.at, 1e-12) << p;
      for (int a = 0; a < 3; ++a) {
        EXPECT_GE(xyz[a], -1e-12);
        EXPECT_LE(xyz[a], (a == 0 ? 2.0 : 1.0) + 1e-12);
      }
    }
    // Each polygon record names four points of the cut and its brick.
    for (hxint q = 0; q < s.npoly; ++q) {
      const hxint r = wabase(wa::slicepoly) + 10 * q;
      for (int w = 0; w < 4; ++w) {
        EXPECT_GE(wgeti(r + w), 1);
        EXPECT_LE(wgeti(r + w), s.npt);
      }
      EXPECT_EQ(wgeti(r + 4), 0);
      EXPECT_EQ(wgeti(r + 6), 1);  // the material
    }
    setsliceon(0);
  }
}

TEST(Slicecut, OffOrWithoutBricks) {
  const double plane[4] = {0, 0, 1, -0.5};
  {
    Meshfixture m;
    m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    setsliceplane(plane);
    mrgslice();
    EXPECT_EQ(merge::slicestate.npoly, 1);
    // Off: the last cut stays for the pictures.
    setsliceon(0);
    mrgslice();
    EXPECT_EQ(merge::slicestate.npoly, 1);
  }
  // A mesh of points only: the counts are 0.
  Meshfixture p;
  merge::slicestate = Slicestate{3, 12, 3};
  p.points({{0, 0, 0}, {1, 1, 1}});
  Meshfixture::load();
  setsliceplane(plane);
  mrgslice();
  EXPECT_EQ(merge::slicestate.npoly, 0);
  EXPECT_EQ(merge::slicestate.npt, 0);
  EXPECT_EQ(merge::slicestate.room, 0);
  setsliceon(0);
}

}  // namespace

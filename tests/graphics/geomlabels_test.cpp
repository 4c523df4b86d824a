// The labels of the geometry on a recording canvas: the surface label by
// name or number, the middle-out search of drawsrf with its bounds, the
// composites in free places, the point addresses of drawsrfpts by passes,
// the edge numbers of drawsrfedge, the block-boundary numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/geomlabels.h"
#include "part/bbstore.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace {

using namespace hx;

using hxtest::plainview;
using hxtest::putsurface;
std::vector<double> grid(hxint m, hxint n, double x0, double y0, double dx, double dy, double z = 0.0) {
  return hxtest::gridpoints(m, n, x0, y0, dx, dy, z);
}

struct Geomlabels : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  void SetUp() override { plainview(); }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& x : c.texts) t.push_back(x.text);
    return t;
  }
};

TEST_F(Geomlabels, TheSurfaceLabelIsItsNameToTheFirstBlankOrItsNumber) {
  putsurface(12, 9, grid(2, 2, 0.4, 0.4, 0.1, 0.1));
  EXPECT_EQ(srflabel(12), "12");
  srfsetword(12, srfword::namestate, 1);
  srfsetword(12, srfword::key1, static_cast<hxint>('a') | static_cast<hxint>('b') << 8 | static_cast<hxint>('c') << 16 |
                                    static_cast<hxint>(' ') << 24 | static_cast<hxint>('d') << 32);
  EXPECT_EQ(srflabel(12), "abc");
}

TEST_F(Geomlabels, DrawsrfSearchesFromTheMiddleOutwards) {
  // 5 x 4 over the window: the middle point (2, 1) (from 0) is taken.
  putsurface(1, 9, grid(5, 4, 0.1, 0.1, 0.2, 0.25));
  drawsrf(true);
  ASSERT_EQ(c.texts.size(), 2u);
  EXPECT_EQ(c.texts[0].text, "Hexmaker DRAW Defined Surfaces");
  EXPECT_EQ(c.texts[1].text, "1");
  EXPECT_NEAR(c.texts[1].x, 0.5, 1e-9);
  EXPECT_NEAR(c.texts[1].y, 0.35, 1e-9);
  ASSERT_EQ(c.picks.size(), 1u);
}

TEST_F(Geomlabels, DrawsrfRefusesAGridPointAtTheUpperBound) {
  // A single point at x = 0.95: refused (the bound is open for grids).
  putsurface(1, 9, grid(1, 1, 0.95, 0.5, 0.0, 0.0));
  drawsrf(false);
  EXPECT_TRUE(c.texts.empty());
  // At 0.9 it is taken.
  putsurface(2, 9, grid(1, 1, 0.9, 0.5, 0.0, 0.0));
  drawsrf(false);
  EXPECT_EQ(texts(), std::vector<std::string>{"2"});
}

TEST_F(Geomlabels, HiddenOrUndefinedSurfacesHaveNoLabel) {
  putsurface(1, 9, grid(3, 3, 0.2, 0.2, 0.2, 0.2));
  srfsetword(1, srfword::display, 0);
  putsurface(2, 9, grid(3, 3, 0.2, 0.2, 0.2, 0.2));
  srfsetword(2, srfword::offset, -1);
  drawsrf(false);
  EXPECT_TRUE(c.texts.empty());
}

TEST_F(Geomlabels, ARefusedRegistrationLeavesTheLabelUnwritten) {
  putsurface(1, 9, grid(3, 3, 0.2, 0.2, 0.2, 0.2));
  c.pickroom = 0;
  drawsrf(false);
  EXPECT_TRUE(c.texts.empty());
}

TEST_F(Geomlabels, DrawsrfptsLabelsCornersFirst) {
  putsurface(3, 9, grid(3, 2, 0.2, 0.3, 0.2, 0.3));
  drawsrfpts(false);
  // Three texts a label; the corners (4) come before the two other border
  // points.
  ASSERT_EQ(c.picks.size(), 6u);
  EXPECT_EQ(c.picks[0], "3.1.1");
  EXPECT_EQ(c.picks[1], "3.3.1");
  EXPECT_EQ(c.picks[2], "3.1.2");
  EXPECT_EQ(c.picks[3], "3.3.2");
  EXPECT_EQ(c.picks[4], "3.2.1");
  ASSERT_EQ(c.texts.size(), 18u);
  EXPECT_EQ(c.texts[0].text, "3.");
  EXPECT_EQ(c.texts[1].text, "  1.");
  EXPECT_EQ(c.texts[2].text, "    1");
  EXPECT_EQ(c.texts[0].pen, 1);
  EXPECT_EQ(c.texts[1].pen, 3);
  EXPECT_EQ(c.texts[2].pen, 7);
  // The first cross in colour 1, the later ones in colour 7.
  ASSERT_EQ(c.segs.size(), 12u);
  EXPECT_EQ(c.segs[0].pen, 1);
  EXPECT_EQ(c.segs[2].pen, 7);
}

TEST_F(Geomlabels, DrawsrfedgeLabelsTheMiddlesOfTheFourEdges) {
  // 2 x 5: edges 1 and 3 at the mean of their two points, 2 and 4 at their
  // third point.
  putsurface(1, 9, grid(2, 5, 0.2, 0.1, 0.6, 0.2));
  drawsrfedge(false);
  ASSERT_EQ(c.texts.size(), 4u);
  EXPECT_EQ(c.texts[0].text, "1.1");
  EXPECT_NEAR(c.texts[0].x, 0.5, 1e-9);
  EXPECT_NEAR(c.texts[0].y, 0.1, 1e-9);
  EXPECT_EQ(c.texts[1].text, "1.2");
  EXPECT_NEAR(c.texts[1].x, 0.8, 1e-9);
  EXPECT_NEAR(c.texts[1].y, 0.5, 1e-9);
  EXPECT_EQ(c.texts[2].text, "1.3");
  EXPECT_NEAR(c.texts[2].y, 0.9, 1e-9);
  EXPECT_EQ(c.texts[3].text, "1.4");
  EXPECT_NEAR(c.texts[3].x, 0.2, 1e-9);
}

TEST_F(Geomlabels, CompositesGoToFreePlacesAndNeedShownMembers) {
  putsurface(1, 9, grid(2, 2, 0.4, 0.4, 0.1, 0.1));
  srfgrow(3);
  // Composite 2 of member 1, composite 3 of a hidden member 4.
  const hxint base = walen(wa::compsurf);
  waensure(wa::compsurf, base + 2);
  wasetint(wa::compsurf, base + 1, 1);
  wasetint(wa::compsurf, base + 2, 4);
  srfgrow(4);
  srfsetword(4, srfword::type, 9);
  srfsetword(4, srfword::display, 0);
  double p[20] = {};
  p[3] = static_cast<double>(base);
  p[4] = 1.0;
  srfsetparms(2, p);
  srfsetword(2, srfword::type, stype::composite);
  p[3] = static_cast<double>(base + 1);
  srfsetparms(3, p);
  srfsetword(3, srfword::type, stype::composite);
  drawsrf(false);
  const std::vector<std::string> t = texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "2"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "3"), t.end());
  // The composite at cell (50, 50): (50 / 512, 1 - 50 / 512).
  for (const auto& x : c.texts)
    if (x.text == "2") {
      EXPECT_NEAR(x.x, 50.0 / 512.0, 1e-12);
      EXPECT_NEAR(x.y, 1.0 - 50.0 / 512.0, 1e-12);
    }
}

TEST_F(Geomlabels, BlockBoundaryNumbersAreRegisteredWithTheirKind) {
  const hxint h = walen(wa::surfaces);
  const std::vector<double> g = grid(3, 3, 0.2, 0.2, 0.2, 0.2);
  waensure(wa::surfaces, h + 27);
  for (hxint k = 0; k < 27; ++k) wasetreal(wa::surfaces, h + 1 + k, g[static_cast<std::size_t>(40 + k)]);
  waensure(wa::bbifint, 24);
  const hxint rec[5] = {1, 11, 3, 3, h};
  for (int k = 0; k < 5; ++k) wasetint(wa::bbifint, 12 + 1 + k, rec[k]);
  bbraisehighest(2);
  drawbb(true);
  ASSERT_EQ(c.texts.size(), 2u);
  EXPECT_EQ(c.texts[1].text, "2");
  EXPECT_NEAR(c.texts[1].x, 0.4, 1e-9);
  EXPECT_NEAR(c.texts[1].y, 0.4, 1e-9);
}

}  // namespace

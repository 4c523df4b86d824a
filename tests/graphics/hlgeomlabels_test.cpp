// The geometry labels of the "display" picture against a 64 x 64 raster:
// surface edge numbers at visible middles by the exact depth test, curve
// numbers from the middle outwards, curve point labels ends first, each
// registered for picking before it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/hiddenline/hlgeomlabels.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/viewstate.h"
#include "part/bbstore.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace hlgeomlabelstest {

using namespace hx;

// The parallel view that maps model points onto the window and depth
// unchanged; depth z becomes raster depth 1000 (z + 0.5).
struct Hlgeom : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{64, 64};
  Labelgrid grid;
  hl::Itemctx x;
  void SetUp() override {
    x.r = &r, x.grid = &grid, x.zoff = -0.5, x.zscale = 1000.0;
    hxtest::plainview();
    r.setlimit(1500.0);
  }
  void TearDown() override { setcrv3dcount(0); }
  // Curve k of the points (x, y, z interleaved), shown.
  static void curve(hxint k, const std::vector<double>& pts) {
    crv3ddefine(k);
    crv3daddseg(k, pts, Crvseg{}, ptsbox3(pts.data(), static_cast<hxint>(pts.size() / 3)));
    wasetint(wa::c3dptr, crv3dwords * (k - 1) + crv3dword::display, 1);
  }
  // The depth of the cell of window point (x, y).
  void setcell(double x, double y, hxint d) {
    const hxint i = static_cast<hxint>(x * 64), j = static_cast<hxint>((1.0 - y) * 64);
    hl::rasterfillrect(r, d, i, i, j, j);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& x : c.texts) t.push_back(x.text);
    return t;
  }
};

// An m x n grid surface s from (x0, y0) with steps dx, dy at depth z.
void gridsurface(hxint s, hxint m, hxint n, double x0, double y0, double dx, double dy, double z) {
  hxtest::putsurface(s, 9, hxtest::gridpoints(m, n, x0, y0, dx, dy, z));
}

TEST_F(Hlgeom, ASurfaceIsNamedAtTheVisibleGridPointNearestItsMiddle) {
  // Unnamed surface 7, 5 x 5 points 0.15 apart; the raster holds it.
  gridsurface(7, 5, 5, 0.2, 0.2, 0.15, 0.15, 0.0);
  for (hxint s = 1; s < 7; ++s) srfsetword(s, srfword::type, 0);
  hl::rasterfillrect(r, 500, 0, 63, 0, 63);
  struct Row {
    std::vector<std::pair<double, double>> hidden;  // points a nearer surface covers
    double x, y;                                    // the label (x 0: none)
  };
  // Middle row first, its middle, then one to the right, one to the left;
  // then the row above the middle.
  const Row rows[] = {{{}, 0.5, 0.5},
                      {{{0.5, 0.5}}, 0.65, 0.5},
                      {{{0.5, 0.5}, {0.65, 0.5}}, 0.35, 0.5},
                      {{{0.2, 0.5}, {0.35, 0.5}, {0.5, 0.5}, {0.65, 0.5}, {0.8, 0.5}}, 0.5, 0.65}};
  for (const Row& row : rows) {
    hl::rasterfillrect(r, 500, 0, 63, 0, 63);
    for (const auto& [hx0, hy0] : row.hidden) setcell(hx0, hy0, 501);  // one unit off: not a candidate
    c.texts.clear();
    x.title = false;
    hl::dspsurfaces(x);
    ASSERT_EQ(texts(), std::vector<std::string>{"7"});
    EXPECT_NEAR(c.texts[0].x, row.x, 1e-9);
    EXPECT_NEAR(c.texts[0].y, row.y, 1e-9);
  }
  EXPECT_EQ(c.picks.back(), "7");
}

TEST_F(Hlgeom, SurfacePointsGoCornersThenBoundaryThenInnerInThreeColours) {
  gridsurface(1, 3, 3, 0.2, 0.2, 0.3, 0.3, 0.0);
  hl::rasterfillrect(r, 500, 0, 63, 0, 63);
  x.title = true;
  hl::dspsurfpts(x);
  EXPECT_EQ(c.picks, (std::vector<std::string>{"1.1.1", "1.3.1", "1.1.3", "1.3.3", "1.2.1", "1.1.2", "1.3.2",
                                                "1.2.3", "1.2.2"}));
  ASSERT_GE(c.texts.size(), 4u);
  EXPECT_EQ(c.texts[0].text, "Hexmaker Defined Surfaces Points");
  const std::string parts[3] = {"1.", "  1.", "    1"};
  const hxint pens[3] = {1, 3, 7};
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(c.texts[static_cast<std::size_t>(t + 1)].text, parts[t]);
    EXPECT_EQ(c.texts[static_cast<std::size_t>(t + 1)].pen, pens[t]);
  }
  // A point behind a nearer surface by more than one unit: neither cross
  // nor label.
  c.picks.clear();
  c.segs.clear();
  setcell(0.5, 0.5, 502);
  hl::dspsurfpts(x);
  EXPECT_EQ(c.picks.size(), 8u);
  EXPECT_EQ(c.segs.size(), 16u);
}

TEST_F(Hlgeom, BlockBoundariesOfTypeCodesEndingInOneAreNumberedWhereSeen) {
  // Boundaries 1 to 5 on one 3 x 3 grid, type codes 11, 21, 10, 12, -9.
  const hxint h = hxtest::putgridblocks(3, 3, 0.2, 0.2, 0.3, 0.3);
  const hxint codes[5] = {11, 21, 10, 12, -9};
  for (hxint b = 0; b < 5; ++b) hxtest::putinterface(b + 1, codes[b], 3, 3, h);
  bbraisehighest(5);
  hl::rasterfillrect(r, 500, 0, 63, 0, 63);
  setcell(0.5, 0.5, 800);  // the middle point hidden
  x.title = true;
  hl::dspbblabels(x);
  // Boundary 1 at the next point of the middle row; boundary 2 finds
  // those cells taken and goes on.
  ASSERT_EQ(texts(), (std::vector<std::string>{"Hexmaker DISPLAY Block Boundaries", "1", "2"}));
  EXPECT_NEAR(c.texts[1].x, 0.8, 1e-9);
  EXPECT_NEAR(c.texts[1].y, 0.5, 1e-9);
  EXPECT_NEAR(c.texts[2].x, 0.2, 1e-9);
  EXPECT_EQ(c.picks, (std::vector<std::string>{"1", "2"}));
}

TEST_F(Hlgeom, SurfaceEdgesAreLabelledAtTheirVisibleMiddles) {
  // 5 x 3 points: edges 1 and 3 at i = 2, edges 2 and 4 at j = 1.
  gridsurface(1, 5, 3, 0.2, 0.2, 0.15, 0.3, 0.0);
  hl::rasterfillrect(r, 500, 0, 63, 0, 63);
  x.title = true;
  hl::dspsurfedges(x);
  ASSERT_EQ(texts(), (std::vector<std::string>{"Hexmaker DISPLAY Defined Surface edges", "1.1", "1.2", "1.3", "1.4"}));
  const double want[4][2] = {{0.5, 0.2}, {0.8, 0.5}, {0.5, 0.8}, {0.2, 0.5}};
  for (int e = 0; e < 4; ++e) {
    EXPECT_NEAR(c.texts[static_cast<std::size_t>(e + 1)].x, want[e][0], 1e-9);
    EXPECT_NEAR(c.texts[static_cast<std::size_t>(e + 1)].y, want[e][1], 1e-9);
  }
  EXPECT_EQ(c.picks.size(), 4u);
  // One depth unit nearer than the surface in the raster: not a candidate.
  c.texts.clear();
  hl::rasterfillrect(r, 501, 0, 63, 0, 63);
  x.title = false;
  hl::dspsurfedges(x);
  EXPECT_TRUE(c.texts.empty());
}

TEST_F(Hlgeom, ATwoPointCurveTriesItsMiddleThenPointTwoThenPointOne) {
  const std::vector<double> pts = {0.2, 0.5, 0.0, 0.7, 0.5, 0.0};
  curve(1, pts);
  struct Row {
    std::vector<double> hidden;  // window x of the cells a nearer surface covers
    double at;                   // where the label goes (0: none)
  };
  const Row rows[] = {{{}, 0.45}, {{0.45}, 0.7}, {{0.45, 0.7}, 0.2}, {{0.45, 0.7, 0.2}, 0.0}};
  for (const Row& row : rows) {
    hl::rasterclear(r);
    for (const double x : row.hidden) setcell(x, 0.5, 800);
    c.texts.clear();
    hl::dspcurves(x);
    if (row.at == 0.0) {
      EXPECT_TRUE(c.texts.empty());
      continue;
    }
    ASSERT_EQ(texts(), std::vector<std::string>{"1"});
    EXPECT_NEAR(c.texts[0].x, row.at, 1e-9);
  }
}

TEST_F(Hlgeom, CurvePointsAreLabelledEndsFirstWithinTwoDepthUnits) {
  // Curve 1 of three points at raster depth 500; curve 2's first point sits
  // on curve 1's middle, taking its place first as an end point.
  const std::vector<double> one = {0.2, 0.5, 0.0, 0.5, 0.5, 0.0, 0.8, 0.5, 0.0};
  const std::vector<double> two = {0.5, 0.5, 0.0, 0.5, 0.8, 0.0};
  curve(1, one);
  curve(2, two);
  setcell(0.2, 0.5, 502);  // 2 units nearer: still visible
  setcell(0.8, 0.5, 503);  // 3 units: hidden
  x.title = true;
  hl::dspcurvepts(x);
  std::vector<std::string> labels;
  for (const auto& t : c.texts)
    if (t.pen == 1) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"Hexmaker DISPLAY Defined Curve Points", "1.", "2.", "2."}));
  EXPECT_EQ(c.picks, (std::vector<std::string>{"1.1", "2.1", "2.2"}));
  // The point numbers in pen 3 after blanks as wide as "1.".
  EXPECT_EQ(c.texts[2].text, "  1");
  EXPECT_EQ(c.texts[2].pen, 3);
}

}  // namespace hlgeomlabelstest

// The point-set editor's fitted geometry in the hidden-line and shaded
// pictures, handed over by a test hook: nothing while the editor shows
// nothing (the depth range unchanged), the four boundaries without a grid
// after a boundary fit alone, and a fitted surface that hides what lies
// behind it in the visibility raster and fills the shaded raster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hlfit.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfit.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/fitview.h"
#include "graphics/wireframe/mrgitems.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/session.h"

namespace fitpicstest {

using namespace hx;

// What the test hook hands over; shows false: the editor shows nothing.
Fitdrawing given;
bool shows = false;
bool hook(Fitdrawing& out) {
  out = given;
  return shows;
}

// The square [-0.3, 0.3]^2 at height z: its 5 x 5 grid and its four sides
// as polylines of 11 points.
constexpr double half = 0.3, height = 0.1;
Fitdrawing square(bool surface) {
  Fitdrawing d;
  const double c[5][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}};
  for (int s = 0; s < 4; ++s) {
    std::vector<double> l;
    for (int k = 0; k <= 10; ++k) {
      const double t = k / 10.0;
      l.insert(l.end(), {c[s][0] + t * (c[s + 1][0] - c[s][0]), c[s][1] + t * (c[s + 1][1] - c[s][1]), height});
    }
    d.curves.push_back(l);
  }
  if (surface) {
    d.nu = d.nv = 5;
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 5; ++i) d.grid.insert(d.grid.end(), {-half + 0.15 * i, -half + 0.15 * j, height});
  }
  return d;
}

struct Fitpics : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas canvas;
  void SetUp() override {
    canvas.xp.imgrgb = hxtest::vwindexrgb;  // palette colour c is pixel c
    setxpicture(canvas.xp);
    graphics::viewstate = Viewstate{};
    graphics::viewstate.scale = 1.0;
    viewrefresh(graphics::viewstate);
    given = Fitdrawing{};
    shows = false;
    setfitdrawhook(hook);
  }
  void TearDown() override { setfitdrawhook(nullptr); }
  // The projected window points (x, y, depth) of model points.
  static std::vector<double> projected(const std::vector<double>& pts) {
    std::vector<double> t(pts.size());
    const Viewstate& v = viewstate;
    projtriples(static_cast<hxint>(pts.size() / 3), t.data(), pts.data(), v.axscale, v.zoom, v.angle);
    return t;
  }
  // The filled cells of a visibility raster.
  static hxint filled(const hl::Visraster& r) {
    return static_cast<hxint>(std::count_if(r.depth.begin(), r.depth.end(), [](std::int16_t d) { return d != 0; }));
  }
  // A shaded picture of 32 x 32 pixels over the window, depths from zorig.
  static Viewpic shaded(double zorig) {
    Viewpic vp;
    vp.r = hxtest::vwimage8(true, 32);
    vp.colscale = vp.rowscale = 32.0;
    vp.zorig = zorig, vp.zscale = 1000.0;
    return vp;
  }
};

TEST_F(Fitpics, NothingIsAddedWhileTheEditorShowsNothing) {
  for (const bool registered : {false, true}) {
    setfitdrawhook(registered ? hook : nullptr);
    given = square(true);  // held, but not shown
    Fitview f;
    EXPECT_FALSE(fitview(f));
    Zrange zr;
    zrpted(zr);
    EXPECT_TRUE(zr.empty());
    zr.lo = 1.0, zr.hi = 2.0;
    zrpted(zr);
    EXPECT_EQ(zr.lo, 1.0);
    EXPECT_EQ(zr.hi, 2.0);
    hl::Visraster r(64, 64);
    hidefitsurf(r, -1.0, 1000.0);
    EXPECT_EQ(filled(r), 0);
    hl::Recsink out;
    hidedrawfit(r, -1.0, 1000.0, out);
    EXPECT_EQ(out.count(), 0);
    Viewpic vp = shaded(-1.0);
    shadefitsurf(vp);
    EXPECT_EQ(hxtest::vwpicture(vp.r, true).find('#'), std::string::npos);
  }
}

TEST_F(Fitpics, BoundariesAloneShowFourCurvesAndNoGrid) {
  given = square(false);
  shows = true;
  Fitview f;
  ASSERT_TRUE(fitview(f));
  EXPECT_FALSE(f.hasgrid());
  ASSERT_EQ(f.curves.size(), 4u);
  // The depth range is the boundaries' projected depths.
  double lo = 1e300, hi = -1e300, xlo = 1e300, xhi = -1e300, ylo = 1e300, yhi = -1e300;
  for (const std::vector<double>& c : given.curves) {
    const std::vector<double> t = projected(c);
    EXPECT_EQ(t, f.curves[&c - given.curves.data()]);
    for (std::size_t k = 0; k < t.size(); k += 3) {
      lo = std::min(lo, t[k + 2]), hi = std::max(hi, t[k + 2]);
      xlo = std::min(xlo, t[k]), xhi = std::max(xhi, t[k]), ylo = std::min(ylo, t[k + 1]), yhi = std::max(yhi, t[k + 1]);
    }
  }
  ASSERT_GT(xlo, 0.0);
  ASSERT_LT(xhi, 1.0);
  Zrange zr;
  zrpted(zr);
  EXPECT_DOUBLE_EQ(zr.lo, lo);
  EXPECT_DOUBLE_EQ(zr.hi, hi);
  // No grid is filled; the drawn pieces lie on the four sides and reach
  // every side.
  hl::Visraster r(64, 64);
  hidefitsurf(r, lo - 1.0, 1000.0);
  EXPECT_EQ(filled(r), 0);
  hl::Recsink out;
  hidedrawfit(r, lo - 1.0, 1000.0, out);
  ASSERT_GT(out.count(), 0);
  bool side[4] = {false, false, false, false};
  for (hxint q = 0; q < out.count(); ++q) {
    const double* e = out.seg.data() + 4 * q;
    const double tol = 1.0 / 64;
    const bool left = std::fabs(e[0] - xlo) < tol && std::fabs(e[2] - xlo) < tol;
    const bool right = std::fabs(e[0] - xhi) < tol && std::fabs(e[2] - xhi) < tol;
    const bool bottom = std::fabs(e[1] - ylo) < tol && std::fabs(e[3] - ylo) < tol;
    const bool top = std::fabs(e[1] - yhi) < tol && std::fabs(e[3] - yhi) < tol;
    EXPECT_TRUE(left || right || bottom || top) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
    side[0] |= left, side[1] |= right, side[2] |= bottom, side[3] |= top;
  }
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(side[k]) << k;
  // The shaded picture: the border's pixels drawn over the scene, nothing
  // filled inside.
  Viewpic vp = shaded(lo - 0.1);
  shadefitsurf(vp);
  const std::string pic = hxtest::vwpicture(vp.r, false);
  // In the window the polylines take colour index 64.
  std::uint32_t line[8];
  (void)vwindexcolour(vp.r, 64, line);
  ASSERT_NE(line[0], 0u);
  hxint border = 0;
  for (hxint i = 0; i < vp.r.nrow; ++i)
    for (hxint j = 0; j < vp.r.ncol; ++j) {
      const std::uint32_t p = vp.r.pixels[vp.r.word(i, j)];
      EXPECT_TRUE(p == 0 || p == line[0]) << pic;
      border += p == line[0] ? 1 : 0;
    }
  EXPECT_GT(border, 4 * 12) << pic;
  EXPECT_EQ(vp.r.pixels[vp.r.word(16, 16)], 0u) << pic;
  EXPECT_EQ(hxtest::vwpicture(vp.r, true).find('#'), std::string::npos);
}

TEST_F(Fitpics, TheFittedSurfaceHidesWhatLiesBehindItAndFillsTheShadedRaster) {
  given = square(true);
  shows = true;
  Fitview f;
  ASSERT_TRUE(fitview(f));
  ASSERT_TRUE(f.hasgrid());
  const std::vector<double> t = projected(given.grid);
  double lo = 1e300, hi = -1e300, xlo = 1e300, xhi = -1e300;
  for (std::size_t k = 0; k < t.size(); k += 3)
    lo = std::min(lo, t[k + 2]), hi = std::max(hi, t[k + 2]), xlo = std::min(xlo, t[k]), xhi = std::max(xhi, t[k]);
  Zrange zr;
  zrpted(zr);
  EXPECT_DOUBLE_EQ(zr.lo, lo);
  EXPECT_DOUBLE_EQ(zr.hi, hi);
  // A line behind the surface across the middle shows only outside it.
  const double zmin = lo - 1.0, s = 1000.0;
  hl::Visraster r(64, 64);
  hidefitsurf(r, zmin, s);
  EXPECT_GT(filled(r), 0);
  EXPECT_NE(r.at(r.cell(32, 32)), 0);
  hl::Recsink behind;
  hl::Hlend a{0.05 * 64, 0.5 * 64, 500, 0.05, 0.5}, b{0.95 * 64, 0.5 * 64, 500, 0.95, 0.5};
  hl::hlseg(r, a, b, behind);
  double shown = 0.0;
  for (hxint q = 0; q < behind.count(); ++q) {
    const double* e = behind.seg.data() + 4 * q;
    shown += std::fabs(e[2] - e[0]);
    EXPECT_FALSE(std::max(e[0], e[2]) > xlo + 0.05 && std::min(e[0], e[2]) < xhi - 0.05) << e[0] << " " << e[2];
  }
  EXPECT_NEAR(shown, 0.9 - (xhi - xlo), 2.0 / 64);
  // The grid's lines and the boundaries are drawn over it.
  hl::Recsink out;
  hidedrawfit(r, zmin, s, out);
  EXPECT_GT(out.count(), 4);
  // The shaded raster: the inside filled.
  Viewpic vp = shaded(lo - 0.1);
  shadefitsurf(vp);
  EXPECT_NE(vp.r.depth[vp.r.at(16, 16)], 0) << hxtest::vwpicture(vp.r, true);
  EXPECT_EQ(vp.r.depth[vp.r.at(1, 1)], 0);
}

// The part's wire frame draws the fitted grid, every line, and the
// boundaries in colour 5; nothing while the editor shows nothing.
TEST_F(Fitpics, ThePartWireFrameDrawsTheFitInColourFive) {
  given = square(true);
  graphics::redrawstate.partpicstate = 2;
  const auto pen5 = [&] {
    return std::count_if(canvas.segs.begin(), canvas.segs.end(), [](const hxtest::Drawnseg& g) { return g.pen == 5; });
  };
  for (const bool on : {false, true}) {
    shows = on;
    canvas.segs.clear();
    redrawpart("p");
    // Five rows and five columns of four segments, four sides of ten.
    if (on) EXPECT_EQ(pen5(), 10 * 4 + 4 * 10);
    else EXPECT_EQ(pen5(), 0);
  }
  redrawstatereset();
}

}  // namespace fitpicstest

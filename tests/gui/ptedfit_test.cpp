// The point-set editor's fits on small clouds: a known plane and a known
// boundary curve recovered to the tolerance, a bump fitted inside its
// boundaries, the gathering's statuses, the tolerance rules, and the fits
// that fail leaving the trailer as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "geometry/curves/bsplfit.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/hiddenline/hlfit.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/fitview.h"
#include "graphics/wireframe/mrgitems.h"
#include "gui/listtools/ptedfit.h"
#include "gui/listtools/ptedwin.h"
#include "gui/listtools/ptedpics.h"
#include "gui/listtools/ptset.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/fitlsq.h"
#include "gui/tools/snapstep.h"

namespace ptedfittest {

using namespace hx;

constexpr double pi = 3.141592653589793;
hxint bnd(hxint b) { return hxint{1} << (1 + b); }

// The unit square's cloud, z = h(x, y): n points a side (corners on both
// of their boundaries), an m x m grid of interior points; y0(x) bends
// boundary 1 (along y = 0) in the plane.
Ptedcloud square(const std::function<double(double, double)>& h, hxint n, hxint m,
                 const std::function<double(double)>& y0 = [](double) { return 0.0; }) {
  Ptedcloud c;
  auto add = [&](double x, double y, hxint mask) {
    c.p.push_back({x, y, h(x, y)});
    c.mask.push_back(mask | 1);
  };
  for (hxint k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / static_cast<double>(n - 1);
    // Corner masks: (0,0) on 4 and 1, (1,0) on 1 and 2, (1,1) on 2 and 3, (0,1) on 3 and 4.
    add(t, y0(t), bnd(1) | (k == 0 ? bnd(4) : 0) | (k == n - 1 ? bnd(2) : 0));
    if (k > 0) add(1.0, t, bnd(2) | (k == n - 1 ? bnd(3) : 0));
    if (k > 0 && k < n - 1) add(1.0 - t, 1.0, bnd(3));
    if (k > 0 && k < n - 1) add(0.0, t, bnd(4));
  }
  add(0.0, 1.0, bnd(3) | bnd(4));
  for (hxint i = 1; i <= m; ++i)
    for (hxint j = 1; j <= m; ++j)
      add(static_cast<double>(i) / static_cast<double>(m + 1), static_cast<double>(j) / static_cast<double>(m + 1), 0);
  return c;
}

// The cloud's boundaries fitted at order 3 with the default tolerance
// into w, and read back.
void fitcurves(const Ptedcloud& c, std::vector<std::int64_t>& w, double& tol, Bndcurve b[4], hxint& degree) {
  tol = 0.0;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  ASSERT_TRUE(ptedcurves(w, b, degree));
}

struct Ptedfit : ::testing::Test {
  void SetUp() override { snapstepreset(); }
};

TEST_F(Ptedfit, APlaneIsRecovered) {
  const auto plane = [](double x, double y) { return 1.0 + 0.3 * x + 0.2 * y; };
  const Ptedcloud c = square(plane, 6, 4);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  EXPECT_GT(tol, 0.0);  // the default: 0.005 R
  ASSERT_EQ(fitsurfwords(c, tol, w), 0);
  Pteddisplay d;
  ASSERT_TRUE(ptedgrid(w, d));
  ASSERT_GE(d.nu, 2);
  for (const Vec3& p : d.pts) EXPECT_NEAR(p.z, plane(p.x, p.y), 1e-9);
  // The grid spans the square from corner 1 to corner 3.
  EXPECT_NEAR(norm(d.pts.front() - Vec3{0, 0, 1}), 0.0, 1e-9);
  EXPECT_NEAR(norm(d.pts.back() - Vec3{1, 1, 1.5}), 0.0, 1e-9);
}

TEST_F(Ptedfit, ABentBoundaryIsRecoveredToTheTolerance) {
  const auto bend = [](double x) { return -0.2 * std::sin(pi * x); };
  const Ptedcloud c = square([](double, double) { return 0.0; }, 15, 2, bend);
  std::vector<std::int64_t> w;
  double tol = 1e-4;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  EXPECT_EQ(tol, 1e-4);
  Bndcurve bc[4];
  hxint g = 0;
  ASSERT_TRUE(ptedcurves(w, bc, g));
  EXPECT_EQ(g, 3);
  Bspl b1;
  b1.k = g + 1;
  b1.t = bc[0].knots;
  b1.p = bc[0].pts;
  EXPECT_GT(b1.r(), 8);  // refined beyond one segment
  for (int k = 0; k <= 100; ++k) {
    const Vec3 p = b1.at(k / 100.0);
    EXPECT_NEAR(p.y, bend(p.x), 2e-3) << k;
    EXPECT_NEAR(p.z, 0.0, 1e-12);
  }
  // Its ends are the corners; boundary 3 is straight.
  EXPECT_NEAR(norm(b1.at(0.0) - Vec3{0, 0, 0}), 0.0, 1e-12);
  EXPECT_NEAR(norm(b1.at(1.0) - Vec3{1, 0, 0}), 0.0, 1e-12);
}

TEST_F(Ptedfit, ABumpIsFittedInsideItsBoundaries) {
  const auto bump = [](double x, double y) { return 0.2 * std::sin(pi * x) * std::sin(pi * y); };
  const Ptedcloud c = square(bump, 9, 9);
  std::vector<std::int64_t> w;
  double tol = 2e-3;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  const std::vector<std::int64_t> bound = w;
  ASSERT_EQ(fitsurfwords(c, tol, w), 0);
  // The boundary block and the starting surface are kept in front.
  ASSERT_GT(w.size(), bound.size());
  EXPECT_TRUE(std::equal(bound.begin(), bound.end(), w.begin()));
  Pteddisplay d;
  ASSERT_TRUE(ptedgrid(w, d));
  double worst = 0.0;
  for (const Vec3& p : d.pts) worst = std::max(worst, std::abs(p.z - bump(p.x, p.y)));
  EXPECT_LT(worst, 0.02);
  EXPECT_GT(std::abs(d.pts[static_cast<std::size_t>(d.nu * (d.nv / 2) + d.nu / 2)].z), 0.15);
}

TEST_F(Ptedfit, GatheringStatuses) {
  const auto flat = [](double, double) { return 0.0; };
  struct Case {
    const char* what;
    std::function<void(Ptedcloud&)> change;
    hxint status;
  };
  const Case cases[] = {
      {"whole", [](Ptedcloud&) {}, 0},
      {"a point on every boundary", [](Ptedcloud& c) { c.mask[3] |= bnd(1) | bnd(2) | bnd(3) | bnd(4); }, 5},
      {"two points for corner 2",
       [](Ptedcloud& c) {
         c.p.push_back({1, 0, 0});
         c.mask.push_back(1 | bnd(1) | bnd(2));
       },
       2},
      {"boundary 3 gone",
       [](Ptedcloud& c) {
         for (auto& m : c.mask) m &= ~bnd(3);
       },
       34},
      {"not surface members",
       [](Ptedcloud& c) {
         for (auto& m : c.mask) m &= ~hxint{1};
       },
       32},
  };
  for (const Case& k : cases) {
    Ptedcloud c = square(flat, 4, 1);
    k.change(c);
    Ptedgathered g;
    EXPECT_EQ(ptedgather(c, g), k.status) << k.what;
  }
  Ptedcloud c = square(flat, 4, 2);
  Ptedgathered g;
  ASSERT_EQ(ptedgather(c, g), 0);
  EXPECT_EQ(g.counts[0], 4);
  EXPECT_EQ(g.counts[4], 4);
  EXPECT_EQ(g.sides, 4);
  // A boundary of its two corners only: a straight side, parameters 0 and 1.
  c = square(flat, 2, 1);
  ASSERT_EQ(ptedgather(c, g), 0);
  std::vector<Vec3> pts;
  std::vector<double> par;
  ASSERT_EQ(ptedbounddata(c, g, 2, pts, par), 0);
  EXPECT_EQ(par, (std::vector<double>{0.0, 1.0}));
  EXPECT_NEAR(norm(pts[1] - Vec3{1, 1, 0}), 0.0, 0.0);
}

TEST_F(Ptedfit, AThreeSidedPatchHasABoundaryOfOnePoint) {
  // The triangle (0,0), (1,0), (1,1): boundary 4 is the corner (0,0) alone,
  // on boundaries 1, 3 and 4.
  Ptedcloud c;
  auto add = [&](double x, double y, hxint mask) {
    c.p.push_back({x, y, 0.0});
    c.mask.push_back(mask | 1);
  };
  add(0, 0, bnd(1) | bnd(3) | bnd(4));
  for (int k = 1; k < 4; ++k) add(k / 4.0, 0, bnd(1));
  add(1, 0, bnd(1) | bnd(2));
  for (int k = 1; k < 4; ++k) add(1, k / 4.0, bnd(2));
  add(1, 1, bnd(2) | bnd(3));
  for (int k = 1; k < 4; ++k) add(1 - k / 4.0, 1 - k / 4.0, bnd(3));
  add(0.7, 0.3, 0);
  Ptedgathered g;
  ASSERT_EQ(ptedgather(c, g), 0);
  EXPECT_EQ(g.sides, 3);
  EXPECT_EQ(g.corners[0], g.corners[3]);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  Bndcurve bc[4];
  hxint deg = 0;
  ASSERT_NO_FATAL_FAILURE(fitcurves(c, w, tol, bc, deg));
  // The fourth side shrinks to its point.
  for (std::size_t k = 0; k < bc[3].pts.size(); k += 3) EXPECT_NEAR(std::abs(bc[3].pts[k]) + std::abs(bc[3].pts[k + 1]), 0.0, 1e-12);
  // The surface between them is fitted too: flat, as its points are.
  ASSERT_EQ(fitsurfwords(c, tol, w), 0);
  Pteddisplay d;
  ASSERT_TRUE(ptedgrid(w, d));
  for (const Vec3& p : d.pts) {
    EXPECT_NEAR(p.z, 0.0, 1e-9);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

TEST_F(Ptedfit, BoundaryPointsAreOrderedWhateverTheirPlaceInTheSet) {
  Ptedcloud c = square([](double, double) { return 0.0; }, 6, 1, [](double x) { return 0.3 * x * (1 - x); });
  // Reverse the set: the order along the boundary does not change.
  std::reverse(c.p.begin(), c.p.end());
  std::reverse(c.mask.begin(), c.mask.end());
  Ptedgathered g;
  ASSERT_EQ(ptedgather(c, g), 0);
  std::vector<Vec3> pts;
  std::vector<double> par;
  ASSERT_EQ(ptedbounddata(c, g, 1, pts, par), 0);
  ASSERT_EQ(pts.size(), 6u);
  for (std::size_t k = 1; k < pts.size(); ++k) {
    EXPECT_GT(pts[k].x, pts[k - 1].x);
    EXPECT_GT(par[k], par[k - 1]);
  }
  EXPECT_EQ(par.back(), 1.0);
}

TEST_F(Ptedfit, ToleranceRules) {
  EXPECT_DOUBLE_EQ(ptedfittol(-1.0, 2.0), 0.01);
  EXPECT_DOUBLE_EQ(ptedfittol(0.0, 2.0), 0.01);
  EXPECT_DOUBLE_EQ(ptedfittol(1e-9, 2.0), 2e-5);
  EXPECT_DOUBLE_EQ(ptedfittol(0.1, 2.0), 0.1);
  const Ptedcloud c = square([](double, double) { return 0.0; }, 4, 1);
  std::vector<std::int64_t> w;
  double tol = 1e-12;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  EXPECT_DOUBLE_EQ(tol, 1e-5 * ptedextent({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
}

TEST_F(Ptedfit, FailedFitsLeaveTheTrailer) {
  const Ptedcloud c = square([](double, double) { return 0.0; }, 4, 2);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  EXPECT_EQ(fitsurfwords(c, tol, w), 1);  // no boundary fit yet
  EXPECT_TRUE(w.empty());
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  // Two interior points at one place and different heights cannot both be
  // met: the refinement stops within its limits, the trailer kept.
  Ptedcloud bad = c;
  bad.p.push_back({0.5, 0.5, 0.3});
  bad.mask.push_back(1);
  bad.p.push_back({0.5, 0.5, -0.3});
  bad.mask.push_back(1);
  const std::vector<std::int64_t> before = w;
  double tiny = 1e-9;
  EXPECT_EQ(fitsurfwords(bad, tiny, w), 2);
  EXPECT_EQ(w, before);
  EXPECT_EQ(tiny, 1e-9);
  // A broken cloud stops the boundary fit the same way.
  Ptedcloud broken = c;
  broken.mask[0] |= bnd(2) | bnd(3);
  EXPECT_EQ(fitboundwords(broken, 3, tol, w), 5);
  EXPECT_EQ(w, before);
}

TEST_F(Ptedfit, ThePicturesShowTheFitWhileTheEditorIsOpen) {
  const auto tilt = [](double x, double y) { return 0.5 * x - 0.25 * y; };
  const Ptedcloud c = square(tilt, 5, 3);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  waensure(wa::surffit, 0);
  ptedsettrailer(w);
  Fitdrawing d;
  setptedpanel(0);
  EXPECT_FALSE(ptedfitdrawing(d));  // closed: nothing
  setptedpanel(21);
  // The boundaries alone, each from its first corner to its last.
  ASSERT_TRUE(ptedfitdrawing(d));
  EXPECT_EQ(d.nu, 0);
  ASSERT_EQ(d.curves.size(), 4u);
  const Vec3 corners[5] = {{0, 0, 0}, {1, 0, 0.5}, {1, 1, 0.25}, {0, 1, -0.25}, {0, 0, 0}};
  for (int s = 0; s < 4; ++s) {
    const std::vector<double>& l = d.curves[static_cast<std::size_t>(s)];
    ASSERT_EQ(l.size(), 3u * (ptedcurvesteps + 1));
    EXPECT_NEAR(norm(Vec3{l[0], l[1], l[2]} - corners[s]), 0.0, 1e-9) << s;
    EXPECT_NEAR(norm(Vec3{l[l.size() - 3], l[l.size() - 2], l[l.size() - 1]} - corners[s + 1]), 0.0, 1e-9) << s;
  }
  // With the surface, its grid too.
  ASSERT_EQ(fitsurfwords(c, tol, w), 0);
  ptedsettrailer(w);
  ASSERT_TRUE(ptedfitdrawing(d));
  ASSERT_GE(d.nu, 2);
  EXPECT_EQ(d.grid.size(), 3u * static_cast<std::size_t>(d.nu * d.nv));
  for (std::size_t k = 0; k < d.grid.size(); k += 3) EXPECT_NEAR(d.grid[k + 2], tilt(d.grid[k], d.grid[k + 1]), 1e-9);
  // No fitted data: nothing.
  ptedsettrailer({});
  EXPECT_FALSE(ptedfitdrawing(d));
  setptedpanel(0);
  waensure(wa::surffit, 0);
}

// The boundaries are evaluated with a step of 0.2 over the picture's size
// scale: at least 2 points, at most ptedcurvemax, the fixed count while
// the scale is not known; the points at two scales lie on one curve.
TEST_F(Ptedfit, TheBoundariesStepByThePicturesSize) {
  const struct {
    double scale;
    hxint points;
  } cases[] = {
      {0.0, ptedcurvesteps + 1}, {-3.0, ptedcurvesteps + 1}, {std::nan(""), ptedcurvesteps + 1},
      {0.01, 2},  {0.2, 2},  {0.21, 3},  {1.0, 6},  {100.0, 501},  {818.0, 4091},
      {819.2, ptedcurvemax}, {1e6, ptedcurvemax}, {1e300 * 1e300, ptedcurvemax},
  };
  for (const auto& c : cases) EXPECT_EQ(fitcurvepoints(c.scale), c.points) << c.scale;
  // No physical window: the size is not known.
  EXPECT_EQ(fitsizescale(), 0.0);
  const Ptedcloud cloud = square([](double x, double y) { return 0.5 * x - 0.25 * y; }, 5, 3);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  Bndcurve b[4];
  hxint degree = 0;
  ASSERT_NO_FATAL_FAILURE(fitcurves(cloud, w, tol, b, degree));
  const std::vector<double> coarse = evalfitcurve(b[1], degree, fitcurvepoints(0.4));
  const std::vector<double> fine = evalfitcurve(b[1], degree, fitcurvepoints(100.0));
  ASSERT_EQ(coarse.size(), 3u * 3u);
  ASSERT_EQ(fine.size(), 3u * 501u);
  // Parameters 0, 0.5 and 1 in both.
  for (std::size_t k = 0; k < 3; ++k)
    for (int e = 0; e < 3; ++e)
      EXPECT_NEAR(coarse[3 * k + static_cast<std::size_t>(e)], fine[3 * 250 * k + static_cast<std::size_t>(e)], 1e-12);
  EXPECT_EQ(evalfitcurve(b[1], degree, 0).size(), 6u);  // never fewer than 2 points
}

TEST_F(Ptedfit, TheSceneWidensByTheEditorsPoints) {
  waensure(wa::surffit, 0);
  (void)ptedresize(2);
  ptedsetpoint(1, -3, 0, 0);
  ptedsetpoint(2, 0, 5, 7);
  ptedsetbit(ptedmap::surface, 2, true);
  double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
  setptedpanel(0);
  ptedextents(lo, hi);  // closed: unchanged
  EXPECT_EQ(lo[0], 0.0);
  EXPECT_EQ(hi[2], 1.0);
  setptedpanel(21);
  ptedextents(lo, hi);  // the surface without the filter: every point
  EXPECT_EQ(lo[0], -3.0);
  EXPECT_EQ(hi[1], 5.0);
  EXPECT_EQ(hi[2], 7.0);
  setptedpanel(0);
  waensure(wa::surffit, 0);
}

// The default view at a view scale for one test; the view before put back.
struct Plainview {
  Viewstate kept = viewstate;
  explicit Plainview(double scale) {
    graphics::viewstate = Viewstate{};
    graphics::viewstate.scale = scale;
    viewrefresh(graphics::viewstate);
  }
  ~Plainview() { graphics::viewstate = kept; }
};

// Through the editor's hook the hidden-line and shaded pictures' entries
// see the fit while the editor is open, and nothing after "Clear".
TEST_F(Ptedfit, AfterClearThePicturesShowNoFittedGeometry) {
  const Ptedcloud c = square([](double x, double y) { return 0.2 * x * y; }, 5, 3);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  ASSERT_EQ(fitsurfwords(c, tol, w), 0);
  waensure(wa::surffit, 0);
  ptedsettrailer(w);
  setfitdrawhook(ptedfitdrawing);
  const Plainview view(0.5);
  setptedpanel(21);
  Fitview f;
  ASSERT_TRUE(fitview(f));
  EXPECT_TRUE(f.hasgrid());
  EXPECT_EQ(f.curves.size(), 4u);
  Zrange zr;
  zrpted(zr);
  ASSERT_FALSE(zr.empty());
  hl::Visraster r(64, 64);
  hidefitsurf(r, zr.lo - 1.0, 1000.0);
  EXPECT_GT(std::count_if(r.depth.begin(), r.depth.end(), [](std::int16_t d) { return d != 0; }), 64);
  ptedclear();
  EXPECT_FALSE(fitview(f));
  Zrange after;
  zrpted(after);
  EXPECT_TRUE(after.empty());
  hl::rasterclear(r);
  hidefitsurf(r, zr.lo - 1.0, 1000.0);
  hl::Recsink out;
  hidedrawfit(r, zr.lo - 1.0, 1000.0, out);
  EXPECT_EQ(std::count_if(r.depth.begin(), r.depth.end(), [](std::int16_t d) { return d != 0; }), 0);
  EXPECT_EQ(out.count(), 0);
  setptedpanel(0);
  waensure(wa::surffit, 0);
}

// The merge picture's "center" takes the editor's points, projected with
// the view, and its fitted grid while the editor is open; nothing closed.
TEST_F(Ptedfit, TheCentreRectangleTakesThePointsAndTheGrid) {
  waensure(wa::surffit, 0);
  (void)ptedresize(2);
  ptedsetpoint(1, -3, 0, 0);
  ptedsetpoint(2, 0, 5, 7);
  const Plainview view(0.1);
  setptedpanel(0);
  Scrext e;
  ptedmergepic(e);
  EXPECT_TRUE(e.empty());
  setptedpanel(21);
  ptedmergepic(e);
  double x[2], y[2], d[2];
  projpoint(x[0], y[0], d[0], -3, 0, 0, viewstate.angle, viewstate.zoom);
  projpoint(x[1], y[1], d[1], 0, 5, 7, viewstate.angle, viewstate.zoom);
  EXPECT_DOUBLE_EQ(e.x.lo, std::min(x[0], x[1]));
  EXPECT_DOUBLE_EQ(e.x.hi, std::max(x[0], x[1]));
  EXPECT_DOUBLE_EQ(e.y.hi, std::max(y[0], y[1]));
  // A fitted grid far off widens it further.
  const Ptedcloud c = square([](double, double) { return 0.0; }, 4, 2);
  std::vector<std::int64_t> w;
  double tol = 0.0;
  ASSERT_EQ(fitboundwords(c, 3, tol, w), 0);
  ASSERT_EQ(fitsurfwords(c, tol, w), 0);
  ptedsettrailer(w);
  setfitdrawhook(ptedfitdrawing);
  Scrext g;
  ptedmergepic(g);
  double gx = 0, gy = 0, gd = 0;
  projpoint(gx, gy, gd, 1, 1, 0, viewstate.angle, viewstate.zoom);
  EXPECT_NEAR(g.x.hi, std::max({x[0], x[1], gx}), 1e-9);
  setptedpanel(0);
  waensure(wa::surffit, 0);
}

}  // namespace ptedfittest

// Box selection, highlights and the remove and isolate of a selection
// without a window: the segment and triangle tests against a box, the
// projected objects a box touches, the grid stride of the highlights, the
// part phase's block-boundary regions highlighted and touched by a box, and
// the display flags that removing and isolating leave.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/viewstate.h"
#include "gui/tools/boxsel.h"
#include "gui/tools/clipbuf.h"
#include "gui/tools/hilite.h"
#include "gui/tools/polysrf.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/selvis.h"
#include "part/bbstore.h"
#include "part/parttable.h"
#include "tests/support/bbpart.h"
#include "tests/support/picfixture.h"
#include "tests/support/session.h"
#include "tests/support/cputime.h"

namespace boxseltest {

using namespace hx;

TEST(Boxtouch, SegmentsAndTriangles) {
  const Selbox b{0.4, 0.6, 0.4, 0.6};
  const struct {
    hxint n;
    double x[3], y[3];
    bool touch;
  } cases[] = {
      {2, {0.0, 0.3}, {0.0, 0.3}, false},          // wholly below and left
      {2, {0.5, 0.9}, {0.5, 0.9}, true},           // an end inside
      {2, {0.0, 1.0}, {0.0, 1.0}, true},           // through, no end inside
      {2, {0.0, 1.0}, {0.1, 1.1}, true},           // through the left side
      {2, {0.0, 1.0}, {0.3, 0.35}, false},         // passes below
      {2, {0.5, 0.5}, {0.0, 1.0}, true},           // vertical across
      {2, {0.0, 1.0}, {0.6, 0.6}, true},           // on the top side (bounds count)
      {2, {0.0, 0.81}, {0.81, 0.0}, true},         // cuts the lower left corner
      {2, {0.0, 0.5}, {0.5, 0.0}, false},          // misses the corner
      {2, {0.61, 2.0}, {0.0, 2.0}, false},         // right of the box: its line would cross x = 0.6 above
      {3, {0.0, 1.0, 0.5}, {0.0, 0.0, 1.0}, true},  // the box inside the triangle
      {3, {0.0, 0.1, 0.0}, {0.0, 0.0, 0.1}, false},
      {3, {0.5, 2.0, 2.0}, {0.5, 0.0, 2.0}, true},  // a vertex inside
      {3, {0.0, 1.0, 1.0}, {0.45, 0.45, 0.55}, true},  // a thin sliver across
      {3, {0.7, 1.0, 1.0}, {0.0, 0.0, 1.0}, false},    // right of the box
      {3, {0.0, 0.39, 0.0}, {0.0, 1.0, 1.0}, false},   // left of it, bounding boxes apart
      {3, {0.0, 0.5, 0.0}, {0.0, 1.0, 1.0}, false},  // its edge passes the corner (0.4, 0.6)
      {3, {0.0, 0.7, 0.0}, {0.0, 1.0, 1.0}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(boxtouch(c.x, c.y, c.n, b), c.touch) << c.n << " " << c.x[0] << "," << c.y[0] << " " << c.x[1] << ","
                                                   << c.y[1];
  }
  // The segment from (0, s) to (s, 0) on the line x + y = s meets the box
  // when s lies within [0.8, 1.2].
  for (const double s : {0.79, 0.8, 1.0, 1.2, 1.21}) {
    const double x[2] = {0.0, s}, y[2] = {s, 0.0};
    EXPECT_EQ(boxtouch(x, y, 2, b), s >= 0.8 && s <= 1.2) << s;
  }
}

TEST(Hilite, TheGridStride) {
  const struct {
    hxint n, s;
  } cases[] = {{1, 1}, {2, 1}, {10, 1}, {19, 1}, {20, 2}, {50, 3}, {100, 5}, {1000, 21}};
  for (const auto& c : cases) EXPECT_EQ(hilitestride(c.n), c.s) << c.n;
}

struct Boxsel : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    Viewstate& v = graphics::viewstate;
    v = Viewstate{};
    v.angle = 0.0;
    v.scale = 0.1;
    viewrefresh(v);
    selreset();
  }
  void TearDown() override {
    graphics::viewstate = Viewstate{};
    selreset();
  }
  // Surface n a shown plain grid of 2 x 2 points at word at: the square
  // [x0, x0 + 1] x [0, 1] at z 0.
  static void gridsurf(hxint n, hxint at, double x0) {
    hxtest::gridsurface(n, at, 2, 2, {x0, x0 + 1, x0, x0 + 1, 0, 0, 1, 1, 0, 0, 0, 0});
  }
  // Surface n a shown masked patch at word at: a grid of 2 x 2 points (g,
  // first index fastest), the extra points e and its boundary polylines
  // (a count and that many extra-point numbers each; the closing 0 added).
  static void maskedsurf(hxint n, hxint at, const std::vector<Vec3>& g, const std::vector<Vec3>& e,
                         std::vector<hxint> lists) {
    std::vector<Vec3> pts = g;
    pts.insert(pts.end(), e.begin(), e.end());
    std::vector<double> xyz;
    for (double Vec3::*c : {&Vec3::x, &Vec3::y, &Vec3::z})
      for (const Vec3& p : pts) xyz.push_back(p.*c);
    hxtest::gridsurface(n, at, 2, 2, xyz);
    srfsetword(n, srfword::type, 15);
    wasetreal(wa::surfaces, at + 21, static_cast<double>(e.size()));
    const hxint from = at + 40 + static_cast<hxint>(xyz.size());
    wasetint(wa::surfaces, at + 23, from);
    lists.push_back(0);
    waensuremin(wa::surfaces, from + static_cast<hxint>(lists.size()));
    for (std::size_t k = 0; k < lists.size(); ++k) wasetint(wa::surfaces, from + 1 + static_cast<hxint>(k), lists[k]);
  }
  // The masked patch over [x0, x0 + 1] x [0, 1] at z 0 whose extra points
  // 1 to 4 are its corners counter-clockwise from (x0, 0), with two
  // polylines: 1 the lower and right sides (1, 2, 3), 2 the upper and left
  // (3, 4, 1).
  static void squarepatch(hxint n, hxint at, double x0) {
    maskedsurf(n, at, {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}, {x0 + 1, 1, 0}},
               {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 1, 1, 0}, {x0, 1, 0}}, {3, 1, 2, 3, 3, 3, 4, 1});
  }
  // The box around model point (x, y, 0) of half size h (in fractions).
  static Selbox around(double x, double y, double h) {
    double u = 0.0, v = 0.0, d = 0.0;
    projpoint(u, v, d, x, y, 0.0, 0.0, 1.0);
    return {u - h, u + h, v - h, v + h};
  }
};

TEST_F(Boxsel, TheObjectsABoxTouches) {
  gridsurf(1, 100, 0.0);
  gridsurf(2, 200, 3.0);
  gridsurf(3, 300, 6.0);
  srfsetword(3, srfword::display, 0);  // hidden: never selected
  Selbitmap found;
  // A box wholly inside surface 1's only cell.
  EXPECT_EQ(boxselsurfs(around(0.5, 0.5, 0.001), found), 1);
  EXPECT_TRUE(selget(found, 1));
  EXPECT_FALSE(selget(found, 2));
  // Over both gaps: nothing; over the hidden one: nothing.
  EXPECT_EQ(boxselsurfs(around(2.0, 0.5, 0.001), found), 0);
  EXPECT_EQ(boxselsurfs(around(6.5, 0.5, 0.001), found), 0);
  // A wide box over surfaces 1 and 2.
  EXPECT_EQ(boxselsurfs(Selbox{0.0, 1.0, 0.0, 1.0}, found), 2);
  // A curve crossing the box with no point inside it.
  const std::vector<Vec3> pts = {{-1.0, -1.0, 0.0}, {1.0, 1.0, 0.0}};
  ASSERT_TRUE(crv3dcreate(1, pts));
  EXPECT_EQ(boxselcurves(around(0.0, 0.0, 0.001), found), 1);
  crv3dsetword(1, crv3dword::display, 0);
  EXPECT_EQ(boxselcurves(around(0.0, 0.0, 0.001), found), 0);
  // Edges by their global numbers: a box on surface 1's side x = 1 (its
  // second) and one over the gap's middle, which no edge reaches; surface 3
  // hidden takes no numbers, so surface 2's edges are 5 to 8.
  EXPECT_EQ(boxseledges(around(1.0, 0.5, 0.001), found), 1);
  EXPECT_TRUE(selget(found, 2));
  EXPECT_EQ(boxseledges(around(2.0, 0.5, 0.001), found), 0);
  EXPECT_EQ(boxseledges(around(3.0, 0.5, 0.001), found), 1);
  EXPECT_TRUE(selget(found, 8));
  // Parts: nothing.
  EXPECT_EQ(boxselparts(Selbox{0.0, 1.0, 0.0, 1.0}, found), 0);
  EXPECT_FALSE(selget(found, 1));
}

// The edges a box touches, by their global numbers: grid 1's four sides
// (1 first row y 0, 2 last column x 1, 3 last row y 1, 4 first column x 0),
// masked patch 2's two boundary polylines (5 lower and right, 6 upper and
// left), grid 3's four (7 to 10).
TEST_F(Boxsel, TheSurfaceEdgesABoxTouches) {
  gridsurf(1, 100, 0.0);
  squarepatch(2, 200, 3.0);
  gridsurf(3, 400, 6.0);
  const struct {
    double x, y;
    std::vector<hxint> edges;
    const char* what;
  } cases[] = {
      {0.5, 0.0, {1}, "the first row's middle"},
      {1.0, 0.5, {2}, "the last column's"},
      {0.5, 1.0, {3}, "the last row's"},
      {0.0, 0.5, {4}, "the first column's"},
      {0.0, 0.0, {1, 4}, "a corner: two edges"},
      {1.0, 1.0, {2, 3}, "the far corner"},
      {0.5, 0.5, {}, "inside the grid, off its sides: none"},
      {2.0, 0.5, {}, "between the surfaces: none"},
      {3.5, 0.0, {5}, "the masked patch's lower side"},
      {4.0, 0.5, {5}, "its right side, the same polyline"},
      {3.5, 1.0, {6}, "its upper side"},
      {3.0, 0.5, {6}, "its left side"},
      {4.0, 1.0, {5, 6}, "the point both polylines hold"},
      {6.5, 0.0, {7}, "grid 3's first row, after the patch's two"},
      {7.0, 1.0, {8, 9}, "grid 3's far corner"},
  };
  Selbitmap found;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(boxseledges(around(c.x, c.y, 0.001), found), static_cast<hxint>(c.edges.size()));
    // The marker of a non-empty selection is boxselect's to set.
    EXPECT_FALSE(selget(found, 0));
    (void)selput(found, 0, 1);
    std::vector<hxint> got;
    for (hxint g = selnext(found, 0); g != 0; g = selnext(found, 1)) got.push_back(g);
    EXPECT_EQ(got, c.edges);
  }
  // A box over everything takes all ten; the patch hidden, grid 3's four
  // are numbered 5 to 8 and its polylines are never taken.
  const Selbox lo = around(-0.5, -0.5, 0.0), hi = around(7.5, 1.5, 0.0);
  const Selbox all{lo.xmin, hi.xmax, lo.ymin, hi.ymax};
  EXPECT_EQ(boxseledges(all, found), 10);
  srfsetword(2, srfword::display, 0);
  EXPECT_EQ(boxseledges(around(3.5, 0.0, 0.001), found), 0);
  EXPECT_EQ(boxseledges(around(6.5, 0.0, 0.001), found), 1);
  EXPECT_TRUE(selget(found, 5));
  EXPECT_EQ(boxseledges(all, found), 8);
}

// A patch of 3000 boundary polylines: its lists are counted once for the
// walk over its edge numbers, not once for each number (which took tens of
// seconds, the picture frozen, for each box and each highlight).
TEST_F(Boxsel, ASurfaceOfManyPolylinesIsWalkedOnce) {
  const hxint lines = 3000;
  std::vector<Vec3> e;
  std::vector<hxint> lists;
  for (hxint k = 0; k < lines; ++k) {
    const double x = 0.001 * static_cast<double>(k);
    e.push_back({x, 0.0, 0.0});
    e.push_back({x, 1.0, 0.0});
    lists.insert(lists.end(), {2, 2 * k + 1, 2 * k + 2});
  }
  maskedsurf(1, 100, {{0, 0, 0}, {3, 0, 0}, {0, 1, 0}, {3, 1, 0}}, e, lists);
  Selbitmap found;
  const hxtest::Cpuclock clock;
  EXPECT_EQ(boxseledges(Selbox{-10.0, 10.0, -10.0, 10.0}, found), lines);
  EXPECT_LT(clock.seconds(), hxtest::cpubound(3.0));
  (void)selput(found, 0, 1);
  EXPECT_TRUE(selget(found, lines));
  EXPECT_FALSE(selget(found, lines + 1));
}

TEST_F(Boxsel, RemovingAndIsolatingSetTheDisplayFlags) {
  // Curves 1 to 5 shown; 2 and 5 selected and removed.
  for (hxint c = 1; c <= 5; ++c) {
    const std::vector<Vec3> pts = {{0.0, 0.0, static_cast<double>(c)}, {1.0, 0.0, static_cast<double>(c)}};
    ASSERT_TRUE(crv3dcreate(c, pts));
  }
  selsetkind(selobj::curve);
  ASSERT_TRUE(seladd(2));
  ASSERT_TRUE(seladd(5));
  EXPECT_EQ(selvisibility(0), 2);
  for (hxint c = 1; c <= 5; ++c) EXPECT_EQ(crv3dgetword(c, crv3dword::display), c == 2 || c == 5 ? 0 : 1) << c;
  // Isolated: those two alone shown.
  EXPECT_EQ(selvisibility(1), 2);
  for (hxint c = 1; c <= 5; ++c) EXPECT_EQ(crv3dgetword(c, crv3dword::display), c == 2 || c == 5 ? 1 : 0) << c;
  // Another mode or an empty selection: nothing.
  EXPECT_EQ(selvisibility(2), 0);
  selforget();
  EXPECT_EQ(selvisibility(0), 0);
  EXPECT_EQ(crv3dgetword(2, crv3dword::display), 1);

  // Surfaces: isolating surface 2 leaves it alone with flag 2.
  gridsurf(1, 100, 0.0);
  gridsurf(2, 200, 3.0);
  gridsurf(3, 300, 6.0);
  selsetkind(selobj::surface);
  ASSERT_TRUE(seladd(2));
  EXPECT_EQ(selvisibility(1), 1);
  EXPECT_EQ(srfentryword(1, srfword::display), 0);
  EXPECT_EQ(srfentryword(3, srfword::display), 0);
  // Placed again by the extents: shown.
  EXPECT_NE(srfentryword(2, srfword::display), 0);
  EXPECT_EQ(selvisibility(0), 1);
  EXPECT_EQ(srfentryword(2, srfword::display), 0);

  // Surface edges stand for their surfaces: with the three shown, edges 3
  // (surface 1) and 9, 12 (surface 3) removed hide surfaces 1 and 3 once
  // each; isolating edge 6 (surface 2) leaves surface 2 alone, at flag 2.
  for (hxint k = 1; k <= 3; ++k) srfsetword(k, srfword::display, 1);
  selforget();
  selsetkind(selobj::edge);
  for (const hxint g : {3, 9, 12}) ASSERT_TRUE(seladd(g));
  EXPECT_EQ(selvisibility(0), 2);
  for (hxint k = 1; k <= 3; ++k) EXPECT_EQ(srfentryword(k, srfword::display), k == 2 ? 1 : 0) << k;
  for (hxint k = 1; k <= 3; ++k) srfsetword(k, srfword::display, 1);
  selforget();
  selsetkind(selobj::edge);
  ASSERT_TRUE(seladd(6));
  EXPECT_EQ(selvisibility(1), 1);
  EXPECT_EQ(srfentryword(1, srfword::display), 0);
  EXPECT_NE(srfentryword(2, srfword::display), 0);
  EXPECT_EQ(srfentryword(3, srfword::display), 0);

  // Parts count 0 although their flags change.
  parmset(parm::nparts, 3);
  partroom(3);
  for (hxint p = 1; p <= 3; ++p) setpartint(p, Partint::display, 1);
  selforget();
  selsetkind(selobj::part);
  ASSERT_TRUE(seladd(3));
  EXPECT_EQ(selvisibility(1), 0);
  for (hxint p = 1; p <= 3; ++p) EXPECT_EQ(partint(p, Partint::display), p == 3 ? 1 : 0) << p;
  EXPECT_EQ(selvisibility(0), 0);
  EXPECT_EQ(partint(3, Partint::display), 0);

  // Block-boundary interfaces 1 and 2; 1 removed.
  bbraisehighest(2);
  waensure(wa::bbifint, 2 * bbrec::words);
  bbsetrecword(1, bbrec::kind, 1);
  bbsetrecword(2, bbrec::kind, 1);
  selforget();
  selsetkind(selobj::bb);
  ASSERT_TRUE(seladd(1));
  EXPECT_EQ(selvisibility(0), 1);
  EXPECT_EQ(bbrecword(1, bbrec::kind), 0);
  EXPECT_EQ(bbrecword(2, bbrec::kind), 1);
}

// The polylines the clipping buffer is handed.
std::vector<std::vector<std::pair<double, double>>> drawn;
void start() { drawn.emplace_back(); }
void point(double x, double y) { drawn.back().emplace_back(x, y); }
void draw() {}

struct Bbregions : ::testing::Test {
  hxtest::Session s;
  const Fastarea a{0.0, 0.0, 100.0, 100.0, 1.0, 1.0};
  void SetUp() override {
    clipreset();
    drawn.clear();
    setclipsink({start, point, draw});
    areaclip(a);
  }
  void TearDown() override {
    clipreset();
    graphics::viewstate = Viewstate{};
    graphics::depthset = Depthset{};
  }
  // Model point (x, y, z) in window fractions.
  static std::pair<double, double> at(double x, double y, double z) {
    double u = 0.0, v = 0.0, d = 0.0;
    projpoint(u, v, d, x, y, z, graphics::viewstate.angle, graphics::viewstate.zoom);
    return {u, v};
  }
  // The polyline point counts drawn.
  static std::vector<std::size_t> counts() {
    std::vector<std::size_t> out;
    for (const auto& l : drawn) out.push_back(l.size());
    return out;
  }
};

TEST_F(Bbregions, AFaceRegionByItsCellsALineRegionByItsSegments) {
  hxtest::Bbpart p;
  const Bbxform f;
  const struct {
    hxint reg[6];
    std::size_t lines, points;
  } cases[] = {
      {{1, 1, 1, 3, 3, 1}, 16, 5},  // normal to k, 4 x 4 full cells, each closed
      {{3, 1, 1, 1, 3, 1}, 16, 5},  // the corners given high first
      {{1, 1, 1, 3, 1, 1}, 4, 2},   // a line along i, 4 full segments
      {{2, 2, 2, 2, 2, 2}, 0, 0},   // a node: nothing
      {{1, 1, 1, 3, 3, 3}, 0, 0},   // a volume: nothing
  };
  for (const auto& c : cases) {
    drawn.clear();
    hilibbregion(a, p.g, f, c.reg);
    EXPECT_EQ(counts(), std::vector<std::size_t>(c.lines, c.points)) << c.reg[0] << c.reg[3];
  }
  // The first cell of the face: full nodes (1, 1), (2, 1), (2, 2), (1, 2) at
  // k 1, in the area's pixels, and its first corner again.
  drawn.clear();
  const hxint face[6] = {1, 1, 1, 3, 3, 1};
  hilibbregion(a, p.g, f, face);
  ASSERT_FALSE(drawn.empty());
  const double cx[5] = {0.1, 0.2, 0.2, 0.1, 0.1}, cy[5] = {0.1, 0.1, 0.2, 0.2, 0.1};
  for (int k = 0; k < 5; ++k) {
    const auto [u, v] = at(cx[k], cy[k], 0.1);
    EXPECT_NEAR(drawn[0][static_cast<std::size_t>(k)].first, 100.0 * u, 1e-9) << k;
    EXPECT_NEAR(drawn[0][static_cast<std::size_t>(k)].second, 100.0 * v, 1e-9) << k;
  }
  // Behind the depth cut: nothing.
  drawn.clear();
  graphics::depthset.cut = -10.0;
  hilibbregion(a, p.g, f, face);
  EXPECT_TRUE(counts().empty());
}

TEST_F(Bbregions, ARegionWithAnAbsentFaceIsNeitherHighlightedNorTouched) {
  hxtest::Bbpart p([](hxint i, hxint j, hxint k) { return !(i == 2 && j == 2 && k == 1); });
  const hxint face[6] = {1, 1, 1, 3, 3, 1}, quarter[6] = {1, 1, 1, 2, 2, 1};
  hilibbregion(a, p.g, Bbxform{}, face);
  EXPECT_TRUE(counts().empty());
  const auto [u, v] = at(0.15, 0.15, 0.1);
  const Selbox inside{u - 0.001, u + 0.001, v - 0.001, v + 0.001};
  EXPECT_FALSE(boxbbregion(p.g, Bbxform{}, face, inside));
  // The quarter of present faces is both.
  hilibbregion(a, p.g, Bbxform{}, quarter);
  EXPECT_EQ(counts().size(), 4u);
  EXPECT_TRUE(boxbbregion(p.g, Bbxform{}, quarter, inside));
}

TEST_F(Bbregions, TheBoxTestOfARegion) {
  hxtest::Bbpart p;
  const hxint face[6] = {1, 1, 1, 3, 3, 1}, line[6] = {1, 1, 1, 3, 1, 1};
  auto around = [](double x, double y, double z, double h) {
    const auto [u, v] = at(x, y, z);
    return Selbox{u - h, u + h, v - h, v + h};
  };
  const struct {
    const hxint* reg;
    Selbox box;
    bool touch;
    const char* what;
  } cases[] = {
      {face, around(0.15, 0.15, 0.1, 0.001), true, "a box inside one cell, no corner in it"},
      {face, around(0.7, 0.7, 0.1, 0.001), false, "a box beside the face"},
      {line, around(0.25, 0.1, 0.1, 0.001), true, "a box on a segment's middle"},
      {line, around(0.25, 0.2, 0.1, 0.001), false, "a box a row above the line"},
  };
  for (const auto& c : cases) EXPECT_EQ(boxbbregion(p.g, Bbxform{}, c.reg, c.box), c.touch) << c.what;
  // The record's translation moves the region off the box.
  Bbxform moved;
  moved.t[0] = 1.0;
  EXPECT_FALSE(boxbbregion(p.g, moved, face, around(0.15, 0.15, 0.1, 0.001)));
  EXPECT_TRUE(boxbbregion(p.g, moved, face, around(1.15, 0.15, 0.1, 0.001)));
}

}  // namespace boxseltest

namespace boxseltest {

TEST(Polysrf, ThePvpnLines) {
  const double old[3] = {0.0, 5.0, 0.0};
  const double xz[3] = {1.0, 5.0, -2.0}, y[3] = {0.0, 0.25, 0.0};
  EXPECT_EQ(pvpnline(3, 25, 1, old, xz), "PVPN 3.25.1 XZ 1.0000000E+00 -2.0000000E+00");
  EXPECT_EQ(pvpnline(3, 25, 4, old, y), "PVPN 3.25.4 Y 2.5000000E-01");
  EXPECT_EQ(pvpnline(3, 25, 1, old, old), "");
  // Numbers too wide for their columns are written whole.
  EXPECT_EQ(pvpnline(123456789, 1234567890, 2, old, y), "PVPN 123456789.1234567890.2 Y 2.5000000E-01");
  const double p[3] = {1.0, 2.0, 3.0};
  const bool none[3] = {false, false, false}, xy[3] = {true, true, false};
  EXPECT_EQ(pvpnattach(3, 25, 1, none, p), "PVPN 3.25.1 XYZ 0.100000E+01 0.200000E+01 0.300000E+01");
  EXPECT_EQ(pvpnattach(3, 25, 1, xy, p), "PVPN 3.25.1 XY 0.100000E+01 0.200000E+01");
}

}  // namespace boxseltest

// The geometry labels of the shaded pictures on a 64 x 48 raster whose
// depth buffer holds the scene at depth 500: a surface's name at its
// visible grid point nearest the middle, a composite's in the first free
// place from cell (50, 50), the points' addresses in sweeps with their
// three colours, the surface edges and curves from their middles
// outwards, the curve points ends first, the parts at their first free
// visible node, the interfaces behind the label map's earlier cells; each
// label registered where and with the kind its pass says.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/shaded/vwmodellabels.h"
#include "graphics/shaded/vwsrflabels.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/bbstore.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace vwgeomlabelstest {

using namespace hx;

constexpr hxint W = 64, H = 48;

struct Pick {
  double u, v;
  std::string text;
  hxint offset, kind;
};
std::vector<Pick>& picks() {
  static std::vector<Pick> p;
  return p;
}
// The labels the registry still takes.
hxint& pickroom() {
  static hxint n = 1 << 30;
  return n;
}
std::vector<std::string> texts() {
  std::vector<std::string> t;
  for (const Pick& p : picks()) t.push_back(p.text);
  return t;
}

struct Vwgeom : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas canvas;
  Vwraster r;
  std::array<std::int64_t, labelmapwords> labels{};
  Mrgctx mc;
  Vwpoints pts;
  void SetUp() override {
    canvas.xp.imgrgb = hxtest::vwindexrgb;
    setxpicture(canvas.xp);
    Winservices w;
    w.picklabeladd = [](double u, double v, std::string_view t, hxint a, hxint k) -> hxint {
      if (pickroom() <= 0) return 1;
      --pickroom();
      picks().push_back({u, v, std::string(t), a, k});
      return 0;
    };
    setwinservices(w);
    picks().clear();
    pickroom() = 1 << 30;
    const std::uint32_t whole[1] = {0xffffffffu};
    ASSERT_TRUE(vwrastermake(r, H, W, 32, whole));
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{500});
    hxtest::plainview();
  }
  void TearDown() override {
    setcrv3dcount(0);
    setxpicture(Xpicture{});
    setwinservices(Winservices{});
  }
  // Window (u, v, z) to raster (column u W, row v H, depth 1000 (z + 0.5)).
  Vwitemctx scene() {
    Vwitemctx x;
    x.r = &r, x.c = &mc, x.pts = &pts, x.labels = labels.data();
    x.t = Vwxform{0.0, 0.0, -0.5, static_cast<double>(W), static_cast<double>(H), 1000.0};
    x.cw = 2.0, x.ch = 3;
    x.wcw = 9.0 / W, x.wch = 16.0 / H;
    return x;
  }
  // The buffer at the pixel of window point (u, v).
  void set(double u, double v, std::int16_t d) {
    r.depth[r.at(static_cast<hxint>(v * H), static_cast<hxint>(u * W))] = d;
  }
  std::set<std::uint32_t> colours() const { return {r.pixels.begin(), r.pixels.end()}; }
};

// An m x n grid surface s from (x0, y0) with steps dx, dy at depth 0; the
// surfaces below s without type.
void gridsurface(hxint s, hxint m, hxint n, double x0, double y0, double dx, double dy) {
  hxtest::putsurface(s, 9, hxtest::gridpoints(m, n, x0, y0, dx, dy, 0.0));
  for (hxint k = 1; k < s; ++k)
    if (srfentryword(k, srfword::offset) <= 0) srfsetword(k, srfword::type, 0);
}
void name(hxint s, const char* text) {
  hxint w[2] = {0, 0};
  packtext(text, static_cast<hxint>(std::char_traits<char>::length(text)), w, 2);
  srfsetword(s, srfword::namestate, 1);
  srfsetword(s, srfword::key1, w[0]);
  srfsetword(s, srfword::key2, w[1]);
}
void curve(hxint k, const std::vector<double>& p) {
  crv3ddefine(k);
  crv3daddseg(k, p, Crvseg{}, ptsbox3(p.data(), static_cast<hxint>(p.size() / 3)));
  wasetint(wa::c3dptr, crv3dwords * (k - 1) + crv3dword::display, 1);
}

struct Hidden {
  double u, v;
  std::int16_t d;
};

// The middle point, then to the right and left on its grid line, then the
// line above; a point within 20 depth units still counts.
TEST_F(Vwgeom, SurfaceNameAtTheVisiblePointNearestTheMiddle) {
  gridsurface(7, 3, 3, 0.2, 0.2, 0.3, 0.3);
  struct Row {
    std::vector<Hidden> hidden;
    double u, v;
  };
  const Row rows[] = {
      {{}, 0.5, 0.5},
      {{{0.5, 0.5, 520}}, 0.5, 0.5},
      {{{0.5, 0.5, 521}}, 0.8, 0.5},
      {{{0.5, 0.5, 530}, {0.8, 0.5, 900}}, 0.2, 0.5},
      {{{0.5, 0.5, 530}, {0.8, 0.5, 900}, {0.2, 0.5, 0}}, 0.5, 0.8},
  };
  for (const Row& row : rows) {
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{500});
    for (const Hidden& h : row.hidden) set(h.u, h.v, h.d);
    labels.fill(0);
    picks().clear();
    vwsdlabels(scene());
    ASSERT_EQ(texts(), std::vector<std::string>{"7"});
    EXPECT_NEAR(picks()[0].u, row.u, 1e-9);
    EXPECT_NEAR(picks()[0].v, row.v, 1e-9);
    EXPECT_EQ(picks()[0].offset, 1);
    EXPECT_EQ(picks()[0].kind, picksurflabel);
  }
  EXPECT_EQ(colours(), (std::set<std::uint32_t>{0, 1, 63}));
  // The label map is not cleared: cells an earlier pass took push the
  // label on.
  std::fill(r.depth.begin(), r.depth.end(), std::int16_t{500});
  labels.fill(0);
  picks().clear();
  labelmark(labels.data(), 200, 200, 300, 300);
  vwsdlabels(scene());
  ASSERT_EQ(picks().size(), 1u);
  EXPECT_NEAR(picks()[0].u, 0.8, 1e-9);
}

TEST_F(Vwgeom, SurfaceTexts) {
  gridsurface(3, 2, 2, 0.2, 0.2, 0.3, 0.3);
  name(3, "wing tip long");
  EXPECT_EQ(vwsdtext(3), "wingtip");
  EXPECT_EQ(vwsdtext(2), "2");
  EXPECT_EQ(srflabel(3), "wing");
}

// Facet surface 5: a square facet at the left, a triangle (vertices 3 and
// 4 the same) at the right, all at depth 0.
void facetsurface() {
  const hxint p = walen(wa::surfaces);
  std::vector<double> d(40, 0.0);
  d[0] = 2, d[8] = 7;
  for (int k = 0; k < 8; ++k) d.push_back(0.0);  // the facets, set below
  const double x[7] = {0.1, 0.3, 0.3, 0.1, 0.6, 0.9, 0.6}, y[7] = {0.2, 0.2, 0.4, 0.4, 0.2, 0.2, 0.5};
  for (double v : x) d.push_back(v);
  for (double v : y) d.push_back(v);
  for (int k = 0; k < 7; ++k) d.push_back(0.0);
  EXPECT_EQ(hxtest::putsurface(5, 24, d), p);
  // As the facet record keeps them: the integer word before the x block,
  // the facets' point numbers as integers.
  wasetint(wa::surfaces, p + 10, p + 48);
  const hxint quads[8] = {1, 2, 3, 4, 5, 6, 7, 7};
  for (int k = 0; k < 8; ++k) wasetint(wa::surfaces, p + 41 + k, quads[k]);
  for (hxint k = 1; k < 5; ++k) srfsetword(k, srfword::type, 0);
}

// A facet surface at the centroid of its first facet whose centroid lies
// at most 10 depth units behind the buffer (a triangle's of three corners);
// its point labels: each facet's corners in the last sweep.
TEST_F(Vwgeom, FacetSurfaceAtItsFirstVisibleFacet) {
  facetsurface();
  vwsdlabels(scene());
  ASSERT_EQ(texts(), std::vector<std::string>{"5"});
  EXPECT_NEAR(picks()[0].u, 0.2, 1e-9);
  EXPECT_NEAR(picks()[0].v, 0.3, 1e-9);
  set(0.2, 0.3, 511);
  labels.fill(0);
  picks().clear();
  vwsdlabels(scene());
  ASSERT_EQ(texts(), std::vector<std::string>{"5"});
  EXPECT_NEAR(picks()[0].u, 0.7, 1e-9);
  EXPECT_NEAR(picks()[0].v, 0.3, 1e-9);
  picks().clear();
  vwsdptlabels(scene());
  EXPECT_EQ(texts(), (std::vector<std::string>{"5.1.1", "5.1.2", "5.1.3", "5.1.4", "5.2.1", "5.2.2", "5.2.3"}));
  // A corner is registered at its own place.
  EXPECT_NEAR(picks()[0].u, 0.1, 1e-9);
}

// A masked patch of 2 x 2 points whose one cell is off: "sd" takes its
// first visible point all the same, "sdpt" none of its grid points.
TEST_F(Vwgeom, MaskedPatchPointsInTheirOrder) {
  std::vector<double> d = hxtest::gridpoints(2, 2, 0.2, 0.2, 0.4, 0.4, 0.0);
  d.push_back(0.0);  // the cell mask: one word, the cell off
  hxtest::putsurface(1, 27, d);
  set(0.2, 0.2, 900);
  vwsdlabels(scene());
  ASSERT_EQ(texts(), std::vector<std::string>{"1"});
  EXPECT_NEAR(picks()[0].u, 0.6, 1e-9);
  EXPECT_NEAR(picks()[0].v, 0.2, 1e-9);
  picks().clear();
  vwsdptlabels(scene());
  EXPECT_TRUE(picks().empty());
}

// A composite without members in the first free cell from (50, 50) down
// the rows; with no free cell at all the search ends without a label.
TEST_F(Vwgeom, CompositeInTheFirstFreePlace) {
  hxtest::putsurface(2, stype::composite, {});
  srfsetword(1, srfword::type, 0);
  vwsdlabels(scene());
  ASSERT_EQ(texts(), std::vector<std::string>{"2"});
  EXPECT_NEAR(picks()[0].u, 50.0 / 511.0, 1e-12);
  EXPECT_NEAR(picks()[0].v, 1.0 - 50.0 / 511.0, 1e-12);
  // Its cells (rows 45 to 49) taken now: the next free place, a text
  // height (3 cells) at a time down the rows, is row 56.
  picks().clear();
  vwsdlabels(scene());
  ASSERT_EQ(picks().size(), 1u);
  EXPECT_NEAR(picks()[0].v, 1.0 - 56.0 / 511.0, 1e-12);
  picks().clear();
  labels.fill(~std::int64_t{0});
  vwsdlabels(scene());
  EXPECT_TRUE(picks().empty());
  // Composite 2 of surface 1, shown and hidden: its label, then none.
  hxtest::putsurface(1, 9, hxtest::gridpoints(2, 2, 0.6, 0.6, 0.1, 0.1, 0.0));
  waensure(wa::compsurf, 1);
  wasetint(wa::compsurf, 1, 1);
  double parms[20] = {};
  parms[3] = 0.0, parms[4] = 1.0;
  srfsetparms(2, parms);
  for (const hxint shown : {1, 0}) {
    srfsetword(1, srfword::display, shown);
    labels.fill(0);
    picks().clear();
    vwsdlabels(scene());
    const std::vector<std::string> t = texts();
    const bool composite = std::count(t.begin(), t.end(), "2") == 1;
    EXPECT_EQ(composite, shown == 1);
  }
}

// Corners, then the other boundary points, then the inner point, each
// registered a pixel to its left, in colours 63, 21 and 64; a point one
// depth unit off the buffer gets nothing.
TEST_F(Vwgeom, SurfacePointsInSweeps) {
  gridsurface(7, 3, 3, 0.2, 0.2, 0.3, 0.3);
  std::fill(labels.begin(), labels.end(), ~std::int64_t{0});
  vwsdptlabels(scene());
  EXPECT_EQ(texts(), (std::vector<std::string>{"7.1.1", "7.3.1", "7.1.3", "7.3.3", "7.2.1", "7.1.2", "7.3.2",
                                                "7.2.3", "7.2.2"}));
  EXPECT_NEAR(picks()[0].u, 0.2 - 1.0 / W, 1e-9);
  EXPECT_NEAR(picks()[0].v, 0.2, 1e-9);
  EXPECT_EQ(picks()[0].kind, picksurfptlabel);
  EXPECT_EQ(colours(), (std::set<std::uint32_t>{0, 1, 21, 63, 64}));
  picks().clear();
  set(0.5, 0.5, 501);
  vwsdptlabels(scene());
  EXPECT_EQ(picks().size(), 8u);
}

// Each edge's middle point; a hidden middle: the next point along it; an
// edge of two points at the middle of the two; a named surface's texts.
TEST_F(Vwgeom, SurfaceEdgesFromTheirMiddles) {
  gridsurface(1, 5, 3, 0.2, 0.2, 0.15, 0.3);
  set(0.5, 0.2, 800);
  vwsdedgelabels(scene());
  ASSERT_EQ(texts(), (std::vector<std::string>{"1.1", "1.2", "1.3", "1.4"}));
  const double want[4][2] = {{0.65, 0.2}, {0.8, 0.5}, {0.5, 0.8}, {0.2, 0.5}};
  for (std::size_t e = 0; e < 4; ++e) {
    EXPECT_NEAR(picks()[e].u, want[e][0], 1e-9);
    EXPECT_NEAR(picks()[e].v, want[e][1], 1e-9);
    EXPECT_EQ(picks()[e].kind, picksurfedgelabel);
    EXPECT_EQ(picks()[e].offset, 0);
  }
  EXPECT_EQ(colours(), (std::set<std::uint32_t>{0, 1, 49}));
  srfsetword(1, srfword::type, 0);
  gridsurface(2, 2, 2, 0.3, 0.3, 0.4, 0.4);
  name(2, "wing");
  picks().clear();
  vwsdedgelabels(scene());
  ASSERT_EQ(texts(), (std::vector<std::string>{"wing.1", "wing.2", "wing.3", "wing.4"}));
  EXPECT_NEAR(picks()[0].u, 0.5, 1e-9);
  EXPECT_NEAR(picks()[0].v, 0.3, 1e-9);
  EXPECT_NEAR(picks()[1].u, 0.7, 1e-9);
  EXPECT_NEAR(picks()[1].v, 0.5, 1e-9);
}

// Four points: the middle of points 2 and 3, then 3, 2, 4 and 1 as those
// before them are covered by something more than 250 units nearer.
TEST_F(Vwgeom, CurveFromItsMiddleOutwards) {
  curve(1, {0.2, 0.5, 0.0, 0.4, 0.5, 0.0, 0.6, 0.5, 0.0, 0.8, 0.5, 0.0});
  struct Row {
    std::vector<double> hidden;
    double at;
  };
  const Row rows[] = {{{}, 0.5}, {{0.5}, 0.6}, {{0.5, 0.6}, 0.4}, {{0.5, 0.6, 0.4}, 0.8}, {{0.5, 0.6, 0.4, 0.8}, 0.2}};
  for (const Row& row : rows) {
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{500});
    for (double u : row.hidden) set(u, 0.5, 751);
    picks().clear();
    vwcurvelabels(scene());
    ASSERT_EQ(texts(), std::vector<std::string>{"1"});
    EXPECT_NEAR(picks()[0].u, row.at, 1e-9);
    EXPECT_EQ(picks()[0].kind, pickcurvelabel);
  }
  // 250 units nearer still counts.
  std::fill(r.depth.begin(), r.depth.end(), std::int16_t{500});
  set(0.5, 0.5, 750);
  picks().clear();
  vwcurvelabels(scene());
  ASSERT_EQ(picks().size(), 1u);
  EXPECT_NEAR(picks()[0].u, 0.5, 1e-9);
}

// End points in the first sweep (a curve of one point too), inner points
// in the second; the texts in colours 21, 63, 64 with a cross.
TEST_F(Vwgeom, CurvePointsEndsFirst) {
  curve(1, {0.2, 0.3, 0.0, 0.5, 0.3, 0.0, 0.8, 0.3, 0.0});
  curve(2, {0.5, 0.7, 0.0});
  vwcrvptlabels(scene());
  EXPECT_EQ(texts(), (std::vector<std::string>{"1.1", "1.3", "2.1", "1.2"}));
  EXPECT_NEAR(picks()[0].u, 0.2 - 1.0 / H, 1e-9);
  EXPECT_NEAR(picks()[0].v, 0.3 - 3.0 / W, 1e-9);
  EXPECT_EQ(picks()[0].kind, pickcurveptlabel);
  EXPECT_EQ(colours(), (std::set<std::uint32_t>{0, 1, 21, 63, 64}));
  // A registry that refuses them: the crosses alone.
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  picks().clear();
  pickroom() = 0;
  vwcrvptlabels(scene());
  EXPECT_TRUE(picks().empty());
  EXPECT_EQ(colours(), (std::set<std::uint32_t>{0, 63}));
  EXPECT_EQ(r.pixels[r.word(static_cast<hxint>(0.3 * H), static_cast<hxint>(0.2 * W))], 63u);
}

// Each shown part at its first node that is the surface there and whose
// label has room; a hidden part gets none.
TEST_F(Vwgeom, PartsAtTheirFirstFreeVisibleNode) {
  hxtest::mergedscene({{0, 0, 0, 1, 0.2, 0.5, 0.1},
                       {0, 0, 0, 2, 0.4, 0.5, 0.0},
                       {0, 0, 0, 3, 0.4, 0.5, 0.0},
                       {0, 0, 0, 4, 0.7, 0.5, 0.0},
                       {0, 0, 0, 5, 0.7, 0.2, 0.0}});
  parmset(parm::nparts, 3);
  waensure(wa::parttab44, 3 * 44);
  const hxint ranges[3][3] = {{1, 2, 1}, {3, 4, 1}, {5, 5, 0}};
  for (hxint p = 1; p <= 3; ++p) {
    setpartint(p, Partint::firstnode, ranges[p - 1][0]);
    setpartint(p, Partint::lastnode, ranges[p - 1][1]);
    setpartint(p, Partint::display, ranges[p - 1][2]);
  }
  mc = mrgctx();
  pts.wx = Realarr(mc.proj), pts.wy = Realarr(mc.proj + 5), pts.wd = Realarr(mc.proj + 10);
  pts.npts = 5;
  pts.colscale = W, pts.rowscale = H, pts.zorig = -0.5, pts.zscale = 1000.0;
  std::fill(labels.begin(), labels.end(), ~std::int64_t{0});
  vwpartlabels(scene());
  ASSERT_EQ(texts(), (std::vector<std::string>{"1", "2"}));
  EXPECT_NEAR(picks()[0].u, 0.4 + 0.0025, 1e-9);
  EXPECT_NEAR(picks()[1].u, 0.7 + 0.0025, 1e-9);
  EXPECT_EQ(picks()[1].kind, pickpartlabel);
}

// A 3 x 3 interface at its middle point while that lies at most 10 depth
// units behind the buffer; the label map's earlier cells push it on.
TEST_F(Vwgeom, InterfacesAtTheirMiddle) {
  hxtest::putinterface(1, 11, 3, 3, hxtest::putgridblocks(3, 3, 0.2, 0.2, 0.3, 0.3));
  bbraisehighest(1);
  struct Row {
    std::int16_t middle;
    bool taken;
    double u;
  };
  for (const Row& row : {Row{510, false, 0.5}, Row{511, false, 0.8}, Row{500, true, 0.8}}) {
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{500});
    set(0.5, 0.5, row.middle);
    labels.fill(0);
    if (row.taken) labelmark(labels.data(), 240, 240, 270, 270);
    picks().clear();
    vwbblabels(scene());
    ASSERT_EQ(texts(), std::vector<std::string>{"1"});
    EXPECT_NEAR(picks()[0].u, row.u, 1e-9);
    EXPECT_EQ(picks()[0].kind, pickbblabel);
  }
}

}  // namespace vwgeomlabelstest

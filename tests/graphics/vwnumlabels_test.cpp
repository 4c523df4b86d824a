// The node and element number labels of the shaded pictures on a 64 x 48
// raster whose depth buffer the tests set: face nodes only where the buffer
// holds their own depth, the other nodes where nothing nearer covers them,
// the class switches, point masses of hidden parts and of no part, the
// special polygons to the last; element labels only where the face's label
// point is the surface there, never two at one place, the label map
// cleared first, a triangle labelled at its centroid, beams by their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/vwnumlabels.h"
#include "graphics/shaded/vwshellnorm.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace vwnumlabelstest {

using namespace hx;

constexpr hxint W = 64, H = 48;

struct Vwnum : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas canvas;
  Vwraster r;
  std::vector<hxtest::Scenenode> nodes;
  Mrgctx mc;
  Vwpoints pts;
  std::array<std::int64_t, labelmapwords> labels{};
  void SetUp() override {
    canvas.xp.imgrgb = hxtest::vwindexrgb;
    setxpicture(canvas.xp);
    const std::uint32_t whole[1] = {0xffffffffu};
    ASSERT_TRUE(vwrastermake(r, H, W, 32, whole));
    // The scene's surface at raster depth 250 everywhere.
    std::fill(r.depth.begin(), r.depth.end(), std::int16_t{250});
    displistclear();
  }
  void TearDown() override { setxpicture(Xpicture{}); }
  // A node at window (wx, wy) of view depth wd (raster depth 1000 wd).
  hxint node(double wx, double wy, double wd) {
    const auto n = static_cast<hxint>(nodes.size()) + 1;
    nodes.push_back({0, 0, 0, n, wx, wy, wd});
    return n;
  }
  // First-order records (4 nodes, element number): solid faces to e1,
  // shells to e2, beams to the end.
  void records(const std::vector<std::array<std::int64_t, 5>>& recs, hxint e1, hxint e2) {
    hxtest::mergedscene(nodes);
    mc = mrgctx();
    const auto n = static_cast<hxint>(nodes.size());
    pts.wx = Realarr(mc.proj), pts.wy = Realarr(mc.proj + n), pts.wd = Realarr(mc.proj + 2 * n);
    pts.npts = n;
    pts.colscale = W, pts.rowscale = H, pts.zscale = 1000.0;
    waensure(wa::extpoly, 6 * static_cast<hxint>(recs.size()) + 6);
    for (std::size_t k = 0; k < recs.size(); ++k) {
      for (int q = 0; q < 4; ++q) wasetint(wa::extpoly, 6 * static_cast<hxint>(k) + q + 1, recs[k][q]);
      wasetint(wa::extpoly, 6 * static_cast<hxint>(k) + 5, 1 | std::int64_t{1} << 28);
      wasetint(wa::extpoly, 6 * static_cast<hxint>(k) + 6, recs[k][4]);
    }
    setdrawpolys(e1, e2, static_cast<hxint>(recs.size()), 0, 0, 0);
  }
  Vwlists faces;
  Vwitemctx scene() {
    faces = vwfacelist(polylists());
    Vwitemctx x;
    x.r = &r, x.c = &mc, x.pts = &pts, x.labels = labels.data(), x.faces = &faces;
    x.t = Vwxform{0.0, 0.0, 0.0, static_cast<double>(W), static_cast<double>(H), 1000.0};
    // Narrow characters so that a few labels fit the small window.
    x.cw = 6.0, x.ch = 3;
    x.wcw = 6.0 / 512.0, x.wch = 3.0 / 512.0;
    return x;
  }
  // The buffer over raster rows i0..i1 and columns j0..j1 at depth d.
  void fill(hxint i0, hxint i1, hxint j0, hxint j1, std::int16_t d) {
    for (hxint i = i0; i <= i1; ++i)
      for (hxint j = j0; j <= j1; ++j) r.depth[r.at(i, j)] = d;
  }
};

// Face nodes need the buffer's own depth, a beam's ends only nothing
// nearer; a node both a face's and a beam's is labelled once.
TEST_F(Vwnum, NodesByTheirGroupsTest) {
  const hxint a = node(0.2, 0.2, 0.25), b = node(0.4, 0.2, 0.25), c = node(0.4, 0.4, 0.251), d = node(0.2, 0.4, 0.25);
  const hxint e = node(0.7, 0.7, 0.251), f = node(0.9, 0.7, 0.3);
  records({{a, b, c, d, 1}, {e, f, f, e, 2}, {a, c, c, a, 3}}, 1, 1);
  vwnodelabels(scene());
  // c is one depth unit in front of the buffer: not as a face's corner,
  // but as a beam's end; a again as the beam's end: its place is taken.
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"1", "2", "4", "5", "6", "3"}));
}

// "2dl" off, "3dl" on: the shells' nodes are not labelled, the solid
// faces' are; a point mass of a hidden part and one of no part get none.
TEST_F(Vwnum, SwitchesAndPointMasses) {
  const hxint a = node(0.1, 0.1, 0.25), b = node(0.3, 0.1, 0.25), c = node(0.3, 0.3, 0.25), d = node(0.1, 0.3, 0.25);
  const hxint e = node(0.6, 0.1, 0.25), f = node(0.8, 0.1, 0.25), g = node(0.8, 0.3, 0.25), h = node(0.6, 0.3, 0.25);
  const hxint m1 = node(0.2, 0.7, 0.25), m2 = node(0.5, 0.7, 0.25), m3 = node(0.8, 0.7, 0.25);
  records({{a, b, c, d, 1}, {e, f, g, h, 2}}, 1, 2);
  // Part 1 holds nodes 1 to 9, part 2 (hidden) node 10; node 11 no part.
  parmset(parm::nparts, 2);
  waensure(wa::parttab44, 88);
  setpartint(1, Partint::lastnode, 9);
  setpartint(2, Partint::firstnode, 10);
  setpartint(2, Partint::lastnode, 10);
  setpartint(2, Partint::display, 0);
  waensure(wa::ptmass116, 24);
  for (hxint k = 0; k < 3; ++k) wasetint(wa::ptmass116, 8 * k + 1, std::vector<hxint>{m1, m2, m3}[k]);
  mc = mrgctx();
  setelemclass(1, 0);
  vwnodelabels(scene());
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"1", "2", "3", "4", "9"}));
  setelemclass(1, 1);
}

// The second table's point masses are crossed as well; the special
// polygons of 4 nodes are labelled to the last, in front of the surface.
TEST_F(Vwnum, CrossedMassesAndSpecialPolygons) {
  const hxint a = node(0.2, 0.6, 0.3), b = node(0.4, 0.6, 0.3), c = node(0.6, 0.6, 0.3), d = node(0.8, 0.6, 0.3);
  const hxint e = node(0.2, 0.2, 0.3), f = node(0.4, 0.2, 0.3), g = node(0.6, 0.2, 0.3), h = node(0.8, 0.2, 0.3);
  const hxint m = node(0.5, 0.85, 0.3);
  records({}, 0, 0);
  waensure(wa::specpoly, 8);
  const hxint poly[8] = {a, b, c, d, e, f, g, h};
  for (hxint k = 0; k < 8; ++k) wasetint(wa::specpoly, k + 1, poly[k]);
  setfacelists(2, 0, 0);
  waensure(wa::ptmass117, 8);
  wasetint(wa::ptmass117, 1, m);
  // The token scale 20: the cross's arms reach 0.1 of the window to either
  // side, left of the label's columns on the mass's row 40.
  Vwitemctx x = scene();
  x.tokenscale = 20.0;
  vwnodelabels(x);
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  auto arm = [&] {
    hxint n = 0;
    for (hxint j = 26; j <= 29; ++j) n += r.pixels[r.word(40, j)] == 63 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(arm(), 4);
  // The same mass in the first table: labelled, not crossed.
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  labels.fill(0);
  wasetint(wa::ptmass117, 1, 0);
  waensure(wa::ptmass116, 8);
  wasetint(wa::ptmass116, 1, m);
  vwnodelabels(x);
  EXPECT_EQ(canvas.picks.back(), "9");
  EXPECT_EQ(arm(), 0);
  setfacelists(0, 0, 0);
}

// A visible shell square is labelled, its twin at the same place is not; a
// label point over another surface drops the label; a node label drawn
// before does not block an element label.
TEST_F(Vwnum, ElementLabelsWhereTheFaceIsSeen) {
  const hxint a = node(0.1, 0.1, 0.25), b = node(0.4, 0.1, 0.25), c = node(0.4, 0.4, 0.25), d = node(0.1, 0.4, 0.25);
  const hxint e = node(0.6, 0.1, 0.25), f = node(0.9, 0.1, 0.25), g = node(0.9, 0.4, 0.25), h = node(0.6, 0.4, 0.25);
  records({{a, b, c, d, 71}, {a, b, c, d, 72}, {e, f, g, h, 73}}, 0, 3);
  // A nearer surface over the middle of the second square only.
  fill(10, 14, 45, 50, 900);
  std::fill(labels.begin(), labels.end(), ~std::int64_t{0});
  vwelemlabels(scene(), 2);
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"71"}));
  // The solids' mode reads no shell.
  canvas.picks.clear();
  vwelemlabels(scene(), 1);
  vwelemlabels(scene(), 4);
  EXPECT_TRUE(canvas.picks.empty());
}

// A triangle's label stands at its centroid; a face with two distinct
// corners gets none; the tolerance of its corners.
TEST_F(Vwnum, TriangleAtItsCentroid) {
  const hxint a = node(0.1, 0.1, 0.25), b = node(0.7, 0.1, 0.25), c = node(0.4, 0.9, 0.25);
  records({{a, b, c, c, 5}, {a, b, b, a, 6}}, 0, 2);
  vwelemlabels(scene(), 2);
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"5"}));
  hxint lo = H;
  for (hxint i = 0; i < H; ++i)
    for (hxint j = 0; j < W; ++j)
      if (r.pixels[r.word(i, j)] != 0) lo = std::min(lo, i);
  // The centroid's row 17.6 (the mean of the four corners' would be 24):
  // the text anchored half a text height lower, its lowest row (the
  // outline under the base line) one above the anchor.
  EXPECT_GE(lo, 14);
  EXPECT_LE(lo, 18);
}

TEST(Vwnumtol, DepthToleranceOfAFace) {
  struct Case {
    double rows[4], cols[4], depths[4];
    hxint tol;
  };
  const Case cases[] = {
      // Flat: 0 per pixel, plus 1.
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5, 5, 5}, 1},
      // 40 over a diagonal of 14.14 pixels: 2, plus 1.
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {0, 0, 40, 40}, 3},
      // The second diagonal within one pixel: the largest of the first's,
      // 5 and its own change, plus 1.
      {{0, 0, 10, 0}, {0, 5, 10, 5}, {0, 0, 0, 30}, 31},
      {{0, 0, 10, 0}, {0, 5, 10, 5}, {0, 0, 0, 1}, 6},
  };
  for (const Case& k : cases) EXPECT_EQ(vwfacetol(k.rows, k.cols, k.depths), k.tol);
}

// The beam's ends: both must lie in the raster and within its tolerance of
// the buffer.
TEST_F(Vwnum, BeamsByTheirEnds) {
  const hxint a = node(0.1, 0.5, 0.25), b = node(0.5, 0.5, 0.25), c = node(0.6, 0.5, 0.25), d = node(1.2, 0.5, 0.25);
  const hxint e = node(0.1, 0.9, 0.25), f = node(0.5, 0.9, 0.2);
  records({{a, b, b, a, 21}, {c, d, d, c, 22}, {e, f, f, e, 23}}, 0, 0);
  vwelemlabels(scene(), 3);
  // 22 leaves the raster; 23's end f is 50 units behind the surface.
  EXPECT_EQ(canvas.picks, (std::vector<std::string>{"21"}));
  setelemclass(0, 0);
  canvas.picks.clear();
  vwelemlabels(scene(), 3);
  EXPECT_TRUE(canvas.picks.empty());
  setelemclass(0, 1);
}

}  // namespace vwnumlabelstest

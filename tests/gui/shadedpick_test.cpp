// Picks in a shaded "view" picture's raster, on hand-made rasters: the map
// from window fractions to its cells (a row of cells a column of pixels),
// the merged node nearest on the screen in raster pixels, hidden behind a
// face, cut away by the slicing plane, on wide and tall pictures alike;
// the raster found for picking only while its picture is the last of its
// phase and was drawn into the window; the special polygons' nodes nearer
// to the ray than the screen-nearest node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/viewstate.h"
#include "gui/tools/picknode.h"
#include "gui/tools/transforms.h"
#include "part/bitfield.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace shadedpicktest {

using namespace hx;

// A window picture's raster of h x w pixels (rows from the top), every
// depth 0, depth origin 0 and 1000 units a depth unit.
void windowraster(Viewpic& vp, hxint h, hxint w) {
  vp.r.nrow = h;
  vp.r.ncol = w;
  vp.r.depth.assign(static_cast<std::size_t>(h * w), 0);
  vp.r.zlim = vwdepthtop;
  for (double& p : vp.r.plane) p = 0.0;
  vp.colscale = static_cast<double>(w - 1);
  vp.colorig = 0.0;
  vp.rowscale = static_cast<double>(1 - h);
  vp.roworig = 1.0;
  vp.zorig = 0.0;
  vp.zscale = 1000.0;
  vp.winw = w;
  vp.winh = h;
}

// The window fractions of the middle of pixel (row i, column j).
void fractions(const Viewpic& vp, double i, double j, double& u, double& v) {
  u = (j + 0.5) / vp.colscale + vp.colorig;
  v = (i + 0.5) / vp.rowscale + vp.roworig;
}

TEST(Shadedpick, TheMapTakesARowOfCellsAsAColumnOfPixels) {
  static Viewpic vp;
  windowraster(vp, 4, 8);
  vp.r.depth[vp.r.at(1, 6)] = 250;
  const Depthraster r = viewdepthraster(vp);
  ASSERT_TRUE(r.map.valid);
  EXPECT_EQ(r.map.w, 4);  // the cells of a row: the pixel rows
  EXPECT_EQ(r.map.h, 8);  // the rows: the pixel columns
  EXPECT_EQ(r.view, &vp.r);
  EXPECT_DOUBLE_EQ(r.map.zstep, 0.001);
  double u = 0.0, v = 0.0;
  fractions(vp, 1.0, 6.0, u, v);
  hxint column = 0, row = 0;
  ASSERT_TRUE(rastercell(r.map, u, v, column, row));
  EXPECT_EQ(row, 6);
  EXPECT_EQ(column, 1);
  EXPECT_NEAR(rasterdepth(u, v, r), 0.25, 1e-12);
  fractions(vp, 2.0, 6.0, u, v);
  EXPECT_EQ(rasterdepth(u, v, r), 0.0);
  // The pixel-unit map exchanges rows and columns.
  EXPECT_EQ(r.map.p2, 1.0);
  EXPECT_EQ(r.map.q1, 1.0);
  EXPECT_EQ(r.map.zscalepx, 1.0);
  // Depth scale 0 keeps 0 as its step.
  vp.zscale = 0.0;
  EXPECT_EQ(viewdepthraster(vp).map.zstep, 0.0);
  // No raster: nothing.
  vp.r.depth.clear();
  EXPECT_FALSE(viewdepthraster(vp).map.valid);
}

// A merged scene of two shown nodes at the middles of pixels a and b of the
// picture, at depth values da and db.
void twonodes(const Viewpic& vp, const double a[2], double da, const double b[2], double db) {
  std::vector<hxtest::Scenenode> nodes(2);
  fractions(vp, a[0], a[1], nodes[0].wx, nodes[0].wy);
  fractions(vp, b[0], b[1], nodes[1].wx, nodes[1].wy);
  nodes[0].wd = da / vp.zscale + vp.zorig;
  nodes[1].wd = db / vp.zscale + vp.zorig;
  nodes[0].merged = 11, nodes[1].merged = 22;
  nodes[0].x = 1.0, nodes[1].x = 2.0;
  hxtest::mergedscene(nodes);
  waensure(wa::bitarrays, 1);
  bfput1(wordptr(wabase(wa::bitarrays)), 0, 1);
  bfput1(wordptr(wabase(wa::bitarrays)), 1, 1);
}

TEST(Shadedpick, TheMergedNodeNearestInRasterPixelsThatShows) {
  hxtest::Session s;
  struct Case {
    const char* what;
    hxint h, w;             // the picture's pixel rows and columns
    double a[2], da;        // node 11: pixel (row, column), depth value
    double b[2], db;        // node 22
    double at[2];           // the pointer's pixel
    std::int16_t cell;      // the depth stored under node 11
    double plane[4];        // the slicing plane (on when not all 0)
    double zlim;
    hxint picked;
  } cases[] = {
      // Node 11 two pixel columns away, node 22 one pixel row: 22 is the
      // nearer in pixels though farther in window fractions (1/3 > 2/7).
      {"pixels, not fractions", 4, 8, {1, 6}, 500, {2, 4}, 500, {1, 4}, 0, {0, 0, 0, 0}, vwdepthtop, 22},
      {"node in front of the face", 4, 8, {1, 6}, 500, {3, 4}, 500, {1, 6}, 499, {0, 0, 0, 0}, vwdepthtop, 11},
      {"node on the face", 4, 8, {1, 6}, 500.4, {3, 4}, 500, {1, 6}, 500, {0, 0, 0, 0}, vwdepthtop, 11},
      {"node behind the face", 4, 8, {1, 6}, 500, {3, 4}, 500, {1, 6}, 501, {0, 0, 0, 0}, vwdepthtop, 22},
      // A pixel column past the picture's height and a pixel row past its
      // width: each index is bounded by its own side.
      {"wide picture, right side", 4, 8, {3, 7}, 500, {0, 0}, 500, {3, 7}, 0, {0, 0, 0, 0}, vwdepthtop, 11},
      {"tall picture, low side", 8, 4, {7, 3}, 500, {0, 0}, 500, {7, 3}, 0, {0, 0, 0, 0}, vwdepthtop, 11},
      // The plane over row, column and depth: column < 5 kept.
      {"cut away by the plane", 4, 8, {1, 6}, 500, {3, 4}, 500, {1, 6}, 0, {0, -1, 0, 5}, vwdepthtop, 22},
      {"kept by the plane", 4, 8, {1, 6}, 500, {3, 4}, 500, {1, 6}, 0, {0, 1, 0, -5}, vwdepthtop, 11},
      {"beyond the depth limit", 4, 8, {1, 6}, 500, {3, 4}, 500, {1, 6}, 0, {0, 0, 0, 0}, 400, 0},
  };
  static Viewpic vp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    windowraster(vp, c.h, c.w);
    vp.r.zlim = c.zlim;
    vp.r.depth[vp.r.at(static_cast<hxint>(c.a[0]), static_cast<hxint>(c.a[1]))] = c.cell;
    bool on = false;
    for (int k = 0; k < 4; ++k) {
      vp.r.plane[k] = c.plane[k];
      on = on || c.plane[k] != 0.0;
    }
    twonodes(vp, c.a, c.da, c.b, c.db);
    Depthraster r = viewdepthraster(vp);
    r.clip = on;
    double u = 0.0, v = 0.0;
    fractions(vp, c.at[0], c.at[1], u, v);
    Ray ray;
    double best = raynone;
    const Rayhit hit = raymrgnode(u, v, ray, best, r);
    EXPECT_EQ(hit.n, c.picked);
    if (c.picked != 0) {
      EXPECT_EQ(hit.x, c.picked == 11 ? 1.0 : 2.0);
    } else {
      EXPECT_EQ(best, raynone);
    }
  }
}

// The special polygons' nodes of the merge picture: one strictly nearer to
// the ray than the screen-nearest node wins, reported by its merged number.
TEST(Shadedpick, TheSpecialPolygonsNodesNearerToTheRayWin) {
  hxtest::Session s;
  static Viewpic vp;
  windowraster(vp, 4, 8);
  const double a[2] = {1, 6}, b[2] = {3, 1};
  twonodes(vp, a, 500, b, 500);  // node 11 at x = 1, node 22 at x = 2
  double u = 0.0, v = 0.0;
  fractions(vp, a[0], a[1], u, v);  // the pointer on node 11
  Ray ray;
  ray.p[0] = 2.0;  // the ray through node 22's model point
  struct Case {
    const char* what;
    std::vector<std::int64_t> words;  // the special polygons' node words
    hxint n4, n8, n9, picked;
  } cases[] = {
      {"no special polygons", {}, 0, 0, 0, 11},
      {"a 4-node entry naming row 2", {1, 1, 2, 1}, 1, 0, 0, 22},
      {"an 8-node entry naming row 1 only", {1, 1, 1, 1, 1, 1, 1, 1}, 0, 1, 0, 11},
      // A 9-node entry's words past its ninth are no nodes.
      {"a 9-node entry's ninth word", {1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0}, 0, 0, 1, 22},
      {"past the ninth word", {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}, 0, 0, 1, 11},
      {"rows outside the table", {0, -1, 3, 99}, 1, 0, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    waensure(wa::specpoly, std::max<hxint>(static_cast<hxint>(c.words.size()), 1));
    std::int64_t* w = wordptr(wabase(wa::specpoly));
    for (std::size_t k = 0; k < c.words.size(); ++k) w[k] = c.words[k];
    setfacelists(c.n4, c.n8, c.n9);
    double best = raynone;
    EXPECT_EQ(raymrgnode(u, v, ray, best, Depthraster{}).n, c.picked);
    EXPECT_EQ(best, c.picked == 22 ? 0.0 : 1.0);
  }
  setfacelists(0, 0, 0);
}

// The raster of the part's shaded picture decides what rasterseen shows.
TEST(Shadedpick, APointShowsWhereTheViewRasterHoldsItsDepth) {
  Viewstate& vs = graphics::viewstate;
  vs = Viewstate{};
  vs.scale = 0.2;
  vs.angle = 0.0;
  viewrefresh(vs);
  static Viewpic vp;
  windowraster(vp, 5, 9);
  vp.zorig = -1.0005;  // the centre's depth value 1000.5
  double x = 0.0, y = 0.0, z = 0.0, sx = 0.0, sy = 0.0, d = 0.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
  ASSERT_EQ(clipped, 0);
  const Depthraster probe = viewdepthraster(vp);
  hxint column = 0, row = 0;
  ASSERT_TRUE(rastercell(probe.map, sx, sy, column, row));
  for (const auto& [stored, seen] : {std::pair{1000, true}, {1001, true}, {1002, false}, {998, false}}) {
    vp.r.depth[static_cast<std::size_t>(row * probe.map.w + column)] = static_cast<std::int16_t>(stored);
    EXPECT_EQ(rasterseen(0.0, 0.0, 0.0, 0, viewdepthraster(vp)), seen) << stored;
  }
  graphics::viewstate = Viewstate{};
}

// Picking finds the view picture's raster only while it is the last
// picture of its phase, drawn into the window.
TEST(Shadedpick, TheViewRasterCountsWhileItsPictureIsTheLast) {
  hxtest::Session s;
  Viewpic& vp = graphics::viewpic;
  windowraster(vp, 4, 8);
  vp.kept = true;
  vp.merge = true;
  redrawmergedrawn(6);
  Depthraster r = pickraster();
  EXPECT_TRUE(r.map.valid);
  EXPECT_TRUE(r.merge);
  EXPECT_EQ(r.cells.size(), 32u);
  redrawmergedrawn(1);  // a wire frame drawn since
  EXPECT_FALSE(pickraster().map.valid);
  redrawmergedrawn(6);
  vp.kept = false;  // written to the image file
  EXPECT_FALSE(pickraster().map.valid);
  vp.kept = true;
  vp.merge = false;  // the part phase's picture, while its picture is another
  EXPECT_FALSE(pickraster().map.valid);
  graphics::redrawstate.partpicstate = 6;
  r = pickraster();
  EXPECT_TRUE(r.map.valid);
  EXPECT_FALSE(r.merge);
  graphics::redrawstate.partpicstate = 0;
  redrawmergedrawn(0);
  viewpicreset();
}

}  // namespace shadedpicktest

// The screen and model transforms of the picking code: the projection and
// its inverse, the clip marker, the polar conversions, the "Constrain to"
// codes and the depth raster's cells; the ray's measures on hand-made
// rasters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "gui/tools/picknode.h"
#include "gui/tools/transforms.h"

namespace transformstest {

using namespace hx;

// A view turned about two axes, with unequal axis scales, about a centre.
void setview(double angle, double zoom) {
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  rotview(v.rot, 1, 30.0);
  rotview(v.rot, 2, -50.0);
  v.axscale[0] = 1.0;
  v.axscale[1] = 2.5;
  v.axscale[2] = 0.7;
  v.scale = 0.2;
  v.centre[0] = 1.0;
  v.centre[1] = -2.0;
  v.centre[2] = 0.5;
  v.angle = angle;
  v.zoom = zoom;
  viewrefresh(v);
}

struct Viewreset {
  ~Viewreset() {
    graphics::viewstate = Viewstate{};
    graphics::depthset = Depthset{};
  }
};

TEST(Transforms, ScreenToWorldUndoesWorldToScreen) {
  Viewreset keep;
  const double pts[][3] = {{1.0, -2.0, 0.5}, {3.0, 1.0, -2.0}, {-1.5, 0.25, 2.0}, {0.0, 0.0, 0.0}};
  for (const double angle : {0.0, 0.3, 1.0}) {
    for (const hxint pan : {0, 1}) {
      setview(angle, 1.7);
      graphics::viewstate.panflag = pan;
      graphics::viewstate.pan[0] = 0.125;
      graphics::viewstate.pan[1] = -0.25;
      for (const auto& p : pts) {
        double x = p[0], y = p[1], z = p[2], sx = 0.0, sy = 0.0, d = 0.0;
        hxint clipped = -1;
        worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
        ASSERT_EQ(clipped, 0) << angle;
        double bx = 0.0, by = 0.0, bz = 0.0;
        screentoworld(sx, sy, d, bx, by, bz);
        EXPECT_NEAR(bx, p[0], 1e-12) << angle << " " << pan;
        EXPECT_NEAR(by, p[1], 1e-12) << angle << " " << pan;
        EXPECT_NEAR(bz, p[2], 1e-12) << angle << " " << pan;
      }
    }
  }
  // The scene centre lies at the middle of the picture, depth 0.
  for (const double angle : {0.0, 0.3}) {
    setview(angle, 1.0);
    double x = 1.0, y = -2.0, z = 0.5, sx = 0.0, sy = 0.0, d = 1.0;
    hxint clipped = -1;
    worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
    EXPECT_NEAR(sx, 0.5, 1e-15);
    EXPECT_NEAR(sy, 0.5, 1e-15);
    EXPECT_NEAR(d, 0.0, 1e-15);
  }
}

TEST(Transforms, PointsBeyondTheCutOrBehindTheEyeAreClipped) {
  Viewreset keep;
  // Depth w of a point on the view axis through the centre: row 3 of the
  // matrix applied to centre + t (the depth axis in model coordinates).
  const struct {
    double angle, w;
    hxint clipped;
  } cases[] = {
      {0.0, 1.49, 0}, {0.0, 1.5, 1}, {0.0, 4.0, 1},  // parallel: from d0 = 1.5 on
      {0.3, 1.5, 0},                                  // perspective: the eye lies further
      {0.3, 1.5 + 0.5 / std::tan(0.15), 1},           // at the eye
      {0.3, 9.0, 1},                                  // behind it
  };
  for (const auto& c : cases) {
    setview(c.angle, 1.0);
    const Viewstate& v = viewstate;
    // The model step that raises w by one: the depth axis over its scale.
    double n2 = 0.0;
    for (int i = 0; i < 3; ++i) n2 += v.m[6 + i] * v.m[6 + i];
    double x = v.centre[0] + c.w * v.m[6] / n2, y = v.centre[1] + c.w * v.m[7] / n2,
           z = v.centre[2] + c.w * v.m[8] / n2;
    double sx = 0.0, sy = 0.0, d = 0.0;
    hxint clipped = -1;
    worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
    EXPECT_EQ(clipped, c.clipped) << c.angle << " " << c.w;
    EXPECT_EQ(d == farmark, c.clipped == 1) << c.angle << " " << c.w;
  }
}

TEST(Transforms, PolarConversions) {
  const struct {
    double x, y, r, theta;
  } cases[] = {{0, 0, 0, 0}, {-1, 0, 1, 180}, {0, 2, 2, 90}, {0, -2, 2, -90}, {3, 4, 5, 53.13010235415598}};
  for (const auto& c : cases) {
    double r = -1.0, t = -1.0;
    cart2pol(c.x, c.y, r, t);
    EXPECT_NEAR(r, c.r, 1e-14) << c.x << " " << c.y;
    EXPECT_NEAR(t, c.theta, 1e-12) << c.x << " " << c.y;
    double x = 0.0, y = 0.0;
    pol2cart(r, t, x, y);
    EXPECT_NEAR(x, c.x, 1e-14);
    EXPECT_NEAR(y, c.y, 1e-14);
  }
}

TEST(Transforms, ConstrainModeByTheMembersLabel) {
  // Member codes of "Constrain to" and the mode each means.
  const struct {
    hxint member, mode;
  } cases[] = {{40, 0}, {41, 7}, {42, 1}, {43, 2}, {44, 3}, {45, 4}, {46, 6}, {47, 5}, {91, 8}};
  for (const auto& c : cases) {
    setpanelopt(c.member, true);
    EXPECT_EQ(constrainmode(1), c.mode) << c.member;
    EXPECT_EQ(constrainmode(0), 0) << c.member;
  }
  setpanelopt(91, false);
  EXPECT_EQ(constrainmode(1), 0);
}

TEST(Transforms, RasterCellsAndDepths) {
  // A 4 x 3 hidden-line raster, rows from the top of the picture down.
  const std::vector<std::int16_t> cells = {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23};
  Depthraster r{hlrastermap(4, 3, 0.5, 100.0), cells};
  EXPECT_DOUBLE_EQ(r.map.zstep, 0.01);
  const struct {
    double u, v, depth;
  } cases[] = {
      {0.01, 0.99, 0.5},          // column 0, row 0
      {0.99, 0.01, 0.5 + 0.23},   // column 3, row 2
      {0.30, 0.50, 0.5 + 0.11},   // column 1, row 1
      {1.0, 0.5, 0.5},            // one cell past the right edge: the base depth
      {0.5, 1.0 + 1e-9, 0.5},     // above the top
      {-0.3, 0.5, 0.5},           // left of it
      {1e300, 0.5, 0.5},          // far outside
  };
  for (const auto& c : cases) EXPECT_NEAR(rasterdepth(c.u, c.v, r), c.depth, 1e-15) << c.u << " " << c.v;
  // The corners of the picture: (0, 1) is cell (1, 1) counted from 1; (1, 0)
  // one cell past the last in both directions.
  hxint col = 0, row = 0;
  EXPECT_TRUE(rastercell(r.map, 0.0, 1.0, col, row));
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(rastercell(r.map, 1.0, 0.0, col, row));
  EXPECT_EQ(col, 4);
  EXPECT_EQ(row, 3);
  // Depth scale 0: no step, every cell at the base depth.
  Depthraster flat{hlrastermap(4, 3, 0.5, 0.0), cells};
  EXPECT_EQ(flat.map.zstep, 0.0);
  EXPECT_EQ(rasterdepth(0.3, 0.5, flat), 0.5);
  // No picture keeps a raster yet.
  EXPECT_FALSE(pickraster().map.valid);
}

TEST(Transforms, RaySquaredDistance) {
  Ray r;
  r.p[0] = 1.0;
  r.d[0] = 0.0;
  r.d[2] = 1.0;  // the line x = 1, y = 0 along z
  EXPECT_DOUBLE_EQ(raydist2(r, 1.0, 2.0, 7.0, 0), 4.0);
  EXPECT_DOUBLE_EQ(raydist2(r, 4.0, -4.0, -3.0, 0), 25.0);
  // Cylindrical: r = 2 at 90 degrees is (0, 2).
  EXPECT_NEAR(raydist2(r, 2.0, 90.0, 5.0, 2), 5.0, 1e-14);
  EXPECT_EQ(raydist2(r, 2.0, 90.0, 5.0, 3), 0.0);
}

TEST(Transforms, TheSegmentPointNearestToTheRay) {
  Ray r;  // the z axis
  const struct {
    double p1[3], p2[3];
    double q[3], d2;
  } cases[] = {
      {{-1, 1, 5}, {1, 1, -5}, {0, 1, 0}, 1.0},   // crossing above the axis
      {{2, 0, 0}, {3, 0, 7}, {2, 0, 0}, 4.0},     // the nearer end
      {{1, 2, 0}, {1, 2, 9}, {1, 2, 0}, 5.0},     // along the ray: its first end
      {{-3, -4, 1}, {-3, -4, 1}, {-3, -4, 1}, 25.0},  // a single point
      {{-2, 0, 0}, {2, 0, 3}, {0, 0, 1.5}, 0.0},  // through the axis
  };
  for (const auto& c : cases) {
    double q[3];
    EXPECT_NEAR(segraynear(r, c.p1, c.p2, q), c.d2, 1e-14);
    for (int e = 0; e < 3; ++e) EXPECT_NEAR(q[e], c.q[e], 1e-14) << e;
  }
}

TEST(Transforms, RasterVisibility) {
  Viewreset keep;
  setview(0.0, 1.0);
  // A point at the centre projects to (0.5, 0.5) with depth 0: in the
  // 4 x 3 raster's cell (column 2, row 1), value (0 - z0) zscale.
  std::vector<std::int16_t> cells(12, 0);
  const double z0 = -1.0005, zscale = 1000.0;  // the centre's value 1000.5, off a whole unit
  struct Case {
    std::int16_t stored;
    bool seen;
  } cases[] = {{1000, true}, {999, true}, {1001, true}, {998, false}, {1002, false}, {-5, false}};
  for (const Case& c : cases) {
    cells[1 * 4 + 2] = c.stored;
    const Depthraster r{hlrastermap(4, 3, z0, zscale), cells};
    EXPECT_EQ(rasterseen(1.0, -2.0, 0.5, 0, r), c.seen) << c.stored;
  }
  // No valid raster: every point shows; values beyond the largest or far
  // depths (a 16-bit value would wrap) never do.
  cells[6] = 1000;
  EXPECT_TRUE(rasterseen(1.0, -2.0, 0.5, 0, Depthraster{}));
  Depthraster low{hlrastermap(4, 3, z0, zscale), cells};
  low.map.largest = 999.0;
  EXPECT_FALSE(rasterseen(1.0, -2.0, 0.5, 0, low));
  cells[6] = 32000;
  const Depthraster far{hlrastermap(4, 3, z0, 32000.0 + 65536.0), cells};
  EXPECT_FALSE(rasterseen(1.0, -2.0, 0.5, 0, far));
}

}  // namespace transformstest

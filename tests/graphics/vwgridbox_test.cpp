// The reference grid box of the shaded pictures on a 64 x 64 raster: the
// twelve edges and the tick strokes drawn with the depth test, the nearest
// corner, a tick's value where the scene does not hide it, the legend
// always, the reference scale as a power of ten.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlaxes.h"
#include "graphics/shaded/vwgridbox.h"
#include "tests/graphics/canvas.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/session.h"

namespace vwgridboxtest {

using namespace hx;

struct P3 {
  double x, y, z;
};
// The model point turned rx about x, then ry about y, into window units
// (0.4 a unit about the middle).
P3 view(P3 p, double rx, double ry) {
  const double a = rx * M_PI / 180.0, b = ry * M_PI / 180.0;
  const double y1 = p.y * std::cos(a) - p.z * std::sin(a), z1 = p.y * std::sin(a) + p.z * std::cos(a);
  const double x2 = p.x * std::cos(b) + z1 * std::sin(b), z2 = -p.x * std::sin(b) + z1 * std::cos(b);
  return {0.5 + 0.4 * x2, 0.5 + 0.4 * y1, 0.4 * z2};
}

struct Vwgridbox : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  std::unique_ptr<Viewpic> vp = std::make_unique<Viewpic>();
  Axisgeom a;
  const double lo = -0.5, hi = 0.5;
  void SetUp() override {
    c.xp.imgrgb = hxtest::vwindexrgb;
    setxpicture(c.xp);
    vp->r = hxtest::vwraster8(64);
    vp->colscale = 64.0, vp->rowscale = -64.0, vp->roworig = 1.0;
    vp->zorig = -1.0, vp->zscale = 1000.0;
    vp->cw = 0.01, vp->ch = 0.02;
    // The unit cube's box turned 30, 30 with one tick at x = 0 on its
    // four x edges.
    const P3 corner[8] = {{hi, lo, lo}, {hi, hi, lo}, {hi, hi, hi}, {hi, lo, hi},
                          {lo, lo, lo}, {lo, hi, lo}, {lo, hi, hi}, {lo, lo, hi}};
    for (int k = 0; k < 8; ++k) put(k + 1, corner[k]);
    const double yz[4][2] = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    for (int e = 0; e < 4; ++e) {
      const double y = yz[e][0], z = yz[e][1], oy = y < 0 ? -0.05 : 0.05, oz = z < 0 ? -0.05 : 0.05;
      put(9 + 4 * e, {0, y + oy, z});
      put(10 + 4 * e, {0, y, z});
      put(11 + 4 * e, {0, y, z + oz});
      put(12 + 4 * e, {0, y, z});
    }
    a.total = 1;
    a.ticks.count[0] = 1;
    a.ticks.ticks[0][0] = 0;
    a.ticks.exponent = 3;
  }
  void put(int k, P3 p) {
    const P3 w = view(p, 30, 30);
    a.x[k] = w.x, a.y[k] = w.y, a.z[k] = w.z;
  }
  // The raster point of box point k.
  void at(int k, double& i, double& j) const {
    double z = 0.0;
    viewmap(*vp, a.x[k], a.y[k], a.z[k], j, i, z);
  }
  int count(std::uint32_t v) const { return static_cast<int>(std::count(vp->r.pixels.begin(), vp->r.pixels.end(), v)); }
  int texts(const std::string& t) const {
    return static_cast<int>(std::count_if(c.texts.begin(), c.texts.end(), [&](const auto& x) { return x.text == t; }));
  }
};

TEST_F(Vwgridbox, TheBoxTheNearestCornerTheTickValueAndTheLegend) {
  int near = 1;
  for (int k = 2; k <= 8; ++k)
    if (a.z[k] > a.z[near]) near = k;
  EXPECT_EQ(vwgridboxpic(*vp, a), near);
  // Every edge's middle is drawn in colour 63.
  for (const auto& e : hl::axisboxedges) {
    double i1 = 0, j1 = 0, i2 = 0, j2 = 0;
    at(e[0], i1, j1), at(e[1], i2, j2);
    const hxint i = vwtrunc(0.5 * (i1 + i2)), j = vwtrunc(0.5 * (j1 + j2));
    bool seen = false;
    for (hxint di = -1; di <= 1; ++di)
      for (hxint dj = -1; dj <= 1; ++dj) seen = seen || vp->r.pixels[vp->r.word(i + di, j + dj)] == 63u;
    EXPECT_TRUE(seen) << e[0] << "-" << e[1] << "\n" << hxtest::vwpicture(vp->r, false);
  }
  // The values judged on the scene alone (the box's own strokes may pass
  // nearer over an anchor).
  std::fill(vp->r.depth.begin(), vp->r.depth.end(), std::int16_t{0});
  const double bmin[3] = {lo, lo, lo}, bmax[3] = {hi, hi, hi};
  vwgridlabels(*vp, a, bmin, bmax);
  EXPECT_EQ(texts("0"), 1);
  EXPECT_EQ(texts("x -5.000E-01  5.000E-01"), 1);
  EXPECT_EQ(texts("z -5.000E-01  5.000E-01"), 1);
  EXPECT_EQ(texts("reference scale 1.0E+03"), 1);
}

TEST_F(Vwgridbox, BehindTheSceneNeitherTheBoxNorTheTickValueShows) {
  std::fill(vp->r.depth.begin(), vp->r.depth.end(), std::int16_t{30000});
  (void)vwgridboxpic(*vp, a);
  EXPECT_EQ(count(63u), 0) << hxtest::vwpicture(vp->r, false);
  const double bmin[3] = {lo, lo, lo}, bmax[3] = {hi, hi, hi};
  vwgridlabels(*vp, a, bmin, bmax);
  EXPECT_EQ(texts("0"), 0);
  EXPECT_EQ(texts("y -5.000E-01  5.000E-01"), 1);
  EXPECT_EQ(texts("reference scale 1.0E+03"), 1);
}

TEST_F(Vwgridbox, WithNoFaceTurnedTowardTheViewerOnlyTheLegend) {
  // The box seen edge-on: every corner on one vertical line.
  for (int k = 1; k <= 24; ++k) a.x[k] = 0.5;
  const double bmin[3] = {lo, lo, lo}, bmax[3] = {hi, hi, hi};
  vwgridlabels(*vp, a, bmin, bmax);
  EXPECT_EQ(texts("0"), 0);
  EXPECT_EQ(c.texts.size(), 4u);
}

TEST_F(Vwgridbox, TheValuesStandOnTheFaceAtTheNearestCornerThatFacesTheViewer) {
  // Seen along x (rx -20, ry -90): corner 1 is the nearest and only the
  // box's x = hi face (corners 1 to 4) turns toward the viewer; its label
  // edge of the y axis carries a tick at y = 0. (A face table that tries a
  // face away from the nearest corner third finds none and writes none.)
  const P3 corner[8] = {{hi, lo, lo}, {hi, hi, lo}, {hi, hi, hi}, {hi, lo, hi},
                        {lo, lo, lo}, {lo, hi, lo}, {lo, hi, hi}, {lo, lo, hi}};
  auto at = [&](int k, P3 p) {
    const P3 w = view(p, -20, -90);
    a.x[k] = w.x, a.y[k] = w.y, a.z[k] = w.z;
  };
  for (int k = 0; k < 8; ++k) at(k + 1, corner[k]);
  // Edge e of the y axis at x, z = lo or hi by its bits; strokes of 0.05
  // across it along x, then along z.
  for (int e = 0; e < 4; ++e) {
    const double x = (e & 1) != 0 ? hi : lo, z = (e & 2) != 0 ? hi : lo;
    at(9 + 4 * e, {x - 0.05, 0, z});
    at(10 + 4 * e, {x + 0.05, 0, z});
    at(11 + 4 * e, {x, 0, z - 0.05});
    at(12 + 4 * e, {x, 0, z + 0.05});
  }
  a.total = 1;
  a.ticks.count[0] = 0, a.ticks.count[1] = 1;
  a.ticks.ticks[1][0] = 7;
  const hl::Axislabels l = hl::axislabels(a, 1.0);
  EXPECT_EQ(l.near, 1);
  EXPECT_EQ(l.edge[1], 4);
  const double bmin[3] = {lo, lo, lo}, bmax[3] = {hi, hi, hi};
  vwgridlabels(*vp, a, bmin, bmax);
  EXPECT_EQ(texts("7"), 1);
}

}  // namespace vwgridboxtest

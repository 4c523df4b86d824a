// The axis triad of the view pictures: its place for the character size,
// its lines drawn without depth in the axis colours, and the segment walk
// without depth.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/devices/picout.h"
#include "graphics/shaded/vwtriad.h"
#include "graphics/wireframe/annotate.h"
#include "tests/graphics/vwtest.h"

namespace vwtriadtest {

using namespace hx;

bool palettergb(hxint c, const std::uint32_t[4], std::uint32_t out[4]) {
  out[0] = static_cast<std::uint32_t>(1000 + c), out[1] = out[2] = out[3] = 0;
  return true;
}

TEST(Vwtriad, ThePlaceLeavesRoomForTheLetters) {
  // x to the right, y up, z along the view (a single point).
  const double rot[6] = {1, 0, 0, 0, 1, 0};
  double ox = 0, oy = 0, ex[3], ey[3];
  triadplace(rot, 0.01, 0.02, ox, oy, ex, ey);
  EXPECT_DOUBLE_EQ(ex[0], 0.998 - 0.01);  // the rightmost point
  EXPECT_DOUBLE_EQ(oy, 0.002 + 0.02);     // the lowest point
  EXPECT_DOUBLE_EQ(ex[2], ox);
  EXPECT_DOUBLE_EQ(ey[2], oy);
  EXPECT_DOUBLE_EQ(ey[1] - oy, 0.08);
  // A larger character moves the triad left and up by the difference.
  double ox2 = 0, oy2 = 0, ex2[3], ey2[3];
  triadplace(rot, 0.03, 0.05, ox2, oy2, ex2, ey2);
  EXPECT_NEAR(ox - ox2, 0.02, 1e-15);
  EXPECT_NEAR(oy2 - oy, 0.03, 1e-15);
}

TEST(Vwtriad, TheSegmentWithoutDepthIgnoresAndKeepsTheDepths) {
  struct Case {
    double i1, j1, i2, j2;
    const char* pic;
  };
  const Case cases[] = {
      {1.5, 1.5, 1.5, 1.5, "........\n.#......\n........\n........\n........\n........\n........\n........\n"},
      {0.5, 2.5, 5.5, 2.5, "..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n........\n........\n"},
      {-3.5, 2.5, 9.5, 2.5, "..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n"},
      {3.5, -4.0, 3.5, 20.0, "........\n........\n........\n########\n........\n........\n........\n........\n"},
      {1.5, 9.0, 5.5, 12.0, "........\n........\n........\n........\n........\n........\n........\n........\n"},
      {0.5, 0.5, 7.5, 7.5, "#.......\n.#......\n..#.....\n...#....\n....#...\n.....#..\n......#.\n.......#\n"},
  };
  for (const Case& c : cases) {
    Vwraster r = hxtest::vwraster8();
    for (auto& d : r.depth) d = 32000;  // nearer than anything: no test stops it
    const Vwedge e = vwedgesetup(c.i1, c.j1, c.i2, c.j2);
    vwsegnodepth(r, c.i1, c.j1, c.i2, c.j2, e.kind, e.p, e.c, e.q);
    EXPECT_EQ(hxtest::vwpicture(r, false), c.pic) << c.i1 << " " << c.j1 << " " << c.i2 << " " << c.j2;
    for (const auto d : r.depth) ASSERT_EQ(d, 32000);
  }
}

TEST(Vwtriad, TheLinesTakeTheAxisColoursOverAnyDepth) {
  Xpicture x;
  x.imgrgb = palettergb;
  setxpicture(x);
  auto vp = std::make_unique<Viewpic>();
  vp->r = hxtest::vwraster8(64);
  for (auto& d : vp->r.depth) d = 32766;
  // Window 0..1 onto columns 0..64, rows downwards from the top.
  vp->colscale = 64.0, vp->rowscale = -64.0, vp->roworig = 1.0;
  // x to the right, y up, z towards the lower left.
  const double rot[6] = {1, 0, -0.5, 0, 1, -0.5};
  vwtriad(*vp, rot, 0.01, 0.02);
  double ox = 0, oy = 0, ex[3], ey[3];
  triadplace(rot, 0.01, 0.02, ox, oy, ex, ey);
  const Vwraster& r = vp->r;
  auto pixel = [&](double wx, double wy) {
    return r.pixels[r.word(vwtrunc((wy - 1.0) * -64.0), vwtrunc(wx * 64.0))];
  };
  EXPECT_EQ(pixel(0.5 * (ox + ex[0]), oy), 1049u);  // the middle of the x axis
  EXPECT_EQ(pixel(ox, 0.5 * (oy + ey[1])), 1021u);  // of the y axis
  EXPECT_EQ(pixel(ex[2], ey[2]), 1002u);            // the end of the z axis
  EXPECT_EQ(pixel(0.1, 0.9), 0u);
  setxpicture(Xpicture{});
}

}  // namespace vwtriadtest

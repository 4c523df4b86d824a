// The shaded raster on 8 x 8 rasters: the layout and colour tables, the
// depth units, the segment classification, and the strokes pixel by pixel
// (single pixels, ties, the depth test before any 16-bit conversion, the
// gap pixel, the end of a kind 2 line, the non-writing and cutting strokes).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/shaded/vwraster.h"
#include "tests/graphics/vwtest.h"

namespace vwrastertest {

using namespace hx;

Vwraster raster8() { return hxtest::vwraster8(); }
std::string picture(const Vwraster& r) { return hxtest::vwpicture(r, false); }
// raster8 with the slicing plane (0, b, c, d).
Vwraster cut8(double b, double c, double d) {
  Vwraster r = raster8();
  r.plane[1] = b, r.plane[2] = c, r.plane[3] = d;
  return r;
}

void stroke(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2,
            void (*line)(Vwraster&, double, double, double, double, double, double, hxint, double, double,
                         double) = vwline) {
  const Vwedge e = vwedgesetup(i1, j1, i2, j2);
  line(r, i1, j1, z1, i2, j2, z2, e.kind, e.p, e.c, e.q);
}

TEST(Vwraster, LayoutTablesAndDepthUnits) {
  Vwraster r;
  const std::uint32_t grey[4] = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
  ASSERT_TRUE(vwrastermake(r, 3, 10, 8, grey));
  // Ten 8-bit pixels take three whole words a scan line.
  EXPECT_EQ(r.npw, 4);
  EXPECT_EQ(r.nwrow, 3);
  EXPECT_EQ(r.pixels.size(), 9u);
  EXPECT_EQ(r.word(2, 9), 8u);
  EXPECT_EQ(r.at(2, 9), 29u);  // rows vary fastest
  EXPECT_EQ(r.keepmask[1], 0xffff00ffu);
  std::uint32_t t[8];
  vwcolortable(r, 0x5a, t);
  EXPECT_EQ(t[0], 0x5au);
  EXPECT_EQ(t[2], 0x5a0000u);
  r.setpix(1, 6, t);
  EXPECT_EQ(r.pixels[r.word(1, 6)], 0x5a0000u);
  vwrasterclear(r, 0x01010101u);
  EXPECT_EQ(r.pixels[4], 0x01010101u);
  // Depths other than 8, 16, 32 bits and oversized sides are refused.
  EXPECT_FALSE(vwrastermake(r, 3, 10, 24, grey));
  EXPECT_FALSE(vwrastermake(r, vwmaxside + 1, 10, 8, grey));
  EXPECT_FALSE(vwrastermake(r, 4, -1, 8, grey));
  EXPECT_EQ(r.nrow, 3);

  double zo = 0.0, s = 0.0, zl = 0.0;
  vwdepthunits(1.0, 2.0, 1.5, zo, s, zl);
  EXPECT_DOUBLE_EQ(zo, 0.995);
  EXPECT_DOUBLE_EQ(s, 32762.0 / 1.01);
  EXPECT_EQ(zl, std::trunc((1.5 - 0.995) * 32762.0 / 1.01));
  vwdepthunits(bigreal, -bigreal, 1.5, zo, s, zl);  // nothing seen
  EXPECT_EQ(zo, -0.125);
  EXPECT_EQ(s, 131048.0);
  EXPECT_EQ(zl, 32762.0);
  vwsetzlim(r, 100.7);
  EXPECT_EQ(r.zlim, 100.0);
  EXPECT_EQ(r.izlim, 100);
}

TEST(Vwraster, EdgeSetup) {
  struct Case {
    double i1, j1, i2, j2;
    hxint kind;
    double p, q, h, c;
    hxint ia, ja, ib, jb;
  };
  const Case cases[] = {
      // One column, ends ordered by i: the second end starts.
      {5.5, 2.2, 1.5, 2.7, vwkind::column, -0.125, -8.0, 2.0, 0.0, 1, 2, 5, 2},
      // No column extent at all: an infinite inverse slope, 1/dj 0.
      {1.0, 3.0, 4.0, 3.0, vwkind::column, 0.0, bigreal, 0.0, 0.0, 1, 3, 4, 3},
      {4.0, 3.0, 1.0, 3.0, vwkind::column, 0.0, -bigreal, 0.0, 0.0, 1, 3, 4, 3},
      // Walked along i: j = 0.5 i + 0.25.
      {0.5, 0.5, 6.5, 3.5, vwkind::alongrow, 0.5, 2.0, 1.0 / 3.0, 0.25, 0, 0, 6, 3},
      // Walked along j, ends ordered by j: i = -0.5 j + 4.
      {1.0, 6.0, 3.0, 2.0, vwkind::alongcol, -2.0, -0.5, -0.25, 4.0, 3, 2, 1, 6},
      // A diagonal (|di| = |dj|) is walked along j.
      {0.0, 0.0, 3.0, 3.0, vwkind::alongcol, 1.0, 1.0, 1.0 / 3.0, 0.0, 0, 0, 3, 3},
      // One row.
      {2.0, 7.5, 2.0, 1.5, vwkind::row, 0.0, 0.0, -1.0 / 6.0, 0.0, 2, 1, 2, 7},
  };
  for (const Case& c : cases) {
    const Vwedge e = vwedgesetup(c.i1, c.j1, c.i2, c.j2);
    const std::string what = std::to_string(c.i1) + "," + std::to_string(c.j1);
    EXPECT_EQ(e.kind, c.kind) << what;
    EXPECT_DOUBLE_EQ(e.p, c.p) << what;
    EXPECT_DOUBLE_EQ(e.q, c.q) << what;
    EXPECT_DOUBLE_EQ(e.h, c.h) << what;
    EXPECT_DOUBLE_EQ(e.c, c.c) << what;
    EXPECT_EQ(e.ia, c.ia) << what;
    EXPECT_EQ(e.ja, c.ja) << what;
    EXPECT_EQ(e.ib, c.ib) << what;
    EXPECT_EQ(e.jb, c.jb) << what;
  }
  // A coordinate of -0.5 lies in pixel 0.
  EXPECT_EQ(vwedgesetup(-0.5, -0.5, 3.0, 1.0).ia, 0);
}

TEST(Vwraster, StrokePixels) {
  struct Case {
    double i1, j1, i2, j2;
    const char* want;
  };
  const Case cases[] = {
      // Kind 2 through B's pixel: B drawn once, with the gap pixel.
      {0.5, 0.5, 6.5, 3.5,
       "#.......\n#.......\n.#......\n.#......\n..#.....\n..#.....\n...#....\n........\n"},
      // Kind 2 missing B's pixel: both B and the line's pixel of row 6.
      {0.5, 0.5, 6.9, 3.1,
       "#.......\n#.......\n.#......\n.#......\n.#......\n..#.....\n..##....\n........\n"},
      // Kind 1 in one column.
      {1.5, 2.5, 5.5, 2.7,
       "........\n..#.....\n..#.....\n..#.....\n..#.....\n..#.....\n........\n........\n"},
      // Kind 4 starting outside: its inside part, no outside end.
      {2.5, -3.5, 2.5, 4.5,
       "........\n........\n#####...\n........\n........\n........\n........\n........\n"},
      // Kind 3, walked along j.
      {6.5, 0.5, 4.5, 7.5,
       "........\n........\n........\n........\n......##\n...###..\n###.....\n........\n"},
      // Wholly outside the raster.
      {-5.0, -5.0, -2.0, -1.0,
       "........\n........\n........\n........\n........\n........\n........\n........\n"},
      {2.0, 8.0, 6.0, 12.0,
       "........\n........\n........\n........\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    Vwraster r = raster8();
    stroke(r, c.i1, c.j1, 100.0, c.i2, c.j2, 100.0);
    EXPECT_EQ(picture(r), c.want) << c.i1 << "," << c.j1 << " - " << c.i2 << "," << c.j2;
  }
}

TEST(Vwraster, StrokeDepths) {
  // Kind 1: the ends at their own depths, rows between interpolated.
  Vwraster r = raster8();
  stroke(r, 1.5, 2.5, 10.0, 5.5, 2.7, 50.0);
  EXPECT_EQ(r.depth[r.at(1, 2)], 10);
  EXPECT_EQ(r.depth[r.at(2, 2)], 15);
  EXPECT_EQ(r.depth[r.at(4, 2)], 35);
  EXPECT_EQ(r.depth[r.at(5, 2)], 50);

  // Both ends in one pixel: the larger depth, held below the limit.
  r = raster8();
  stroke(r, 3.2, 3.3, 100.0, 3.7, 3.9, 40000.0);
  EXPECT_EQ(r.depth[r.at(3, 3)], 32761);
  EXPECT_EQ(picture(r).find('#'), 3u * 9 + 3);
  r = raster8();
  stroke(r, 3.2, 3.3, 32762.0, 3.7, 3.9, 40000.0);
  EXPECT_EQ(picture(r).find('#'), std::string::npos);

  // A tie is redrawn; a nearer stored depth hides.
  r = raster8();
  r.depth[r.at(2, 4)] = 100;
  r.depth[r.at(2, 5)] = 101;
  stroke(r, 2.5, 3.5, 100.0, 2.5, 5.5, 100.0);
  EXPECT_EQ(picture(r).substr(2 * 9, 8), "...##...");

  // Between -1 and 0 the depth is 0 and passes against a cleared pixel; -1
  // or less never does, however far below (no wrap through 16 bits).
  for (const double z : {-0.5, -1.0, -40000.0, -98304.5}) {
    r = raster8();
    stroke(r, 4.5, 0.5, z, 4.5, 7.5, z);
    EXPECT_EQ(picture(r).substr(4 * 9, 8), z > -1.0 ? "########" : "........") << z;
  }
  // At or above the limit nothing.
  r = raster8();
  vwsetzlim(r, 500.0);
  stroke(r, 4.5, 0.5, 499.9, 4.5, 7.5, 500.0);
  EXPECT_EQ(picture(r).substr(4 * 9, 8), "#######.");
}

TEST(Vwraster, GapPixel) {
  // The first walked pixel hidden, the second visible: the first is still
  // set, untested and without its depth, when the start was drawn.
  for (const bool startshown : {true, false}) {
    Vwraster r = raster8();
    r.depth[r.at(1, 0)] = 200;
    if (!startshown) r.depth[r.at(0, 0)] = 200;
    stroke(r, 0.5, 0.5, 100.0, 6.5, 3.5, 100.0);
    EXPECT_EQ(r.pixels[r.word(1, 0)] != 0, startshown);
    EXPECT_EQ(r.depth[r.at(1, 0)], 200);
    EXPECT_NE(r.pixels[r.word(2, 1)], 0u);
  }
  // Kind 3 the same along j.
  Vwraster r = raster8();
  r.depth[r.at(6, 1)] = 200;
  stroke(r, 6.5, 0.5, 100.0, 4.5, 7.5, 100.0);
  EXPECT_NE(r.pixels[r.word(6, 1)], 0u);
  EXPECT_EQ(r.depth[r.at(6, 1)], 200);
}

TEST(Vwraster, OverAndCutStrokes) {
  // vwlineover tests depths and never writes them: a second stroke sets
  // the same pixels again.
  Vwraster r = raster8();
  r.depth[r.at(3, 2)] = 300;
  stroke(r, 3.5, 0.5, 100.0, 3.5, 7.5, 100.0, vwlineover);
  EXPECT_EQ(picture(r).substr(3 * 9, 8), "##.#####");
  for (hxint j = 0; j < 8; ++j) EXPECT_EQ(r.depth[r.at(3, j)], j == 2 ? 300 : 0);
  std::fill(r.pixels.begin(), r.pixels.end(), 0u);
  stroke(r, 3.5, 0.5, 100.0, 3.5, 7.5, 100.0, vwlineover);
  EXPECT_EQ(picture(r).substr(3 * 9, 8), "##.#####");

  // The plane j + 1 - 4.5 >= 0 keeps columns 4 to 7.
  r = cut8(1.0, 0.0, -4.5);
  stroke(r, 3.5, 0.5, 100.0, 3.5, 7.5, 100.0, vwlinecut);
  EXPECT_EQ(picture(r).substr(3 * 9, 8), "....####");
  EXPECT_EQ(r.depth[r.at(3, 3)], 0);
  EXPECT_EQ(r.depth[r.at(3, 4)], 100);
  r = cut8(1.0, 0.0, -4.5);
  stroke(r, 3.5, 0.5, 100.0, 3.5, 7.5, 100.0, vwlineovercut);
  EXPECT_EQ(picture(r).substr(3 * 9, 8), "....####");
  EXPECT_EQ(r.depth[r.at(3, 4)], 0);
  // A plane on depth: c z + d >= 0 keeps depths of 50 and more; the single
  // pixel is tested at its capped integer depth.
  r = cut8(0.0, 1.0, -50.0);
  stroke(r, 1.5, 1.5, 49.0, 1.5, 6.5, 51.4, vwlinecut);
  EXPECT_EQ(picture(r).substr(1 * 9, 8), "....###.");
  stroke(r, 5.2, 5.2, 50.7, 5.3, 5.3, 49.0, vwlinecut);
  EXPECT_NE(r.pixels[r.word(5, 5)], 0u);
  r.plane[3] = -50.5;
  stroke(r, 6.2, 5.2, 50.7, 6.3, 5.3, 49.0, vwlinecut);
  EXPECT_EQ(r.pixels[r.word(6, 5)], 0u);
  // The kind 2 gap pixel is set whatever the plane says: the plane
  // -(i + 1) + 3 (j + 1) - 1.5 >= 0 removes pixel (1, 0) alone of the line.
  r = cut8(3.0, 0.0, -1.5);
  r.plane[0] = -1.0;
  stroke(r, 0.5, 0.5, 100.0, 6.5, 3.5, 100.0, vwlinecut);
  EXPECT_EQ(picture(r), "#.......\n#.......\n.#......\n.#......\n..#.....\n..#.....\n...#....\n........\n");
  EXPECT_EQ(r.depth[r.at(1, 0)], 0);
}

}  // namespace vwrastertest

// The label grid and the placement tests: the refusal rules of both
// rectangle tests, the raster read of labelfreez at 512 and at other
// resolutions (grid cells mapped to raster cells by the ratio), the middle
// cell of a face, and the label texts and sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "graphics/hiddenline/labelgrid.h"
#include "graphics/hiddenline/visraster.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace labelgridtest {

using namespace hx;

struct Place {
  hxint c, r, h, n;
  double w;
  hxint want;
};

// labelfree: r 511 taken, 512 not; with h = 5 row 8 is the lowest; c +
// int(n w) = 509 taken, 510 not; c below 0 not.
TEST(Labelgrid, LabelfreeRefusesOffTheGrid) {
  const Place cases[] = {
      {10, 511, 5, 2, 1.5, 0}, {10, 512, 5, 2, 1.5, 1}, {10, 8, 5, 1, 1.0, 0}, {10, 7, 5, 1, 1.0, 1},
      {500, 100, 5, 9, 1.0, 0}, {501, 100, 5, 9, 1.0, 1}, {-1, 100, 5, 1, 1.0, 1}, {0, 100, 5, 3, 0.7, 0},
  };
  for (const Place& p : cases) {
    Labelgrid g;
    EXPECT_EQ(labelfree(p.c, p.r, g.data(), p.w, p.h, p.n), p.want) << p.c << " " << p.r;
    // A label taken has its rectangle marked: rows r - h - 4 .. r, columns
    // c .. c + int(n w) + 4 (cut to the grid).
    if (p.want == 0) {
      EXPECT_TRUE(g.at(p.c, p.r));
      EXPECT_TRUE(g.at(p.c, std::max<hxint>(p.r - p.h - 4, 0)));
      if (p.r - p.h - 5 >= 0) {
        EXPECT_FALSE(g.at(p.c, p.r - p.h - 5));
      }
    }
  }
  // The same place twice: the second is refused and marks nothing more.
  Labelgrid g;
  ASSERT_EQ(labelfree(100, 100, g.data(), 2.0, 4, 2), 0);
  const Labelgrid before = g;
  EXPECT_EQ(labelfree(104, 104, g.data(), 2.0, 4, 2), 1);
  EXPECT_EQ(g.words, before.words);
  EXPECT_FALSE(g.at(104 + 8, 104));
}

// labelfreez: right side from 508, the rectangle one row and one column in,
// a margin of two rows above and three columns right.
TEST(Labelgrid, LabelfreezRefusesAndMarksItsOwnRectangle) {
  hl::Visraster r(512, 512);
  const Place cases[] = {
      {505, 100, 4, 2, 1.0, 0}, {506, 100, 4, 2, 1.0, 1}, {10, 511, 4, 1, 1.0, 0},
      {10, 512, 4, 1, 1.0, 1},  {10, 7, 4, 1, 1.0, 0},    {10, 6, 4, 1, 1.0, 1},
  };
  for (const Place& p : cases) {
    Labelgrid g;
    EXPECT_EQ(labelfreez(r, p.c, p.r, g, p.w, p.h, p.n), p.want) << p.c << " " << p.r;
  }
  Labelgrid g;
  ASSERT_EQ(labelfreez(r, 0, 100, g, 2.0, 4, 3), 0);
  EXPECT_FALSE(g.at(0, 99));
  EXPECT_TRUE(g.at(1, 99));
  EXPECT_TRUE(g.at(1, 94));
  EXPECT_FALSE(g.at(1, 93));
  EXPECT_FALSE(g.at(1, 100));
  EXPECT_TRUE(g.at(1 + 9, 99));
  EXPECT_FALSE(g.at(1 + 10, 99));
}

// The title area (depth 32766) refuses a label on an empty grid; depths up
// to the limit do not; at 256 and 1024 cells the grid cell reads the raster
// cell at the same fraction, and on a 10 x 10 raster every read stays in it.
TEST(Labelgrid, LabelfreezReadsTheRasterByTheRatio) {
  struct Res {
    hxint cells;
    hxint ci, cj;  // the raster cell under grid cell (200, 300)
  };
  for (const Res& q : {Res{512, 200, 300}, Res{256, 100, 150}, Res{1024, 400, 600}, Res{10, 3, 5}}) {
    hl::Visraster r(q.cells, q.cells);
    r.setlimit(1000);
    Labelgrid g;
    r.depth[static_cast<std::size_t>(r.cell(q.ci, q.cj))] = static_cast<std::int16_t>(hl::depthreserved);
    EXPECT_EQ(labelfreez(r, 199, 301, g, 1.0, 4, 1), 1) << q.cells;
    EXPECT_FALSE(g.at(200, 300));
    r.depth[static_cast<std::size_t>(r.cell(q.ci, q.cj))] = 1000;
    EXPECT_EQ(labelfreez(r, 199, 301, g, 1.0, 4, 1), 0) << q.cells;
    EXPECT_TRUE(g.at(200, 300));
  }
  // A whole row of the grid read on a 10 x 10 raster: the top right label
  // reads raster cell (9, 0), the last there is.
  hl::Visraster r(10, 10);
  r.depth[static_cast<std::size_t>(r.cell(9, 0))] = static_cast<std::int16_t>(hl::depthreserved);
  Labelgrid g;
  EXPECT_EQ(labelfreez(r, 500, 8, g, 1.0, 4, 2), 1);
  EXPECT_EQ(labelfreez(r, 200, 8, g, 1.0, 4, 2), 0);
}

TEST(Labelgrid, FacemidcellFindsTheMiddleAndItsDepth) {
  // A square of rows 10..30, columns 10..30 sloping in depth along x: the
  // middle cell (19 or 20) and the depth half-way.
  {
    hxint flag = 0;
    double X[4] = {10, 30, 30, 10}, Y[4] = {10, 10, 30, 30}, Z[4] = {100, 300, 300, 100};
    const Midcell m = facemidcell(flag, X, Y, Z, 32762);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(m.row, 20);
    EXPECT_NEAR(static_cast<double>(m.col), 19.5, 0.51);
    EXPECT_NEAR(static_cast<double>(m.depth), 100.0 + 10.0 * (m.colr - 10.0), 1.01);
    EXPECT_EQ(m.depthr, static_cast<double>(m.depth));
    // Beyond the depth limit: -1.
    hxint f2 = 0;
    double X2[4] = {10, 30, 30, 10}, Y2[4] = {10, 10, 30, 30}, Z2[4] = {100, 300, 300, 100};
    EXPECT_EQ(facemidcell(f2, X2, Y2, Z2, 150).depth, -1);
  }
  // Two coincident corners with flag 0: flag -1, the centroid of the three
  // distinct corners, the caller's corner 3 replaced by corner 4.
  {
    hxint flag = 0;
    double X[4] = {0, 30, 30, 0}, Y[4] = {0, 0, 0, 30}, Z[4] = {30, 60, 60, 90};
    const Midcell m = facemidcell(flag, X, Y, Z, 32762);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(m.col, 10);
    EXPECT_EQ(m.row, 10);
    EXPECT_EQ(m.depthr, 60.0);
    EXPECT_EQ(m.depth, 60);  // the cell of the mean depth
    EXPECT_EQ(X[2], 0.0);
    EXPECT_EQ(Y[2], 30.0);
  }
  // Thinner than a row with its mean below the lowest corner: the centroid,
  // its depth not cut by the limit.
  {
    hxint flag = 0;
    double X[4] = {0, 20, 20, 0}, Y[4] = {5.6, 5.6, 5.9, 5.9}, Z[4] = {500, 500, 500, 500};
    const Midcell m = facemidcell(flag, X, Y, Z, 100);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(m.row, 5);
    EXPECT_EQ(m.col, 10);
    EXPECT_EQ(m.depthr, 500.0);
    EXPECT_EQ(m.depth, 500);
  }
}

TEST(Labelgrid, LabelTextsAndWidths) {
  EXPECT_EQ(intwidth(-7), 2);
  EXPECT_EQ(intwidth(999999999), 9);
  EXPECT_EQ(intwidth(10000000001), 10);
  EXPECT_EQ(intwidth(1000000000), 10);
  EXPECT_EQ(intwidth(std::numeric_limits<hxint>::min()), 11);
  EXPECT_EQ(numlabeltext(12345), "12345");
  EXPECT_EQ(numlabeltext(-1234567), "-1234567");
  EXPECT_EQ(numlabeltext(99999999), "99999999");
  EXPECT_EQ(numlabeltext(123456789), "********");
  EXPECT_EQ(numlabeltext(std::numeric_limits<hxint>::min()), "********");
  EXPECT_EQ(labeltext("abcdefghijklmnopqrstu"), "abcdefghijklmnop");
  EXPECT_EQ(labeltext("ab"), "ab");
  EXPECT_EQ(gridcell(0.0), 0);
  EXPECT_EQ(gridcell(-0.001), -1);
  EXPECT_EQ(gridcell(1.0 - 1e-9), 511);
  double w = 0.0;
  hxint h = 0;
  gridchars(0.01, 0.02, w, h);
  EXPECT_DOUBLE_EQ(w, 5.12);
  EXPECT_EQ(h, 11);
}

// (1, 1) points down: below the point; (1, 0.5) none of the first three:
// left of it; (0, -1) up: above, anchor 1; (-1, 0) right: at the point.
TEST(Labelgrid, AxislabelSidesOfTheTip) {
  hxtest::Session s;
  hxtest::Canvas c;
  axislabel(0.5, 0.5, 1.0, 1.0, "X");
  axislabel(0.5, 0.5, 1.0, 0.5, "Y");
  axislabel(0.5, 0.5, 0.0, -1.0, "Z");
  axislabel(0.5, 0.5, -1.0, 0.0, "W");
  ASSERT_EQ(c.texts.size(), 4U);
  EXPECT_NEAR(c.texts[0].x, 0.495, 1e-12);
  EXPECT_NEAR(c.texts[0].y, 0.48, 1e-12);
  EXPECT_EQ(c.texts[0].anchor, 0);
  EXPECT_NEAR(c.texts[1].x, 0.49, 1e-12);
  EXPECT_NEAR(c.texts[1].y, 0.49, 1e-12);
  EXPECT_NEAR(c.texts[2].y, 0.5, 1e-12);
  EXPECT_EQ(c.texts[2].anchor, 1);
  EXPECT_NEAR(c.texts[3].x, 0.5, 1e-12);
  EXPECT_NEAR(c.texts[3].y, 0.49, 1e-12);
}

}  // namespace labelgridtest

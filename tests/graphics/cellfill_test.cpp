// The grid fill kernel on small rasters: a block of cells against the
// exact bilinear depth of each cell, no gap along inner edges, the outline
// edges' cells and rows left to the lines, column 0, the depth limit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/hiddenline/cellfill.h"
#include "graphics/hiddenline/visraster.h"

namespace cellfilltest {

using namespace hx;
using namespace hx::hl;

// A block of ni x nj axis-parallel cells of size h from (x0, y0), corner
// depths from z(x, y); outline flags on the block's border.
std::vector<Gridcell> block(hxint ni, hxint nj, double x0, double y0, double h, double (*z)(double, double)) {
  std::vector<Gridcell> v;
  for (hxint j = 0; j < nj; ++j)
    for (hxint i = 0; i < ni; ++i) {
      Gridcell c;
      const double xa = x0 + static_cast<double>(i) * h, ya = y0 + static_cast<double>(j) * h;
      const double xs[4] = {xa, xa + h, xa + h, xa}, ys[4] = {ya, ya, ya + h, ya + h};
      for (int k = 0; k < 4; ++k) c.q.X[k] = xs[k], c.q.Y[k] = ys[k], c.q.Z[k] = z(xs[k], ys[k]);
      c.ef[0] = j == 0 ? 1 : 0;
      c.ef[1] = i == ni - 1 ? 1 : 0;
      c.ef[2] = j == nj - 1 ? 1 : 0;
      c.ef[3] = i == 0 ? 1 : 0;
      cellrows(c);
      v.push_back(c);
    }
  return v;
}

double twisted(double x, double y) { return 100.0 + 20.0 * x + 30.0 * y + 6.0 * x * y; }

TEST(Cellfill, BlockAgainstExactBilinearDepthWithoutInnerGaps) {
  Visraster r(32, 32);
  auto cells = block(3, 3, 4.5, 4.5, 7.0, twisted);
  cellfill(r, cells.data(), 3, 3);
  // Inside the outline: every cell filled with the bilinear depth of its
  // sample point (column n, row j), whatever block cell holds it; the
  // outline's own cells and the top row are left to the lines.
  for (hxint j = 0; j < 32; ++j)
    for (hxint i = 0; i < 32; ++i) {
      const hxint d = r.at(r.cell(i, j));
      const bool inside = i >= 5 && i <= 24 && j >= 5 && j <= 24;
      if (!inside) {
        EXPECT_EQ(d, 0) << i << "," << j;
        continue;
      }
      // Within a cell the bilinear patch of an axis-parallel square over a
      // bilinear field is that field. A row or column holding an inner edge
      // is filled by the cells on both sides, each within its own cell: the
      // nearer value stays, one of the field's within the cell around.
      const double x = static_cast<double>(i), yj = static_cast<double>(j);
      if (i == 11 || i == 18 || j == 11 || j == 18) {
        EXPECT_GE(static_cast<double>(d), twisted(x, yj) - 1.0) << i << "," << j;
        EXPECT_LE(static_cast<double>(d), twisted(x + 1.0, yj + 1.0)) << i << "," << j;
      } else {
        EXPECT_NEAR(static_cast<double>(d), twisted(x, yj), 1.0) << i << "," << j;
      }
      EXPECT_FALSE(r.bit(r.cell(i, j)));
    }
}

TEST(Cellfill, InnerEdgeAtTheBottomFillsTheLastRow) {
  // The same block with its bottom edges inner: the bottom corners' row is
  // filled as well.
  Visraster r(32, 32);
  auto cells = block(2, 2, 4.5, 4.5, 7.0, twisted);
  for (hxint c = 2; c < 4; ++c) cells[static_cast<std::size_t>(c)].ef[2] = 0;
  cellfill(r, cells.data(), 2, 2);
  EXPECT_NE(r.at(r.cell(10, 18)), 0);
  EXPECT_EQ(r.at(r.cell(10, 19)), 0);
  auto plain = block(2, 2, 4.5, 4.5, 7.0, twisted);
  Visraster q(32, 32);
  cellfill(q, plain.data(), 2, 2);
  EXPECT_EQ(q.at(q.cell(10, 18)), 0);
}

double flat(double, double) { return 700.0; }

TEST(Cellfill, ColumnZeroLimitAndNearerWins) {
  Visraster r(16, 16);
  auto cells = block(2, 1, -6.5, 3.5, 8.0, flat);  // from beyond the left edge
  cellfill(r, cells.data(), 2, 1);
  EXPECT_EQ(r.at(r.cell(0, 6)), 0);    // column 0 never
  EXPECT_EQ(r.at(r.cell(1, 6)), 700);
  EXPECT_EQ(r.at(r.cell(8, 6)), 700);  // across the inner edge at 1.5
  // A farther block changes nothing, a nearer one takes its cells.
  auto far = block(1, 1, 2.5, 2.5, 10.0, [](double, double) { return 300.0; });
  cellfill(r, far.data(), 1, 1);
  EXPECT_EQ(r.at(r.cell(5, 6)), 700);
  auto near = block(1, 1, 2.5, 2.5, 10.0, [](double, double) { return 900.0; });
  cellfill(r, near.data(), 1, 1);
  EXPECT_EQ(r.at(r.cell(5, 6)), 900);
  // Above the depth limit: clamped to the limit.
  Visraster l(16, 16);
  l.setlimit(800.0);
  auto high = block(1, 1, 2.5, 2.5, 10.0, [](double, double) { return 5000.0; });
  cellfill(l, high.data(), 1, 1);
  EXPECT_EQ(l.at(l.cell(6, 6)), 800);
  // Blocks beyond 10 x 10 fill nothing.
  Visraster b(16, 16);
  auto big = block(11, 1, 2.5, 2.5, 1.0, flat);
  cellfill(b, big.data(), 11, 1);
  for (std::int16_t d : b.depth) EXPECT_EQ(d, 0);
}

}  // namespace cellfilltest

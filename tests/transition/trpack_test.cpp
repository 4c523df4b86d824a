// The packing walks of the transitions: gather and scatter over a strided
// box, the index coordinates with halves, thirds and cells between stored
// rows and columns, and the cut of a block of a packed grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/trgrid.h"
#include "transition/driver/trpack.h"

namespace trpacktest {

using hx::hxint;

// The grid of 5 x 4 x 3 nodes.
struct Grid : hxtest::Trgrid {
  Grid() : Trgrid(5, 4, 3) {}
};

TEST(Trpack, GatherWalksKOuterAndWrapsRowsIntoColumns) {
  Grid m;
  const auto g = m.grid();
  hx::Trwords out;
  // The face k = 2, every second i, rows of 3 with column step 2.
  const hx::Trwalk w{{1, 1, 2, 5, 2, 2}, {2, 1, 1}};
  hx::trgather(out, 1, hx::Trpacked{3, 1, 2}, g, 3, w);
  // Columns 1 and 3 written, column 2 left (0).
  const std::vector<std::int64_t> want{211, 213, 215, 0, 0, 0, 221, 223, 225};
  EXPECT_EQ(out, want);
  hx::Trwords xs;
  hx::trgather(xs, 1, hx::Trpacked{3, 1, 1}, g, 0, w);
  EXPECT_EQ(hx::trreal(xs[2]), 5.0);
  EXPECT_EQ(hx::trreal(xs[3]), 1.0);
  // An empty range or step does nothing; a walk past the grid skips those positions.
  hx::Trwords none;
  hx::trgather(none, 1, hx::Trpacked{3, 1, 1}, g, 3, hx::Trwalk{{1, 1, 3, 5, 2, 2}, {1, 1, 1}});
  EXPECT_TRUE(none.empty());
  hx::Trwords edge;
  hx::trgather(edge, 1, hx::Trpacked{2, 1, 1}, g, 3, hx::Trwalk{{5, 1, 1, 6, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(edge, (std::vector<std::int64_t>{115}));
}

TEST(Trpack, IndexCoordinatesFillHalvesThirdsAndCells) {
  // Thirds along the rows: a stored row every 3, i = 5, 6.
  hx::Trwords a;
  hx::trfillidx(a, 1, hx::Trpacked{4, 3, 1}, 1, hx::Trwalk{{5, 1, 1, 6, 1, 1}, {1, 1, 1}});
  ASSERT_EQ(a.size(), 4u);
  EXPECT_DOUBLE_EQ(hx::trreal(a[0]), 5.0);
  EXPECT_DOUBLE_EQ(hx::trreal(a[1]), 5.0 + 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(hx::trreal(a[2]), 5.0 + 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(hx::trreal(a[3]), 6.0);
  // Halves both ways over a 2 x 2 walk into a 3 x 3 grid: the cell's middle
  // is the mean of its corners, here in j (rows follow i, columns j).
  hx::Trwords b;
  hx::trfillidx(b, 1, hx::Trpacked{3, 2, 2}, 2, hx::Trwalk{{1, 1, 1, 2, 2, 1}, {1, 1, 1}});
  ASSERT_EQ(b.size(), 9u);
  const double want[9] = {1, 1, 1, 1.5, 1.5, 1.5, 2, 2, 2};
  for (int q = 0; q < 9; ++q) EXPECT_DOUBLE_EQ(hx::trreal(b[static_cast<std::size_t>(q)]), want[q]) << q;
  // Starting at a later word leaves the words before it alone.
  hx::Trwords c(3, 7);
  hx::trfillidx(c, 4, hx::Trpacked{1, 1, 1}, 3, hx::Trwalk{{1, 1, 2, 1, 1, 3}, {1, 1, 1}});
  EXPECT_EQ(c[2], 7);
  EXPECT_DOUBLE_EQ(hx::trreal(c[3]), 2.0);
  EXPECT_DOUBLE_EQ(hx::trreal(c[4]), 3.0);
}

TEST(Trpack, ScatterStoresNodesOnlyAndCutPacksABlock) {
  Grid m;
  const auto g = m.grid();
  const hx::Trwords src{901, 0, -4, hx::unsetnode, 905};
  hx::trscatter(src, 1, hx::Trpacked{5, 1, 1}, g, hx::Trwalk{{1, 2, 3, 5, 2, 3}, {1, 1, 1}});
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(1, 2, 3) - 1)], 901);
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(2, 2, 3) - 1)], 322);
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(3, 2, 3) - 1)], 323);
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(4, 2, 3) - 1)], 324);
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(5, 2, 3) - 1)], 905);
  // Rows 2-3 of columns 2-3 of a 3 x 3 grid.
  hx::Trwords a{1, 2, 3, 4, 5, 6, 7, 8, 9};
  hx::trcutgrid(a, 1, 3, 2, 2, 3, 3);
  EXPECT_EQ((std::vector<std::int64_t>(a.begin(), a.begin() + 4)), (std::vector<std::int64_t>{5, 6, 8, 9}));
  hx::Trwords b{1, 2};
  hx::trcutgrid(b, 1, 1, 1, 2, 1, 1);
  EXPECT_EQ(b, (std::vector<std::int64_t>{1, 2}));
}

TEST(Trpack, WalksCountByTruncationAndStepDown) {
  Grid m;
  const auto g = m.grid();
  // i from 5 down to 1 by -2: (1 - 5 - 2) / -2 = 3 values, 5, 3, 1.
  hx::Trwords down;
  hx::trgather(down, 1, hx::Trpacked{3, 1, 1}, g, 3, hx::Trwalk{{5, 2, 1, 1, 2, 1}, {-2, 1, 1}});
  EXPECT_EQ(down, (std::vector<std::int64_t>{125, 123, 121}));
  // i2 below i1 with step 1, or a step of 0, visits nothing.
  for (const hxint step : {hxint{1}, hxint{0}}) {
    hx::Trwords none(2, 7);
    hx::trgather(none, 1, hx::Trpacked{2, 1, 1}, g, 3, hx::Trwalk{{4, 1, 1, 2, 1, 1}, {step, 1, 1}});
    EXPECT_EQ(none, (std::vector<std::int64_t>{7, 7})) << step;
  }
  // Coarse positions of a 3 x 3 block land on rows and columns 1, 4, 7 of 7 rows.
  hx::Trwords coarse(49, -1);
  hx::trgather(coarse, 1, hx::Trpacked{7, 3, 3}, g, 3, hx::Trwalk{{1, 1, 2, 3, 3, 2}, {1, 1, 1}});
  for (hxint c = 1; c <= 7; ++c)
    for (hxint r = 1; r <= 7; ++r) {
      const std::int64_t got = coarse[static_cast<std::size_t>((c - 1) * 7 + r - 1)];
      const bool on = (r - 1) % 3 == 0 && (c - 1) % 3 == 0;
      EXPECT_EQ(got, on ? 200 + 10 * ((c - 1) / 3 + 1) + (r - 1) / 3 + 1 : -1) << r << " " << c;
    }
}

TEST(Trpack, IndexCoordinatesOfEveryRatioPairAreTheLinearOnes) {
  // A 3 x 2 block of coarse indices from (4, 2): with ratios rr along the
  // rows and cr along the columns every packed word is the index value of
  // its place, visited or blended; ratios 1 store the visited ones alone.
  for (const hxint rr : {1, 2, 3})
    for (const hxint cr : {1, 2, 3})
      for (const int sel : {1, 2}) {
        const hxint n = 2 * rr + 1, cols = cr + 1;
        hx::Trwords a(static_cast<std::size_t>(n * cols), 0);
        hx::trfillidx(a, 1, hx::Trpacked{n, rr, cr}, sel, hx::Trwalk{{4, 2, 1, 6, 3, 1}, {1, 1, 1}});
        for (hxint c = 1; c <= cols; ++c)
          for (hxint r = 1; r <= n; ++r) {
            const double v = hx::trreal(a[static_cast<std::size_t>((c - 1) * n + r - 1)]);
            const double want = sel == 1 ? 4.0 + static_cast<double>(r - 1) / static_cast<double>(rr)
                                         : 2.0 + static_cast<double>(c - 1) / static_cast<double>(cr);
            EXPECT_NEAR(v, want, 1e-14) << rr << cr << sel << " at " << r << "," << c;
          }
      }
  // Thirds down one column of 7 rows: 5, 5 1/3, 5 2/3, 6, ... 7 by the fixed weights.
  hx::Trwords b;
  hx::trfillidx(b, 1, hx::Trpacked{7, 3, 1}, 1, hx::Trwalk{{5, 1, 1, 7, 1, 1}, {1, 1, 1}});
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(hx::trreal(b[1]), 0.6666666666666667 * 5.0 + 0.3333333333333333 * 6.0);
  EXPECT_EQ(hx::trreal(b[5]), 0.3333333333333333 * 6.0 + 0.6666666666666667 * 7.0);
  // A direction code outside 1-3 keeps the words.
  hx::Trwords c(4, hx::trword(9.0));
  hx::trfillidx(c, 1, hx::Trpacked{2, 1, 1}, 4, hx::Trwalk{{1, 1, 1, 2, 2, 1}, {1, 1, 1}});
  for (const auto wd : c) EXPECT_EQ(hx::trreal(wd), 9.0);
}

TEST(Trpack, RegionCellsCopyBackWhereTheMaskIsOne) {
  Grid m;
  const auto g = m.grid();
  const hx::Trwords src{hx::trword(-1.5), hx::trword(-2.5), hx::trword(-3.5), hx::trword(-4.5)};
  const hx::Trwords mask{1, 2, 0, 1};
  hx::trregcells(src, mask, 1, hx::Trpacked{2, 1, 1}, g, 0, hx::Trwalk{{1, 1, 1, 2, 2, 1}, {1, 1, 1}});
  EXPECT_EQ(m.x[static_cast<std::size_t>(g.at(1, 1, 1) - 1)], -1.5);
  EXPECT_EQ(m.x[static_cast<std::size_t>(g.at(2, 1, 1) - 1)], 2.0);
  EXPECT_EQ(m.x[static_cast<std::size_t>(g.at(1, 2, 1) - 1)], 1.0);
  EXPECT_EQ(m.x[static_cast<std::size_t>(g.at(2, 2, 1) - 1)], -4.5);
  const hx::Trwords words{77, 78};
  hx::trregcells(words, hx::Trwords{0, 1}, 1, hx::Trpacked{2, 1, 1}, g, 3, hx::Trwalk{{3, 4, 3, 4, 4, 3}, {1, 1, 1}});
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(3, 4, 3) - 1)], 343);
  EXPECT_EQ(m.w[static_cast<std::size_t>(g.at(4, 4, 3) - 1)], 78);
}

}  // namespace trpacktest

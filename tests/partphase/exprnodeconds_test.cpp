// The expression-valued conditions, read back from the nodal-condition
// file: one record a node of the region, its value the expression at the
// node, in the order of the commands; one heat generation an element, its
// value the expression at the element's centroid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace exprnodetest {

using namespace hx;

// 2 x 2 x 2 cells over 0..2: node (i, j, k) at (i - 1, j - 1, k - 1).
const std::string block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Exprnodeconds, EveryNodeOfTheRegionTakesTheExpression) {
  hxtest::Partrun r;
  // The face k = 3 with "vft" (load curve 5), then the line j = k = 1 with
  // "vtm": its first node also lies on no face of the first.
  ASSERT_EQ(r.run(block + "vft 1 1 3 3 3 3 5 x+10*y+100*k ;\nvtm 1 1 1 3 1 1 i*2 ;\nendpart\nmerge\n"), -1)
      << r.out;
  ASSERT_EQ(scrstate.nc.count, 12) << r.out;
  EXPECT_EQ(mesh.ftcount, 9);
  EXPECT_EQ(mesh.tmcount, 3);
  hxint rec[10];
  for (hxint n = 1; n <= 12; ++n) {
    scrncgetn(n, rec);
    const auto p = static_cast<std::size_t>(rec[0]);
    const double v = std::bit_cast<double>(rec[5]);
    if (n <= 9) {
      EXPECT_EQ(rec[6], 3);
      EXPECT_EQ(rec[1], 5) << "the load curve";
      EXPECT_DOUBLE_EQ(v, r.x[p] + 10 * r.y[p] + 300) << n;
      // k outermost, then j, then i: the record n at i = (n - 1) % 3 + 1.
      EXPECT_DOUBLE_EQ(r.x[p], double((n - 1) % 3)) << n;
    } else {
      EXPECT_EQ(rec[6], 4);
      EXPECT_DOUBLE_EQ(v, 2.0 * double(n - 9)) << n;
    }
  }
}

TEST(Exprnodeconds, HeatGenerationAtTheCentroids) {
  struct Case {
    std::string part, cmd;
    hxint count;
    bool shells;
  } cases[] = {
      {block, "vvhg 1 1 1 3 3 3 7 x+10*i ;", 8, false},
      // Shells of constant k: i runs, so its variable is the low index and
      // one, k its index and a half.
      {"block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\n", "vvhg 1 1 1 3 3 1 7 x+10*i+100*k ;", 4, true},
      // A region over part of an index block (here a face of the one
      // block of 2 x 2 x 2 cells) gives its elements nothing.
      {"block 1 3; 1 3; 1 3; 0 2; 0 2; 0 2\n", "vvhg 1 1 1 1 2 2 7 x ;", 0, false},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(c.part + c.cmd + "\nendpart\nmerge\n"), -1) << r.out;
    ASSERT_EQ(scrstate.nc.count, c.count) << c.cmd << r.out;
    EXPECT_EQ(mesh.nelcond, c.count);
    // The cells of i = 1 and 2 (centroids at x = 0.5 and 1.5), each block
    // of its own: the values by cell, in any order.
    std::vector<double> got, want;
    hxint rec[10];
    for (hxint n = 1; n <= c.count; ++n) {
      scrncgetn(n, rec);
      EXPECT_EQ(rec[6], 21);
      EXPECT_EQ(rec[1], 7);
      EXPECT_GT(rec[0], 0);
      EXPECT_EQ(rec[8], c.shells ? -rec[0] : rec[0]) << "a shell's minus in word 9";
      got.push_back(std::bit_cast<double>(rec[2]));
      const double i = double((n - 1) % 2 + 1);
      want.push_back(c.shells ? (i - 0.5) + 10 * (i + 1.0) + 100 * 1.5 : (i - 0.5) + 10 * (i + 0.5));
    }
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.cmd;
  }
}

TEST(Exprnodeconds, TemperatureProfilesAndVelocities) {
  struct Case {
    std::string cmd;
    hxint kind, count;
    // The values of the node (i, j, k) at (x, y, z) = (i - 1, j - 1, k - 1):
    // words 3 to 6 of its record.
    std::array<double, 4> (*want)(double x, double y, double z, double i, double j, double k);
  } cases[] = {
      {"tepro 1 1 1 3 1 3 4 x+i ; 2*k", 48, 9,
       [](double x, double, double, double i, double, double k) { return std::array<double, 4>{x + i, 2 * k, 0, 0}; }},
      {"fvv 1 1 1 3 3 1 5 2 ; x ; y ; 3", 2, 9,
       [](double x, double y, double, double, double, double) { return std::array<double, 4>{x, y, 3, 2}; }},
      // Cylindrical increments (0, 90 degrees, 0) at the node (1, 0, 0):
      // the node turned a quarter about z, less the node.
      {"vaccc 2 1 1 2 1 1 6 1 ; 0 ; 90 ; 0", 20, 1,
       [](double, double, double, double, double, double) { return std::array<double, 4>{-1, 1, 0, 1}; }},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(block + c.cmd + "\nendpart\nmerge\n"), -1) << r.out;
    ASSERT_EQ(scrstate.nc.count, c.count) << c.cmd << r.out;
    hxint rec[10];
    hxint last[3] = {0, 0, 0};
    for (hxint n = 1; n <= c.count; ++n) {
      scrncgetn(n, rec);
      EXPECT_EQ(rec[6], c.kind) << c.cmd;
      const auto p = static_cast<std::size_t>(rec[0]);
      const double x = r.x[p], y = r.y[p], z = r.z[p];
      const std::array<double, 4> w = c.want(x, y, z, x + 1, y + 1, z + 1);
      for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(std::bit_cast<double>(rec[2 + q]), w[static_cast<std::size_t>(q)], 1e-12) << c.cmd << " " << n;
      // i outermost, k innermost.
      const hxint at[3] = {hxint(x + 1), hxint(y + 1), hxint(z + 1)};
      if (n > 1) {
        EXPECT_TRUE(at[0] > last[0] || (at[0] == last[0] && (at[1] > last[1] || (at[1] == last[1] && at[2] > last[2]))));
      }
      for (int d = 0; d < 3; ++d) last[d] = at[d];
    }
    if (c.kind != 48) {
      EXPECT_EQ(mesh.nvelnodes, c.count);
    }
  }
}

}  // namespace exprnodetest

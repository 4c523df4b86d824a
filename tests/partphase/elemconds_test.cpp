// The element conditions of the index blocks at "endpart" ("epb", "vhg",
// "mdep"), read back from the nodal-condition records.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace elemcondtest {

using namespace hx;

// Copies out the condition records, which are numbered from 1 to the count. Each is ten words
// long, so the buffer must have that size before scrncgetn fills it.
std::vector<std::vector<hxint>> records() {
  std::vector<std::vector<hxint>> out;
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    std::vector<hxint> r(10);
    scrncgetn(n, r.data());
    out.push_back(r);
  }
  return out;
}

// Three nodes each way make 2 * 2 * 2 = 8 bricks, one to each index block, so record counts can be
// read as cell counts.
const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Elemconds, PrintBlocksOfEveryContainingRegionOnTheBricks) {
  hxtest::Partrun r;
  // Two regions that both hold the index block (1, 1, 1): its brick twice.
  ASSERT_EQ(r.run(std::string(block) + "mt 1 1 1 3 3 3 4\nepb 1 1 1 2 2 2\nepb 1 1 1 3 3 3\nendpart\nmerge\n"),
            -1)
      << r.out;
  const auto recs = records();
  // The small region holds one brick and the large one all eight: 1 + 8 = 9 records.
  ASSERT_EQ(recs.size(), 9u) << r.out;
  std::vector<hxint> seen;
  for (const auto& c : recs) {
    EXPECT_EQ(c[6], nckind::solidhist);
    EXPECT_EQ(c[1], 4) << "the block's material";
    EXPECT_GE(c[0], 1);
    EXPECT_LE(c[0], 8);
    seen.push_back(c[0]);
  }
  // This relies on the first record being of the brick in index block (1, 1, 1), the one that both
  // regions hold; any other brick occurs once.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), recs[0][0]), 2);
}

TEST(Elemconds, HeatGenerationOfTheFirstContainingRecordOnly) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "vhg 1 1 1 3 3 3 3 1.5\nvhg 1 1 1 3 3 3 4 2.5\nendpart\nmerge\n"), -1)
      << r.out;
  const auto recs = records();
  // Both vhg regions cover all eight bricks. Eight records rather than sixteen, with the 3 and 1.5
  // of the first command, show that the second is passed over.
  ASSERT_EQ(recs.size(), 8u) << r.out;
  EXPECT_EQ(mesh.nelcond, 8);
  for (const auto& c : recs) {
    EXPECT_EQ(c[6], nckind::heatgen);
    EXPECT_EQ(c[1], 3);
    // The integer word holds the bit pattern of a double, so it is reinterpreted; a numeric
    // conversion would give a wrong value.
    EXPECT_EQ(std::bit_cast<double>(c[2]), 1.5);
    EXPECT_EQ(c[8], c[0]);
    EXPECT_GE(c[0], 1);
  }
}

TEST(Elemconds, HeatGenerationOnShellsCarriesMinusTheShell) {
  hxtest::Partrun r;
  // The single index in the third direction makes a flat block of 2 * 2 = 4 shells and no bricks.
  ASSERT_EQ(r.run("block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\nvhg 1 1 1 3 3 1 2 1.0\nendpart\nmerge\n"), -1)
      << r.out;
  const auto recs = records();
  ASSERT_EQ(recs.size(), 4u) << r.out;
  for (const auto& c : recs) {
    // The sign tells the element type: a shell's number is stored negated, in word 0 and again in
    // word 8, while the bricks of the test above have positive numbers.
    EXPECT_LT(c[0], 0);
    EXPECT_EQ(c[8], c[0]);
    EXPECT_EQ(c[6], nckind::heatgen);
  }
}

TEST(Elemconds, MomentumDepositionOnWholeCellsOnly) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "mdep 1 1 1 3 3 3 1 2 3 4\nendpart\nmerge\n"), -1) << r.out;
  const auto recs = records();
  ASSERT_EQ(recs.size(), 8u) << r.out;
  // Momentum deposition has its own counter, apart from the nelcond that heat generation raises.
  EXPECT_EQ(mesh.nmdep, 8);
  for (const auto& c : recs) {
    EXPECT_EQ(c[6], nckind::momentum);
    // Of the operands 1 2 3 4, the first, third and fourth are read back from words 2, 4 and 5,
    // again as the bits of doubles.
    EXPECT_EQ(std::bit_cast<double>(c[2]), 1.0);
    EXPECT_EQ(std::bit_cast<double>(c[4]), 3.0);
    EXPECT_EQ(std::bit_cast<double>(c[5]), 4.0);
  }
}

}  // namespace elemcondtest

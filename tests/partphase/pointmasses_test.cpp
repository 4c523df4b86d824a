// The point masses and springs of a part, read back from their tables.
#include <gtest/gtest.h>

#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace pointmasstest {

using namespace hx;

// Partition indices 1, 2, 3 lie at 0, 1, 2 in each direction, so index (3, 3, 3) is the point (2,
// 2, 2).
const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

// The number is checked against the 1-based arrays before it indexes them; exact comparison works
// because the coordinates used are whole numbers or halves.
bool nodeat(const hxtest::Partrun& r, hxint n, double x, double y, double z) {
  const auto p = static_cast<std::size_t>(n);
  return n >= 1 && p < r.x.size() && r.x[p] == x && r.y[p] == y && r.z[p] == z;
}

TEST(Pointmasses, RegionMassesAndANodeMassAtANewNode) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "pm 1 1 1 3 1 1 2.0 ;\nnpm 5 0.5 0.5 0.5 3.0 ;\nendpart\nmerge\n"), -1)
      << r.out;
  // Eight words for each of the three nodes of the region, i 1 to 3 at j = k = 1.
  ASSERT_EQ(walen(wa::ptmass116), 24) << r.out;
  for (hxint e = 0; e < 3; ++e) {
    EXPECT_TRUE(nodeat(r, waint(wa::ptmass116, 8 * e + 1), double(e), 0.0, 0.0)) << "i fastest";
    EXPECT_EQ(wareal(wa::ptmass116, 8 * e + 2), 2.0);
  }
  // The table reaches up to the number given, 5 x 8 words, so mass 5 starts at word 8 x 4 + 1 =
  // 33.
  ASSERT_EQ(walen(wa::ptmass117), 40);
  const hxint node = waint(wa::ptmass117, 33);
  EXPECT_EQ(node, mesh.nnode) << "the last node made";
  EXPECT_TRUE(nodeat(r, node, 0.5, 0.5, 0.5));
  EXPECT_EQ(wareal(wa::ptmass117, 34), 3.0);
}

TEST(Pointmasses, SpringBetweenTwoNodesOfThePart) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "spring 3 v1 1 1 1 v2 3 3 3 sddn 2 amp 2.5 ;\nendpart\nmerge\n"), -1)
      << r.out;
  // Fourteen words a spring: number 3 follows 2 x 14 = 28 words and ends at 42.
  ASSERT_EQ(walen(wa::springdamp), 42) << r.out;
  EXPECT_EQ(waint(wa::springdamp, 28 + 1), 1);
  EXPECT_TRUE(nodeat(r, waint(wa::springdamp, 28 + 2), 0.0, 0.0, 0.0));
  EXPECT_EQ(waint(wa::springdamp, 28 + 4), 1);
  EXPECT_TRUE(nodeat(r, waint(wa::springdamp, 28 + 5), 2.0, 2.0, 2.0));
  // The operands of "sddn" and "amp" follow the two ends.
  EXPECT_EQ(waint(wa::springdamp, 28 + 7), 2);
  EXPECT_EQ(wareal(wa::springdamp, 28 + 8), 2.5);
  EXPECT_EQ(waint(wa::springdamp, 1), 0) << "the entries below it cleared";
}

}  // namespace pointmasstest

// The bound of the node entries a walk over the parts' ranges meets, which
// sizes the tolerance pass's table of numbers and the deck's node order.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/nodetable.h"

namespace {

using namespace hx;

using Ranges = std::vector<std::pair<hxint, hxint>>;

// What a walk of each range over the nodes 1..n meets, node by node.
hxint walked(hxint n, const Ranges& ranges) {
  hxint met = 0;
  for (const auto& [first, last] : ranges)
    for (hxint j = 1; j <= n; ++j) met += first <= j && j <= last ? 1 : 0;
  return met;
}

TEST(Rangenodes, CountsEachNodeOnceForEachRangeThatHoldsIt) {
  constexpr hxint n = 10;
  struct Case {
    const char* what;
    Ranges ranges;
    hxint met;
  };
  const std::vector<Case> cases{
      {"no range", {}, 0},
      {"disjoint ranges in order", {{1, 4}, {5, 10}}, 10},
      {"overlapping ranges", {{1, 6}, {4, 9}}, 12},
      {"one range inside another", {{2, 9}, {3, 5}}, 11},
      {"the same range twice", {{1, 10}, {1, 10}}, 20},
      {"a reversed range", {{7, 3}, {1, 2}}, 2},
      {"an empty range (a part with no node)", {{0, 0}, {5, 4}, {3, 3}}, 1},
      {"ranges past the node count and below the first node", {{-3, 2}, {8, 15}, {11, 20}}, 5},
  };
  for (const Case& c : cases) {
    const hxint got = rangenodes(n, static_cast<hxint>(c.ranges.size()), [&](hxint p) {
      return c.ranges[static_cast<std::size_t>(p - 1)];
    });
    EXPECT_EQ(got, c.met) << c.what;
    EXPECT_EQ(got, walked(n, c.ranges)) << c.what;
  }
}

}  // namespace

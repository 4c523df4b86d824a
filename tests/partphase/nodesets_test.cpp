// The node sets of a part: the nodes of "nset" regions in their walk order
// and the set operators applied after the part, read back from the named
// sets as the deck writers read them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "partphase/endsteps/nodesets.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/partrun.h"

namespace nodesettest {

using namespace hx;

using Idx = std::array<hxint, 3>;

// The indices of the members of a set of a block placed at x = i - 1,
// y = j - 1, z = k - 1.
std::vector<Idx> members(const hxtest::Partrun& r, const char* name) {
  std::vector<Idx> out;
  for (const hxint n : nsetmembers(name)) {
    const auto p = static_cast<std::size_t>(n);
    if (n < 1 || p >= r.x.size()) {
      out.push_back({0, 0, 0});
      continue;
    }
    out.push_back({static_cast<hxint>(r.x[p]) + 1, static_cast<hxint>(r.y[p]) + 1,
                   static_cast<hxint>(r.z[p]) + 1});
  }
  return out;
}

const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

std::vector<Idx> face(bool reversed) {
  std::vector<Idx> out;
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j) out.push_back({1, reversed ? 4 - j : j, reversed ? 4 - k : k});
  return out;
}

TEST(Nodesets, RegionNodesInWalkOrderAndReversedBounds) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "nset 1 1 1 1 3 3 or left\nnset 1 3 3 1 1 1 or back\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(members(r, "left"), face(false)) << "k outermost, then j, then i";
  EXPECT_EQ(members(r, "back"), face(true)) << "each bound to bound";
  EXPECT_TRUE(nsetmembers(nsettmpname(2).c_str()).empty()) << "the temporary sets are emptied";
}

TEST(Nodesets, OperatorsKeepTheirOrders) {
  struct Case {
    const char* second;
    std::vector<Idx> want;
  };
  // The first command puts the line j = 1, k = 1 in "s"; the second acts
  // with the line i = 2, k = 1.
  const Idx a{1, 1, 1}, b{2, 1, 1}, c{3, 1, 1}, d{2, 2, 1}, e{2, 3, 1};
  const Case cases[] = {
      {"nset 2 1 1 2 3 1 - s\n", {a, c}},
      {"nset 2 1 1 2 3 1 and s\n", {b}},
      {"nset 2 1 1 2 3 1 or s\n", {a, b, c, d, e}},
      {"nset 2 1 1 2 3 1 = s\n", {b, d, e}},
      {"nset 2 1 1 2 3 1 + s\n", {a, b, c, b, d, e}},
      {"nset 1 1 3 1 1 3 = s\n", {{1, 1, 3}}},
  };
  for (const Case& t : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(block) + "nset 1 1 1 3 1 1 or s\n" + t.second + "endpart\nmerge\n"), -1)
        << r.out;
    EXPECT_EQ(members(r, "s"), t.want) << t.second;
  }
}

TEST(Nodesets, AProgressionTakesEachNodeOnceAndActsOnce) {
  hxtest::Partrun r;
  // Two regions of one command meeting in the layer k = 2: its nodes once,
  // and "+" once after the nodes of the first command.
  ASSERT_EQ(r.run(std::string(block) + "nset 1 1 1 3 1 1 or s\nnseti 1 3; -1; 1 2 3; + s\nendpart\nmerge\n"),
            -1)
      << r.out;
  std::vector<Idx> want;
  for (hxint k : {1, 1, 2, 3})
    for (hxint i = 1; i <= 3; ++i) want.push_back({i, 1, k});
  EXPECT_EQ(members(r, "s"), want) << r.out;
}

}  // namespace nodesettest

namespace nodesettest {

// The pictures' look-ups find a set without making one: a name no set has
// gives nothing and leaves no set behind, for node and face sets alike; a
// set that exists gives its members as the sets' own look-up does.
TEST(Nodesets, ThePicturesLookUpsMakeNoSet) {
  hxtest::Session s;
  namedsetsreset();
  EXPECT_TRUE(nsetmembersfound("nosuch  ").empty());
  EXPECT_EQ(nsetlookup("nosuch  "), 0);
  for (hxint k = 1; k <= 4; ++k) EXPECT_TRUE(fsetmembersfound("nofaces ", k).empty());
  EXPECT_EQ(fsetlookup("nofaces "), 0);
  hxint n = 0, status = 0;
  nsetfind("some    ", n, status);
  nsetreplace(n, {7, 3});
  EXPECT_EQ(nsetmembersfound("some    "), nsetmembers("some    "));
  EXPECT_FALSE(nsetmembersfound("some    ").empty());
}

}  // namespace nodesettest

// The element sets of a part: the shells and bricks that touch "eset"
// regions, and the set operators applied after the part.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/partrun.h"

namespace elemsettest {

using namespace hx;

// The element numbers of kind k of a named element set.
std::set<hxint> members(const char* name, hxint k) {
  hxint n = 0;
  esetfind(name, n);
  std::set<hxint> out;
  for (const hxint e : esetentries(n, k)) out.insert(setkey(esetentryword(e, 1)));
  return out;
}

// The bricks whose first node lies at one of the given cells of the block
// (x = i - 1, y = j - 1, z = k - 1).
std::set<hxint> bricksat(const hxtest::Partrun& r, const std::vector<std::array<hxint, 3>>& cells) {
  std::set<hxint> out;
  for (hxint b = 1; b <= mesh.nbrick8; ++b) {
    const auto n = static_cast<std::size_t>(r.brick8(b)[0]);
    for (const auto& c : cells)
      if (n < r.x.size() && r.x[n] == double(c[0] - 1) && r.y[n] == double(c[1] - 1) &&
          r.z[n] == double(c[2] - 1))
        out.insert(b);
  }
  return out;
}

const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Elemsets, PointFaceAndVolumeTakeTheirBricks) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) +
                      "eset 2 2 2 2 2 2 or pt\neset 1 1 2 3 3 2 or mid\neset 1 1 1 2 2 2 or vol\n"
                      "eset 1 1 1 1 1 1 or corner\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(members("pt", 2).size(), 8u) << "the eight cells round the middle node";
  EXPECT_EQ(members("mid", 2).size(), 8u) << "the bricks on both sides of the middle plane";
  EXPECT_EQ(members("vol", 2), bricksat(r, {{1, 1, 1}}));
  EXPECT_EQ(members("corner", 2), bricksat(r, {{1, 1, 1}}));
  EXPECT_TRUE(members("vol", 1).empty());
}

TEST(Elemsets, FaceOfAShellBlockTakesItsShells) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\neset 1 1 1 3 2 1 or sh\nendpart\nmerge\n"), -1)
      << r.out;
  EXPECT_EQ(members("sh", 1).size(), 2u) << r.out;
  EXPECT_TRUE(members("sh", 2).empty());
}

TEST(Elemsets, OperatorsCombineTheNamedSet) {
  struct Case {
    const char* second;
    std::size_t count;
  } cases[] = {{"eset 1 1 1 3 3 2 - s\n", 4}, {"eset 1 1 1 3 3 2 and s\n", 4},
               {"eset 1 1 1 3 3 2 or s\n", 8}, {"eset 1 1 1 2 2 2 = s\n", 1}};
  for (const Case& t : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(block) + "eset 1 1 1 3 3 3 or s\n" + t.second + "endpart\nmerge\n"), -1) << r.out;
    EXPECT_EQ(members("s", 2).size(), t.count) << t.second;
  }
}

TEST(Elemsets, AUnionKeepsTheTreesShallow) {
  // The second "or" adds 6858 bricks to a set that holds one: taken in
  // ascending order of their keys they would make one branch of them.
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 20; 1 20; 1 20; 0 1 0 1 0 1\neset 1 1 1 1 1 1 or s\neset 1 1 1 2 2 2 or s\n"
                  "eset 1 1 1 2 2 2 or t\nendpart\nmerge\n"),
            -1)
      << r.out;
  EXPECT_EQ(members("s", 2).size(), 6859u);
  EXPECT_EQ(members("t", 2).size(), 6859u);
  EXPECT_LT(setcounts.edepth, 200);
}

}  // namespace elemsettest

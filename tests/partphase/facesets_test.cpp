// The face sets of a part: the element faces of "fset" regions with their
// keys and node orders, and the set operators applied after the part.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/partrun.h"

namespace facesettest {

using namespace hx;

using Idx = std::array<hxint, 3>;

struct Member {
  hxint key, key2;
  std::vector<Idx> nodes;
};

// The members of kind k of a face set, keys decoded, nodes as indices of a
// block placed at x = i - 1, y = j - 1, z = k - 1.
std::vector<Member> members(const hxtest::Partrun& r, const char* name, hxint k) {
  const std::vector<hxint> w = fsetmembers(name, k);
  std::vector<Member> out;
  const bool two = k == 2 || k == 4;
  for (std::size_t e = 0; e + 13 <= w.size(); e += 13) {
    Member m{setkey(w[e]), two && w[e + 3] != 0 ? setkey(w[e + 3]) : 0, {}};
    for (std::size_t q = 0; q < 4; ++q) {
      const auto p = static_cast<std::size_t>(w[e + (two ? 4 : 3) + q]);
      m.nodes.push_back(p < r.x.size() ? Idx{static_cast<hxint>(r.x[p]) + 1, static_cast<hxint>(r.y[p]) + 1,
                                             static_cast<hxint>(r.z[p]) + 1}
                                       : Idx{0, 0, 0});
    }
    out.push_back(m);
  }
  return out;
}

// The brick of cell (i, j, k) of the block: the one whose first node lies
// there.
hxint brickat(const hxtest::Partrun& r, Idx c) {
  for (hxint b = 1; b <= mesh.nbrick8; ++b) {
    const auto n = static_cast<std::size_t>(r.brick8(b)[0]);
    if (n < r.x.size() && r.x[n] == double(c[0] - 1) && r.y[n] == double(c[1] - 1) && r.z[n] == double(c[2] - 1))
      return b;
  }
  return 0;
}

const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Facesets, TopFaceInTheCornerOrderAndTurnedByOrpt) {
  for (const bool turned : {false, true}) {
    hxtest::Partrun r;
    const std::string orpt = turned ? "orpt - 1 1 10\n" : "";
    ASSERT_EQ(r.run(std::string(block) + orpt + "fset 1 1 3 3 3 3 or top\nendpart\nmerge\n"), -1) << r.out;
    auto m = members(r, "top", 2);
    ASSERT_EQ(m.size(), 4u) << r.out;
    for (const Member& f : m) {
      const Idx a = turned ? f.nodes[1] : f.nodes[0];
      EXPECT_EQ(f.key, 8 * brickat(r, {a[0], a[1], 2}) + 6);
      EXPECT_EQ(f.key2, 0) << "one brick under the outer face";
      const std::vector<Idx> corners{a, {a[0] + 1, a[1], 3}, {a[0] + 1, a[1] + 1, 3}, {a[0], a[1] + 1, 3}};
      const std::vector<Idx> want =
          turned ? std::vector<Idx>{corners[1], corners[0], corners[3], corners[2]} : corners;
      EXPECT_EQ(f.nodes, want) << turned;
    }
  }
}

TEST(Facesets, SideWordOrdersTheKeysOfAnInteriorFace) {
  struct Case {
    const char* side;
    bool upperfirst;
  } cases[] = {{"1 ", true}, {"0 ", false}, {"", false}};
  for (const Case& t : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(block) + "fset 1 1 2 2 2 2 " + t.side + "or mid\nendpart\nmerge\n"), -1) << r.out;
    const auto m = members(r, "mid", 2);
    ASSERT_EQ(m.size(), 1u) << t.side << r.out;
    const hxint upper = 8 * brickat(r, {1, 1, 2}) + 1, lower = 8 * brickat(r, {1, 1, 1}) + 6;
    EXPECT_EQ(m[0].key, t.upperfirst ? upper : lower) << t.side;
    EXPECT_EQ(m[0].key2, t.upperfirst ? lower : upper) << t.side;
  }
}

TEST(Facesets, OperatorsCombineTheNamedSet) {
  struct Case {
    const char* second;
    std::size_t count;
  } cases[] = {{"fset 1 1 3 2 3 3 - s\n", 2}, {"fset 1 1 3 2 3 3 and s\n", 2},
               {"fset 1 1 1 3 3 1 or s\n", 8}, {"fset 1 1 1 3 3 1 = s\n", 4}};
  for (const Case& t : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(block) + "fset 1 1 3 3 3 3 or s\n" + t.second + "endpart\nmerge\n"), -1) << r.out;
    EXPECT_EQ(members(r, "s", 2).size(), t.count) << t.second;
  }
}

// A block of 4 x 3 x 5 nodes, full indices i 1, 2, 4 (so i = 2 is an inner
// plane), placed at x = i - 1, y = j - 1, z = k - 1.
const char* longblock = "block 1 2 4; 1 3; 1 5; 0 1 3; 0 2; 0 4\n";

// Every face of a whole plane of the block, each with the corners in its
// cyclic order (the first edge along the direction after the normal in the
// cycle i, j, k) and the keys of the bricks on both sides: the one below the
// plane first and the one above second on an inner plane, one key on an
// outer one. Faces of constant i read their node words a row of the arrays
// apart, and on a block longer in k than in j a mix-up of the two runs or of
// the rows shows in the corners.
TEST(Facesets, EveryFaceOfAPlaneWithItsCornersAndKeys) {
  struct Case {
    const char* region;
    int normal;  // the direction the plane is normal to
    hxint at;    // its full index
  } cases[] = {{"1 1 1 1 2 2", 0, 1}, {"3 1 1 3 2 2", 0, 4}, {"2 1 1 2 2 2", 0, 2},
               {"1 1 1 3 1 2", 1, 1}, {"1 1 2 3 2 2", 2, 5}};
  const hxint n[3] = {4, 3, 5};
  const hxint low[3] = {5, 2, 1}, high[3] = {3, 4, 6};  // a brick's face on its low and high side
  for (const Case& t : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(longblock) + "fset " + t.region + " or s\nendpart\nmerge\n"), -1) << r.out;
    const int d = t.normal, u = (d + 1) % 3, v = (d + 2) % 3;
    std::vector<std::pair<std::pair<hxint, hxint>, std::vector<Idx>>> want, got;
    for (hxint a = 1; a < n[u]; ++a)
      for (hxint b = 1; b < n[v]; ++b) {
        auto node = [&](hxint da, hxint db) {
          Idx p{};
          p[static_cast<std::size_t>(d)] = t.at;
          p[static_cast<std::size_t>(u)] = a + da;
          p[static_cast<std::size_t>(v)] = b + db;
          return p;
        };
        Idx cell = node(0, 0);
        const hxint above = t.at < n[d] ? 8 * brickat(r, cell) + low[d] : 0;
        cell[static_cast<std::size_t>(d)] = t.at - 1;
        const hxint below = t.at > 1 ? 8 * brickat(r, cell) + high[d] : 0;
        const std::pair<hxint, hxint> keys = below != 0 ? std::pair{below, above} : std::pair{above, hxint{0}};
        want.push_back({keys, {node(0, 0), node(1, 0), node(1, 1), node(0, 1)}});
      }
    for (const Member& f : members(r, "s", 2)) got.push_back({{f.key, f.key2}, f.nodes});
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want) << t.region;
  }
}

}  // namespace facesettest

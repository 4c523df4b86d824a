// The boundary-condition faces at "endpart", read back from the face and
// nodal-condition records as the merge phase and the writers read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace bcfacetest {

using namespace hx;

using Idx = std::array<hxint, 3>;

// The index (i, j, k) of a node of a block placed at x = i - 1, y = j - 1,
// z = k - 1.
Idx where(const hxtest::Partrun& r, hxint n) {
  const auto p = static_cast<std::size_t>(n);
  if (n < 1 || p >= r.x.size()) return {0, 0, 0};
  return {static_cast<hxint>(r.x[p]) + 1, static_cast<hxint>(r.y[p]) + 1,
          static_cast<hxint>(r.z[p]) + 1};
}

// The records of the 4-node face file that are not shells.
std::vector<std::vector<hxint>> conditions(const hxtest::Partrun& r) {
  std::vector<std::vector<hxint>> out;
  for (hxint n = 1; n <= mesh.nface4rec; ++n) {
    auto f = r.face4(n);
    if (f[Fc4w::mat] < 0) out.push_back(f);
  }
  return out;
}

// The brick of face record c holds its corners as its local face f (1 the
// nodes 1-4, 6 the nodes 5-8).
bool ownerface(const hxtest::Partrun& r, const std::vector<hxint>& c, hxint f) {
  if (c[15] < 1 || c[15] > mesh.nbrick8) return false;
  const auto b = r.brick8(c[15]);
  std::set<hxint> face(c.begin(), c.begin() + 4);
  const auto first = b.begin() + (f == 1 ? 0 : 4);
  return face == std::set<hxint>(first, first + 4);
}

const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";
const hxint novalue = std::bit_cast<hxint>(-3.16e18);

TEST(Bcfaces, PressureOnTheTopFaceOwnedByTheBricksBelow) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "pr 1 1 3 3 3 3 2 5.0\nendpart\nmerge\n"), -1) << r.out;
  const auto f = conditions(r);
  ASSERT_EQ(f.size(), 4u) << r.out;
  EXPECT_EQ(mesh.nprface4, 4);
  // Faces walked i outermost, then j (the index blocks in their order);
  // corners (i, j), (i+1, j), (i+1, j+1), (i, j+1).
  const Idx low[4] = {{1, 1, 3}, {1, 2, 3}, {2, 1, 3}, {2, 2, 3}};
  for (std::size_t q = 0; q < 4; ++q) {
    const auto& c = f[q];
    const Idx a = low[q];
    EXPECT_EQ(where(r, c[0]), a) << q;
    EXPECT_EQ(where(r, c[1]), (Idx{a[0] + 1, a[1], 3})) << q;
    EXPECT_EQ(where(r, c[2]), (Idx{a[0] + 1, a[1] + 1, 3})) << q;
    EXPECT_EQ(where(r, c[3]), (Idx{a[0], a[1] + 1, 3})) << q;
    EXPECT_EQ(c[4], -1);
    EXPECT_EQ(c[5], 2);
    EXPECT_EQ(std::bit_cast<double>(c[6]), 5.0);
    for (int w = 7; w < 11; ++w) EXPECT_EQ(c[w], novalue) << w;
    EXPECT_TRUE(ownerface(r, c, 6)) << q;
    EXPECT_EQ(c[16], 6) << "the top of the brick below";
  }
  EXPECT_EQ(r.out.find("not built yet"), std::string::npos) << r.out;
}

TEST(Bcfaces, OrientationModesTurnTheCorners) {
  struct Case {
    const char* orpt;
    int order[4];  // the corners of face4words as they come out
  } cases[] = {
      {"orpt + 1 1 10\n", {0, 1, 2, 3}},  // the normal already points to the point
      {"orpt - 1 1 10\n", {1, 0, 3, 2}},  // (b, a, d, c)
      {"orpt flip\n", {0, 3, 2, 1}},      // c2 and c4 exchanged
  };
  for (const Case& t : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(std::string(block) + t.orpt + "pr 1 1 3 2 2 3 0 1.0\nendpart\nmerge\n"), -1)
        << r.out;
    const auto f = conditions(r);
    ASSERT_EQ(f.size(), 1u) << t.orpt << r.out;
    const Idx corner[4] = {{1, 1, 3}, {2, 1, 3}, {2, 2, 3}, {1, 2, 3}};
    for (int q = 0; q < 4; ++q) EXPECT_EQ(where(r, f[0][q]), corner[t.order[q]]) << t.orpt << q;
    EXPECT_EQ(f[0][16], 6) << t.orpt;
  }
}

TEST(Bcfaces, ConditionOnPartOfABlockCoversThatPartOnly) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "fl 1 1 1 2 3 1 0 2.0\nendpart\nmerge\n"), -1) << r.out;
  const auto f = conditions(r);
  ASSERT_EQ(f.size(), 2u) << r.out;
  EXPECT_EQ(mesh.nfluxface, 2);
  for (const auto& c : f) {
    EXPECT_EQ(c[4], -3);
    EXPECT_EQ(where(r, c[0])[0], 1);
    EXPECT_TRUE(ownerface(r, c, 1));
    EXPECT_EQ(c[16], 1) << "the bottom of the brick above";
  }
}

TEST(Bcfaces, SlaveSideOfASlidingInterfaceMarksItsNodes) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "si 1 1 1 3 3 1 1 s\nendpart\nmerge\n"), -1) << r.out;
  const auto f = conditions(r);
  ASSERT_EQ(f.size(), 4u) << r.out;
  for (const auto& c : f) {
    EXPECT_EQ(c[4], -2);
    EXPECT_TRUE(ownerface(r, c, 1));
    EXPECT_EQ(c[16], 1);
  }
  // Every node of each index block's part of the face, i outermost and k
  // innermost: four blocks of four nodes.
  EXPECT_EQ(mesh.nsibeamnodes, 16);
  ASSERT_EQ(scrstate.nc.count, 16);
  hxint rec[10];
  std::vector<Idx> got;
  std::set<Idx> nodes;
  for (hxint n = 1; n <= 16; ++n) {
    scrncgetn(n, rec);
    EXPECT_EQ(rec[6], 43);
    EXPECT_EQ(rec[1], 1);
    got.push_back(where(r, rec[0]));
    nodes.insert(got.back());
  }
  EXPECT_EQ(nodes.size(), 9u);
  const std::vector<Idx> first{{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}};
  EXPECT_EQ(std::vector<Idx>(got.begin(), got.begin() + 4), first);
}

TEST(Bcfaces, ShellFacesAndSegmentsOfAFlatBlock) {
  hxtest::Partrun r;
  const std::string flat = "block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0\n";
  ASSERT_EQ(r.run(flat + "pr 1 1 1 3 3 1 0 1.0\nsi 1 1 1 3 1 1 1 s\nendpart\nmerge\n"), -1)
      << r.out;
  std::vector<std::vector<hxint>> pr, seg;
  for (const auto& c : conditions(r)) (c[4] == -1 ? pr : seg).push_back(c);
  ASSERT_EQ(pr.size(), 4u) << r.out;
  for (const auto& c : pr) {
    EXPECT_LT(c[15], 0) << "a shell";
    EXPECT_EQ(c[16], 1);
  }
  // The line along i on the low j bound: the shells above it, edge 1.
  ASSERT_EQ(seg.size(), 2u);
  for (const auto& c : seg) {
    EXPECT_EQ(c[4], -2);
    EXPECT_EQ(c[1], c[2]);
    EXPECT_EQ(c[0], c[3]);
    EXPECT_LT(c[15], 0);
    EXPECT_EQ(c[16], 1);
  }
  EXPECT_EQ(where(r, seg[0][0]), (Idx{1, 1, 1}));
  EXPECT_EQ(where(r, seg[1][1]), (Idx{3, 1, 1}));
  EXPECT_EQ(seg[0][15], pr[0][15]);
  // Each block's line: its end node, then its two nodes.
  EXPECT_EQ(mesh.nsibeamnodes, 6);
}

TEST(Bcfaces, QuadraticPressureFacesHaveTheirMidNodes) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string("quadratic\n") + block + "pr 1 1 3 3 3 3 1 5.0\nendpart\nmerge\n"), -1)
      << r.out;
  std::vector<std::vector<hxint>> f;
  for (hxint n = 1; n <= mesh.nface8rec; ++n) {
    std::vector<hxint> c(26);
    scrfc8getn(n, c.data());
    if (c[Fc8w::kind] == -1) f.push_back(c);
  }
  ASSERT_EQ(f.size(), 4u) << r.out;
  EXPECT_EQ(mesh.nprface8, 4);
  for (const auto& c : f) {
    // c1-c4 and m12, m23, m34, m41: each mid-node halfway between its corners.
    // (The nodes lie at half-unit steps.)
    for (int q = 0; q < 4; ++q) {
      const auto a = static_cast<std::size_t>(c[q]), b = static_cast<std::size_t>(c[(q + 1) % 4]),
                 m = static_cast<std::size_t>(c[4 + q]);
      ASSERT_LT(std::max({a, b, m}), r.x.size());
      EXPECT_EQ(2 * r.x[m], r.x[a] + r.x[b]) << q;
      EXPECT_EQ(2 * r.y[m], r.y[a] + r.y[b]) << q;
      EXPECT_EQ(r.z[a], 2.0);
      EXPECT_EQ(r.z[m], 2.0);
      EXPECT_NE(r.x[a] == r.x[b], r.y[a] == r.y[b]) << "corners one edge apart";
    }
    EXPECT_EQ(c[8], 0) << "no centre word";
    EXPECT_EQ(std::bit_cast<double>(c[11]), 5.0);
    for (int w = 12; w < 20; ++w) EXPECT_EQ(c[w], novalue) << w;
    EXPECT_GE(c[24], 1);
    EXPECT_EQ(c[25], 6);
  }
}

}  // namespace bcfacetest

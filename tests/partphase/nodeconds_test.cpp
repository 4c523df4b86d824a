// The nodal conditions of region commands, the edge loads and the
// distributed pressures at "endpart", read back from the nodal-condition
// records as the merge phase and the writers read them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace nodecondtest {

using namespace hx;

struct Rec {
  hxint w[10];
  double r(int n) const { return std::bit_cast<double>(w[n]); }
};

std::vector<Rec> records() {
  std::vector<Rec> out;
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    Rec r{};
    scrncgetn(n, r.w);
    out.push_back(r);
  }
  return out;
}

// The node of a record lies at full index (i, j, k) of the block, where x
// = i - 1, y = j - 1, z = k - 1.
::testing::AssertionResult at(const hxtest::Partrun& r, hxint n, hxint i, hxint j, hxint k) {
  const auto p = static_cast<std::size_t>(n);
  if (n < 1 || p >= r.x.size()) return ::testing::AssertionFailure() << "no node " << n;
  if (r.x[p] == double(i - 1) && r.y[p] == double(j - 1) && r.z[p] == double(k - 1))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "node " << n << " at " << r.x[p] << " " << r.y[p] << " "
                                       << r.z[p];
}

const char* block = "block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2\n";

TEST(Nodeconds, ForceOnAFaceWalksIOutermostAndCountsComponents) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "fc 1 1 3 3 3 3 2 5.0 0 0 1\nendpart\nmerge\n"), -1) << r.out;
  const auto recs = records();
  ASSERT_EQ(recs.size(), 9u) << r.out;
  EXPECT_EQ(mesh.nnodecond, 9);
  EXPECT_EQ(mesh.nloadcomps, 9);
  std::size_t q = 0;
  for (hxint i = 1; i <= 3; ++i)
    for (hxint j = 1; j <= 3; ++j, ++q) {
      const Rec& c = recs[q];
      EXPECT_TRUE(at(r, c.w[0], i, j, 3)) << i << j;
      EXPECT_EQ(c.w[1], 2);
      EXPECT_EQ(c.r(2), 0.0);
      EXPECT_EQ(c.r(3), 0.0);
      EXPECT_EQ(c.r(4), 1.0);
      EXPECT_EQ(c.r(5), 5.0);
      EXPECT_EQ(c.w[6], 0);
    }
  EXPECT_EQ(r.out.find("nodal conditions of a part are not built yet"), std::string::npos) << r.out;
}

TEST(Nodeconds, CylindricalForceBecomesAVectorWithSmallComponentsZeroed) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "fcc 2 1 1 2 1 1 1 1.0 0 90 0\nendpart\nmerge\n"), -1) << r.out;
  const auto recs = records();
  ASSERT_EQ(recs.size(), 1u) << r.out;
  const Rec& c = recs[0];
  EXPECT_TRUE(at(r, c.w[0], 2, 1, 1));
  // The node (1, 0, 0) turned by 90 degrees on its radius: (0, 1, 0).
  EXPECT_NEAR(c.r(2), -1.0, 1e-12);
  EXPECT_NEAR(c.r(3), 1.0, 1e-12);
  EXPECT_EQ(c.r(4), 0.0);
  EXPECT_EQ(c.r(5), 1.0);
  EXPECT_EQ(c.w[6], 0) << "the kind reduced to a force";
  EXPECT_EQ(c.w[7], 0);
  EXPECT_EQ(c.w[8], 0);
  EXPECT_EQ(c.w[9], 0);
  EXPECT_EQ(mesh.nloadcomps, 2);
}

TEST(Nodeconds, TemperatureRegionsWriteTheirSetIdAndAGivenZero) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "te 1 1 1 1 3 3 sid 4 0.0\nte 3 1 1 3 1 1 250\nendpart\nmerge\n"), -1)
      << r.out;
  const auto recs = records();
  std::vector<Rec> k73, k30;
  for (const Rec& c : recs) (c.w[6] == 73 ? k73 : k30).push_back(c);
  ASSERT_EQ(k73.size(), 9u) << r.out;
  for (const Rec& c : k73) {
    EXPECT_EQ(c.w[1], 4);
    EXPECT_EQ(c.r(5), 0.0);
  }
  // The nine nodes of i = 1 with their prescribed 0 and their set id, then
  // the node (3, 1, 1) at 250; the rest keep the part's default 0 unwritten.
  ASSERT_EQ(k30.size(), 10u) << r.out;
  for (std::size_t q = 0; q < 9; ++q) {
    EXPECT_EQ(k30[q].w[6], 30);
    EXPECT_EQ(k30[q].w[1], 4);
    EXPECT_EQ(k30[q].r(5), 0.0);
  }
  EXPECT_TRUE(at(r, k30[9].w[0], 3, 1, 1));
  EXPECT_EQ(k30[9].w[1], 0);
  EXPECT_EQ(k30[9].r(5), 250.0);
}

}  // namespace nodecondtest

namespace nodecondtest {

TEST(Edgeloads, ForceSpreadByTributaryLengthWithALinearMultiplier) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "ll 1 1 1 3 1 1 1 6 0 0 1 4\nendpart\nmerge\n"), -1)
      << r.out;
  const auto recs = records();
  ASSERT_EQ(recs.size(), 3u) << r.out;
  const double fx[3] = {1.5, 3.0, 1.5}, m[3] = {1.0, 2.5, 4.0};
  for (std::size_t q = 0; q < 3; ++q) {
    EXPECT_TRUE(at(r, recs[q].w[0], static_cast<hxint>(q) + 1, 1, 1));
    EXPECT_EQ(recs[q].w[1], 1);
    EXPECT_DOUBLE_EQ(recs[q].r(2), fx[q]);
    EXPECT_EQ(recs[q].r(3), 0.0);
    EXPECT_EQ(recs[q].r(4), 0.0);
    EXPECT_DOUBLE_EQ(recs[q].r(5), m[q]);
    EXPECT_EQ(recs[q].w[6], 0);
  }
  EXPECT_EQ(mesh.nedgeloads, 3);
  EXPECT_EQ(mesh.nloadcomps, 3);
}

TEST(Ndloads, PressureOnTheTopFaceSumsToPressureTimesArea) {
  hxtest::Partrun r;
  // Two commands of one curve over the top face's two halves, and one of
  // another curve over the whole face.
  ASSERT_EQ(r.run(std::string(block) +
                      "ndl 1 1 3 2 3 3 1 2.0\nndl 2 1 3 3 3 3 1 2.0\nndl 1 1 3 3 3 3 2 1.0\nendpart\nmerge\n"),
            -1)
      << r.out;
  const auto recs = records();
  std::map<hxint, double> sum;
  std::map<hxint, int> count;
  for (const Rec& c : recs) {
    EXPECT_EQ(c.w[6], 0);
    EXPECT_EQ(c.r(5), 1.0);
    EXPECT_EQ(c.r(2), 0.0);
    EXPECT_EQ(c.r(3), 0.0);
    sum[c.w[1]] += c.r(4);
    ++count[c.w[1]];
  }
  // Nine nodes of the face, one record each per curve: the shared middle
  // line summed once; the pressure along -k over the area 4.
  EXPECT_EQ(count[1], 9) << r.out;
  EXPECT_EQ(count[2], 9);
  EXPECT_NEAR(sum[1], -8.0, 1e-12);
  EXPECT_NEAR(sum[2], -4.0, 1e-12);
  EXPECT_EQ(mesh.nnodeloads, 18);
}

TEST(Ndloads, FlipReversesTheForces) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(std::string(block) + "orpt flip\nndl 1 1 3 3 3 3 1 1.0\nendpart\nmerge\n"), -1) << r.out;
  double s = 0.0;
  for (const Rec& c : records()) s += c.r(4);
  EXPECT_NEAR(s, 4.0, 1e-12) << r.out;
}

}  // namespace nodecondtest

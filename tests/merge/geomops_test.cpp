// Geometric operations: grid diagonals, free edges of face sets, centroids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "core/elemgeom.h"
#include "merge/mesh/geomops.h"
#include "part/parttable.h"

namespace {

using namespace hx;

TEST(Geomops, GridDiagonals) {
  // A unit cube of 2 x 2 x 2 points.
  std::vector<double> x, y, z;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) x.push_back(i), y.push_back(j), z.push_back(k);
  double lo = 0.0, hi = 0.0;
  blkseglen(2, 2, 2, x.data(), y.data(), z.data(), 1, 1, 1, 1, 2, 2, lo, hi);
  EXPECT_NEAR(lo, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(hi, std::sqrt(2.0), 1e-15);
  blkseglen(2, 2, 2, x.data(), y.data(), z.data(), 1, 1, 1, 2, 2, 2, lo, hi);
  EXPECT_EQ(lo, std::sqrt(3.16e18));
  EXPECT_EQ(hi, 0.0);
  // A 3 x 2 patch of unit squares.
  std::vector<double> px{0, 1, 2, 0, 1, 2}, py{0, 0, 0, 1, 1, 1}, pz(6, 0.0);
  patchdiag(3, 2, px.data(), py.data(), pz.data(), nullptr, lo, hi);
  EXPECT_NEAR(lo, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(hi, std::sqrt(2.0), 1e-15);
  // A cell left out by the mask is not measured; all left out: none.
  px[2] = 5.0;
  const char maskfirst[2] = {0, 1}, maskall[2] = {1, 1};
  patchdiag(3, 2, px.data(), py.data(), pz.data(), maskfirst, lo, hi);
  EXPECT_NEAR(lo, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(hi, std::sqrt(2.0), 1e-15);
  patchdiag(3, 2, px.data(), py.data(), pz.data(), maskall, lo, hi);
  EXPECT_EQ(lo, std::sqrt(3.16e18));
  EXPECT_EQ(hi, 0.0);
}

struct Freeedges : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(200000));
    matroom(2);
    wacommit();
    wasetint(wa::matheader, matintpos(1, Matint::display), 1);
    wasetint(wa::matheader, matintpos(2, Matint::display), 0);
    partroom(1);
    wacommit();
    setpartint(1, Partint::display, 1);
  }
  // The free edges of 4-node faces (material in the packed word).
  static std::vector<std::pair<hxint, hxint>> edges(const std::vector<std::int64_t>& f4, hxint nnodes) {
    const hxint n4 = static_cast<hxint>(f4.size() / 6);
    std::vector<std::int64_t> map(static_cast<std::size_t>(nnodes + 1));
    for (hxint n = 1; n <= nnodes; ++n) map[static_cast<std::size_t>(n)] = n;
    // Incidence: every node's faces.
    std::vector<std::int64_t> start(static_cast<std::size_t>(nnodes + 2)), inc(1, 0);
    for (hxint n = 1; n <= nnodes; ++n) {
      start[static_cast<std::size_t>(n)] = static_cast<hxint>(inc.size());
      for (hxint e = 1; e <= n4; ++e) {
        bool has = false;
        for (int k = 0; k < 4; ++k) has = has || f4[static_cast<std::size_t>(6 * (e - 1) + k)] == n;
        if (has) inc.push_back(e);
      }
    }
    start[static_cast<std::size_t>(nnodes + 1)] = static_cast<hxint>(inc.size());
    Facesets s;
    s.f4 = f4.data(), s.n4 = n4, s.new4 = n4;
    s.incidence = inc.data(), s.start = start.data(), s.map = map.data(), s.nnodes = nnodes;
    hxint count = 0;
    faceedgenbrs(false, s, nullptr, count);
    std::vector<std::int64_t> pairs(static_cast<std::size_t>(2 * count + 2));
    faceedgenbrs(true, s, pairs.data(), count);
    std::vector<std::pair<hxint, hxint>> r;
    for (hxint c = 0; c < count; ++c)
      r.emplace_back(pairs[static_cast<std::size_t>(2 * c)], pairs[static_cast<std::size_t>(2 * c + 1)]);
    for (hxint n = 1; n <= nnodes; ++n) EXPECT_GT(start[static_cast<std::size_t>(n)], 0);
    return r;
  }
};

hxint packed(hxint mat, hxint part) { return mat | (part << 28); }

TEST_F(Freeedges, SharedEdgesAreNotFree) {
  // 1-2-5-4 and 2-3-6-5 share the edge 2-5.
  const auto e = edges({1, 2, 5, 4, packed(1, 1), 0, 2, 3, 6, 5, packed(1, 1), 0}, 6);
  ASSERT_EQ(e.size(), 6u);
  for (auto [a, b] : e) {
    EXPECT_LT(a, b);
    EXPECT_FALSE(a == 2 && b == 5);
  }
  // A triangle with corners 3 and 4 equal: three edges.
  EXPECT_EQ(edges({1, 2, 3, 3, packed(1, 1), 0}, 3).size(), 3u);
  // An unselected face gives none, and takes the shared edge with it.
  EXPECT_EQ(edges({1, 2, 5, 4, packed(1, 1), 0, 2, 3, 6, 5, packed(2, 1), 0}, 6).size(), 3u);
}

}  // namespace

namespace geomopstest {

using namespace hx;

// An 8-node face of part 4097 (shown) among hidden part 1: its four edges
// are free, each as two pairs through its mid-side node; the part is read
// from all the bits the face records give it, not as part 1.
TEST(Geomops, EightNodeFacePastPart4095) {
  ASSERT_TRUE(wainit(400000));
  matroom(1);
  partroom(4097);
  wacommit();
  wasetint(wa::matheader, matintpos(1, Matint::display), 1);
  setpartint(1, Partint::display, 0);
  setpartint(4097, Partint::display, 1);
  // Corners 1, 3, 5, 7 with the mid-side nodes 2, 4, 6, 8 after them.
  const std::vector<std::int64_t> f8{1, 2, 3, 4, 5, 6, 7, 8, 0, 1 | (std::int64_t{4097} << 12), 0};
  std::vector<std::int64_t> map(10), start(10), inc{0, 1, 1, 1, 1};
  for (hxint n = 1; n <= 8; ++n) map[static_cast<std::size_t>(n)] = n;
  // Only the corners list the face (position 1 of the 8-node faces).
  hxint at = 1;
  for (hxint n = 1; n <= 9; ++n) {
    start[static_cast<std::size_t>(n)] = at;
    if (n <= 8 && n % 2 == 1) ++at;
  }
  Facesets s;
  s.f8 = f8.data(), s.n8 = 1, s.new8 = 1;
  s.incidence = inc.data(), s.start = start.data(), s.map = map.data(), s.nnodes = 8;
  hxint count = 0;
  faceedgenbrs(false, s, nullptr, count);
  EXPECT_EQ(count, 8);
}

}  // namespace geomopstest


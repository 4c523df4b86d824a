// The point-set editor's points (the 500 new points committed before the
// 501st, numbers kept; drops, counts, the mark exchange, the boundary
// check and split) and the point-list cache.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gui/tools/ptstore.h"
#include "gui/tools/snapstep.h"

namespace ptstoretest {

using namespace hx;

TEST(Ptstore, CommitBeforeTheFullStoreTakesMore) {
  Ptstore s;
  for (hxint j = 1; j <= ptnewmax; ++j) ASSERT_TRUE(s.add(static_cast<double>(j), 0, 0, 0, 0));
  EXPECT_EQ(s.newcount(-1), ptnewmax);
  EXPECT_EQ(s.committed().size(), 0);
  ASSERT_TRUE(s.add(501, 1, 2, 2, 0));
  EXPECT_EQ(s.committed().size(), ptnewmax);
  EXPECT_EQ(s.newcount(-1), 1);
  EXPECT_EQ(s.total(), 501);
  Ptinfo p;
  for (const hxint n : {1, 250, 500, 501}) {
    ASSERT_EQ(s.get(n, 0, p), 0);
    EXPECT_EQ(p.x, static_cast<double>(n));
  }
  // Point 501 is active and on boundary 2 alone.
  EXPECT_EQ(p.mask, 1 | (1 << 3));
  EXPECT_EQ(s.get(502, 0, p), 2);
  EXPECT_EQ(p.x, 501);  // unchanged
  EXPECT_EQ(s.setxyz(0, 1, 1, 1), 2);
  EXPECT_EQ(s.setxyz(3, 7, 8, 9), 0);
  ASSERT_EQ(s.get(3, 3, p), 0);
  EXPECT_EQ(p.z, 9);
  EXPECT_EQ(p.flags, 1 | 2 | 4);
}

TEST(Ptstore, TheEditorsPointsWantItsWindow) {
  ptstorereset();
  ptstore().add(1, 2, 3, 0, 0);
  Ptinfo p{9, 9, 9, 9, 9};
  EXPECT_EQ(ptedget(1, 0, p), 1);  // no point-set editor window
  EXPECT_EQ(p.x, 9);
  EXPECT_EQ(ptedsetxyz(1, 0, 0, 0), 1);
  ASSERT_EQ(ptstore().get(1, 0, p), 0);
  EXPECT_EQ(p.x, 1);
  ptstorereset();
}

TEST(Ptstore, DropCountAndShow) {
  Ptstore s;
  EXPECT_EQ(s.drop(3), 3);  // nothing to drop
  s.add(0, 0, 0, 1, 1);
  s.add(1, 0, 0, 7, 0);  // object outside 0..4: not active, on no boundary
  s.add(2, 0, 0, 0, 0);
  EXPECT_EQ(s.newcount(0), 2);
  EXPECT_EQ(s.newcount(1), 1);
  Ptinfo p;
  ASSERT_EQ(s.get(2, 0, p), 0);
  EXPECT_EQ(p.mask, 0);
  EXPECT_EQ(p.flags, 1);  // shown, not a member, with object 0 displayed
  EXPECT_EQ(s.dispobj(1), 0);
  ASSERT_EQ(s.get(2, 0, p), 0);
  EXPECT_EQ(p.flags, 0);
  ASSERT_EQ(s.get(1, 0, p), 0);
  EXPECT_EQ(p.flags, 1 | 2);
  EXPECT_EQ(s.dispobj(-1), 1);
  EXPECT_EQ(s.addhold(1), 0);
  EXPECT_FALSE(s.add(5, 5, 5, 0, 0));
  s.addhold(0);
  EXPECT_EQ(s.drop(-2), -2);  // k <= 0: returned unchanged
  EXPECT_EQ(s.drop(10), 0);
  EXPECT_EQ(s.newcount(-1), 0);
}

// New points 1..n for object 0 with the given extra boundaries.
Ptstore withboundaries(const std::vector<std::vector<hxint>>& points) {
  Ptstore s;
  hxint j = 0;
  for (const auto& b : points) {
    s.add(static_cast<double>(++j), 0, 0, 0, 0);
    for (const hxint k : b) EXPECT_TRUE(s.setmember(j, k, true));
  }
  return s;
}

TEST(Ptstore, RedrawExchangesTwice) {
  // 70 points over two words; the selection takes 3 and 66 into boundary
  // 2 after the mark was taken, and makes 5 inactive.
  std::vector<std::vector<hxint>> pts(70);
  Ptstore s = withboundaries(pts);
  s.mark(2);
  ASSERT_TRUE(s.setmember(3, 2, true));
  ASSERT_TRUE(s.setmember(66, 2, true));
  // The first exchange puts the old membership back, the points changing
  // listed: both leave boundary 2.
  const std::vector<Ptchange> a = s.redraw(2);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].point, 3);
  EXPECT_EQ(a[1].point, 66);
  EXPECT_FALSE(a[0].member);
  EXPECT_EQ(s.newcount(2), 0);
  // The second exchanges back.
  const std::vector<Ptchange> b = s.redraw(2);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_TRUE(b[1].member);
  EXPECT_EQ(s.newcount(2), 2);
  // An inactive point is not listed for a boundary.
  ASSERT_TRUE(s.setmember(66, 0, false));
  s.mark(2);
  ASSERT_TRUE(s.setmember(66, 2, false));
  EXPECT_TRUE(s.redraw(2).empty());
  EXPECT_FALSE(s.setmember(71, 1, true));
  EXPECT_FALSE(s.setmember(1, 5, true));
}

TEST(Ptstore, Check) {
  struct Row {
    std::vector<std::vector<hxint>> points;  // the boundaries of each point
    std::array<hxint, 5> counts;
    std::array<hxint, 4> corners;
    hxint error;
  };
  const Row rows[] = {
      {{{}, {1}, {1, 4}, {1, 2}, {2, 3}, {3, 4}}, {3, 2, 2, 2, 1}, {3, 4, 5, 6}, 0},
      {{{1, 4}, {4, 1}}, {1, 0, 0, 1, 0}, {1, 0, 0, 0}, 1},
      {{{2, 3}, {}, {3, 2}}, {0, 1, 1, 0, 1}, {0, 0, 1, 0}, 3},
      {{{1}, {1, 2, 3, 4}}, {1, 0, 0, 0, 0}, {0, 0, 0, 0}, 5},
      // Opposite boundaries make no corner and count on both.
      {{{1, 3}}, {1, 0, 1, 0, 0}, {0, 0, 0, 0}, 0},
  };
  for (const Row& r : rows) {
    const Ptcheck c = withboundaries(r.points).check();
    EXPECT_EQ(c.counts, r.counts);
    EXPECT_EQ(c.corners, r.corners);
    EXPECT_EQ(c.error, r.error);
  }
}

TEST(Ptstore, Split) {
  snapstepreset();
  Ptstore s = withboundaries({{}, {2}, {1, 2}, {4}});
  ASSERT_TRUE(s.setmember(1, 0, true));
  const auto l = s.split();
  EXPECT_EQ(l[4], (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(l[1], (std::vector<double>{2, 0, 0}));
  EXPECT_TRUE(l[0].empty());
  EXPECT_EQ(l[3], (std::vector<double>{4, 0, 0}));
  setsnapstep(5);  // step 1: 2.4 snaps to 2
  Ptstore t;
  t.add(2.4, 0.6, -1.5, 0, 0);
  EXPECT_EQ(t.split()[4], (std::vector<double>{2, 1, -2}));
  snapstepreset();
}

TEST(Ptcache, StoreFetchPoint) {
  ptcachereset();
  const double t1[3] = {1, 0, 0}, t2[3] = {0, 1, 0}, a[6] = {1, 2, 3, 4, 5, 6}, b[3] = {7, 8, 9};
  ptcachestore(4, 2, 1, 0, t1, t2, 11, 12, a);
  ptcachestore(4, 1, 0, 1, t2, t2, 13, 14, b);
  hxint n = -1, f1 = -1, f2 = -1, d = -1, e = -1;
  double u1[3] = {-1, -1, -1}, u2[3] = {-1, -1, -1};
  ASSERT_EQ(ptcachefetch(4, n, f1, f2, u1, u2, d, e), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(f1, 0);
  EXPECT_EQ(u1[0], -1);  // not returned with flag 1 off
  EXPECT_EQ(u2[1], 1);
  EXPECT_EQ(d, 13);
  double x = 0, y = 0, z = 0;
  ASSERT_EQ(ptcachepoint(4, 0, x, y, z), 0);
  EXPECT_EQ(z, 9);
  // A key never stored, an index outside the list: status 1, nothing
  // written.
  EXPECT_EQ(ptcachefetch(5, n, f1, f2, u1, u2, d, e), 1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(ptcachepoint(4, 1, x, y, z), 1);
  EXPECT_EQ(ptcachepoint(4, -1, x, y, z), 1);
  EXPECT_EQ(ptcachepoint(9, 0, x, y, z), 1);
  EXPECT_EQ(z, 9);
  // A negative count stores an empty list.
  ptcachestore(6, -3, 0, 0, nullptr, nullptr, 0, 0, nullptr);
  ASSERT_EQ(ptcachefetch(6, n, f1, f2, u1, u2, d, e), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ptcachepoint(6, 0, x, y, z), 1);
  ptcachereset();
}

}  // namespace ptstoretest

// The NURBS evaluation-block cache: blocks built on a miss and kept, the
// oldest evicted (its use count deciding between equal ages only), the gap
// closed, the history giving an evicted surface its standing back, the
// statistics reset, and array 81 grown before a block is appended.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesnrbcache.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/surfaces/geomset.h"
#include "tests/geometry/nrbfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

// Surface k: a rational bilinear patch lifted to z = k, u stretched by k.
hxtest::Nrbdata patch(hxint k) {
  return hxtest::nrbpatch(2, 3, false, [k](hxint i, hxint j, double p[4]) {
    p[0] = static_cast<double>(k * i), p[1] = static_cast<double>(j), p[2] = static_cast<double>(k + i * j);
    p[3] = 1.0 + 0.5 * static_cast<double>(i + j);
  });
}

struct Nrbcaches : hxtest::Igessession {
  static constexpr hxint count = 52;
  void SetUp() override {
    hxtest::Igessession::SetUp();
    igesfilebegin("c.igs");
    for (hxint k = 1; k <= count; ++k) (void)hxtest::nrbentity(patch(k));
    hxtest::nrbcommit();
  }
  static hxint word(hxint w) { return waint(wa::nurbsparm, w); }
  static hxint entryword(hxint k, hxint w) { return word(nrbcw::entry(k) + w); }
  // The entry of surface n, 0 when not held.
  static hxint entryof(hxint n) {
    for (hxint k = 1; k <= word(nrbcw::used); ++k)
      if (entryword(k, nrbcw::num) == n) return k;
    return 0;
  }
  // Surface n evaluated from its own data, as the kernels take it.
  static Nrbpt direct(hxint n, double u, double v) {
    hxtest::Nrbdata d = patch(n);
    std::vector<double> block(static_cast<std::size_t>(nrbblockwords(d.s)));
    std::copy(d.knots.begin(), d.knots.end(), block.begin());
    std::copy(d.wp.begin(), d.wp.end(), block.begin() + static_cast<std::ptrdiff_t>(d.knots.size()));
    nrbderivnet(block.data(), d.s);
    std::vector<double> scratch(static_cast<std::size_t>(nrbscratchwords(d.s)));
    hxint cu = -1, cv = -1;
    Nrbpt p;
    nrbevalblk(u, v, d.s, block.data(), scratch.data(), cu, cv, p);
    return p;
  }
  static void expectsame(const Nrbpt& a, const Nrbpt& b) {
    EXPECT_DOUBLE_EQ(a.x, b.x);
    EXPECT_DOUBLE_EQ(a.z, b.z);
    EXPECT_DOUBLE_EQ(a.xu, b.xu);
    EXPECT_DOUBLE_EQ(a.zv, b.zv);
  }
};

TEST_F(Nrbcaches, TheFiftyFirstEvictsTheOldestAndTheGapCloses) {
  Nrbheld h;
  for (hxint n = 1; n <= 51; ++n) ASSERT_EQ(nrbcacheget(n, h), Status::ok) << n;
  EXPECT_EQ(word(nrbcw::used), 50);
  EXPECT_EQ(word(nrbcw::clock), 51);
  EXPECT_EQ(entryof(1), 0);
  EXPECT_EQ(entryof(51), 50);
  const hxint size = nrbblockwords(patch(1).s);
  EXPECT_EQ(word(nrbcw::top), 50 * size);
  EXPECT_EQ(entryword(1, nrbcw::start), 0);  // surface 2 moved down
  EXPECT_EQ(entryword(50, nrbcw::start), 49 * size);
  EXPECT_GE(walen(wa::nurbswork), word(nrbcw::top));
  // The history keeps surface 1's standing.
  EXPECT_EQ(word(nrbcw::hist), 1);
  EXPECT_EQ(word(nrbcw::history(1)), 1);
  EXPECT_EQ(word(nrbcw::history(1) + 1), 1);
  EXPECT_EQ(word(nrbcw::history(1) + 2), 1);
  // Moved and new blocks evaluate as their surfaces.
  for (const hxint n : {2, 30, 51}) {
    Nrbpt p;
    hxint code = -1;
    ASSERT_EQ(nrbcacheeval(0.3, 0.6, n, p, code), Status::ok);
    EXPECT_EQ(code, 0);
    expectsame(p, direct(n, 0.3, 0.6));
  }
  Nrbpt p;
  hxint code = 0;
  EXPECT_EQ(nrbcacheeval(0.3, 0.6, 1, p, code), Status::failed);
  // Clamped to the range, with its code.
  struct Case {
    double u, v;
    hxint code;
  };
  for (const Case c : {Case{-1, 0.5, 4}, Case{2, 0.5, 8}, Case{0.5, 0, 1}, Case{1, 1, 10}, Case{0, 3, 6}}) {
    ASSERT_EQ(nrbcacheeval(c.u, c.v, 7, p, code), Status::ok);
    EXPECT_EQ(code, c.code) << c.u << " " << c.v;
    expectsame(p, direct(7, std::clamp(c.u, 0.0, 1.0), std::clamp(c.v, 0.0, 1.0)));
  }
}

TEST_F(Nrbcaches, AgeDecidesAndAnEvictedSurfaceGetsItsStandingBack) {
  Nrbheld h;
  // Surface 1 used 3 times, then 2 once: 1 is older and goes first.
  for (int j = 0; j < 3; ++j) ASSERT_EQ(nrbcacheget(1, h), Status::ok);
  ASSERT_EQ(nrbcacheget(2, h), Status::ok);
  for (hxint n = 3; n <= 50; ++n) ASSERT_EQ(nrbcacheget(n, h), Status::ok);
  ASSERT_EQ(nrbcacheget(51, h), Status::ok);
  EXPECT_EQ(entryof(1), 0);
  EXPECT_NE(entryof(2), 0);
  // Requested again, surface 1 comes back with its use count.
  ASSERT_EQ(nrbcacheget(1, h), Status::ok);
  EXPECT_EQ(entryof(2), 0);  // now the oldest
  const hxint k = entryof(1);
  ASSERT_NE(k, 0);
  EXPECT_EQ(entryword(k, nrbcw::uses), 4);
  EXPECT_EQ(entryword(k, nrbcw::last), word(nrbcw::clock));
  EXPECT_EQ(h.s.ku, 2);
  EXPECT_EQ(h.s.kv, 3);
  EXPECT_EQ(h.nk, 10);
  EXPECT_EQ(h.start, entryword(k, nrbcw::start));
  // After a reset the entries not used since are the oldest: the first of
  // them goes.
  igesreset();
  EXPECT_EQ(word(nrbcw::clock), 0);
  EXPECT_EQ(entryword(k, nrbcw::uses), 0);
  EXPECT_EQ(word(nrbcw::history(1) + 2), 0);
  for (hxint n = 3; n <= 51; ++n)
    if (n != 10) {
      ASSERT_EQ(nrbcacheget(n, h), Status::ok);
    }
  const hxint k10 = entryof(10);
  ASSERT_NE(k10, 0);
  ASSERT_EQ(nrbcacheget(52, h), Status::ok);
  EXPECT_EQ(entryof(10), 0);
}

TEST_F(Nrbcaches, SizesFollowTheSurfacesAndAFailedBlockIsNotKept) {
  igesnrbsize();
  EXPECT_GE(walen(wa::nurbsparm), nrbcw::histfirst - 1 + 3 * count);
  Nrbheld h;
  ASSERT_EQ(nrbcacheget(1, h), Status::ok);
  // A surface whose paging records are past those written: not held.
  const hxint e = igesentry(igesnurbs, 2).dirptr;
  igesparsetint(igesrecof(e), 25, 999);
  igesparsetint(igesrecof(e), 26, 999);
  EXPECT_EQ(nrbcacheget(2, h), Status::failed);
  EXPECT_EQ(word(nrbcw::used), 1);
  EXPECT_EQ(word(nrbcw::top), nrbblockwords(patch(1).s));
  EXPECT_EQ(nrbcacheget(99, h), Status::failed);
}

}  // namespace

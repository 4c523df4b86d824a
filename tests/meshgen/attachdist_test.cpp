// The node distribution of an edge attached to a curve: which record
// applies to the whole edge, the records inside an edge, and the reversal
// of a list of positions.
#include "meshgen/attach/attachdist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/workspace.h"
#include "meshgen/interp/distkernels.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

struct Attachdist : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    hxtest::setpartlists({1, 3, 5, 7}, {1, 2}, {1, 2});
    hxtest::emptystore();
    setnodestep(1);
  }
  // A spacing record of list 12 (kind, value, last) along direction d.
  static void spacing(std::array<hxint, 6> box, hxint d, hxint kind, double value, double last = 0.0) {
    for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
    pbsetregion(box.data());
    pbset(Spacingw::dir, d);
    pbset(Spacingw::kind, kind);
    pbset(Spacingw::value, value);
    pbset(Spacingw::last, last);
    precregion(Regform::box);
    precadd(Plist::spacing, Spacingw::words);
  }
  static void drs(std::array<hxint, 6> box, hxint d, double a, double b) {
    for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
    pbsetregion(box.data());
    pbset(Distw::dir, d);
    pbset(Distw::kind, distkind::drs);
    pbset(Distw::ratio1, a);
    pbset(Distw::ratio2, b);
    precregion(Regform::box);
    precadd(Plist::dists, Distw::words);
  }
};

TEST_F(Attachdist, ReversedPositionsKeepTheirEnds) {
  double t[3] = {0.0, 0.25, 1.0};
  revparamb(t, 3);
  EXPECT_EQ(t[0], 0.0);
  EXPECT_EQ(t[1], 0.75);
  EXPECT_EQ(t[2], 1.0);
  double one[1] = {0.25};
  revparamb(one, 1);
  EXPECT_EQ(one[0], 0.75);
}

TEST_F(Attachdist, TheLastTwoRatioRecordWinsOverARatio) {
  const hxint e[6] = {1, 1, 1, 4, 1, 1};  // 6 full intervals
  std::vector<double> t(7);
  // Without a record: the default ratio, reversed when below 1 so that the
  // intervals shrink from the first node.
  Attdist d = attachdist(e, 7, 0.5, t.data());
  EXPECT_EQ(d.kind, 0);
  EXPECT_LT(t[2] - t[1], t[1] - t[0]);
  spacing({1, 1, 1, 4, 1, 1}, 1, spacing::ratio, 2.0);
  d = attachdist(e, 7, 1.0, t.data());
  EXPECT_NEAR((t[2] - t[1]) / (t[1] - t[0]), 2.0, 1e-12);
  drs({1, 1, 1, 4, 1, 1}, 1, 2.0, 0.5);
  d = attachdist(e, 7, 1.0, t.data());
  EXPECT_EQ(d.a, 2.0);
  EXPECT_EQ(d.b, 0.5);
  std::vector<double> want(7);
  ASSERT_EQ(dratiodist(want.data(), 7, 2.0, 0.5), 0);
  EXPECT_EQ(t, want);
  // A thickness record gives its kind; the zoning makes the positions.
  spacing({1, 1, 1, 4, 1, 1}, 1, spacing::das, 0.1, 0.2);
  drs({1, 2, 1, 4, 2, 1}, 1, 2.0, 0.5);  // another line: not this edge's
  d = attachdist(e, 7, 1.0, t.data());
  EXPECT_EQ(d.kind, 0);  // the two-ratio record still wins
}

TEST_F(Attachdist, RecordsThatDoNotCoverTheEdgeAreIgnored) {
  const hxint e[6] = {2, 1, 1, 3, 1, 1};  // one reduced interval, 2 full intervals
  std::vector<double> t(3);
  // A record spanning only part of the edge's index, and one that reaches
  // beyond it in its own direction.
  spacing({2, 1, 1, 2, 1, 1}, 1, spacing::as, 0.1);
  spacing({1, 1, 1, 4, 1, 1}, 1, spacing::as, 0.1);
  Attdist d = attachdist(e, 3, 1.0, t.data());
  EXPECT_EQ(d.kind, 0);
  // A ratio record of exactly the edge applies.
  spacing({2, 1, 1, 3, 1, 1}, 1, spacing::as, -0.1);
  d = attachdist(e, 3, 1.0, t.data());
  EXPECT_EQ(d.kind, 1);
  EXPECT_EQ(d.a, -0.1);
  // "das" needs 3 node steps: refused on 2 (unless the preview holds
  // records back).
  spacing({2, 1, 1, 3, 1, 1}, 1, spacing::das, 0.1, 0.1);
  d = attachdist(e, 3, 1.0, t.data());
  EXPECT_EQ(d.kind, 1);
  // The records inside a longer edge, in list order.
  const hxint whole[6] = {1, 1, 1, 4, 1, 1};
  const std::vector<Subdist> in = subdistnext(true, whole);
  ASSERT_EQ(in.size(), 4u);
  EXPECT_EQ(in[0].nf, 1);
  EXPECT_EQ(in[1].nf, 7);
  EXPECT_EQ(in[3].dist.kind, 2);
  EXPECT_EQ(in[3].dist.b, 0.1);
  EXPECT_EQ(subdistnext(true, e).size(), 3u);
}

}  // namespace

// Maintenance of the recorded commands: shifts and splits after a partition
// insertion, supersede tests, surface references, rows sorted by kind.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/histtable.h"
#include "part/partidx.h"
#include "part/precmaint.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

class Maint : public ::testing::Test {
 protected:
  void SetUp() override {
    hxtest::emptystore();
    part::histwin = Histwin{};
    const std::vector<hxint> odd = {1, 3, 5, 7, 9, 11};
    hxtest::setpartlists(odd, odd, odd);
  }
  // Boxes and numbers of the records of list k, in list order.
  static std::vector<std::vector<hxint>> records(hxint k) {
    std::vector<std::vector<hxint>> out;
    for (const Precitem r : precwalk(hxtest::list(k)))
      out.push_back({hxtest::word(1), hxtest::word(2), hxtest::word(3), hxtest::word(4),
                     hxtest::word(5), hxtest::word(6), r.number});
    return out;
  }
};

TEST_F(Maint, ShiftRaisesIndicesAtTheInsertion) {
  hxtest::recordbox(3, 15, {3, 1, 1, 5, 2, 2});
  hxtest::recordbox(3, 15, {1, 1, 1, 2, 2, 2});
  hxtest::recordbox(5, 27, {3, 3, 3, 5, 5, 5}, {{7, 4}});            // a partition insertion record: not moved
  hxtest::recordbox(20, 17, {3, 3, 3, 5, 5, 5}, {{8, 1}, {9, 4}});   // a joint node by indices
  precshift(1, 3);
  const auto b3 = records(3);
  EXPECT_EQ(b3[0], (std::vector<hxint>{4, 1, 1, 6, 2, 2, 1}));
  EXPECT_EQ(b3[1], (std::vector<hxint>{1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(records(5)[0][0], 3);
  ASSERT_TRUE(precany(Plist::joints));
  EXPECT_EQ(hxtest::word(9), 5);
  EXPECT_EQ(hxtest::word(1), 3);  // the joint's words 1-6 are not a box
  hxint box[6];
  ASSERT_TRUE(precregionget(1, box));
  EXPECT_EQ(box[0], 4);
  EXPECT_EQ(box[3], 6);
  precshift(2, 4);  // even m: only indices above 4
  EXPECT_EQ(records(3)[0], (std::vector<hxint>{4, 1, 1, 7, 2, 2, 1}));
}

TEST_F(Maint, ShiftOfProgressionsAndBoxLists) {
  part::progtab = Progtab{};
  part::progtab.n[0] = 4;
  const hxint list[4] = {-3, 0, 1, 2};
  for (int e = 0; e < 4; ++e) part::progtab.list[0][e] = list[e];
  precregion(Regform::progression);
  waensure(wa::multiregion, 10);
  wasetint(wa::multiregion, 2, 1);
  const hxint extra[6] = {2, 1, 1, 3, 2, 2};
  for (int w = 0; w < 6; ++w) wasetint(wa::multiregion, 3 + w, extra[w]);
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  hxtest::setword(11, 1);
  hxtest::setword(4, 2);
  precadd(hxtest::list(10), 34);
  precshift(1, 2);
  EXPECT_TRUE(precprogget(1));
  EXPECT_EQ(progtab.list[0][0], -4);
  EXPECT_EQ(progtab.list[0][1], 0);
  EXPECT_EQ(progtab.list[0][2], 1);
  EXPECT_EQ(progtab.list[0][3], 3);
  EXPECT_EQ(waint(wa::multiregion, 3), 3);
  EXPECT_EQ(waint(wa::multiregion, 6), 4);
  EXPECT_EQ(records(10)[0][3], 3);
}

TEST_F(Maint, SplitCopiesLineRecordsAcrossTheNewPartition) {
  part::idxtab.red[2][1] = 0;  // k entry 2 is a null interval
  hxtest::recordbox(12, 10, {1, 2, 1, 1, 4, 3}, {{8, 1}, {9, 1}});
  precsplit(Plist::spacing, 2, 3);
  const auto r = records(12);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], (std::vector<hxint>{1, 2, 1, 1, 4, 3, 1}));
  EXPECT_EQ(r[1], (std::vector<hxint>{1, 3, 1, 1, 3, 1, 1}));
  EXPECT_EQ(r[2], (std::vector<hxint>{1, 3, 3, 1, 3, 3, 1}));
  // Lines along the direction of the insertion are not copied.
  precsplit(Plist::spacing, 1, 1);
  EXPECT_EQ(records(12).size(), 3u);
}

TEST_F(Maint, SplitCutsEdgeRecords) {
  hxtest::recordbox(32, 18, {2, 1, 1, 6, 1, 1}, {{8, 1}});
  hxtest::recordbox(32, 18, {2, 2, 1, 6, 2, 1}, {{8, 4}});
  for (hxint m : {2, 6}) {
    precsplit(Plist::curves, 1, m);
    EXPECT_EQ(records(32).size(), 2u) << m;
  }
  precsplit(Plist::curves, 1, 4);
  const auto r = records(32);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], (std::vector<hxint>{2, 1, 1, 4, 1, 1, 1}));
  EXPECT_EQ(r[1], (std::vector<hxint>{2, 2, 1, 4, 2, 1, 2}));
  EXPECT_EQ(r[2], (std::vector<hxint>{4, 1, 1, 6, 1, 1, 1}));  // the same command
  EXPECT_EQ(r[3], (std::vector<hxint>{4, 2, 1, 6, 2, 1, 3}));  // a new command with its region
  hxint box[6];
  ASSERT_TRUE(precregionget(2, box));
  EXPECT_EQ(box[3], 4);
  ASSERT_TRUE(precregionget(3, box));
  EXPECT_EQ(box[0], 4);
  EXPECT_EQ(box[3], 6);
  EXPECT_FALSE(precregionget(4, box));
}

TEST_F(Maint, SupersedeLooksAheadAndIntoTheDistributions) {
  hxtest::recordbox(22, 12, {1, 1, 1, 3, 1, 1});
  hxtest::recordbox(12, 10, {1, 1, 1, 2, 1, 1});
  hxtest::recordbox(12, 10, {2, 1, 1, 3, 1, 1});
  const Precitem first = *precwalk(Plist::spacing).begin();
  pbset(Spacingw::dir, 99);
  EXPECT_FALSE(precsuperseded(Plist::spacing, first));  // nothing later has (1 1 1)-(2 1 1)
  EXPECT_EQ(pb(Spacingw::dir), 99);                     // the buffer is kept
  const hxint box[6] = {1, 1, 1, 3, 1, 1};
  pbsetregion(box);
  EXPECT_TRUE(precsuperseded(Plist::spacing, first));  // the distribution has it
  const hxint later[6] = {2, 1, 1, 3, 1, 1};
  pbsetregion(later);
  EXPECT_TRUE(precsuperseded(Plist::spacing, first));  // the later spacing has it
  hxint second = 0;
  for (const Precitem r : precwalk(Plist::spacing)) second = r.pos;
  EXPECT_FALSE(precsuperseded(Plist::spacing, Precitem{3, second}));  // nothing after the last
}

TEST_F(Maint, SurfaceReferences) {
  waensure(wa::compsurf, 3);
  wasetint(wa::compsurf, 2, 7);
  hxtest::recordbox(8, 30, {1, 1, 1, 2, 2, 1}, {{7, 1}, {28, 7}});
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  hxtest::setword(7, 10);
  hxtest::setreal(11, 1.0);
  hxtest::setreal(12, 2.0);
  hxtest::setword(28, 9);
  precregion(Regform::box);
  precadd(hxtest::list(8), 30);
  double values[20];
  for (int w = 0; w < 20; ++w) values[w] = 0.5 * w;
  hxint found = 0;
  srfrefupd(7, 11, values, found);
  EXPECT_EQ(found, 1);
  ASSERT_TRUE(precany(Plist::surfproj));
  EXPECT_EQ(hxtest::word(7), 11);
  EXPECT_EQ(hxtest::realword(10), 1.0);
  EXPECT_EQ(hxtest::realword(27), 9.5);  // the twentieth value
  EXPECT_EQ(hxtest::word(28), 7);    // the surface number stays
  found = 0;
  srfrefupd(3, 1, values, found);  // no record names 3 and the composite 9 lacks it
  EXPECT_EQ(found, 0);
  // The composite's members are the words after its offset: its last
  // member counts, the word at the offset does not.
  wasetint(wa::compsurf, 1, 4);
  wasetint(wa::compsurf, 3, 5);
  found = 0;
  srfrefupd(5, 1, values, found);
  EXPECT_EQ(found, 1);
  found = 0;
  srfrefupd(4, 1, values, found);
  EXPECT_EQ(found, 0);
}

TEST_F(Maint, RowsSortedByApplicationOrder) {
  part::histtable.rows.assign(5, Histrow());
  const Plist kinds[5] = {Plist::cons, Plist::spacing, Plist::deletes, Plist::relax, Plist::spacing};
  for (int r = 0; r < 5; ++r) part::histtable.rows[static_cast<std::size_t>(r)].kind = kinds[r];
  part::histtable.nrows = 5;
  histkindsort();
  EXPECT_TRUE(histwin.order.empty());  // sorting is off
  part::histwin.sortset = 1;
  histkindsort();
  EXPECT_EQ(histwin.order, (std::vector<hxint>{3, 2, 5, 4, 1}));
}

TEST_F(Maint, CharacterCopyRunsForward) {
  char s[] = "abcdef";
  substrcopy(s, 2, s, 1, 4);
  EXPECT_STREQ(s, "aaaaaf");
  char d[] = "xxxx";
  substrcopy(d, 2, "pq", 1, 2);
  substrcopy(d, 1, "z", 1, 0);
  EXPECT_STREQ(d, "xpqx");
}

}  // namespace

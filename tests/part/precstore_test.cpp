// The store of recorded part commands: appends, iteration, activity, region records.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// Empties the store as the part creation does.
class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    hxtest::emptystore();
  }
  // Records command with a box region and one data record of n words whose
  // word w holds base + w.
  static void record(hxint k, hxint n, hxint base) {
    for (hxint w = 1; w <= n; ++w) pbseti(w, base + w);
    precregion(1);
    precadd(k, n);
  }
  static std::vector<hxint> numbers(hxint k) {
    std::vector<hxint> out;
    precrewind(k);
    hxint num = 0, end = 0;
    for (precnextrec(k, num, end); end == 0; precnextrec(k, num, end)) out.push_back(num);
    return out;
  }
};

TEST_F(Store, EveryKindKeepsItsRecordsInOrder) {
  // Two commands of every kind, appended interleaved; each list gives back
  // its own records with their data words and numbers.
  for (int round = 0; round < 2; ++round)
    for (hxint k = 1; k <= 65; ++k) record(k, 5 + k % 37, 1000 * k + 100 * round);
  for (hxint k = 1; k <= 65; ++k) {
    const hxint n = 5 + k % 37;
    precrewind(k);
    for (int round = 0; round < 2; ++round) {
      hxint num = 0, end = 1;
      precnextrec(k, num, end);
      ASSERT_EQ(end, 0) << "kind " << k;
      EXPECT_EQ(num, 65 * round + k);
      for (hxint w = 1; w <= n; ++w) ASSERT_EQ(pbi(w), 1000 * k + 100 * round + w) << k;
    }
    hxint end = 0;
    precnext(k, end);
    EXPECT_EQ(end, 1) << "kind " << k;
  }
  EXPECT_EQ(precseq(), 130);
}

TEST_F(Store, GrowsTheCommandArray) {
  for (hxint c = 0; c < 200; ++c) record(3, 15, c);
  EXPECT_GE(walen(wa::command), partrecords.fillpos);
  EXPECT_EQ(numbers(3).size(), 200u);
  precrewind(3);
  hxint end = 0;
  for (hxint c = 0; c < 200; ++c) {
    precnext(3, end);
    ASSERT_EQ(pbi(15), c + 15);
  }
}

TEST_F(Store, EmptyListEndsAtOnce) {
  record(3, 15, 0);
  hxint end = 0;
  precrewind(4);
  precnext(4, end);
  EXPECT_EQ(end, 1);
}

TEST_F(Store, ActivityByKind) {
  // Commands 1..6 in lists 3 and 8; command 2 deactivated; the preview has
  // applied commands 1..5.
  for (hxint c = 1; c <= 6; ++c) {
    for (hxint w = 1; w <= 30; ++w) pbseti(w, c);
    precregion(1);
    precadd(3, 15);
    precadd(8, 30);
  }
  for (hxint k : {3, 8}) {
    precrewind(k);
    hxint p = partrecords.cursor[k - 1];
    for (hxint c = 1; c < 2; ++c) p = precreclink(k, p);
    const hxint n = partrecords.reclen[k - 1] - 1;
    wasetreal(wa::command, p + n, -2.0);
  }
  part::partrecords.previewseq = 5;
  EXPECT_EQ(numbers(3), (std::vector<hxint>{1, 3, 4, 5, 6}));  // active ones, whatever the preview did
  EXPECT_EQ(numbers(8), (std::vector<hxint>{6}));              // only those after the preview
  part::partrecords.previewseq = 0;
  EXPECT_EQ(numbers(8), (std::vector<hxint>{1, 3, 4, 5, 6}));
  // Index blocks and kind 14 are never deactivated: every record comes back.
  for (hxint c = 1; c <= 3; ++c) {
    precregion(0);
    precadd(2, 8);
  }
  precrewind(2);
  const hxint p = partrecords.cursor[1];
  wasetreal(wa::command, p + 8, -7.0);
  EXPECT_EQ(numbers(2), (std::vector<hxint>{-7, 8, 9}));
}

TEST_F(Store, AppendsFindTheTailAfterIterations) {
  record(12, 10, 0);
  record(12, 10, 10);
  precrewind(12);
  hxint end = 0;
  precnext(12, end);  // cursor now on the second record
  record(12, 10, 20);
  precrewind(12);
  precnext(12, end);
  record(12, 10, 30);  // cursor before the tail: the walk goes on to it
  EXPECT_EQ(numbers(12), (std::vector<hxint>{1, 2, 3, 4}));
}

TEST_F(Store, EmptyingOneListStartsANewChain) {
  record(5, 27, 0);
  record(5, 27, 0);
  const hxint fill = partrecords.fillpos;
  precrewind(-5);
  record(5, 27, 0);
  EXPECT_EQ(partrecords.first[4], fill);
  EXPECT_EQ(numbers(5), (std::vector<hxint>{3}));
}

TEST_F(Store, KindsWithTwoLengthsStoreTheLongerOne) {
  // Kind 9 takes records of 18 and 12 words, kind 7 of 14 and 11, kind 38
  // of 15 and 18: mixing them keeps every record reachable.
  const hxint lengths[][3] = {{9, 12, 18}, {7, 11, 14}, {38, 15, 18}};
  for (const auto& kl : lengths) {
    SetUp();
    record(kl[0], kl[1], 100);
    record(kl[0], kl[2], 200);
    record(kl[0], kl[1], 300);
    record(kl[0], kl[2], 400);
    EXPECT_EQ(partrecords.reclen[kl[0] - 1], kl[2] + 1);
    precrewind(kl[0]);
    hxint num = 0, end = 0;
    for (hxint c = 1; c <= 4; ++c) {
      precnextrec(kl[0], num, end);
      ASSERT_EQ(end, 0);
      EXPECT_EQ(num, c);
      const hxint n = c % 2 == 1 ? kl[1] : kl[2];
      EXPECT_EQ(pbi(n), 100 * c + n);
      if (n < kl[2]) {
        EXPECT_EQ(pbi(kl[2]), 0);  // the missing words read as zero
      }
    }
    precnextrec(kl[0], num, end);
    EXPECT_EQ(end, 1);
  }
}

TEST_F(Store, RegionRecords) {
  precregion(0);  // command 1: no region
  EXPECT_EQ(waint(wa::histtable, 1), 3);
  EXPECT_EQ(waint(wa::histtable, 2), 1);
  EXPECT_EQ(waint(wa::histtable, 4), 0);
  for (hxint w = 1; w <= 6; ++w) pbseti(w, w + 10);
  precregion(1);  // command 2: a box
  part::progtab.n[0] = 2;
  part::progtab.n[1] = 3;
  part::progtab.n[2] = 1;
  const hxint lists[3][3] = {{1, -3, 0}, {2, 0, 4}, {-1, 0, 0}};
  for (int d = 0; d < 3; ++d)
    for (int e = 0; e < 3; ++e) part::progtab.list[d][e] = lists[d][e];
  precregion(2);  // command 3: a progression of 2, 3 and 1 entries
  precregion(7);  // command 4: no record, the counter still advances
  EXPECT_EQ(precseq(), 4);
  EXPECT_EQ(waint(wa::histtable, 4), 9);
  EXPECT_EQ(waint(wa::histtable, 13), 12);
  EXPECT_EQ(walen(wa::histtable), 3 + 9 + 12 + 1);
  EXPECT_EQ(waint(wa::histtable, 25), 0);

  hxint box[6] = {};
  ASSERT_TRUE(precregionget(2, box));
  for (int w = 0; w < 6; ++w) EXPECT_EQ(box[w], w + 11);
  part::progtab = Progtab{};
  ASSERT_TRUE(precprogget(3));
  EXPECT_EQ(progtab.n[1], 3);
  EXPECT_EQ(progtab.list[0][1], -3);
  EXPECT_EQ(progtab.list[1][2], 4);
  EXPECT_EQ(progtab.list[2][0], -1);
}

TEST_F(Store, LookupOfAMissingRegionStopsAtTheEnd) {
  for (hxint w = 1; w <= 6; ++w) pbseti(w, 7);
  precregion(1);  // command 1
  precregion(9);  // command 2: none stored
  precregion(0);  // command 3: no box
  hxint box[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(precregionget(2, box));   // no record of its own
  EXPECT_FALSE(precregionget(3, box));   // a record of another form
  EXPECT_FALSE(precregionget(40, box));  // beyond the last record
  EXPECT_FALSE(precprogget(1));
  EXPECT_EQ(box[0], 1);
  EXPECT_TRUE(precregionget(1, box));
  EXPECT_EQ(box[5], 7);
}

TEST_F(Store, AppendUnderAGivenNumber) {
  record(22, 12, 0);
  pbseti(1, 99);
  precaddseq(22, 1, 12);
  EXPECT_EQ(numbers(22), (std::vector<hxint>{1, 1}));
  EXPECT_EQ(precseq(), 1);
}

// Bit m stands for the record at position m: a deactivated record leaves its
// own bit clear and moves no other.
TEST_F(Store, LiveBitsByPosition) {
  for (hxint c = 0; c < 4; ++c) record(54, 8, c);
  precrewind(54);
  const hxint p = precreclink(54, partrecords.cursor[53]);
  wasetreal(wa::command, p + 8, -1.0);
  std::int64_t bits[1] = {0};
  EXPECT_EQ(preclivebits(54, bits), 4);
  EXPECT_EQ(static_cast<std::uint64_t>(bits[0]), std::uint64_t{0xB} << 60);
  EXPECT_EQ(partrecords.cursor[53], 0);
  std::int64_t two[1] = {0};
  (void)preclivebits(54, two, 2);
  EXPECT_EQ(static_cast<std::uint64_t>(two[0]), std::uint64_t{2} << 62);
}

}  // namespace

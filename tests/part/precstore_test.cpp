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
    for (hxint w = 1; w <= n; ++w) hxtest::setword(static_cast<int>(w), base + w);
    precregion(Regform::box);
    precadd(hxtest::list(k), n);
  }
  static std::vector<hxint> numbers(hxint k) {
    std::vector<hxint> out;
    for (const Precitem r : precwalk(hxtest::list(k))) out.push_back(r.number);
    return out;
  }
  // Marks the record at position p of list k as deactivated.
  static void deactivate(hxint k, hxint p, double number) {
    wasetreal(wa::command, p + partrecords.reclen[k - 1] - 1, number);
  }
  // The position of record c (from 0) of list k.
  static hxint position(hxint k, hxint c) {
    hxint p = partrecords.first[k - 1];
    for (hxint m = 0; m < c; ++m) p = precreclink(hxtest::list(k), p);
    return p;
  }
};

TEST_F(Store, EveryKindKeepsItsRecordsInOrder) {
  // Two commands of every kind, appended interleaved; each list gives back
  // its own records with their data words and numbers.
  for (int round = 0; round < 2; ++round)
    for (hxint k = 1; k <= 65; ++k) record(k, 5 + k % 37, 1000 * k + 100 * round);
  for (hxint k = 1; k <= 65; ++k) {
    const hxint n = 5 + k % 37;
    int round = 0;
    for (const Precitem r : precwalk(hxtest::list(k))) {
      ASSERT_LT(round, 2) << "kind " << k;
      EXPECT_EQ(r.number, 65 * round + k);
      for (hxint w = 1; w <= n; ++w) ASSERT_EQ(hxtest::word(static_cast<int>(w)), 1000 * k + 100 * round + w) << k;
      ++round;
    }
    EXPECT_EQ(round, 2) << "kind " << k;
  }
  EXPECT_EQ(precseq(), 130);
}

TEST_F(Store, GrowsTheCommandArray) {
  for (hxint c = 0; c < 200; ++c) record(3, 15, c);
  EXPECT_GE(walen(wa::command), partrecords.fillpos);
  hxint c = 0;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::cons)) ASSERT_EQ(hxtest::word(15), 15 + c++);
  EXPECT_EQ(c, 200);
}

TEST_F(Store, EmptyListEndsAtOnce) {
  record(3, 15, 0);
  EXPECT_FALSE(precany(Plist::deletes));
  EXPECT_TRUE(precany(Plist::cons));
  EXPECT_TRUE(numbers(4).empty());
}

TEST_F(Store, ActivityByKind) {
  // Commands 1..6 in lists 3 and 8; command 2 deactivated; the preview has
  // applied commands 1..5.
  for (hxint c = 1; c <= 6; ++c) {
    for (hxint w = 1; w <= 30; ++w) hxtest::setword(static_cast<int>(w), c);
    precregion(Regform::box);
    precadd(Plist::cons, Consw::words);
    precadd(Plist::surfproj, Sfw::words);
  }
  for (hxint k : {3, 8}) deactivate(k, position(k, 1), -2.0);
  part::partrecords.previewseq = 5;
  EXPECT_EQ(numbers(3), (std::vector<hxint>{1, 3, 4, 5, 6}));  // active ones, whatever the preview did
  EXPECT_EQ(numbers(8), (std::vector<hxint>{6}));              // only those after the preview
  part::partrecords.previewseq = 0;
  EXPECT_EQ(numbers(8), (std::vector<hxint>{1, 3, 4, 5, 6}));
  // Every record, deactivated or not, in place and with the buffer untouched.
  hxtest::setword(1, 77);
  std::vector<hxint> every;
  for (const Precitem r : precrecords(Plist::surfproj)) every.push_back(r.number);
  EXPECT_EQ(every, (std::vector<hxint>{1, -2, 3, 4, 5, 6}));
  EXPECT_EQ(hxtest::word(1), 77);
  // Index blocks and kind 14 are never deactivated: every record comes back.
  for (hxint c = 1; c <= 3; ++c) {
    precregion(Regform::none);
    precadd(Plist::blocks, Blockw::words);
  }
  deactivate(2, position(2, 0), -7.0);
  EXPECT_EQ(numbers(2), (std::vector<hxint>{-7, 8, 9}));
}

TEST_F(Store, WalksNestAndKeepTheirPlace) {
  // A walk of a list inside a walk of the same list, and appends during a
  // walk: the outer walk goes on from its own record; a record appended
  // before it reaches the last is walked, one appended at the last is not.
  for (hxint c = 0; c < 3; ++c) record(12, 10, 10 * c);
  std::vector<hxint> outer;
  for (const Precitem r : precwalk(Plist::spacing)) {
    outer.push_back(r.number);
    hxint inner = 0;
    {
      const Precbufkeep keep;
      for ([[maybe_unused]] const Precitem q : precwalk(Plist::spacing)) ++inner;
    }
    const hxint first[4] = {1, 11, 21, 41};
    EXPECT_EQ(hxtest::word(1), first[r.number - 1]);  // the outer record, put back
    EXPECT_EQ(inner, r.number == 1 ? 3 : 4);
    if (r.number == 1 || r.number == 4) record(12, 10, 10 * r.number + 30);
  }
  EXPECT_EQ(outer, (std::vector<hxint>{1, 2, 3, 4}));
  EXPECT_EQ(numbers(12), (std::vector<hxint>{1, 2, 3, 4, 5}));
  // A walk from the record after a given one.
  std::vector<hxint> after;
  for (const Precitem r : precwalkafter(Plist::spacing, position(12, 1))) after.push_back(r.number);
  EXPECT_EQ(after, (std::vector<hxint>{3, 4, 5}));
}

TEST_F(Store, EmptyingOneListStartsANewChain) {
  record(5, 27, 0);
  record(5, 27, 0);
  const hxint fill = partrecords.fillpos;
  preclistclear(Plist::nodepos);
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
    hxint c = 0;
    for (const Precitem r : precwalk(hxtest::list(kl[0]))) {
      ++c;
      EXPECT_EQ(r.number, c);
      const hxint n = c % 2 == 1 ? kl[1] : kl[2];
      EXPECT_EQ(hxtest::word(static_cast<int>(n)), 100 * c + n);
      if (n < kl[2]) {
        EXPECT_EQ(hxtest::word(static_cast<int>(kl[2])), 0);  // the missing words read as zero
      }
    }
    EXPECT_EQ(c, 4);
  }
}

TEST_F(Store, RegionRecords) {
  precregion(Regform::none);  // command 1: no region
  EXPECT_EQ(waint(wa::histtable, 1), 3);
  EXPECT_EQ(waint(wa::histtable, 2), 1);
  EXPECT_EQ(waint(wa::histtable, 4), 0);
  for (hxint w = 1; w <= 6; ++w) hxtest::setword(w, w + 10);
  precregion(Regform::box);  // command 2: a box
  hxtest::setprogressions({{{1, -3}, {2, 0, 4}, {-1}}});
  precregion(Regform::progression);  // command 3: a progression of 2, 3 and 1 entries
  precregion(Regform::unrecorded);  // command 4: no record, the counter still advances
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
  for (hxint w = 1; w <= 6; ++w) hxtest::setword(w, 7);
  precregion(Regform::box);  // command 1
  precregion(Regform::unrecorded);  // command 2: none stored
  precregion(Regform::none);  // command 3: no box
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
  hxtest::setword(1, 99);
  precaddseq(Plist::dists, 1, Distw::words);
  EXPECT_EQ(numbers(22), (std::vector<hxint>{1, 1}));
  EXPECT_EQ(precseq(), 1);
}

// Bit m stands for the record at position m: a deactivated record leaves its
// own bit clear and moves no other.
TEST_F(Store, LiveBitsByPosition) {
  for (hxint c = 0; c < 4; ++c) record(54, 8, c);
  deactivate(54, position(54, 1), -1.0);
  std::int64_t bits[1] = {0};
  EXPECT_EQ(preclivebits(Plist::neu, bits), 4);
  EXPECT_EQ(static_cast<std::uint64_t>(bits[0]), std::uint64_t{0xB} << 60);
  std::int64_t two[1] = {0};
  (void)preclivebits(Plist::neu, two, 2);
  EXPECT_EQ(static_cast<std::uint64_t>(two[0]), std::uint64_t{2} << 62);
}

}  // namespace

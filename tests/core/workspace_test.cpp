// The work space: packing, deferred and immediate growth, the growth rules,
// the node sets at the top, compaction, reallocation, exhaustion and
// overflow, the memory usage report and the checks of positions kept across
// growth.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/capture.h"
#include "core/parchunks.h"
#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/wacounted.h"
#include "core/workspace.h"
#include "main/runstate.h"

namespace {

using namespace hx;

// Checks the invariants of the directory: no gap, no overlap, even
// capacities of at least 2 holding the length, the top at the last word
// owned, zero words above the top up to the mark, and the node sets last.
void expectpacked() {
  const Arraydir& d = arraydir;
  hxint next = 1;
  for (hxint i = 0; i < d.norder; ++i) {
    const hxint n = d.order[i];
    ASSERT_EQ(d.base[n], next) << "array " << n;
    ASSERT_EQ(d.cap[n] % 2, 0) << "array " << n;
    ASSERT_GE(d.cap[n], 2) << "array " << n;
    ASSERT_LE(d.len[n], d.cap[n]) << "array " << n;
    next += d.cap[n];
  }
  ASSERT_EQ(d.top, next - 1);
  const hxint upto = d.hwm < workcom.size ? d.hwm : workcom.size;
  for (hxint w = d.top + 1; w <= upto; ++w) ASSERT_EQ(wgeti(w), 0) << "word " << w << " above the top";
  if (d.base[123] != 0 && d.base[118] != 0 && d.base[119] != 0) {
    ASSERT_EQ(d.order[d.norder - 3], 123);
    ASSERT_EQ(d.order[d.norder - 2], 118);
    ASSERT_EQ(d.order[d.norder - 1], 119);
  }
}

void fill(hxint n, hxint seed) {
  for (hxint j = 1; j <= walen(n); ++j) wasetint(n, j, seed * 1000003 + j);
}

void expectfilled(hxint n, hxint seed, hxint upto) {
  for (hxint j = 1; j <= upto; ++j) ASSERT_EQ(waint(n, j), seed * 1000003 + j) << "array " << n << " element " << j;
}

struct WorkspaceTest : ::testing::Test {
  void SetUp() override {
    setguiflag(0);  // messages on the terminal only, as under "-nogui"
    ASSERT_TRUE(wainit(200000));
  }
};

TEST_F(WorkspaceTest, AbsentArraysAndNumbersOutsideTheDirectory) {
  for (hxint n : {hxint{0}, hxint{301}, hxint{-4}, hxint{17}}) EXPECT_EQ(wabase(n), 1) << n;
  EXPECT_EQ(walen(0), 0);
  EXPECT_EQ(walen(301), 0);
  wasetlen(17, 3);  // created at once
  EXPECT_EQ(walen(17), 3);
  EXPECT_EQ(arraydir.cap[17], 4);
  EXPECT_EQ(wabase(17), 1);  // the first array starts at word 1
  wasetlen(18, 1);
  EXPECT_EQ(arraydir.cap[18], 2);
  EXPECT_EQ(wabase(18), 5);
  wagrow(19, 0);  // nothing to create
  wagrow(19, -5);
  EXPECT_EQ(arraydir.base[19], 0);
  expectpacked();
}

TEST_F(WorkspaceTest, DeferredGrowthWaitsForTheCommitAndCanBeCancelled) {
  waensure(wa::zbuffer, 6);
  waensure(wa::work7, 10);
  waensure(wa::work8, 4);
  fill(wa::zbuffer, 1);
  fill(wa::work7, 2);
  fill(wa::work8, 3);

  wasetlen(wa::zbuffer, 50);
  wasetlen(wa::work8, 9);
  EXPECT_EQ(walen(wa::zbuffer), 6);  // the capacity, until the commit
  EXPECT_EQ(arraydir.pendcount, 2);
  wasetlen(wa::work8, 3);  // shorter: cancels its pending growth
  EXPECT_EQ(arraydir.pendcount, 1);
  EXPECT_EQ(walen(wa::work8), 3);
  wasetlen(wa::work8, 40);
  wasetlen(wa::work7, 30);
  wacommit();
  EXPECT_EQ(arraydir.pendcount, 0);
  EXPECT_EQ(walen(wa::zbuffer), 50);
  EXPECT_EQ(walen(wa::work7), 30);
  EXPECT_EQ(walen(wa::work8), 40);
  expectfilled(wa::zbuffer, 1, 6);
  expectfilled(wa::work7, 2, 10);
  expectfilled(wa::work8, 3, 3);
  for (hxint j = 7; j <= 50; ++j) EXPECT_EQ(waint(wa::zbuffer, j), 0);
  for (hxint j = 11; j <= 30; ++j) EXPECT_EQ(waint(wa::work7, j), 0);
  for (hxint j = 4; j <= 40; ++j) EXPECT_EQ(waint(wa::work8, j), 0);  // word 4 held data before
  expectpacked();
  wacommit();  // nothing pending: nothing changes
  expectpacked();
}

// The minimum growth of each rule, on both growth paths: the array starts
// with length len0 = its capacity and grows by d.
TEST_F(WorkspaceTest, MinimumGrowthRules) {
  struct Case {
    hxint n, len0, d, immediate, deferred;
  };
  const Case cases[] = {
      {14, 10, 1, 1000, 1000},  {55, 10, 1, 1000, 1000},   {80, 10, 1, 1200, 1200},
      {121, 10, 1, 1200, 1200}, {83, 10, 1, 1400, 1400},   {84, 10, 1, 10000, 10000},
      {92, 10, 1, 1300, 1300},  {100, 10, 1, 800, 800},    {115, 10, 1, 700, 700},
      {116, 10, 1, 20, 20},     {118, 10, 1, 30, 30},      {119, 10, 1, 200, 200},
      {120, 10, 1, 100, 100},   {128, 10, 1, 100, 2},      {166, 10, 1, 500, 500},
      {14, 10, 1500, 1500, 1500},
      {64, 4000, 1, 2000, 2000}, {65, 4002, 3, 2000, 2000},
      {78, 10, 2, 8000, 8000},  {78, 10, 1000, 4000, 4000}, {78, 10, 998, 2000000, 2000000},
      {46, 100, 1, 8, 2},       {94, 100, 30, 200, 30},    {46, 100, 25, 200, 26},
      {149, 10, 1, 8000, 2},    {149, 40000, 1, 10000, 2}, {149, 40002, 3, 10002, 4},
      {156, 10, 1, 3000, 2},    {156, 30000, 1, 10000, 2}, {7, 10, 3, 4, 4},
      {148, 6, 6, 60, 60},      {148, 600, 6, 300, 300},   {155, 8, 8, 80, 80},
      {155, 800, 8, 400, 400},
  };
  for (const Case& c : cases) {
    for (bool deferred : {false, true}) {
      ASSERT_TRUE(wainit(200000));
      waensure(wa::zbuffer, 2);  // something below
      waensure(c.n, c.len0);
      waensure(wa::work8, 2);  // something above, to be moved
      ASSERT_EQ(arraydir.cap[c.n], c.len0);
      if (deferred) {
        wasetlen(c.n, c.len0 + c.d);
        wacommit();
      } else {
        wagrow(c.n, c.d);
      }
      EXPECT_EQ(arraydir.cap[c.n] - c.len0, deferred ? c.deferred : c.immediate)
          << "array " << c.n << " len " << c.len0 << " d " << c.d << (deferred ? " deferred" : " immediate");
      EXPECT_EQ(walen(c.n), c.len0 + c.d);
      expectpacked();
    }
  }
}

TEST_F(WorkspaceTest, NodeSetsStayAtTheTopWithTheirContents) {
  waensure(wa::zbuffer, 10);
  waensure(wa::nodesets, 7);
  waensure(wa::nodeset118, 5);
  waensure(wa::nodeset119, 9);
  fill(wa::nodesets, 1);
  fill(wa::nodeset118, 2);
  fill(wa::nodeset119, 3);
  const hxint base123 = wabase(wa::nodesets);

  waensure(wa::xcoord, 100);
  expectpacked();
  EXPECT_EQ(wabase(wa::xcoord), base123);
  EXPECT_EQ(wabase(wa::nodesets), base123 + 100);
  for (hxint j = 1; j <= 100; ++j) ASSERT_EQ(waint(wa::xcoord, j), 0);
  expectfilled(wa::nodesets, 1, 7);
  expectfilled(wa::nodeset118, 2, 5);
  expectfilled(wa::nodeset119, 3, 9);

  // Growing the topmost array moves nothing.
  const hxint b118 = wabase(wa::nodeset118);
  wagrow(wa::nodeset119, 1000);
  EXPECT_EQ(wabase(wa::nodeset118), b118);
  expectpacked();
  for (hxint j = 10; j <= walen(wa::nodeset119); ++j) ASSERT_EQ(waint(wa::nodeset119, j), 0);

  // Growing a lower array moves every array above it by the increment.
  const hxint b123 = wabase(wa::nodesets);
  const hxint b119 = wabase(wa::nodeset119);
  wagrow(wa::zbuffer, 500);
  EXPECT_EQ(wabase(wa::xcoord), base123 + 500);
  EXPECT_EQ(wabase(wa::nodesets), b123 + 500);
  EXPECT_EQ(wabase(wa::nodeset119), b119 + 500);
  expectpacked();
  expectfilled(wa::nodesets, 1, 7);
  expectfilled(wa::nodeset118, 2, 5);
  expectfilled(wa::nodeset119, 3, 9);
  for (hxint j = 11; j <= 510; ++j) ASSERT_EQ(waint(wa::zbuffer, j), 0);
}

TEST_F(WorkspaceTest, WordsRegainedInsideTheCapacityReadAsZero) {
  waensure(wa::work7, 20);
  waensure(wa::work8, 20);
  fill(wa::work7, 4);
  fill(wa::work8, 5);
  wagrow(wa::work7, -8);  // shortened: capacity kept
  EXPECT_EQ(walen(wa::work7), 12);
  wagrow(wa::work7, 5);  // back inside the capacity
  expectfilled(wa::work7, 4, 12);
  for (hxint j = 13; j <= 17; ++j) EXPECT_EQ(waint(wa::work7, j), 0) << j;
  wasetlen(wa::work8, 3);
  waensure(wa::work8, 20);
  for (hxint j = 4; j <= 20; ++j) EXPECT_EQ(waint(wa::work8, j), 0) << j;
  fill(wa::work8, 6);
  wasetlen(wa::work8, 2);
  wasetlen(wa::work8, 30);  // past the capacity: the old slack becomes length now
  for (hxint j = 3; j <= walen(wa::work8); ++j) EXPECT_EQ(waint(wa::work8, j), 0) << j;
  wacommit();
  for (hxint j = 3; j <= 30; ++j) EXPECT_EQ(waint(wa::work8, j), 0) << j;
  wagrow(wa::work7, -100);
  EXPECT_EQ(walen(wa::work7), 0);
  wasetlen(wa::work7, -3);
  EXPECT_EQ(walen(wa::work7), 0);
  expectpacked();
}

// Whether the page holding word w of the work space is in memory.
bool resident(hxint w) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto at = reinterpret_cast<std::uintptr_t>(wordptr(w)) / page * page;
  unsigned char v = 0;
  EXPECT_EQ(::mincore(reinterpret_cast<void*>(at), page, &v), 0);
  return (v & 1) != 0;
}

// work7, work8 and work71 of n words each, filled with seeds 1, 2 and 3.
void threefilled(hxint n) {
  for (const hxint a : {wa::work7, wa::work8, wa::work71}) waensure(a, n);
  fill(wa::work7, 1);
  fill(wa::work8, 2);
  fill(wa::work71, 3);
}

// Large room that an array sheds stays in memory until the next growth that
// takes new words; then what no array holds goes back to the system, and
// words that moved into the shed room meanwhile keep their values.
TEST_F(WorkspaceTest, ShedRoomGoesBackAtTheNextGrowthLessWhatMovedIntoIt) {
  constexpr hxint big = hxint{1} << 20;  // 8 MB of words
  threefilled(big);
  waensure(wa::work71, 100);  // its room is shed
  EXPECT_TRUE(resident(wabase(wa::work71) + big / 2));
  // work8 grows past its capacity: work71's 100 words move up into
  // work71's own shed room, and the growth gives the rest of it back.
  wagrow(wa::work8, 1000);
  expectfilled(wa::work7, 1, big);
  expectfilled(wa::work8, 2, big);
  for (hxint j = big + 1; j <= big + 1000; ++j) ASSERT_EQ(waint(wa::work8, j), 0) << j;
  expectfilled(wa::work71, 3, 100);
  for (hxint w = wabase(wa::work71) + 1024; w < wabase(wa::work71) + big - 1024; w += 4096)
    ASSERT_FALSE(resident(w)) << w;
  // Taken again inside the capacity, the room reads as zero.
  waensure(wa::work71, big);
  expectfilled(wa::work71, 3, 100);
  for (hxint j = 101; j <= big; ++j) ASSERT_EQ(waint(wa::work71, j), 0) << j;
  expectpacked();
}

// Pages of the process in memory that it wrote (/proc/self/statm: pages
// that only read as zero do not count).
long writtenpages() {
  char text[128] = {};
  const int fd = ::open("/proc/self/statm", O_RDONLY);
  if (fd < 0) return -1;
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  long size = 0, rss = -1;
  if (got <= 0 || std::sscanf(text, "%ld %ld", &size, &rss) != 2) return -1;
  return rss;
}

// Pages that the work threads may bring in of their own while an
// operation runs on them (a thread's first allocation, the sanitizer's own
// records): far fewer than the room that the operations below must leave
// out of memory, thousands of pages each.
constexpr long threadpages = 256;

// Zeroed words read as zero and their neighbours keep their values, with
// whole pages inside the words and without; room that was never written
// stays out of memory, its partly covered pages too (writing a word of one
// would bring in a whole large page).
TEST_F(WorkspaceTest, ZeroedWordsReadAsZeroAndFreshRoomStaysOutOfMemory) {
  constexpr hxint big = 3 * (hxint{1} << 20);  // 24 MB of words
  waensure(wa::work7, 4000);
  fill(wa::work7, 1);
  const hxint b7 = wabase(wa::work7);
  const struct {
    hxint from, count;
  } cases[] = {{1, 1}, {3, 5}, {700, 900}, {10, 3000}, {1, 4000}};
  for (const auto& c : cases) {
    fill(wa::work7, 1);
    wazerowords(b7 + c.from - 1, c.count);
    for (hxint j = 1; j <= 4000; ++j) {
      const bool zeroed = j >= c.from && j < c.from + c.count;
      ASSERT_EQ(waint(wa::work7, j), zeroed ? 0 : 1000003 + j) << c.from << " " << c.count << " " << j;
    }
  }
  waensure(wa::work8, big);
  const hxint b8 = wabase(wa::work8);
  ASSERT_GT(writtenpages(), 0);  // the first reading settles the count
  const long before = writtenpages();
  wazerowords(b8 + 1000, big - 3000);
  wazerowords(b8 + 7, 100);
  const long after = writtenpages();
  EXPECT_LE(after - before, 1) << "pages written to zero room that was never written";
  for (hxint j = 1; j <= big; j += 4093) ASSERT_EQ(waint(wa::work8, j), 0) << j;
  expectpacked();
}

// Words moved up by a growth below them keep their values, however few of
// them were written and whatever the move's distance (inside a small page,
// past one, past a span that the work threads share), on one thread and on
// eight; the words a move passes over read as zero where they were cleared.
// A large array never written moves without bringing its pages in.
TEST_F(WorkspaceTest, MovedWordsKeepTheirValuesAndRoomNeverWrittenMovesWithoutPages) {
  constexpr hxint big = (hxint{1} << 21) + 77;  // 16 MB of words
  const struct {
    hxint grow, every;  // the growth below, one word in every written
  } cases[] = {{10, 700}, {7, 3}, {300, 650}, {1300, 5000}, {3 * (hxint{1} << 18) + 2, 900}, {40, 0}};
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    for (const auto& c : cases) {
      ASSERT_TRUE(wainit(200000));
      waensure(wa::work7, 1000);
      fill(wa::work7, 1);
      waensure(wa::work8, big);
      std::vector<hxint> model(static_cast<std::size_t>(big) + 1, 0);
      std::mt19937_64 rng(static_cast<std::uint64_t>(c.grow * 31 + c.every));
      if (c.every > 0) {
        for (hxint j = 1; j <= big; j += 1 + static_cast<hxint>(rng() % static_cast<std::uint64_t>(2 * c.every)))
          model[static_cast<std::size_t>(j)] = static_cast<hxint>(rng() | 1);
        // Runs that end a piece away from the array's end and from each other.
        for (hxint j = big - 600; j > big - 2000; --j) model[static_cast<std::size_t>(j)] = j;
        for (const hxint j : {hxint{1}, big, big - 512, big - 513, big - 1024})
          model[static_cast<std::size_t>(j)] = -j;
      }
      for (hxint j = 1; j <= big; ++j) {
        if (model[static_cast<std::size_t>(j)] != 0) wasetint(wa::work8, j, model[static_cast<std::size_t>(j)]);
      }
      ASSERT_GT(writtenpages(), 0);
      const long before = writtenpages();
      const hxint from = wabase(wa::work8);
      wagrow(wa::work7, arraydir.cap[wa::work7] - walen(wa::work7) + c.grow);
      const long after = writtenpages();
      ASSERT_GT(wabase(wa::work8), from) << threads << " " << c.grow;
      if (c.every == 0) {
        EXPECT_LE(after - before, threadpages) << "pages brought in by moving room never written";
      }
      expectfilled(wa::work7, 1, 1000);
      for (hxint j = 1001; j <= walen(wa::work7); ++j) ASSERT_EQ(waint(wa::work7, j), 0) << c.grow << " " << j;
      for (hxint j = 1; j <= big; ++j)
        ASSERT_EQ(waint(wa::work8, j), model[static_cast<std::size_t>(j)]) << threads << " " << c.grow << " " << j;
      expectpacked();
    }
  }
  setworkthreads(0);
}

// An array taken again inside its capacity reads as zero past its old
// length, on one thread and on eight: its room still in memory, holding
// words from before it was shortened, and its room given back, which stays
// out of memory (clearing it would fault every page in again).
TEST_F(WorkspaceTest, RoomTakenAgainReadsAsZeroAndWhatWasGivenBackStaysOutOfMemory) {
  constexpr hxint big = 3 * (hxint{1} << 20);  // 24 MB of words
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    for (const bool givenback : {false, true}) {
      ASSERT_TRUE(wainit(200000));
      waensure(wa::work7, big);
      fill(wa::work7, 1);
      waensure(wa::work8, 1000);
      fill(wa::work8, 2);
      waensure(wa::work7, 1000);  // its room is shed
      if (givenback) wagrow(wa::work8, 2000);  // a growth gives the shed room back
      ASSERT_GT(writtenpages(), 0);
      const long before = writtenpages();
      wasetlen(wa::work7, big);  // inside the capacity: at once
      const long after = writtenpages();
      if (givenback) {
        EXPECT_LE(after - before, threadpages) << threads << ": pages brought in by room that was given back";
      }
      expectfilled(wa::work7, 1, 1000);
      for (hxint j = 1001; j <= big; j += 37) ASSERT_EQ(waint(wa::work7, j), 0) << threads << " " << givenback << " " << j;
      ASSERT_EQ(waint(wa::work7, big), 0);
      expectfilled(wa::work8, 2, 1000);
      expectpacked();
    }
  }
  setworkthreads(0);
}

// Near-empty arrays that a commit spreads far apart (each grows, and the
// growth below moves it up) keep their words, and those holding only zeros
// bring no page in at their new places: a copy of their few words would
// fault a whole page in for each, large where the block has large pages.
TEST_F(WorkspaceTest, NearEmptyArraysMovedFarUpKeepTheirWordsWithoutPages) {
  constexpr hxint big = hxint{1} << 19;  // 4 MB of words
  for (const bool held : {false, true}) {
    ASSERT_TRUE(wainit(200000));
    waensure(wa::work7, 1000);
    fill(wa::work7, 1);
    for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) waensure(n, 2);
    waensure(wa::work8, 2);
    if (held) fill(wa::work8, 2);
    ASSERT_GT(writtenpages(), 0);
    const long before = writtenpages();
    wasetlen(wa::work7, 1000 + big);
    for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) wasetlen(n, big);
    wacommit();
    const long after = writtenpages();
    if (!held) {
      EXPECT_LE(after - before, threadpages) << "pages brought in by moving arrays holding only zeros";
    }
    expectfilled(wa::work7, 1, 1000);
    for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) {
      ASSERT_EQ(walen(n), big);
      for (hxint j = 1; j <= big; j += 511) ASSERT_EQ(waint(n, j), 0) << n << " " << j;
    }
    for (hxint j = 1; j <= 2; ++j) ASSERT_EQ(waint(wa::work8, j), held ? 2 * 1000003 + j : 0) << j;
    expectpacked();
  }
}

// A commit gives back the shed room that holds no words before the growth
// or after it before it moves and clears: the words that move through the
// shed room, the words kept and the words gained keep their values, by
// growths that end below, inside and above the shed room.
TEST_F(WorkspaceTest, ACommitGivesBackTheShedRoomAndKeepsEveryWordThatMoves) {
  constexpr hxint big = hxint{1} << 20;  // 8 MB of words
  for (const hxint grow : {hxint{1000}, big / 2, 2 * big}) {
    ASSERT_TRUE(wainit(200000));
    threefilled(big);
    waensure(wa::xcoord, 5000);
    fill(wa::xcoord, 4);
    waensure(wa::work8, 3000);   // its room is shed
    waensure(wa::work71, 7000);  // and most of this one's
    const hxint shedfrom = wabase(wa::work8) + 3000, shedto = wabase(wa::work8) + big;
    wasetlen(wa::work7, big + grow);
    wasetlen(wa::xcoord, 6000);
    wacommit();
    expectfilled(wa::work7, 1, big);
    for (hxint j = big + 1; j <= big + grow; j += 97) ASSERT_EQ(waint(wa::work7, j), 0) << grow << " " << j;
    expectfilled(wa::work8, 2, 3000);
    expectfilled(wa::work71, 3, 7000);
    expectfilled(wa::xcoord, 4, 5000);
    for (hxint j = 5001; j <= 6000; ++j) ASSERT_EQ(waint(wa::xcoord, j), 0) << grow << " " << j;
    // The shed room that no array holds words in after the commit is out
    // of memory.
    const hxint b7end = wabase(wa::work7) + big + grow, b8 = wabase(wa::work8);
    for (hxint w = shedfrom + 1024; w < shedto - 1024; w += 4096) {
      if (w < b7end + 1024 || (w >= b8 - 1024 && w < b8 + 3000 + 1024)) continue;
      ASSERT_FALSE(resident(w)) << grow << " " << w;
    }
    // Taken again, the shed room reads as zero.
    waensure(wa::work8, big);
    for (hxint j = 3001; j <= big; j += 97) ASSERT_EQ(waint(wa::work8, j), 0) << grow << " " << j;
    expectpacked();
  }
  // The node arrays shed their room, and compaction moves their words up
  // into it before the next commit: the words are kept.
  ASSERT_TRUE(wainit(200000));
  waensure(wa::work7, 10);
  for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) waensure(n, big / 2);
  for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) fill(n, n);
  for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) waensure(n, 1000);
  wacompact();
  wasetlen(wa::work7, 3 * big);
  wacommit();
  for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) expectfilled(n, n, 1000);
  expectpacked();
}

// Room brought into memory keeps what it holds, is in memory, and leaves
// the block one mapping that a later growth past its end remaps, on large
// pages throughout and on small pages after the first; words outside the
// array's capacity are refused.
TEST_F(WorkspaceTest, RoomBroughtInKeepsItsWordsAndTheBlockGrows) {
#ifdef MADV_POPULATE_WRITE
  {
    void* probe = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(probe, MAP_FAILED);
    const bool offered = ::madvise(probe, 4096, MADV_POPULATE_WRITE) == 0;
    ::munmap(probe, 4096);
    if (!offered) GTEST_SKIP() << "the system does not bring pages in on request";
  }
  constexpr hxint big = 3 * (hxint{1} << 20) + 5;  // 24 MB of words, not whole large pages
  for (const double slow : {1e9, -1.0}) {
    ASSERT_TRUE(wainit(200000));
    waensure(wa::work7, 1000);
    waensure(wa::work8, big);
    fill(wa::work7, 1);
    // work8's first 100,000 words written, the rest never touched.
    for (hxint j = 1; j <= 100000; ++j) wasetint(wa::work8, j, 2 * 1000003 + j);
    const hxint mid = wabase(wa::work8) + big / 2;
    ASSERT_FALSE(resident(mid)) << slow;
    wabringin(wa::work8, 50001, big - 50000, slow);
    for (hxint w = wabase(wa::work8) + 600000; w < wabase(wa::work8) + big - 600000; w += 4096)
      ASSERT_TRUE(resident(w)) << w << " " << slow;
    expectfilled(wa::work8, 2, 100000);
    for (hxint j = 100001; j <= big; j += 511) ASSERT_EQ(waint(wa::work8, j), 0) << j;
    // Beyond the capacity: nothing is done.
    wabringin(wa::work8, arraydir.cap[wa::work8], 2);
    wabringin(wa::work8, 0, 10);
    // A growth past the block's end remaps it.
    const hxint size = workcom.size;
    waensure(wa::work71, 4 * big);
    EXPECT_GT(workcom.size, size);
    expectfilled(wa::work7, 1, 1000);
    expectfilled(wa::work8, 2, 100000);
    for (hxint j = 100001; j <= big; j += 511) ASSERT_EQ(waint(wa::work8, j), 0) << j;
    for (hxint j = 1; j <= 4 * big; j += 4093) ASSERT_EQ(waint(wa::work71, j), 0) << j;
    expectpacked();
  }
#else
  GTEST_SKIP() << "the system does not bring pages in on request";
#endif
}

// Large moves and clears run on the work threads: an array moved up by
// less than its length (in strips from the top) and by more, and a large
// stale room cleared, keep the same words on one thread and on eight.
TEST_F(WorkspaceTest, LargeMovesAndClearsAreTheSameOnOneThreadAndOnEight) {
  constexpr hxint big = (hxint{1} << 21) + 77;  // 16 MB of words, not whole spans
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    ASSERT_TRUE(wainit(200000));
    waensure(wa::work7, 1000);
    waensure(wa::work8, big);
    waensure(wa::work71, big);
    fill(wa::work7, 1);
    fill(wa::work8, 2);
    fill(wa::work71, 3);
    // work71 moves up by 300,000 words: less than its length.
    wagrow(wa::work7, 300000);
    expectfilled(wa::work8, 2, big);
    expectfilled(wa::work71, 3, big);
    // work8 and work71 move up by more than their lengths.
    wagrow(wa::work7, 3 * big);
    expectfilled(wa::work7, 1, 1000);
    for (hxint j = 1001; j <= walen(wa::work7); j += 997) ASSERT_EQ(waint(wa::work7, j), 0) << j;
    expectfilled(wa::work8, 2, big);
    expectfilled(wa::work71, 3, big);
    // The stale words of work8 read as zero when it lengthens again.
    wasetlen(wa::work8, 5);
    waensure(wa::work8, big);
    expectfilled(wa::work8, 2, 5);
    for (hxint j = 6; j <= big; ++j) ASSERT_EQ(waint(wa::work8, j), 0) << j;
    expectfilled(wa::work71, 3, big);
    expectpacked();
  }
  setworkthreads(0);
}

// Random sequences of every operation against a plain model of the arrays.
TEST_F(WorkspaceTest, RandomOperationsKeepContentsAndInvariants) {
  ASSERT_TRUE(wainit(30000));  // small: the block must grow several times
  std::mt19937_64 rng(12345);
  const hxint pool[] = {1, 2, 3, 4, 5, 7, 14, 25, 46, 64, 119, 118, 123, 149, 156, 174, 216, 300};
  std::map<hxint, std::vector<hxint>> model;
  auto pick = [&] { return pool[rng() % (sizeof pool / sizeof pool[0])]; };
  auto resize = [&](hxint n, hxint len) {
    std::vector<hxint>& v = model[n];
    if (len < 0) len = 0;
    v.resize(static_cast<std::size_t>(len), 0);
  };
  waensure(wa::nodesets, 3);  // the node sets first, as the start-up makes them
  waensure(wa::nodeset118, 3);
  waensure(wa::nodeset119, 3);
  resize(123, 3);
  resize(118, 3);
  resize(119, 3);
  for (int step = 0; step < 600; ++step) {
    const hxint n = pick();
    const bool exists = arraydir.base[n] != 0;
    switch (rng() % 5) {
      case 0: {
        const hxint d = static_cast<hxint>(rng() % 700) - 200;
        wagrow(n, d);
        if (exists) resize(n, static_cast<hxint>(model[n].size()) + d);
        else if (d > 0) resize(n, d);
        break;
      }
      case 1: {
        const hxint len = static_cast<hxint>(rng() % 900);
        waensure(n, len);
        if (exists || len > 0) resize(n, len);
        break;
      }
      case 2: {
        const int k = 1 + static_cast<int>(rng() % 4);
        std::map<hxint, hxint> want;
        for (int i = 0; i < k; ++i) {
          const hxint m = pick();
          const hxint len = static_cast<hxint>(rng() % 1200);
          wasetlen(m, len);
          want[m] = len;
          if (arraydir.base[m] != 0) resize(m, len);  // created or set, as the commit will leave it
        }
        wacommit();
        break;
      }
      case 3:
        if (exists) {
          std::vector<hxint>& v = model[n];
          for (std::size_t j = 0; j < v.size(); j += 1 + rng() % 7) {
            v[j] = static_cast<hxint>(rng());
            wasetint(n, static_cast<hxint>(j) + 1, v[j]);
          }
        }
        break;
      default:
        wacompact();
        break;
    }
    ASSERT_EQ(arraydir.pendcount, 0);
    for (const auto& [m, v] : model) {
      ASSERT_EQ(walen(m), static_cast<hxint>(v.size())) << "array " << m << " step " << step;
      for (std::size_t j = 0; j < v.size(); ++j)
        ASSERT_EQ(waint(m, static_cast<hxint>(j) + 1), v[j]) << "array " << m << " element " << j + 1 << " step " << step;
    }
    expectpacked();
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(workcom.size, 30000);
}

TEST_F(WorkspaceTest, CompactionHandsTheNodeSlackToTheArrayBelow) {
  waensure(wa::zbuffer, 4);
  waensure(wa::work7, 6);
  for (hxint n = 1; n <= 5; ++n) waensure(n, 4000);
  waensure(wa::nodesets, 8);
  for (hxint n = 1; n <= 5; ++n) fill(n, n);
  fill(wa::nodesets, 9);

  // A total slack of exactly 10,000 words is left alone.
  for (hxint n = 1; n <= 5; ++n) {
    wagrow(n, 2000);
    wagrow(n, -2000);
  }
  hxint slack = 0;
  for (hxint n = 1; n <= 5; ++n) slack += arraydir.cap[n] - walen(n);
  ASSERT_EQ(slack, 10000);
  const Arraydir before = arraydir;
  wacompact();
  for (hxint n = 1; n <= 300; ++n) {
    EXPECT_EQ(arraydir.base[n], before.base[n]);
    EXPECT_EQ(arraydir.cap[n], before.cap[n]);
  }

  wagrow(wa::zcoord, -1);  // one more word of slack, and an odd length
  const hxint cap7 = arraydir.cap[wa::work7];
  wacompact();
  expectpacked();
  hxint freed = 0;
  for (hxint n = 1; n <= 5; ++n) {
    EXPECT_EQ(arraydir.cap[n], 4000) << n;  // capacities stay even
    freed += before.cap[n] - arraydir.cap[n];
    expectfilled(n, n, walen(n));
  }
  EXPECT_EQ(freed, 10000);
  EXPECT_EQ(arraydir.cap[wa::work7], cap7 + freed);
  EXPECT_EQ(wabase(wa::xcoord), wabase(wa::work7) + arraydir.cap[wa::work7]);
  expectfilled(wa::nodesets, 9, 8);
  // The array below takes the slack over; growing into it shows zeros.
  waensure(wa::work7, 6 + freed);
  for (hxint j = 7; j <= 6 + freed; ++j) ASSERT_EQ(waint(wa::work7, j), 0) << j;
}

TEST_F(WorkspaceTest, CompactionLeavesOtherLayoutsAlone) {
  waensure(wa::work7, 6);
  waensure(wa::xcoord, 8000);
  waensure(wa::ycoord, 8000);
  waensure(wa::zbuffer, 2);  // between 2 and 3
  waensure(wa::zcoord, 8000);
  waensure(wa::nodenum, 8000);
  waensure(wa::nodecons, 8000);
  for (hxint n = 1; n <= 5; ++n) wagrow(n, -4000);
  const Arraydir before = arraydir;
  wacompact();
  for (hxint n = 1; n <= 300; ++n) {
    EXPECT_EQ(arraydir.base[n], before.base[n]);
    EXPECT_EQ(arraydir.cap[n], before.cap[n]);
  }
  ASSERT_TRUE(wainit(200000));
  waensure(wa::xcoord, 8000);  // array 1 lowest: nothing below to take the slack
  for (hxint n = 2; n <= 5; ++n) waensure(n, 8000);
  for (hxint n = 1; n <= 5; ++n) wagrow(n, -4000);
  wacompact();
  EXPECT_EQ(arraydir.cap[1], 8000);
  expectpacked();
}

TEST_F(WorkspaceTest, ReallocationKeepsTheContents) {
  ASSERT_TRUE(wainit(25000));
  wareserve(1, 200, 0);
  waensure(wa::zbuffer, 1000);
  fill(wa::zbuffer, 7);
  waensure(wa::work7, 40000);  // past the block: it grows by half the request
  EXPECT_EQ(workcom.size, static_cast<hxint>(1.5 * static_cast<double>(arraydir.requested)));
  EXPECT_EQ(arraydir.allocated, workcom.size);
  expectfilled(wa::zbuffer, 7, 1000);
  for (hxint j = 1; j <= 40000; ++j) ASSERT_EQ(waint(wa::work7, j), 0);
  expectpacked();
}

std::vector<std::string> advice() {
  return {"   Re-execute Hexmaker using the len=m option on the",
          "   execution line, where m is the number of megabytes",
          "   for Hexmaker to use as work space."};
}

// Each report line goes to the terminal and again through the message
// printer (which without the interface prints it on the terminal too).
std::vector<std::string> twice(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    out.push_back(l);
    out.push_back(l);
  }
  return out;
}

TEST_F(WorkspaceTest, ExhaustionReportsAndEndsTheRun) {
  waensure(wa::work7, 10);
  const hxint before = arraydir.requested;
  const hxint want = hxint{1} << 61;  // more than any block can hold
  int status = 0;
  const auto out = hxtest::capturestdout([&] { wagrow(wa::work7, want); }, status);
  EXPECT_EQ(status, 1);
  std::vector<std::string> expect = {" error - too much memory requested",
                                     "   Words of memory in use = " + std::string(20 - std::to_string(before).size(), ' ') +
                                         std::to_string(before) + ".",
                                     "   Words of additional memory requested = " +
                                         std::string(20 - std::to_string(want).size(), ' ') +
                                         std::to_string(want) + "."};
  for (const auto& l : advice()) expect.push_back(l);
  expect = twice(expect);
  expect.push_back(" ");  // the empty line, through the message printer only
  ASSERT_GE(out.size(), expect.size());
  EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + static_cast<long>(expect.size())), expect);
  EXPECT_EQ(out.back(), "  ERROR TERMINATION");
}

// The tables kept beside the block (a reader's records and maps) are words
// in use as an array's are: the block grows to hold them, they are given
// back with their blocks, and one the work space cannot have ends the run
// with its report, as does a request of made words beyond the room.
TEST_F(WorkspaceTest, TablesBesideTheArraysAreCountedWithIt) {
  waensure(wa::work7, 10);
  const hxint before = wainuse();
  {
    Wavector<hxint> v(300000);  // 300,000 words of 8 bytes, beyond the 200,000 of the block
    EXPECT_EQ(arraydir.charged, 300000);
    EXPECT_EQ(wainuse(), before + 300000);
    EXPECT_GE(arraydir.allocated, before + 300000) << "the block grows to hold them";
    const hxint room = waroomwords();
    ASSERT_GE(room, 1000);
    Wacharge c;
    c.add(1000);
    EXPECT_EQ(arraydir.charged, 301000);
    EXPECT_EQ(wainuse(), before + 301000);
    EXPECT_EQ(waroomwords(), room - 1000) << "the room left is what is not in use";
    Wacharge d = std::move(c);
    EXPECT_EQ(arraydir.charged, 301000) << "a move hands the words over";
    EXPECT_EQ(d.words(), 1000);
  }
  EXPECT_EQ(arraydir.charged, 0);
  EXPECT_EQ(wainuse(), before);

  const auto report = [](hxint inuse, hxint want) {
    std::vector<std::string> expect = {" error - too much memory requested",
                                       "   Words of memory in use = " + std::string(20 - std::to_string(inuse).size(), ' ') +
                                           std::to_string(inuse) + ".",
                                       "   Words of additional memory requested = " +
                                           std::string(20 - std::to_string(want).size(), ' ') + std::to_string(want) + "."};
    return twice(expect);
  };
  const auto head = [](const std::vector<std::string>& out, std::size_t n) {
    return std::vector<std::string>(out.begin(), out.begin() + static_cast<long>(std::min(n, out.size())));
  };
  const hxint room = waroomwords();
  waroomfor(room, 0);  // the room itself is there
  int status = 0;
  auto out = hxtest::capturestdout([&] { waroomfor(room + 1, 0); }, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(head(out, 6), report(before, room + 1));
  EXPECT_EQ(out.back(), "  ERROR TERMINATION");
  ASSERT_TRUE(wainit(200000));
  const hxint start = wainuse();
  const hxint huge = hxint{1} << 58;  // more than any block can hold
  out = hxtest::capturestdout([&] { Wavector<hxint>().reserve(static_cast<std::size_t>(huge)); }, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(head(out, 6), report(start, huge));
}

TEST_F(WorkspaceTest, OverflowingSizesAreRefused) {
  struct Case {
    const char* what;
    void (*op)();
  };
  const Case cases[] = {
      {"immediate growth", [] { wagrow(wa::work7, INT64_MAX - 2); }},
      {"new array", [] { wagrow(wa::work8, INT64_MAX); }},
      {"ensure", [] { waensure(wa::work7, INT64_MAX); }},
      {"deferred growth", [] {
         wasetlen(wa::work7, INT64_MAX / 2 + 5);
         wasetlen(wa::zbuffer, INT64_MAX / 2 + 5);
         wacommit();
       }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(wainit(200000));
    waensure(wa::zbuffer, 10);
    waensure(wa::work7, 10);
    const Arraydir saved = arraydir;
    int status = 0;
    const auto out = hxtest::capturestdout(c.op, status);
    EXPECT_EQ(status, 1) << c.what;
    ASSERT_FALSE(out.empty()) << c.what;
    EXPECT_EQ(out[0], " error - integer overflow, too much memory requested") << c.what;
    EXPECT_EQ(out.back(), "  ERROR TERMINATION") << c.what;
    // Nothing was moved or written beyond the block.
    EXPECT_EQ(arraydir.base[wa::work7], saved.base[wa::work7]) << c.what;
    EXPECT_LE(arraydir.top, workcom.size) << c.what;
  }
  // A huge shortening is no request for memory.
  ASSERT_TRUE(wainit(200000));
  waensure(wa::work7, 10);
  waensure(wa::work7, INT64_MIN);
  EXPECT_EQ(walen(wa::work7), 0);
}

TEST_F(WorkspaceTest, MemoryBlocksRefuseOverflowingSizes) {
  EXPECT_EQ(memalloc(hxint{1} << 61, 8), nullptr);
  EXPECT_EQ(memalloc(-1, 8), nullptr);
  void* p = memalloc(4, 8);
  ASSERT_NE(p, nullptr);
  static_cast<hxint*>(p)[3] = 42;
  EXPECT_EQ(memresize(p, INT64_MAX, 8), nullptr);
  EXPECT_EQ(static_cast<hxint*>(p)[3], 42);  // the old block stays valid
  void* q = memresize(p, 1000, 8);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(static_cast<hxint*>(q)[3], 42);
  std::free(q);
}

TEST_F(WorkspaceTest, ListPushResetsTheHeadsOnce) {
  waensure(wa::lists, 20);
  core::walisthead.head[wa::lists] = 77;  // whatever it held before the first push
  walistpush(wa::lists, 0, 500);
  walistpush(wa::lists, 4, 501);
  walistpush(wa::lists, 10, 502);
  EXPECT_EQ(walisthead.head[wa::lists], 10);
  EXPECT_EQ(walisthead.head[wa::faceset], -1);
  // Walk the list: link at pos + 1, value at pos + 2.
  std::vector<hxint> values;
  for (hxint pos = walisthead.head[wa::lists]; pos != -1; pos = waint(wa::lists, pos + 1))
    values.push_back(waint(wa::lists, pos + 2));
  EXPECT_EQ(values, (std::vector<hxint>{502, 501, 500}));
}

TEST_F(WorkspaceTest, TypedWordsKeepTheirBits) {
  waensure(wa::work7, 4);
  wasetreal(wa::work7, 1, -0.0);
  wasetreal(wa::work7, 2, -3.16e18);
  wasetint(wa::work7, 3, INT64_MIN);
  EXPECT_TRUE(std::signbit(wareal(wa::work7, 1)));
  EXPECT_EQ(wareal(wa::work7, 2), -3.16e18);
  EXPECT_EQ(waint(wa::work7, 3), INT64_MIN);
  EXPECT_EQ(wgeti(wabase(wa::work7) + 1), std::bit_cast<hxint>(-3.16e18));
}

TEST_F(WorkspaceTest, PositionsKeptAcrossGrowthAreCaught) {
  waensure(wa::zbuffer, 10);
  waensure(wa::work7, 10);
  const Wapin pin;
  const Waview v(wa::work7);
  v.seti(3, 5);
  wagrow(wa::work7, -2);
  wagrow(wa::work7, 2);  // inside the capacity: nothing can move
  EXPECT_FALSE(pin.stale());
  wagrow(wa::zbuffer, 100);  // moves array 7
  EXPECT_TRUE(pin.stale());
  EXPECT_EQ(Waview(wa::work7).geti(3), 5);
  if (!HX_WACHECK) GTEST_SKIP() << "positions are checked in checked builds only";
  EXPECT_DEATH(v.geti(3), "kept across growth");
  EXPECT_DEATH(pin.check(), "kept across growth");
  EXPECT_DEATH(Waview(wa::work7).geti(11), "outside its array");
  EXPECT_DEATH(wgeti(workcom.size + 1), "outside the work space");
}

TEST_F(WorkspaceTest, BadArrayNumbersEndTheRun) {
  for (hxint n : {hxint{0}, hxint{301}}) {
    int status = 0;
    const auto out = hxtest::capturestdout([&] { waensure(n, 5); }, status);
    EXPECT_EQ(status, 1);
    ASSERT_FALSE(out.empty());
    EXPECT_NE(out[0].find("work array number"), std::string::npos);
  }
}

TEST_F(WorkspaceTest, MisalignedDataEndsTheRun) {
  waensure(wa::work7, 4);
  int status = 0;
  auto out = hxtest::capturestdout([] { waalign("probe", wordptr(3)); }, status);
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(out.empty());
  out = hxtest::capturestdout([] { waalign("probe", wordptr(2)); }, status);
  EXPECT_EQ(status, 1);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], " Hexmaker ( Internal Error ) : probe");
  EXPECT_EQ(out[1], " MISALLIGNED DOUBLE PRECISION DATA");
}

struct ReportTest : WorkspaceTest {
  std::string path;
  void SetUp() override {
    WorkspaceTest::SetUp();
    char templ[] = "/tmp/hxreport.XXXXXX";
    const int fd = mkstemp(templ);
    ASSERT_GE(fd, 0);
    ::close(fd);
    path = templ;
    ASSERT_EQ(unitopen(journalunit, path, {.status = Fstatus::replace}), 0);
  }
  void TearDown() override {
    (void)unitclose(journalunit);
    ::unlink(path.c_str());
  }
  std::vector<std::string> journal() {
    EXPECT_EQ(unitclose(journalunit), 0);
    std::vector<std::string> lines;
    EXPECT_EQ(unitopen(journalunit, path, {.status = Fstatus::old}), 0);
    for (std::string s; unitreadline(journalunit, s) == 0;) lines.push_back(s);
    return lines;
  }
};

TEST_F(ReportTest, ListsTheNamedArraysInNumberOrder) {
  waensure(wa::zbuffer, 3);
  waensure(wa::work7, 10);
  waensure(216, 2);  // no name: never listed
  waensure(wa::zcoord, 4);
  wareport(0);
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "c",
                           "c  MEMORY USAGE TABLE",
                           "c",
                           "c   3 z-coordinates ...................... " "           4 words at           17",
                           "c   7 work space ......................... " "          10 words at            5",
                           "c  25 z-buffer array ..................... " "           4 words at            1",
                       }));
}

TEST_F(ReportTest, ShowsTheArrayBeingGrownAndPendingGrowth) {
  waensure(wa::zbuffer, 3);
  waensure(wa::zcoord, 4);
  wasetlen(wa::zcoord, 11);  // 7 words pending
  wareport(wa::surf);        // singled out, not created
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "c",
                           "c  MEMORY USAGE TABLE",
                           "c",
                           "c   3 z-coordinates ...................... " "           4 words at            5",
                           "c" + std::string(21, ' ') + "           8 words requested",
                           "c  12 surface ............................ " "           0 words at            0",
                           "c  25 z-buffer array ..................... " "           4 words at            1",
                       }));
}

TEST(WorkArrayLabels, FollowTheRuleOrStandAsGiven) {
  EXPECT_EQ(walabel(97), "c  97  material pairs for mtv ............ ");
  EXPECT_EQ(walabel(162), "c 162  spot welds - 3 words per spot weld  ");
  EXPECT_EQ(walabel(42), "c  42 sliding interface................... ");
  EXPECT_EQ(walabel(122), "c i22 brick element highlighting ......... ");
  EXPECT_EQ(walabel(206), "c 206  Center Coord for quad elm HW(merge).");
  for (hxint n : {hxint{0}, hxint{211}, hxint{216}, hxint{300}}) EXPECT_EQ(walabel(n), "") << n;
  for (hxint n = 1; n <= 215; ++n) {
    if (n == 211) continue;
    const std::string l = walabel(n);
    EXPECT_EQ(l.size(), 43u) << n;
    EXPECT_EQ(l[0], 'c') << n;
  }
}

}  // namespace

// Paged scratch-record files: paging, random access, updates, orientation
// checks and marks of the bricks, snapshots, and failed writes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/parchunks.h"
#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "main/runstate.h"
#include "part/xfstack.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;
using Rec = std::vector<hxint>;

// Opens the record files as the start-up does.
void openunits() {
  struct Recfile {
    hxint unit, recl;
  };
  const Recfile recfiles[] = {{14, 208},   {15, 72000}, {16, 232},  {17, 0},
                              {18, 20000}, {19, 74400}, {8, 27200}, {9, scrstate.br8.pagebytes()}};
  for (const Recfile& r : recfiles) {
    Fopen how{.status = Fstatus::scratch, .form = Fform::unformatted};
    if (r.recl > 0) {
      how.access = Faccess::direct;
      how.recl = r.recl;
    }
    ASSERT_EQ(unitopen(r.unit, "", how), 0) << r.unit;
  }
}

struct ScratchrecTest : ::testing::Test {
  void SetUp() override {
    openunits();
    scrreset();
    part::xfstack = Xfstack{};
  }
  void TearDown() override {
    for (hxint u : {8, 9, 14, 15, 16, 17, 18, 19}) (void)unitclose(u, true);
    scrreset();
  }
};

// Record i of a kind: word w is 1000 i + w, so every word tells where it belongs.
Rec record(hxint i, hxint words) {
  Rec r(static_cast<std::size_t>(words));
  for (hxint w = 0; w < words; ++w) r[static_cast<std::size_t>(w)] = 1000 * i + w + 1;
  return r;
}

// Waits until the file holds the pages written so far (a write of a full
// buffer may be in flight).
void settled() {
  hxint unit = 0;
  ASSERT_EQ(unitwritewait(unit), 0);
}

// Overwrites file page p of a unit with a pattern nothing else produces.
void spoilpage(hxint unit, hxint p, hxint bytes) {
  settled();
  std::vector<hxint> junk(static_cast<std::size_t>(bytes / 8), -77);
  ASSERT_EQ(unitwriterec(unit, p, junk.data(), bytes), 0);
}

TEST_F(ScratchrecTest, SequentialPassesAcrossPageBoundaries) {
  // 4-node faces: 200 a page. 401 records: two pages written, one in memory.
  for (hxint i = 1; i <= 401; ++i) scrfc4put(record(i, 17).data());
  EXPECT_EQ(scrstate.fc4.count, 401);
  EXPECT_EQ(scrstate.fc4.pages, 2);
  for (int pass = 0; pass < 2; ++pass) {
    scrfc4rew();
    for (hxint i = 1; i <= 401; ++i) {
      Rec r(17, 0);
      scrfc4get(r.data());
      ASSERT_EQ(r, record(i, 17)) << "pass " << pass << " record " << i;
    }
    Rec after(17, 5);
    scrfc4get(after.data());
    EXPECT_EQ(after, Rec(17, 5)) << "a get-next past the count leaves the outputs";
  }
  // Nodal conditions, 250 a page: the same through their own file, over
  // more pages than one write takes, so that a pass runs from the file into
  // the write buffer.
  const hxint n = (scrstate.nc.batch + 1) * 250 + 17;
  for (hxint i = 1; i <= n; ++i) scrncput(record(i, 10).data());
  EXPECT_EQ(scrstate.nc.flushed, scrstate.nc.batch);
  scrncrew();
  Rec r(10);
  for (hxint i = 1; i <= n; ++i) {
    scrncget(r.data());
    ASSERT_EQ(r, record(i, 10)) << i;
  }
}

// The write buffer takes a batch of pages (about a megabyte) before they go
// to the file in one write, as the same records one page each; on several
// threads the write is made away from the caller while the next records
// fill a second buffer, and a read of the file waits for it.
TEST_F(ScratchrecTest, FullPagesAreWrittenABatchAtATime) {
  for (const hxint threads : {1, 8}) {
    SCOPED_TRACE(threads);
    setworkthreads(threads);
    const hxint b = scrstate.fc4.batch;
    ASSERT_GT(b, 1);
    for (hxint i = 1; i <= 200; ++i) scrfc4put(record(i, 17).data());
    std::vector<hxint> page(200 * 17);
    EXPECT_NE(unitreadrec(8, 1, page.data(), 27200), 0) << "page 1 waits in the write buffer";
    for (hxint i = 201; i <= 200 * b + 1; ++i) scrfc4put(record(i, 17).data());
    EXPECT_EQ(scrstate.fc4.flushed, b);
    EXPECT_EQ(unitinquire(8).nextrec, b + 1) << "one write of the batch";
    // Three batches more: each write begins once the one before is over.
    for (hxint i = 200 * b + 2; i <= 4 * 200 * b + 1; ++i) scrfc4put(record(i, 17).data());
    Rec r(17);
    for (const hxint i : {hxint{1}, 200 * b, 200 * b + 1, 3 * 200 * b + 7, 4 * 200 * b, 4 * 200 * b + 1}) {
      scrfc4getn(i, r.data());
      EXPECT_EQ(r, record(i, 17)) << i;
    }
    settled();
    for (hxint p = 1; p <= 4 * b; p += b - 1) {
      ASSERT_EQ(unitreadrec(8, p, page.data(), 27200), 0);
      EXPECT_EQ(Rec(page.begin(), page.begin() + 17), record(200 * (p - 1) + 1, 17)) << p;
    }
    // Written pages are read from the file, the rest from memory.
    spoilpage(8, 1, 27200);
    core::scrstate.fc4.loaded = 0;
    scrfc4getn(200, r.data());
    EXPECT_EQ(r, Rec(17, -77));
    scrfc4getn(4 * 200 * b + 1, r.data());
    EXPECT_EQ(r, record(4 * 200 * b + 1, 17));
    TearDown();
    SetUp();
  }
  setworkthreads(0);
}

TEST_F(ScratchrecTest, GetReadsItsPageGetNextReadsAhead) {
  const hxint b = scrstate.br8.batch;
  for (hxint i = 1; i <= 250 * b + 250; ++i) scrbr8put(record(i, 10).data());
  Rec r(10);
  auto nextrec = [] { return unitinquire(9).nextrec; };
  scrbr8getn(250, r.data());
  EXPECT_EQ(r, record(250, 10));
  EXPECT_EQ(nextrec(), 2) << "page 1 read";
  scrbr8getn(600, r.data());
  EXPECT_EQ(r, record(600, 10));
  EXPECT_EQ(nextrec(), 4) << "page 3 read";
  scrbr8getn(250, r.data());
  EXPECT_EQ(r, record(250, 10));
  EXPECT_EQ(nextrec(), 2) << "page 1 read again";
  // The record just behind the read buffer: a pass by record numbers,
  // which reads a batch ahead as get-next does.
  scrbr8getn(251, r.data());
  EXPECT_EQ(r, record(251, 10));
  // (The last page, b + 1, is still in the write buffer.)
  EXPECT_EQ(nextrec(), b + 1) << "the written pages from page 2 read";
  for (hxint i = 252; i <= 250 * b; ++i) scrbr8getn(i, r.data());
  EXPECT_EQ(r, record(250 * b, 10));
  EXPECT_EQ(nextrec(), b + 1) << "nothing more read";
  // First and last records of every kind are reachable; outside nothing moves.
  scrbr8getn(1, r.data());
  EXPECT_EQ(r, record(1, 10));
  const hxint last = 250 * b + 250;
  scrbr8getn(last, r.data());
  EXPECT_EQ(r, record(last, 10));
  for (hxint n : {hxint{0}, hxint{-3}, last + 1}) {
    Rec keep(10, 9);
    scrbr8getn(n, keep.data());
    EXPECT_EQ(keep, Rec(10, 9));
  }
  // Random access leaves the cursor alone.
  scrbr8rew();
  scrbr8getraw(r.data());
  scrbr8getn(400, r.data());
  scrbr8getraw(r.data());
  EXPECT_EQ(r, record(2, 10));
  // A pass from the start reads the written pages a batch at a time.
  core::scrstate.br8.loaded = -1;
  scrbr8rew();
  scrbr8getraw(r.data());
  EXPECT_EQ(nextrec(), b + 1) << "the batch read at once";
  for (hxint i = 2; i <= 250 * b; ++i) scrbr8getraw(r.data());
  EXPECT_EQ(r, record(250 * b, 10));
  EXPECT_EQ(nextrec(), b + 1) << "nothing more read";
}

// The bricks are stored in four bytes a word while every word fits, the
// largest and smallest that fit included; a word that does not fit (put
// alone, among many or by an update) turns the file wide with every record
// kept, on one thread and with the writes away from the caller.
TEST_F(ScratchrecTest, BrickWordsPastFourBytesTurnTheFileWide) {
  enum class How { put, putmany, update };
  struct Case {
    const char* name;
    How how;
    int word;
    hxint value;
  } cases[] = {
      {"node past the top", How::put, 0, br8most + 1},
      {"node below the bottom", How::putmany, 7, br8least - 1},
      {"huge material", How::update, Br8w::mat, 100000000000000000},
      {"flag word with a high bit", How::put, Br8w::flags, (hxint{1} << 40) | 3},
      {"largest material of all", How::putmany, Br8w::mat, std::numeric_limits<hxint>::max()},
      {"smallest node of all", How::update, 3, std::numeric_limits<hxint>::min()},
  };
  for (const hxint threads : {1, 8})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
      setworkthreads(threads);
      scrreset();
      const hxint b = scrstate.br8.batch;
      std::vector<Rec> want;
      auto put = [&](const Rec& r) {
        scrbr8put(r.data());
        want.push_back(r);
      };
      put(Rec(10, br8most));
      put(Rec(10, br8least));
      for (hxint i = 3; i <= 250 * b + 300; ++i) put(record(i, 10));
      settled();
      Rec page(1250);
      ASSERT_EQ(unitreadrec(9, 1, page.data(), 10000), 0);
      std::int32_t first[20];
      std::memcpy(first, page.data(), sizeof first);
      EXPECT_EQ(std::vector<std::int32_t>(first, first + 20),
                (std::vector<std::int32_t>{2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647,
                                           2147483647, 2147483647, 2147483647, 2147483647, -2147483647 - 1,
                                           -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1,
                                           -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1,
                                           -2147483647 - 1}))
          << "four bytes a word while every word fits";
      ASSERT_EQ(scrstate.br8.store, 5);
      Rec big = record(9000, 10);
      big[static_cast<std::size_t>(c.word)] = c.value;
      if (c.how == How::put) {
        put(big);
      } else if (c.how == How::putmany) {
        // A batch's worth: the records before the one that does not fit
        // fill the write buffer, which goes to the file, narrow.
        const hxint m = 250 * b;
        std::vector<hxint> many;
        for (hxint i = 1; i <= m; ++i) {
          const Rec r = i == m - 100 ? big : record(30000 + i, 10);
          many.insert(many.end(), r.begin(), r.end());
          want.push_back(r);
        }
        const std::vector<std::uint8_t> orients(static_cast<std::size_t>(m), 1);
        const hxint flushed = scrstate.br8.flushed;
        scrbr8putmany(many.data(), orients.data(), m);
        EXPECT_EQ(scrstate.br8.flushed, 2 * (flushed + b)) << "a batch written narrow, then widened";
      } else {
        scrbr8upd(300, big.data());
        want[299] = big;
      }
      EXPECT_EQ(scrstate.br8.store, 10) << "the file is wide";
      for (hxint i = 1; i <= 125 * b + 10; ++i) put(record(20000 + i, 10));
      const auto n = static_cast<hxint>(want.size());
      ASSERT_EQ(scrstate.br8.count, n);
      Rec r(10);
      scrbr8rew();
      for (hxint i = 1; i <= n; ++i) {
        scrbr8getraw(r.data());
        ASSERT_EQ(r, want[static_cast<std::size_t>(i - 1)]) << "get-next " << i;
      }
      for (const hxint i : {hxint{1}, hxint{2}, hxint{250}, hxint{251}, hxint{300}, 250 * b, 250 * b + 301, n}) {
        scrbr8getn(i, r.data());
        EXPECT_EQ(r, want[static_cast<std::size_t>(i - 1)]) << "get " << i;
      }
      std::vector<hxint> all(static_cast<std::size_t>(10 * n));
      scrbr8copy(1, n, all.data());
      for (hxint i = 1; i <= n; ++i)
        ASSERT_EQ(Rec(all.begin() + 10 * (i - 1), all.begin() + 10 * i), want[static_cast<std::size_t>(i - 1)])
            << "copy " << i;
    }
  setworkthreads(0);
}

// Copies of a narrow brick file give the records as put, each word whole
// with its sign in either half of a packed word: ranges from the file
// alone, from the write buffer alone, across the two, from inside a page,
// and past the last record.
TEST_F(ScratchrecTest, NarrowCopiesGiveTheRecordsAsPut) {
  const hxint b = scrstate.br8.batch;
  const hxint n = 250 * b + 400;  // a batch in the file, the rest in the write buffer
  const hxint edges[] = {br8least, br8most, -1, 0, 1, -2147483647, 65535, -65536};
  std::vector<Rec> want;
  for (hxint i = 1; i <= n; ++i) {
    Rec r = record(i, 10);
    for (std::size_t w = 0; w < r.size(); ++w)
      if ((i + static_cast<hxint>(w)) % 3 == 0) r[w] = edges[static_cast<std::size_t>(i + static_cast<hxint>(w)) % 8];
    r[static_cast<std::size_t>(Br8w::flags)] &= 63;  // no check mark to move
    scrbr8put(r.data());
    want.push_back(r);
  }
  ASSERT_EQ(scrstate.br8.store, 5) << "the file stays narrow";
  ASSERT_GT(scrstate.br8.flushed, 0);
  struct Range {
    const char* name;
    hxint first, count;
  };
  const Range ranges[] = {{"all", 1, n},
                          {"the file", 1, 250 * b},
                          {"the write buffer", 250 * b + 1, 400},
                          {"across the two", 250 * b - 3, 9},
                          {"inside a page", 17, 1},
                          {"past the last", n - 2, 10}};
  for (const Range& r : ranges) {
    const hxint got = std::min(r.count, n - r.first + 1);
    std::vector<hxint> out(static_cast<std::size_t>(10 * r.count), 7);
    scrbr8copy(r.first, r.count, out.data());
    for (hxint i = 0; i < got; ++i)
      ASSERT_EQ(Rec(out.begin() + 10 * i, out.begin() + 10 * (i + 1)),
                want[static_cast<std::size_t>(r.first - 1 + i)])
          << r.name << ": record " << r.first + i;
    for (std::size_t w = static_cast<std::size_t>(10 * got); w < out.size(); ++w)
      ASSERT_EQ(out[w], 7) << r.name << ": word " << w << " past the records";
  }
}

// Runs of bricks packed by their builders are stored as the same records
// put one by one: each run's first with the caller's flags and a pending
// mark, the runs across page and batch bounds, stored as they stand in a
// narrow file and unpacked in a wide one.
TEST_F(ScratchrecTest, PackedBricksAreStoredAsThePutOnes) {
  const hxint b = scrstate.br8.batch;
  const hxint runs[] = {1, 249, 250 * b, 77, 250 * b + 3, 2};
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "narrow");
    std::vector<hxint> stored[2];
    std::vector<std::uint8_t> orients[2];
    for (int packed = 0; packed < 2; ++packed) {
      scrreset();
      if (wide) {
        scrbr8put(Rec(10, br8most + 1).data());
        scrbr8restart();
        ASSERT_EQ(scrstate.br8.store, 10);
      }
      hxint i = 0;
      for (std::size_t run = 0; run < std::size(runs); ++run) {
        const hxint n = runs[run];
        // A mark pending before the second run; the check flag on the
        // first brick of every other run.
        if (run == 1) core::scrstate.br8mark = true;
        const hxint first = run % 2 == 0 ? 64 : 0;
        std::vector<hxint> pack(static_cast<std::size_t>(5 * n));
        std::vector<std::uint8_t> orient(static_cast<std::size_t>(n));
        for (hxint m = 0; m < n; ++m) {
          Rec r = record(++i, 10);
          r[Br8w::flags] = i % 63;
          orient[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(i % 5);
          ASSERT_EQ(scrbr8pack(r.data(), pack.data() + 5 * m), 0u);
          if (packed == 0) {
            if (m == 0) r[Br8w::flags] |= first;
            scrbr8put(r.data(), orient[static_cast<std::size_t>(m)]);
          }
        }
        if (packed == 1) scrbr8putpacked(pack.data(), orient.data(), n, first);
        EXPECT_FALSE(scrstate.br8mark);
      }
      ASSERT_EQ(scrstate.br8.count, i);
      EXPECT_EQ(scrstate.br8.store, wide ? 10 : 5);
      stored[packed].resize(static_cast<std::size_t>(10 * i));
      scrbr8copy(1, i, stored[packed].data());
      orients[packed] = scrstate.br8orient;
    }
    EXPECT_EQ(stored[0], stored[1]);
    EXPECT_EQ(orients[0], orients[1]);
    // The marked brick is the second run's first.
    EXPECT_EQ(stored[1][10 * 1 + Br8w::flags] & (1 << 6), 1 << 6);
    EXPECT_EQ(stored[1][Br8w::flags] & (1 << 6), 1 << 6) << "the first run's check flag";
  }
}

// Runs of packed bricks handed over in their own buffers, on one thread
// (written before the call returns) and on several (written by the file
// layer while the next ones come): every record lands where the same
// records put one by one do. A file that has not filled a write buffer
// keeps its records in memory; after that, the steps reach a run that ends
// on a page's edge, one that starts inside a page, the partial last page
// left for the write buffer, runs of less than a page (through the write
// buffer), full pages of single puts still held in the write buffer ahead
// of a run, an update of a record held there, more runs than the buffers
// held for their writes, a pending mark, and a put that turns the file wide.
TEST_F(ScratchrecTest, RunsWrittenFromTheirOwnBuffersLandAsPut) {
  enum class Step { run, ones, update, wide };
  struct Case {
    const char* name;
    Step step;
    hxint n;  // records (update: the record updated, counted back from the last for n <= 0)
    bool mark = false;
    hxint flushed = -1;  // full pages in the file after the step, where that is known
    hxint coming = 0;    // the records the run's series may still reach, if more than the run
  };
  const hxint b = scrstate.br8.batch;
  const Case steps[] = {
      {"less than a write buffer stays in memory", Step::run, 1000, false, 0},
      {"a series that fills a write buffer goes from its first run", Step::run, 300, false, 5, 250 * b},
      {"more than a write buffer, from inside a page", Step::run, 250 * b - 297, false, b + 4},
      {"from inside a page to a page's edge", Step::run, 247 + 250, false, b + 6},
      {"one page from a page's edge", Step::run, 250, false, b + 7},
      {"two pages after a mark", Step::run, 500, true, b + 9},
      {"less than a page", Step::run, 77, false, b + 9},
      {"from inside a page to inside the last one", Step::run, 251, false, b + 10},
      {"single puts: two full pages held", Step::ones, 600, false, b + 10},
      {"update of a held record", Step::update, -5},
      {"update of a written record", Step::update, 300},
      {"a run after the pages held", Step::run, 300, true, b + 13},
      {"just short of a page", Step::run, 249},
      {"ten runs of a page and a half", Step::run, -10},
      {"a put turns the file wide", Step::wide, 1},
      {"unpacked into the wide file", Step::run, 400, true},
  };
  for (const hxint threads : {1, 8}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    setworkthreads(threads);
    scrreset();
    std::vector<Rec> want;
    std::vector<std::uint8_t> orients;
    hxint i = 0;
    auto check = [&](const char* when) {
      SCOPED_TRACE(when);
      const auto n = static_cast<hxint>(want.size());
      ASSERT_EQ(scrstate.br8.count, n);
      // Copied in ranges on the work threads at once, as the deck writer
      // does: each waits for the writes (and the buffers held for them) first.
      std::vector<hxint> all(static_cast<std::size_t>(10 * n));
      spanchunks(n, 3000, threads, [&](hxint from, hxint to) { scrbr8copy(from + 1, to - from, all.data() + 10 * from); });
      for (hxint r = 1; r <= n; ++r)
        ASSERT_EQ(Rec(all.begin() + 10 * (r - 1), all.begin() + 10 * r), want[static_cast<std::size_t>(r - 1)])
            << "copy " << r;
      Rec got(10);
      scrbr8rew();
      for (hxint r = 1; r <= n; ++r) {
        scrbr8getraw(got.data());
        ASSERT_EQ(got, want[static_cast<std::size_t>(r - 1)]) << "get-next " << r;
      }
      std::vector<std::uint8_t> kept = scrstate.br8orient;
      kept.resize(static_cast<std::size_t>(n), 0);
      EXPECT_EQ(kept, orients);
    };
    auto run = [&](hxint n, hxint firstflags, hxint coming) {
      std::vector<hxint> pack(static_cast<std::size_t>(5 * n + 13));
      std::vector<std::uint8_t> orient(static_cast<std::size_t>(n));
      for (hxint m = 0; m < n; ++m) {
        Rec r = record(++i, 10);
        r[Br8w::flags] = i % 63;
        orient[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(1 + i % 5);
        ASSERT_EQ(scrbr8pack(r.data(), pack.data() + 5 * m), 0u);
        if (m == 0) r[Br8w::flags] |= firstflags | (scrstate.br8mark ? 64 : 0);
        want.push_back(r);
      }
      orients.insert(orients.end(), orient.begin(), orient.end());
      const std::size_t room = pack.size();
      scrbr8putpacked(pack, orient.data(), n, firstflags, coming);
      EXPECT_GE(pack.size(), room) << "the buffer that comes back takes the next run";
      EXPECT_FALSE(scrstate.br8mark);
    };
    for (const Case& c : steps) {
      SCOPED_TRACE(c.name);
      if (c.mark) core::scrstate.br8mark = true;
      switch (c.step) {
        case Step::run:
          // The check flag on the first brick of a run without a mark (the
          // mark sets the same bit), and on every other of the short runs.
          if (c.n > 0) {
            run(c.n, c.mark ? 0 : 64, c.coming);
          } else {
            for (hxint r = 0; r < -c.n; ++r) run(375, r % 2 == 0 ? 64 : 0, 0);
          }
          break;
        case Step::ones:
          for (hxint m = 0; m < c.n; ++m) {
            want.push_back(record(++i, 10));
            orients.push_back(0);
            scrbr8put(want.back().data());
          }
          break;
        case Step::update: {
          const hxint at = c.n > 0 ? c.n : static_cast<hxint>(want.size()) + c.n;
          Rec r = record(++i, 10);
          scrbr8upd(at, r.data());
          want[static_cast<std::size_t>(at - 1)] = r;
          orients[static_cast<std::size_t>(at - 1)] = 0;
          break;
        }
        case Step::wide: {
          check("before the file turns wide");
          Rec r = record(++i, 10);
          r[0] = br8most + 1;
          want.push_back(r);
          orients.push_back(0);
          scrbr8put(r.data());
          EXPECT_EQ(scrstate.br8.store, 10);
          break;
        }
      }
      if (c.flushed >= 0) {
        EXPECT_EQ(scrstate.br8.flushed, c.flushed);
      }
    }
    check("at the end");
  }
  setworkthreads(0);
}

// A write of a run that fails ends the run through the I/O error report,
// on one thread and on several (where the write that fails is made away
// from the caller, and the next start or wait hears of it): a unit that is
// not open, and a file that may grow no further. A write of another file
// that failed away from the caller is reported with that file's unit when
// a run's start hears of it.
TEST_F(ScratchrecTest, AFailedWriteOfARunEndsTheRun) {
  struct Case {
    const char* name;
    bool closed;  // the unit is closed, else the file may grow no more than a megabyte
    bool other;   // a write of unit 8 past that megabyte fails first, then one run follows
    hxint iostat, unit;
  } cases[] = {{"unit not open", true, false, iostat_notopen, 9},
               {"file size limit", false, false, EFBIG, 9},
               {"another file's write", false, true, EFBIG, 8}};
  setguiflag(0);  // messages on the standard output, as under "-nogui"
  const auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  for (const hxint threads : {1, 8})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(threads) + " threads");
      setworkthreads(threads);
      scrreset();
      if (c.closed) (void)unitclose(9, true);
      struct rlimit old {};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
      struct rlimit small = old;
      if (!c.closed) small.rlim_cur = 1 << 20;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
      int status = 0;
      const auto out = hxtest::capturestdout(
          [&c] {
            if (c.other) {
              // Fifty records of unit 8; the caller waits for that write
              // to be over, so that the run's start hears of its failure.
              static std::vector<char> junk(50 * 27200, 'x');
              hxint ticket = 0;
              if (unitwriterecsstart(8, 1, nullptr, 0, junk.data(), 50, ticket) != 0) return;
              unitwriteawait(ticket);
            }
            hxint i = 0;
            for (int run = 0; run < (c.other ? 1 : 40); ++run) {
              std::vector<hxint> pack(5 * 1000);
              std::vector<std::uint8_t> orient(1000, 1);
              for (hxint m = 0; m < 1000; ++m) (void)scrbr8pack(record(++i, 10).data(), pack.data() + 5 * m);
              scrbr8putpacked(pack, orient.data(), 1000, 0, 40000);
            }
            scrsettle();
          },
          status);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
      EXPECT_EQ(status, 1);
      ASSERT_FALSE(out.empty());
      EXPECT_EQ(out[0], " Error : Write error on unit number" + fmti(c.unit, 4) + " (iostat=" + fmti(c.iostat, 8) + ")");
      EXPECT_EQ(out.back(), "  ERROR TERMINATION");
      for (hxint u : {8, 9, 14, 15, 16, 17, 18, 19}) (void)unitclose(u, true);
      openunits();
    }
  std::signal(SIGXFSZ, oldsig);
  setguiflag(1);
  setworkthreads(0);
}

// A word outside four bytes does not pack.
TEST(Scratchpack, WordsPastFourBytesDoNotPack) {
  hxint out[5];
  for (int w = 0; w < 10; ++w)
    for (const hxint v : {br8most + 1, br8least - 1, std::numeric_limits<hxint>::max()}) {
      Rec r(10, 7);
      r[static_cast<std::size_t>(w)] = v;
      EXPECT_NE(scrbr8pack(r.data(), out), 0u) << "word " << w << " = " << v;
    }
  Rec r(10, 7);
  r[0] = br8most;
  r[9] = br8least;
  EXPECT_EQ(scrbr8pack(r.data(), out), 0u);
}

TEST_F(ScratchrecTest, Updates) {
  const hxint b = scrstate.fc4.batch;
  for (hxint i = 1; i <= 200 * b + 250; ++i) scrfc4put(record(i, 17).data());
  Rec r(17);
  // A written page: written back at once, kept loaded.
  scrfc4upd(150, record(9150, 17).data());
  std::vector<hxint> page(200 * 17);
  settled();
  ASSERT_EQ(unitreadrec(8, 1, page.data(), 27200), 0);
  EXPECT_EQ(Rec(page.begin() + 149 * 17, page.begin() + 150 * 17), record(9150, 17));
  // The loaded page serves the next read without the file.
  spoilpage(8, 1, 27200);
  scrfc4rew();
  for (hxint i = 1; i <= 150; ++i) scrfc4get(r.data());
  EXPECT_EQ(r, record(9150, 17));
  // The unwritten tail: only memory changes until the buffer is written.
  const hxint tail = 200 * b + 220;
  scrfc4upd(tail, record(9420, 17).data());
  EXPECT_NE(unitreadrec(8, b + 2, page.data(), 27200), 0) << "page b + 2 is not written yet";
  scrfc4getn(tail, r.data());
  EXPECT_EQ(r, record(9420, 17));
  for (hxint i = 200 * b + 251; i <= 400 * b; ++i) scrfc4put(record(i, 17).data());
  settled();
  ASSERT_EQ(unitreadrec(8, b + 2, page.data(), 27200), 0);
  EXPECT_EQ(Rec(page.begin() + 19 * 17, page.begin() + 20 * 17), record(9420, 17));
  // Outside 1..count nothing happens.
  scrfc4upd(400 * b + 1, record(1, 17).data());
  scrfc4upd(0, record(1, 17).data());
  EXPECT_EQ(scrstate.fc4.count, 400 * b);
}

TEST_F(ScratchrecTest, BeamsCarryTheirGroupOfThree) {
  for (hxint i = 1; i <= 301; ++i) {
    const Rec a = record(i, 27), g = record(-i, 3);
    scrbm2put(a.data(), g.data());
    const Rec b = record(i, 28);
    scrbm3put(b.data(), g.data());
  }
  const Rec na = record(7, 27), ng = {1, 2, 3};
  scrbm2upd(299, na.data(), ng.data());
  scrbm2rew();
  scrbm3rew();
  Rec a(27), g(3), b(28), h(3);
  for (hxint i = 1; i <= 301; ++i) {
    scrbm2get(a.data(), g.data());
    scrbm3get(b.data(), h.data());
    ASSERT_EQ(a, i == 299 ? na : record(i, 27));
    ASSERT_EQ(g, i == 299 ? ng : record(-i, 3));
    ASSERT_EQ(b, record(i, 28));
    ASSERT_EQ(h, record(-i, 3));
  }
}

TEST_F(ScratchrecTest, UnpagedKinds) {
  for (hxint i = 1; i <= 3; ++i) {
    scrfc8put(record(i, 26).data());
    scrbr20put(record(i, 29).data());
  }
  Rec r(26), s(29);
  scrfc8getn(1, r.data());
  EXPECT_EQ(r, record(1, 26));
  scrfc8getn(3, r.data());
  EXPECT_EQ(r, record(3, 26));
  scrfc8upd(2, record(42, 26).data());
  scrbr20upd(3, record(43, 29).data());
  scrfc8rew();
  scrbr20rew();
  for (hxint i = 1; i <= 3; ++i) {
    scrfc8get(r.data());
    scrbr20get(s.data());
    EXPECT_EQ(r, record(i == 2 ? 42 : i, 26));
    EXPECT_EQ(s, record(i == 3 ? 43 : i, 29));
  }
  Rec keep(26, 8);
  scrfc8get(keep.data());
  scrfc8getn(4, keep.data());
  EXPECT_EQ(keep, Rec(26, 8));
  scrbr20getn(1, s.data());
  EXPECT_EQ(s, record(1, 29));
  // A copy of a range gives the records as stored, those past the end not
  // read: the words after them are left as they were.
  Rec faces(3 * 26, 7), bricks(3 * 29, 7);
  scrfc8copy(2, 3, faces.data());
  scrbr20copy(1, 3, bricks.data());
  EXPECT_EQ(Rec(faces.begin(), faces.begin() + 26), record(42, 26));
  EXPECT_EQ(Rec(faces.begin() + 26, faces.begin() + 52), record(3, 26));
  EXPECT_EQ(Rec(faces.begin() + 52, faces.end()), Rec(26, 7));
  for (hxint i = 1; i <= 3; ++i)
    EXPECT_EQ(Rec(bricks.begin() + 29 * (i - 1), bricks.begin() + 29 * i), record(i == 3 ? 43 : i, 29));
}

// A unit cube as nodes 1-8, and the same cube with its layers exchanged.
struct Cube {
  double x[8] = {0, 1, 1, 0, 0, 1, 1, 0}, y[8] = {0, 0, 1, 1, 0, 0, 1, 1};
  double z[8] = {0, 0, 0, 0, 1, 1, 1, 1};
};

Rec brick(bool inverted, hxint mode, hxint faces = 0) {
  Rec r = inverted ? Rec{5, 6, 7, 8, 1, 2, 3, 4} : Rec{1, 2, 3, 4, 5, 6, 7, 8};
  r.push_back(3);  // material
  r.push_back(faces | (mode << 6));
  return r;
}

Rec exchanged(Rec r) {
  for (int i = 0; i < 4; ++i) std::swap(r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(i + 4)]);
  return r;
}

TEST_F(ScratchrecTest, BrickOrientation) {
  const Cube c;
  // Inverted and checked; two unchecked after it; one forgetting (mode 2);
  // an unchecked one; a proper checked one; an unchecked inverted one.
  const Rec put[] = {brick(true, 1, 5), brick(false, 0), brick(true, 3), brick(true, 2),
                     brick(true, 0),    brick(false, 1), brick(true, 0)};
  const bool flipped[] = {true, true, true, false, false, false, false};
  for (const Rec& r : put) scrbr8put(r.data());
  scrbr8rew();
  for (std::size_t i = 0; i < std::size(put); ++i) {
    Rec got(10);
    hxint reordered = -1;
    scrbr8get(got.data(), reordered, c.x, c.y, c.z);
    EXPECT_EQ(reordered, flipped[i] ? 1 : 0) << i;
    EXPECT_EQ(got, flipped[i] ? exchanged(put[i]) : put[i]) << i;
  }
  // The file keeps the stored order.
  Rec raw(10);
  scrbr8getn(1, raw.data());
  EXPECT_EQ(raw, put[0]);

}

TEST_F(ScratchrecTest, EveryPassDecidesAfresh) {
  // An unchecked brick first, then an inverted checked one: a second pass
  // must not turn the first brick by the decision the first pass ended on.
  const Cube c;
  scrbr8put(brick(false, 0).data());
  scrbr8put(brick(true, 1).data());
  for (int pass = 0; pass < 2; ++pass) {
    scrbr8rew();
    Rec got(10);
    hxint reordered = -1;
    scrbr8get(got.data(), reordered, c.x, c.y, c.z);
    EXPECT_EQ(reordered, 0) << "pass " << pass;
    scrbr8get(got.data(), reordered, c.x, c.y, c.z);
    EXPECT_EQ(reordered, 1) << "pass " << pass;
  }
}

// Marks in both layouts of the brick file (the wide one holds 125 records a
// page, so the page boundaries below are boundaries there too).
TEST_F(ScratchrecTest, BrickMarks) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "narrow");
    scrreset();
    if (wide) {
      scrbr8put(Rec(10, br8most + 1).data());
      scrbr8restart();
      ASSERT_EQ(scrstate.br8.store, 10);
    }
    Rec r = brick(false, 0);
    const Rec mine = r;
    core::scrstate.br8mark = true;
    scrbr8put(r.data());
    EXPECT_EQ(r, mine) << "the caller's array keeps its words";
    EXPECT_FALSE(scrstate.br8mark);
    scrbr8put(r.data());
    Rec got(10);
    scrbr8getn(1, got.data());
    EXPECT_EQ(got[9], 1 << 6);
    scrbr8getn(2, got.data());
    EXPECT_EQ(got[9], 0);

    // Replacing a marked record moves its mark to the next one: inside a page,
    // from the last slot of a written page to the next page, and to the write
    // buffer.
    const hxint w = 250 * scrstate.br8.batch;  // the last record of the written pages
    for (hxint i = 3; i <= w + 10; ++i) scrbr8put(brick(false, 0).data());
    auto mark = [&](hxint n) {
      Rec w(10);
      scrbr8getn(n, w.data());
      return (w[9] >> 6) & 1;
    };
    scrbr8upd(1, brick(false, 0).data());
    EXPECT_EQ(mark(1), 0);
    EXPECT_EQ(mark(2), 1);
    scrbr8upd(250, brick(false, 1).data());
    scrbr8upd(250, brick(false, 0).data());
    EXPECT_EQ(mark(251), 1);
    scrbr8upd(w, brick(false, 1).data());
    scrbr8upd(w, brick(false, 0).data());
    EXPECT_EQ(mark(w + 1), 1);
    EXPECT_EQ(mark(w), 0);
    // Inside the write buffer, across one of its page boundaries.
    for (hxint i = w + 11; i <= w + 260; ++i) scrbr8put(brick(false, 0).data());
    scrbr8upd(w + 250, brick(false, 1).data());
    scrbr8upd(w + 250, brick(false, 0).data());
    EXPECT_EQ(mark(w + 251), 1);
    // Pages read ahead together: the mark moves inside the read buffer and
    // reaches the file on both pages.
    core::scrstate.br8.loaded = -1;
    scrbr8rew();
    Rec g(10);
    scrbr8getraw(g.data());
    scrbr8upd(500, brick(false, 1).data());
    scrbr8upd(500, brick(false, 0).data());
    EXPECT_EQ(mark(501), 1);
    // The moved marks reached the file: a fresh read of the pages shows them.
    core::scrstate.br8.loaded = -1;
    EXPECT_EQ(mark(251), 1);
    core::scrstate.br8.loaded = -1;
    EXPECT_EQ(mark(501), 1);
    EXPECT_EQ(mark(500), 0);
    // The last record: its mark waits for the next brick put.
    const hxint last = w + 260;
    scrbr8upd(last, brick(false, 1).data());
    scrbr8upd(last, brick(false, 0).data());
    EXPECT_TRUE(scrstate.br8mark);
    scrbr8put(brick(false, 0).data());
    EXPECT_EQ(mark(last + 1), 1);
    // An unmarked record replaced: no mark moves, and a pending flag is cleared.
    core::scrstate.br8mark = true;
    scrbr8upd(10, brick(false, 0).data());
    EXPECT_EQ(mark(11), 0);
    EXPECT_FALSE(scrstate.br8mark);
  }
}

TEST_F(ScratchrecTest, TwentyNodeBricks) {
  const double nat[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1},
                             {1, -1, 1},   {1, 1, 1},   {-1, 1, 1},  {0, -1, -1}, {1, 0, -1},
                             {0, 1, -1},   {-1, 0, -1}, {0, -1, 1},  {1, 0, 1},   {0, 1, 1},
                             {-1, 0, 1},   {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},   {-1, 1, 0}};
  double x[20], y[20], z[20];
  for (int k = 0; k < 20; ++k) x[k] = nat[k][0], y[k] = nat[k][1], z[k] = nat[k][2];
  Rec up(29), down(29);
  for (int k = 0; k < 29; ++k) up[static_cast<std::size_t>(k)] = k + 1;
  up[20] = 4;  // material
  up[21] = 0;
  down = up;
  for (int k = 0; k < 4; ++k) {
    std::swap(down[static_cast<std::size_t>(k)], down[static_cast<std::size_t>(k + 4)]);
    std::swap(down[static_cast<std::size_t>(k + 8)], down[static_cast<std::size_t>(k + 12)]);
  }
  std::swap(down[26], down[27]);
  struct Step {
    Rec rec;
    hxint mode;
    bool flipped;
  } steps[] = {{down, 1, true},  {up, 0, true},  {down, 3, true}, {down, 2, false},
               {down, 0, false}, {up, 1, false}, {down, 1, true}};
  for (auto& s : steps) {
    Rec r = s.rec;
    r[21] = s.mode << 6;
    hxint reordered = -1;
    br20fixorient(r.data(), reordered, x, y, z);
    EXPECT_EQ(reordered, s.flipped ? 1 : 0);
    Rec want = s.rec;
    want[21] = s.mode << 6;
    // Turned over, a 27-node brick's face centres of its two layers (words
    // 27 and 28) go with them.
    if (s.flipped) {
      for (int k = 0; k < 4; ++k) {
        std::swap(want[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k + 4)]);
        std::swap(want[static_cast<std::size_t>(k + 8)], want[static_cast<std::size_t>(k + 12)]);
      }
      std::swap(want[26], want[27]);
    }
    EXPECT_EQ(r, want);
  }
}

TEST_F(ScratchrecTest, TwentyNodeRewindDecidesAfresh) {
  const double nat[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1},
                             {1, -1, 1},   {1, 1, 1},   {-1, 1, 1},  {0, -1, -1}, {1, 0, -1},
                             {0, 1, -1},   {-1, 0, -1}, {0, -1, 1},  {1, 0, 1},   {0, 1, 1},
                             {-1, 0, 1},   {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},   {-1, 1, 0}};
  double x[20], y[20], z[20];
  for (int k = 0; k < 20; ++k) x[k] = nat[k][0], y[k] = nat[k][1], z[k] = nat[k][2];
  Rec down(29, 0);
  const int order[20] = {5, 6, 7, 8, 1, 2, 3, 4, 13, 14, 15, 16, 9, 10, 11, 12, 17, 18, 19, 20};
  for (int k = 0; k < 20; ++k) down[static_cast<std::size_t>(k)] = order[k];
  down[21] = 1 << 6;
  hxint reordered = -1;
  br20fixorient(down.data(), reordered, x, y, z);
  ASSERT_EQ(reordered, 1);
  // An unchecked brick after a rewind keeps its own order.
  scrbr20rew();
  Rec up(29, 0);
  for (int k = 0; k < 20; ++k) up[static_cast<std::size_t>(k)] = k + 1;
  const Rec before = up;
  br20fixorient(up.data(), reordered, x, y, z);
  EXPECT_EQ(reordered, 0);
  EXPECT_EQ(up, before);
}

TEST_F(ScratchrecTest, GeneratedTwentyNodeBricks) {
  const hxint flags[6] = {1, 0, 1, 0, 0, 1};
  Rec r(29);
  for (int k = 0; k < 29; ++k) r[static_cast<std::size_t>(k)] = k + 1;
  r[21] = 1 << 6;  // a check mode set by the caller survives the face flags
  Rec mine = r;
  scrbr20putgen(r.data(), flags, false);
  mine[21] = (1 << 6) | 32 | 8 | 1;
  EXPECT_EQ(r, mine) << "with a positive sign the caller's word 22 is set";
  Rec got(29);
  scrbr20getn(1, got.data());
  EXPECT_EQ(got, mine);

  Rec s(29);
  for (int k = 0; k < 29; ++k) s[static_cast<std::size_t>(k)] = k + 1;
  s[21] = 0;
  const Rec before = s;
  scrbr20putgen(s.data(), flags, true);
  EXPECT_EQ(s, before) << "with a negative sign the caller's array is left alone";
  scrbr20getn(2, got.data());
  Rec want = before;
  for (int k = 0; k < 4; ++k) {
    std::swap(want[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k + 4)]);
    std::swap(want[static_cast<std::size_t>(k + 8)], want[static_cast<std::size_t>(k + 12)]);
  }
  std::swap(want[26], want[27]);  // the centres of the two layers' faces; the body centre stays
  want[21] = 16 | 8 | 1;           // faces 1 and 2 exchanged
  EXPECT_EQ(got, want);
}

TEST_F(ScratchrecTest, Snapshots) {
  std::vector<hxint> a[4], b[3];
  const hxint n = 1100, m = 0;
  for (int i = 0; i < 4; ++i) {
    a[i].resize(n);
    for (hxint k = 0; k < n; ++k) a[i][static_cast<std::size_t>(k)] = 100000 * i + k;
  }
  for (auto& v : b) v.resize(1);
  scrsnapput(a[0].data(), a[1].data(), a[2].data(), a[3].data(), n, b[0].data(), b[1].data(),
             b[2].data(), m);
  std::vector<hxint> c[4];
  for (auto& v : c) v.assign(n, -1);
  std::vector<hxint> d(1, -5);
  scrsnapget(c[0].data(), c[1].data(), c[2].data(), c[3].data(), n, d.data(), d.data(), d.data(),
             m);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], a[i]);
  EXPECT_EQ(d[0], -5) << "arrays of no words get nothing";
  // Seven records of 512 words for the block: 3 + 3 + 3 + 3 chunks, then one for each empty array.
  EXPECT_EQ(unitinquire(17).nextrec, 4 * 3 + 3 + 1);

  // A plate snapshot of reals, rewritten from the file's start.
  std::vector<double> p(10), q(10), r(10), s(600), t(600);
  for (int k = 0; k < 10; ++k) p[static_cast<std::size_t>(k)] = k * 0.5, q[static_cast<std::size_t>(k)] = -k, r[static_cast<std::size_t>(k)] = k * k;
  for (int k = 0; k < 600; ++k) s[static_cast<std::size_t>(k)] = k / 3.0, t[static_cast<std::size_t>(k)] = 1e300 / (k + 1);
  scrplsnapput(p.data(), q.data(), r.data(), 10, s.data(), t.data(), 600);
  std::vector<double> p2(10), q2(10), r2(10), s2(600), t2(600);
  scrplsnapget(p2.data(), q2.data(), r2.data(), 10, s2.data(), t2.data(), 600);
  EXPECT_EQ(p2, p);
  EXPECT_EQ(q2, q);
  EXPECT_EQ(r2, r);
  EXPECT_EQ(s2, s);
  EXPECT_EQ(t2, t);
  // No nodes: nothing is written or read.
  std::vector<double> u(10, 7.0);
  scrplsnapget(u.data(), u.data(), u.data(), 0, u.data(), u.data(), 10);
  EXPECT_EQ(u[0], 7.0);
}

TEST_F(ScratchrecTest, FailedWriteEndsTheRun) {
  (void)unitclose(9, true);
  setguiflag(0);  // messages on the standard output, as under "-nogui"
  int status = 0;
  const auto out = hxtest::capturestdout(
      [] {
        for (hxint i = 1; i <= 250 * scrstate.br8.batch; ++i) scrbr8put(record(i, 10).data());
      },
      status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Error : Write error on unit number   9 (iostat=    9002)");
  EXPECT_EQ(out.back(), "  ERROR TERMINATION");
  setguiflag(1);
  openunits();
}

// The records of a kind read back in order, count of them.
template <class Get>
std::vector<Rec> readback(void (*rew)(), Get get, hxint count, hxint words) {
  rew();
  std::vector<Rec> out;
  for (hxint i = 0; i < count; ++i) {
    Rec r(static_cast<std::size_t>(words), 0);
    get(r.data());
    out.push_back(r);
  }
  return out;
}

// A rollback drops the records put after its mark, whether they are still
// in the write buffer or in the file already, and the records after it
// follow the kept ones as if the dropped had never been put: a mark in the
// middle of a page that went to the file brings that page back.
TEST_F(ScratchrecTest, RollbackDropsTheRecordsAfterItsMark) {
  for (const hxint before : {0, 117, 250}) {
    scrreset();
    for (hxint i = 1; i <= before; ++i) {
      scrbr8put(record(i, 10).data());
      scrfc4put(record(i, 17).data());
    }
    const Scrmark mark = scrmarknow();
    const hxint after = (scrstate.br8.batch + 2) * 250 + 3;  // over a written batch
    for (hxint i = 1; i <= after; ++i) {
      scrbr8put(record(-i, 10).data());
      scrfc4put(record(-i, 17).data());
      scrncput(record(-i, 10).data());
      scrbr20put(record(-i, 29).data());
    }
    scrrollback(mark);
    EXPECT_EQ(scrstate.br8.count, before);
    EXPECT_EQ(scrstate.fc4.count, before);
    EXPECT_EQ(scrstate.nc.count, 0);
    EXPECT_EQ(scrstate.br20.count, 0);
    for (hxint i = before + 1; i <= before + 260; ++i) {
      scrbr8put(record(i, 10).data());
      scrfc4put(record(i, 17).data());
    }
    const auto b = readback(scrbr8rew, [](hxint* r) { scrbr8getraw(r); }, before + 260, 10);
    const auto f = readback(scrfc4rew, [](hxint* r) { scrfc4get(r); }, before + 260, 17);
    for (hxint i = 1; i <= before + 260; ++i) {
      ASSERT_EQ(b[static_cast<std::size_t>(i - 1)], record(i, 10)) << before << " brick " << i;
      ASSERT_EQ(f[static_cast<std::size_t>(i - 1)], record(i, 17)) << before << " face " << i;
    }
  }
}

}  // namespace

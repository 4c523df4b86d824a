// The paging files of NURBS surface bulk data read back: each surface's
// knots and weights-and-points as written, and a run that the counts, the
// record numbers or the files do not hold refused.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igespage.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// n distinct words, -0.0 among them, that a lost or moved word changes.
std::vector<double> words(hxint n, double base) {
  std::vector<double> w(static_cast<std::size_t>(n));
  for (hxint j = 0; j < n; ++j) w[static_cast<std::size_t>(j)] = base + 0.001 * static_cast<double>(j + 1);
  if (n > 3) w[3] = -0.0;
  return w;
}

struct Surf {
  std::vector<double> knots, wp;
  hxint rec[4] = {};
};

struct Igespages : hxtest::Igessession {
  std::vector<std::string> out;
  void SetUp() override {
    hxtest::Igessession::SetUp();
    igesfilebegin("p.igs");
    ASSERT_EQ(igespageopen(), Status::ok);
  }
  void write(Surf& s) { ASSERT_EQ(igespagewrite(s.knots, s.wp, s.rec), Status::ok); }
  // nrbpageread of s's sizes and records (changed by the caller) into dst,
  // what it printed kept in out.
  Status read(std::vector<double>& dst, hxint nk, hxint nwp, const hxint rec[4]) {
    Status st = Status::ok;
    int end = 0;
    out = hxtest::capturefd(1, [&] { st = nrbpageread(dst, nk, nwp, rec[0], rec[1], rec[2], rec[3]); }, end);
    return st;
  }
  // Unit reopened as an empty scratch file of the same records: the files
  // as a damaged disk could leave them.
  static void emptied(hxint unit) {
    ASSERT_EQ(unitclose(unit, true), 0);
    const Fopen how{.status = Fstatus::scratch, .access = Faccess::direct, .form = Fform::unformatted,
                    .action = Faction::readwrite, .recl = 8 * igespagewords};
    ASSERT_EQ(unitopen(unit, "", how), 0);
  }
};

// Every word the same bits: -0.0 is not 0.0 here.
void sameword(const std::vector<double>& got, std::size_t at, const std::vector<double>& want, const char* what) {
  for (std::size_t j = 0; j < want.size(); ++j)
    ASSERT_EQ(std::bit_cast<std::uint64_t>(got[at + j]), std::bit_cast<std::uint64_t>(want[j])) << what << " " << j;
}

// Runs of whole records only, a single word past them, and several
// records, one surface after the other: each read back word for word
// into the start of a longer block, the words behind left alone.
TEST_F(Igespages, EverySurfaceReadsBackAsWritten) {
  std::vector<Surf> s(4);
  s[0] = {words(512, 1), words(512, 2)};    // one full record each
  s[1] = {words(513, 3), words(4, 4)};      // a full record and one word; one part record
  s[2] = {words(9, 5), words(4 * 300, 6)};  // a part record; two full records and 176 words
  s[3] = {words(1024, 7), words(2048, 8)};  // two and four full records
  for (Surf& x : s) write(x);
  const std::vector<std::vector<hxint>> recs = {{1, 1, 1, 1}, {2, 3, 2, 2}, {4, 4, 3, 5}, {5, 6, 6, 9}};
  for (std::size_t k = 0; k < s.size(); ++k)
    EXPECT_EQ(std::vector<hxint>(s[k].rec, s[k].rec + 4), recs[k]) << k;
  EXPECT_EQ(igesdirstate.page82, 6);
  EXPECT_EQ(igesdirstate.page84, 9);
  // Read in another order than written: each run stands alone.
  for (const std::size_t k : {2u, 0u, 3u, 1u}) {
    const hxint nk = static_cast<hxint>(s[k].knots.size()), nwp = static_cast<hxint>(s[k].wp.size());
    std::vector<double> dst(s[k].knots.size() + s[k].wp.size() + 5, 99.0);
    ASSERT_EQ(read(dst, nk, nwp, s[k].rec), Status::ok) << k;
    EXPECT_TRUE(out.empty()) << k;
    sameword(dst, 0, s[k].knots, "knot");
    sameword(dst, s[k].knots.size(), s[k].wp, "weight or point");
    for (std::size_t j = dst.size() - 5; j < dst.size(); ++j) EXPECT_EQ(dst[j], 99.0) << k << " " << j;
  }
  // A block of exactly nk + nwp words is enough.
  std::vector<double> dst(513 + 4);
  ASSERT_EQ(read(dst, 513, 4, s[1].rec), Status::ok);
  sameword(dst, 513, s[1].wp, "weight or point");
}

// Counts and record numbers that do not describe a run as written, a
// block too short for them, and files that are not open: refused without
// a message.
TEST_F(Igespages, RunsTheFilesDoNotHoldAreRefused) {
  Surf a{words(513, 1), words(8, 2)}, b{words(9, 3), words(4, 4)};
  write(a);  // 82: 1 .. 2, 84: 1 .. 1
  write(b);  // 82: 3 .. 3, 84: 2 .. 2
  struct Case {
    const char* what;
    hxint nk, nwp;
    std::vector<hxint> rec;
  };
  const std::vector<Case> cases = {
      {"knots: one record short of the run", 513, 8, {1, 1, 1, 1}},
      {"knots: one record too many", 513, 8, {1, 3, 1, 1}},
      {"knots: more words than the run holds", 1025, 8, {1, 2, 1, 1}},
      {"knots: a record before the first", 513, 8, {0, 1, 1, 1}},
      {"knots: a last record before the first", 9, 4, {3, 2, 2, 2}},
      {"knots: past the records written", 9, 4, {4, 4, 2, 2}},
      {"knots: a negative record", 9, 4, {-1, -1, 2, 2}},
      {"points: past the records written", 9, 4, {3, 3, 3, 3}},
      {"points: a record before the first", 9, 4, {3, 3, 0, 0}},
      {"points: two records for 8 words", 513, 8, {1, 2, 1, 2}},
      {"no knots", 0, 4, {3, 3, 2, 2}},
      {"negative knots", -9, 4, {3, 3, 2, 2}},
      {"no weights and points", 9, 0, {3, 3, 2, 2}},
      {"weights and points not a multiple of 4", 9, 6, {3, 3, 2, 2}},
      {"a count past any size", INT64_MAX, 4, {3, 3, 2, 2}},
  };
  for (const Case& c : cases) {
    std::vector<double> dst(2000);
    EXPECT_EQ(read(dst, c.nk, c.nwp, c.rec.data()), Status::failed) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
  // Each case's own numbers are right otherwise.
  std::vector<double> dst(2000);
  ASSERT_EQ(read(dst, 513, 8, a.rec), Status::ok);
  ASSERT_EQ(read(dst, 9, 4, b.rec), Status::ok);
  // A block one word short of nk + nwp.
  std::vector<double> shortdst(9 + 4 - 1);
  EXPECT_EQ(read(shortdst, 9, 4, b.rec), Status::failed);
  // A failed file's records are the next file's to write over: the records
  // of its surfaces are no longer there to read.
  igesfilefail();
  EXPECT_EQ(read(dst, 9, 4, b.rec), Status::failed);
  EXPECT_EQ(read(dst, 513, 8, a.rec), Status::failed);
  // Closed files give nothing.
  igesfilebegin("q.igs");
  write(a);
  igespageclose();
  EXPECT_EQ(read(dst, 513, 8, a.rec), Status::failed);
  EXPECT_TRUE(out.empty());
}

// Files that lost their records, wholly or past the first one: a short or
// failed read is refused, not taken for data.
TEST_F(Igespages, ShortOrFailedReadsAreRefused) {
  Surf a{words(1100, 1), words(4 * 300, 2)};  // 82: 1 .. 3, 84: 1 .. 3
  write(a);
  std::vector<double> dst(2300);
  ASSERT_EQ(read(dst, 1100, 1200, a.rec), Status::ok);
  // Unit 84 empty: the full records are not there.
  emptied(igespagewp);
  EXPECT_EQ(read(dst, 1100, 1200, a.rec), Status::failed);
  EXPECT_TRUE(out.empty());
  // Unit 84 holding its first record only: the second full record is short.
  const std::vector<double> one = words(igespagewords, 5);
  ASSERT_EQ(unitwriterec(igespagewp, 1, one.data(), 8 * igespagewords), 0);
  EXPECT_EQ(read(dst, 1100, 1200, a.rec), Status::failed);
  // Unit 84 holding its full records only: the part record is missing.
  ASSERT_EQ(unitwriterec(igespagewp, 2, one.data(), 8 * igespagewords), 0);
  EXPECT_EQ(read(dst, 1100, 1200, a.rec), Status::failed);
  ASSERT_EQ(unitwriterec(igespagewp, 3, one.data(), 8), 0);
  ASSERT_EQ(read(dst, 1100, 1200, a.rec), Status::ok);
  sameword(dst, 0, a.knots, "knot");
  sameword(dst, 1100 + 1024, {one[0]}, "the part record's word");
  // Unit 82 empty: the knots' part record after two full ones is not there.
  emptied(igespageknots);
  const std::vector<double> two = words(2 * igespagewords, 6);
  ASSERT_EQ(unitwriterecs(igespageknots, 1, two.data(), 2), 0);
  EXPECT_EQ(read(dst, 1100, 1200, a.rec), Status::failed);
  EXPECT_TRUE(out.empty());
  // Unit 82 not open at all.
  ASSERT_EQ(unitclose(igespageknots, true), 0);
  EXPECT_EQ(read(dst, 1100, 1200, a.rec), Status::failed);
}

// More surfaces than one write batch holds, and the records of a failed
// file written over by the next file's: every surface kept reads back, and
// a flush puts the records on disk.
TEST_F(Igespages, BatchesAndAFailedFileReadBack) {
  std::vector<Surf> kept;
  for (int k = 0; k < 300; ++k) {
    kept.push_back({words(5 + k % 7, k), words(4 * (1 + k % 200), 1000 + k)});
    write(kept.back());
  }
  hxint first[igeskinds], last[igeskinds], related[igeskinds];
  igesfilecommit(first, last, related);
  // A second file that fails: its records are not counted.
  igesfilebegin("q.igs");
  for (int k = 0; k < 40; ++k) {
    Surf lost{words(600, -k), words(2048, -k)};
    write(lost);
  }
  igesfilefail();
  EXPECT_EQ(igesdirstate.page82, 300);
  // The third file's surfaces take the failed file's records.
  igesfilebegin("r.igs");
  for (int k = 0; k < 3; ++k) {
    kept.push_back({words(700, 5000 + k), words(1024, 6000 + k)});
    write(kept.back());
    EXPECT_EQ(kept.back().rec[0], 301 + 2 * k);
  }
  igesfilecommit(first, last, related);
  ASSERT_EQ(igespageflush(), Status::ok);
  std::vector<double> rec(igespagewords);
  ASSERT_EQ(unitreadrec(igespageknots, 305, rec.data(), 8 * igespagewords), 0);
  sameword(rec, 0, std::vector<double>(kept.back().knots.begin(), kept.back().knots.begin() + igespagewords), "on disk");
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const Surf& x = kept[k];
    std::vector<double> dst(x.knots.size() + x.wp.size());
    ASSERT_EQ(read(dst, static_cast<hxint>(x.knots.size()), static_cast<hxint>(x.wp.size()), x.rec), Status::ok) << k;
    sameword(dst, 0, x.knots, "knot");
    sameword(dst, x.knots.size(), x.wp, "weight or point");
  }
}

}  // namespace

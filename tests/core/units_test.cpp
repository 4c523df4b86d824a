// The file layer: records of every kind, scratch and atomic files, inquiry.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/parchunks.h"
#include "core/runmode.h"
#include "core/units.h"

namespace {

using namespace hx;

struct UnitsTest : ::testing::Test {
  std::string dir;
  void SetUp() override {
    char templ[] = "/tmp/hxunits.XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir = templ;
  }
  void TearDown() override {
    std::string cmd = "rm -rf " + dir;  // test clean-up only
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static bool exists(const std::string& p) { return ::access(p.c_str(), F_OK) == 0; }
  static std::string text(const std::string& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static std::string linkof(const std::string& p) {
    char buf[256];
    const ssize_t k = ::readlink(p.c_str(), buf, sizeof buf);
    return k < 0 ? std::string("(not a link)") : std::string(buf, static_cast<std::size_t>(k));
  }
  static bool isfifo(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }
};

constexpr Fopen deckopen{.status = Fstatus::unknown, .atomic = true};

TEST_F(UnitsTest, TextLinesRoundTripAndEndOfFile) {
  const std::string f = dir + "/a.txt";
  ASSERT_EQ(unitopen(30, f, {.status = Fstatus::replace}), 0);
  EXPECT_EQ(unitopen(30, f, {}), iostat_isopen);
  ASSERT_EQ(unitwriteline(30, "first line"), 0);
  ASSERT_EQ(unitwriteline(30, ""), 0);
  ASSERT_EQ(unitwriteline(30, std::string(70000, 'x')), 0);  // longer than a buffer
  ASSERT_EQ(unitrewind(30), 0);
  std::string s;
  ASSERT_EQ(unitreadline(30, s), 0);
  EXPECT_EQ(s, "first line");
  ASSERT_EQ(unitreadline(30, s), 0);
  EXPECT_EQ(s, "");
  ASSERT_EQ(unitreadline(30, s), 0);
  EXPECT_EQ(s.size(), 70000u);
  EXPECT_EQ(unitreadline(30, s), iostat_eof);
  ASSERT_EQ(unitclose(30), 0);
  EXPECT_EQ(unitreadline(30, s), iostat_notopen);
  EXPECT_EQ(unitreadline(1000, s), iostat_badunit);
  EXPECT_EQ(unitopen(31, dir + "/missing", {.status = Fstatus::old}), ENOENT);
}

// A bounded read keeps the first characters of a record and drops the
// rest, telling whether the rest held more than blanks; a record longer
// than any line can be is a read error.
TEST_F(UnitsTest, BoundedLineReadsDropTheRest) {
  const std::string f = dir + "/long.txt";
  ASSERT_EQ(unitopen(30, f, {.status = Fstatus::replace}), 0);
  ASSERT_EQ(unitwriteline(30, std::string(256, 'a').append(" \t\r ")), 0);
  ASSERT_EQ(unitwriteline(30, std::string(300, 'b')), 0);
  ASSERT_EQ(unitwriteline(30, "short"), 0);
  ASSERT_EQ(unitwriteline(30, std::string(recordmax + 1, ' ')), 0);
  ASSERT_EQ(unitrewind(30), 0);
  std::string s;
  Linerest rest;
  ASSERT_EQ(unitreadline(30, s, 256, rest), 0);
  EXPECT_EQ(s, std::string(256, 'a'));
  EXPECT_EQ(rest.dropped, 4u);
  EXPECT_FALSE(rest.text);
  ASSERT_EQ(unitreadline(30, s, 256, rest), 0);
  EXPECT_EQ(s, std::string(256, 'b'));
  EXPECT_EQ(rest.dropped, 44u);
  EXPECT_TRUE(rest.text);
  ASSERT_EQ(unitreadline(30, s, 256, rest), 0);
  EXPECT_EQ(s, "short");
  EXPECT_EQ(rest.dropped, 0u);
  EXPECT_EQ(unitreadline(30, s, 256, rest), EMSGSIZE);
  EXPECT_LE(s.size(), 256u);
  ASSERT_EQ(unitclose(30), 0);
}

// A write made by the file layer's thread: the caller goes on at once, a
// read waits for it, a second start waits for the first, and a close waits
// for the one in flight, so that the file holds every byte.
TEST_F(UnitsTest, RecordsWrittenAwayFromTheCaller) {
  const std::string f = dir + "/bg.bin";
  constexpr hxint recl = 1 << 20, n = 24;
  ASSERT_EQ(unitopen(32, f, {.status = Fstatus::replace, .access = Faccess::direct,
                             .form = Fform::unformatted, .recl = recl}),
            0);
  std::vector<hxint> a(static_cast<std::size_t>(n * recl / 8)), b(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<hxint>(3 * i + 1);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = -static_cast<hxint>(i);
  EXPECT_EQ(unitwriterecsstart(32, 1, a.data(), n), 0);
  EXPECT_EQ(unitwriterecsstart(32, n + 1, b.data(), n), 0);
  EXPECT_EQ(unitinquire(32).nextrec, 2 * n + 1);
  hxint unit = 0;
  EXPECT_EQ(unitwritewait(unit), 0);
  EXPECT_EQ(unit, 32);
  std::vector<hxint> back(a.size());
  ASSERT_EQ(unitreadrecs(32, 1, back.data(), n), 0);
  EXPECT_EQ(back, a);
  ASSERT_EQ(unitwriterecsstart(32, 1, b.data(), n), 0);
  ASSERT_EQ(unitclose(32), 0);
  EXPECT_EQ(unitopen(32, f, {.status = Fstatus::old, .access = Faccess::direct,
                             .form = Fform::unformatted, .recl = recl}),
            0);
  for (hxint r = 0; r < 2; ++r) {
    ASSERT_EQ(unitreadrecs(32, 1 + r * n, back.data(), n), 0);
    EXPECT_EQ(back, b) << "block " << r;
  }
  ASSERT_EQ(unitclose(32), 0);
  EXPECT_EQ(unitwriterecsstart(32, 1, b.data(), 1), iostat_notopen);
}

TEST_F(UnitsTest, DirectAndUnformattedRecords) {
  const std::string f = dir + "/d.bin";
  ASSERT_EQ(unitopen(31, f, {.status = Fstatus::replace, .access = Faccess::direct,
                             .form = Fform::unformatted, .recl = 16}),
            0);
  const double a[2] = {1.5, -2.25};
  ASSERT_EQ(unitwriterec(31, 3, a, sizeof a), 0);
  ASSERT_EQ(unitwriterec(31, 1, a, 8), 0);  // short record: the rest is zero
  double b[2] = {9, 9};
  ASSERT_EQ(unitreadrec(31, 3, b, sizeof b), 0);
  EXPECT_EQ(b[0], 1.5);
  EXPECT_EQ(b[1], -2.25);
  ASSERT_EQ(unitreadrec(31, 1, b, sizeof b), 0);
  EXPECT_EQ(b[1], 0.0);
  EXPECT_EQ(unitreadrec(31, 4, b, sizeof b), iostat_eof);
  EXPECT_EQ(unitwriterec(31, 1, a, 17), iostat_badop);
  const Unitinfo info = unitinquire(31);
  EXPECT_TRUE(info.opened);
  EXPECT_EQ(info.access, "DIRECT");
  EXPECT_EQ(info.recl, 16);
  EXPECT_EQ(info.nextrec, 2);
  ASSERT_EQ(unitclose(31, true), 0);
  EXPECT_FALSE(exists(f));

  ASSERT_EQ(unitopen(32, dir + "/s.bin", {.status = Fstatus::replace, .form = Fform::unformatted}),
            0);
  const std::vector<hxint> rec{1, 2, 3, 4, 5};
  ASSERT_EQ(unitwritebin(32, rec.data(), 40), 0);
  ASSERT_EQ(unitwritebin(32, rec.data(), 8), 0);
  ASSERT_EQ(unitrewind(32), 0);
  hxint got = 0;
  hxint two[2] = {0, 0};
  ASSERT_EQ(unitreadbin(32, two, sizeof two, got), 0);  // longer record: first 16 bytes kept
  EXPECT_EQ(got, 40);
  EXPECT_EQ(two[1], 2);
  ASSERT_EQ(unitreadbin(32, two, sizeof two, got), 0);
  EXPECT_EQ(got, 8);
  EXPECT_EQ(two[0], 1);
  EXPECT_EQ(unitreadbin(32, two, sizeof two, got), iostat_eof);
  // Ended after a rewind, the file holds only what is written next.
  ASSERT_EQ(unitrewind(32), 0);
  ASSERT_EQ(unitendfile(32), 0);
  ASSERT_EQ(unitwritebin(32, rec.data() + 2, 8), 0);
  ASSERT_EQ(unitrewind(32), 0);
  ASSERT_EQ(unitreadbin(32, two, sizeof two, got), 0);
  EXPECT_EQ(got, 8);
  EXPECT_EQ(two[0], 3);
  EXPECT_EQ(unitreadbin(32, two, sizeof two, got), iostat_eof);
  ASSERT_EQ(unitclose(32), 0);
}

TEST_F(UnitsTest, ScratchFilesLeaveNothingAndAtomicFilesAppearOnlyWhenClosed) {
  ::setenv("TMPDIR", dir.c_str(), 1);
  ASSERT_EQ(unitopen(40, "", {.status = Fstatus::scratch, .access = Faccess::direct,
                              .form = Fform::unformatted, .recl = 8}),
            0);
  const Unitinfo info = unitinquire(40);
  EXPECT_NE(info.name.find("hxscratch"), std::string::npos);
  EXPECT_FALSE(exists(info.name));  // unlinked at once
  const hxint v = 42;
  ASSERT_EQ(unitwriterec(40, 1, &v, 8), 0);
  hxint w = 0;
  ASSERT_EQ(unitreadrec(40, 1, &w, 8), 0);
  EXPECT_EQ(w, 42);
  ASSERT_EQ(unitclose(40, true), 0);
  ::unsetenv("TMPDIR");

  const std::string deck = dir + "/deck";
  ASSERT_EQ(unitopen(41, deck, {.status = Fstatus::replace, .action = Faction::write,
                                .atomic = true}),
            0);
  ASSERT_EQ(unitwriteline(41, "*KEYWORD"), 0);
  EXPECT_FALSE(exists(deck));
  ASSERT_EQ(unitclose(41), 0);
  EXPECT_TRUE(exists(deck));

  ASSERT_EQ(unitopen(41, dir + "/half", {.status = Fstatus::replace, .action = Faction::write,
                                         .atomic = true}),
            0);
  ASSERT_EQ(unitwriteline(41, "half a deck"), 0);
  unitcloseall();  // the run ended before the writer finished
  EXPECT_FALSE(exists(dir + "/half"));
  // Only the finished deck is left in the directory.
  ASSERT_EQ(std::system(("test \"$(ls -A " + dir + ")\" = deck").c_str()), 0);
}

// An atomic file may have the longest name its directory takes: its
// temporary name beside it is cut to fit. A longer name fits nowhere.
TEST_F(UnitsTest, AnAtomicFileTakesTheLongestNameOfItsDirectory) {
  const long most = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  ASSERT_GT(most, 9);
  const auto m = static_cast<std::size_t>(most);
  const std::string longest(m, 'n'), f = dir + "/" + longest;
  EXPECT_EQ(besidetemplate(dir + "/a", ".t.XXXXXX"), dir + "/a.t.XXXXXX");
  EXPECT_EQ(besidetemplate(f, ".t.XXXXXX"), dir + "/" + std::string(m - 9, 'n') + ".t.XXXXXX");
  ASSERT_EQ(unitopen(41, f, deckopen), 0);
  ASSERT_EQ(unitwriteline(41, "deck"), 0);
  ASSERT_EQ(unitclose(41), 0);
  EXPECT_EQ(text(f), "deck\n");
  ASSERT_EQ(std::system(("test \"$(ls -A " + dir + ")\" = " + longest).c_str()), 0);
  EXPECT_TRUE(namefits(f));
  EXPECT_TRUE(namefits("a/b"));
  EXPECT_FALSE(namefits(f + "n"));
  EXPECT_FALSE(namefits(longest + "n/a"));
}

// An atomic file under a symbolic link follows the link to the end of its
// chain, relative links read from the directory that holds them: the target
// takes the file (made if it was missing), the links stay. A loop of links
// is refused.
TEST_F(UnitsTest, AnAtomicFileFollowsItsLinks) {
  ASSERT_EQ(::mkdir((dir + "/sub").c_str(), 0755), 0);
  { std::ofstream(dir + "/real") << "old\n"; }
  ASSERT_EQ(::symlink("real", (dir + "/a").c_str()), 0);
  ASSERT_EQ(::symlink("sub/new", (dir + "/b").c_str()), 0);
  ASSERT_EQ(::symlink("b", (dir + "/c").c_str()), 0);
  ASSERT_EQ(::symlink("loop2", (dir + "/loop1").c_str()), 0);
  ASSERT_EQ(::symlink("loop1", (dir + "/loop2").c_str()), 0);

  ASSERT_EQ(unitopen(41, dir + "/a", deckopen), 0);
  ASSERT_EQ(unitwriteline(41, "deck a"), 0);
  ASSERT_EQ(unitclose(41), 0);
  EXPECT_EQ(text(dir + "/real"), "deck a\n");
  EXPECT_EQ(linkof(dir + "/a"), "real");

  ASSERT_EQ(unitopen(41, dir + "/c", deckopen), 0);
  ASSERT_EQ(unitwriteline(41, "deck c"), 0);
  ASSERT_EQ(unitclose(41), 0);
  EXPECT_EQ(text(dir + "/sub/new"), "deck c\n");
  EXPECT_EQ(linkof(dir + "/c"), "b");
  EXPECT_EQ(linkof(dir + "/b"), "sub/new");

  EXPECT_EQ(unitopen(41, dir + "/loop1", deckopen), ELOOP);
  EXPECT_FALSE(unitisopen(41));
  // Nothing but the files and links made here is left.
  ASSERT_EQ(std::system(("test \"$(ls -A " + dir + " | tr '\\n' ' ')\" = 'a b c loop1 loop2 real sub '").c_str()), 0);
  ASSERT_EQ(std::system(("test \"$(ls -A " + dir + "/sub)\" = new").c_str()), 0);
}

// A name that holds a FIFO is refused, with a reader or without one, for
// writing and for reading (its open never waits), and stays; a device is
// written in place, never replaced, and one that takes nothing is a write
// error of the unit; a device or a directory is not read as a file.
TEST_F(UnitsTest, AnAtomicFileOverAFifoIsRefusedAndADeviceWrittenInPlace) {
  const std::string pipe = dir + "/pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_EQ(unitopen(41, pipe, deckopen), ESPIPE);
  EXPECT_EQ(unitopen(41, pipe, {.status = Fstatus::old, .action = Faction::read}), ESPIPE);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(unitopen(41, pipe, deckopen), ESPIPE);
  EXPECT_EQ(unitopen(41, pipe, {.status = Fstatus::replace, .action = Faction::write}), ESPIPE);
  EXPECT_FALSE(unitisopen(41));
  char buf[64];
  EXPECT_LE(::read(reader, buf, sizeof buf), 0) << "nothing was written into the FIFO";
  ::close(reader);
  EXPECT_TRUE(isfifo(pipe));

  ASSERT_EQ(unitopen(41, "/dev/full", deckopen), 0);
  ASSERT_EQ(unitwriteline(41, "*KEYWORD"), 0);  // buffered
  EXPECT_EQ(unitflush(41), ENOSPC);
  EXPECT_EQ(unitwritefailure(41), ENOSPC);
  (void)unitclose(41, true);
  EXPECT_EQ(unitopen(41, "/dev/zero", {.status = Fstatus::old, .action = Faction::read}), ENODEV);
  EXPECT_EQ(unitopen(41, dir, {.status = Fstatus::old, .action = Faction::read}), EISDIR);
  EXPECT_FALSE(unitisopen(41));
  ASSERT_EQ(std::system(("test \"$(ls -A " + dir + ")\" = pipe").c_str()), 0);
}

// An output file counts among the files written when it reaches its name:
// not when it is dropped, not when its write failed, not when it was never
// made (a directory holds its name), and a file not opened as an output
// file never.
TEST_F(UnitsTest, AnOutputFileCountsWhenItReachesItsName) {
  const std::string folder = dir + "/folder";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  struct Case {
    const char* what;
    std::string name;
    bool counted;
    bool drop;
    hxint opened, closed, more;
  };
  const Case cases[] = {
      {"closed", dir + "/deck", true, false, 0, 0, 1},
      {"dropped", dir + "/dropped", true, true, 0, 0, 0},
      {"a device", "/dev/null", true, false, 0, 0, 1},
      {"a full device", "/dev/full", true, false, 0, ENOSPC, 0},
      {"not an output file", dir + "/other", false, false, 0, 0, 0},
      {"a directory's name", folder, true, false, EISDIR, 0, 0},
  };
  for (const Case& c : cases) {
    const hxint before = runmode.written;
    Fopen how = deckopen;
    how.action = Faction::write;
    how.counted = c.counted;
    ASSERT_EQ(unitopen(41, c.name, how), c.opened) << c.what;
    if (c.opened == 0) {
      ASSERT_EQ(unitwriteline(41, "*KEYWORD"), 0) << c.what;
      EXPECT_EQ(unitclose(41, c.drop), c.closed) << c.what;
    }
    EXPECT_EQ(runmode.written - before, c.more) << c.what;
    EXPECT_FALSE(unitisopen(41)) << c.what;
  }
  EXPECT_TRUE(exists(dir + "/deck"));
  EXPECT_FALSE(exists(dir + "/dropped"));
  ASSERT_EQ(std::system(("test -z \"$(ls -A " + folder + ")\"").c_str()), 0);
}

// The descriptors the process holds.
int openfds() {
  int n = 0;
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir("/proc/self/fd"), ::closedir);
  if (!d) return -1;
  while (const dirent* e = ::readdir(d.get())) n += e->d_name[0] != '.' ? 1 : 0;
  return n - 1;  // the directory's own
}

// Whether the descriptors come back to n within 30 seconds (a far
// backstop: the closes run on threads that a busy machine may start late).
bool fdsreturnto(int n) {
  for (int k = 0; k < 3000; ++k) {
    if (openfds() == n) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A large file whose close frees many pages (the earlier version of a deck
// that a new one replaces, a scratch file) is closed away from the caller
// on several threads and at once on one: either way the new deck holds its
// own text at once and no descriptor stays behind.
// An open that does not wait refuses a FIFO that no process reads as the
// journal's own (ENXIO); with a reader there it is refused as every FIFO.
TEST_F(UnitsTest, AnOpenThatDoesNotWaitRefusesAFifoWithoutReader) {
  const std::string pipe = dir + "/journal";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const Fopen how{.status = Fstatus::replace, .action = Faction::write, .nowait = true};
  EXPECT_EQ(unitopen(41, pipe, how), ENXIO);
  EXPECT_FALSE(unitisopen(41));
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(unitopen(41, pipe, how), ESPIPE);
  EXPECT_FALSE(unitisopen(41));
  ::close(reader);
  // A regular file is made as before, and written with waiting writes.
  ASSERT_EQ(unitopen(41, dir + "/plain", how), 0);
  EXPECT_EQ(::fcntl(unitfd(41), F_GETFL) & O_NONBLOCK, 0);
  ASSERT_EQ(unitclose(41), 0);
  EXPECT_EQ(::access((dir + "/plain").c_str(), F_OK), 0);
}

TEST_F(UnitsTest, LargeFilesAreFreedWithoutLeavingDescriptors) {
  const std::string deck = dir + "/big.k";
  const std::string filler(1 << 20, 'x');
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    {
      std::ofstream out(deck);
      for (int k = 0; k < 12; ++k) out << filler;
    }
    const int before = openfds();
    ASSERT_EQ(unitopen(41, deck, deckopen), 0);
    ASSERT_EQ(unitwriteline(41, "*KEYWORD"), 0);
    ASSERT_EQ(unitclose(41), 0);
    EXPECT_EQ(text(deck), "*KEYWORD\n") << threads << " threads";
    EXPECT_TRUE(fdsreturnto(before)) << threads << " threads: the earlier deck is still held";

    ::setenv("TMPDIR", dir.c_str(), 1);
    ASSERT_EQ(unitopen(40, "", {.status = Fstatus::scratch, .access = Faccess::direct,
                                .form = Fform::unformatted, .recl = 1 << 20}),
              0);
    ::unsetenv("TMPDIR");
    for (hxint r = 1; r <= 12; ++r) ASSERT_EQ(unitwriterec(40, r, filler.data(), 1 << 20), 0);
    ASSERT_EQ(unitclose(40), 0);
    EXPECT_TRUE(fdsreturnto(before)) << threads << " threads: the scratch file is still held";
  }
  setworkthreads(0);
  ASSERT_EQ(std::system(("test \"$(ls -A " + dir + ")\" = big.k").c_str()), 0);
}

// A deck that replaces an earlier version has the write-back of what it
// wrote started while it is still being written (away from the caller on
// several threads): it still reads back whole, a deck dropped halfway
// leaves the earlier version as it was, and no descriptor stays behind.
TEST_F(UnitsTest, ADeckReplacingAnotherReadsBackWholeAndADroppedOneLeavesIt) {
  const std::string deck = dir + "/big.k";
  // Blocks of a megabyte and short lines between them, each block's bytes
  // its own (a block written twice or out of place shows).
  std::string want;
  std::vector<std::string> blocks;
  for (int k = 0; k < 26; ++k) {
    std::string b(1 << 20, static_cast<char>('a' + k));
    for (std::size_t at = 0; at + 16 < b.size(); at += 4093) b.replace(at, 12, std::to_string(100000000000 + at * 31 + k));
    blocks.push_back(b);
  }
  for (const hxint threads : {1, 8}) {
    for (const bool finish : {true, false}) {
      setworkthreads(threads);
      const std::string earlier = "an earlier deck\n";
      {
        std::ofstream out(deck);
        out << earlier;
      }
      const int before = openfds();
      ASSERT_EQ(unitopen(41, deck, deckopen), 0);
      want.clear();
      for (std::size_t k = 0; k < blocks.size(); ++k) {
        ASSERT_EQ(unitwritetext(41, blocks[k]), 0);
        const std::string line = "line " + std::to_string(k);
        ASSERT_EQ(unitwriteline(41, line), 0);
        want += blocks[k] + line + "\n";
      }
      ASSERT_EQ(unitclose(41, !finish), 0);
      const std::string got = text(deck);
      if (finish) {
        EXPECT_EQ(got.size(), want.size()) << threads << " threads";
        EXPECT_TRUE(got == want) << threads << " threads: the deck differs from what was written";
      } else {
        EXPECT_EQ(got, earlier) << threads << " threads: a dropped deck changed the earlier one";
      }
      EXPECT_TRUE(fdsreturnto(before)) << threads << " threads, finished " << finish;
      ASSERT_EQ(std::system(("test \"$(ls -A " + dir + ")\" = big.k").c_str()), 0);
    }
  }
  setworkthreads(0);
}

// A large deck has its blocks set aside ahead of its writes (more blocks
// than bytes while it is written) and gives back those past its end at the
// close: the file holds its bytes and no more blocks than they fill. A
// file-size limit still stops the writes where it did.
TEST_F(UnitsTest, ALargeDeckSetsItsBlocksAsideAndGivesBackTheRest) {
  const std::string deck = dir + "/room.k";
  auto blocks = [](int fd) {
    struct stat st {};
    EXPECT_EQ(::fstat(fd, &st), 0);
    return static_cast<std::int64_t>(st.st_blocks) * 512;
  };
  for (const hxint threads : {1, 8}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    setworkthreads(threads);
    ASSERT_EQ(unitopen(41, deck, deckopen), 0);
    std::string want;
    for (int k = 0; k < 300; ++k) {
      const std::string line = std::string(17000 + 31 * k, static_cast<char>('a' + k % 26)) + std::to_string(k);
      ASSERT_EQ(unitwriteline(41, line), 0);
      want += line + "\n";
    }
    ASSERT_EQ(unitflush(41), 0);
    EXPECT_GT(blocks(unitfd(41)), static_cast<std::int64_t>(want.size()) + (1 << 20)) << "blocks set aside";
    ASSERT_EQ(unitclose(41), 0);
    EXPECT_TRUE(text(deck) == want) << "the deck differs from what was written";
    const int fd = ::open(deck.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_LT(blocks(fd), static_cast<std::int64_t>(want.size()) + 8192) << "blocks past the end given back";
    ::close(fd);
  }
  // Under a limit of three megabytes, three whole megabytes go and the
  // fourth fails.
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 3 << 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  ASSERT_EQ(unitopen(42, dir + "/limited.k", deckopen), 0);
  const std::string mb(1 << 20, 'x');
  hxint st[4];
  for (hxint& w : st) w = unitwritetext(42, mb);
  const hxint flushed = unitflush(42);
  (void)unitclose(42, true);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  std::signal(SIGXFSZ, oldsig);
  setworkthreads(0);
  EXPECT_EQ(st[0], 0);
  EXPECT_EQ(st[1], 0);
  EXPECT_EQ(st[2], 0);
  EXPECT_EQ(st[3] != 0 ? st[3] : flushed, EFBIG);
}

}  // namespace

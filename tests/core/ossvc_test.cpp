// Operating-system services: environment, directories, files by descriptor
// (64-bit sizes), names, errors, window decorations and the terminal reader.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/units.h"
#include "input/message.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// Each fixture test runs with a fresh directory under /tmp, and the starting working directory is
// kept so that it can be put back. The tests call the services with explicit lengths and
// caller-owned buffers, then compare the results with what the system itself reports. Much of what
// they touch belongs to the whole process: environment variables, errno, the working directory,
// descriptor 0, open units and stored window sizes. Tests that change these therefore set them
// first and mostly restore them. The last tests need no directory: two feed tables of texts to the
// number parsers, and one counts page faults around malloc.
struct OssvcTest : ::testing::Test {
  std::string dir;
  char cwd[4096];
  void SetUp() override {
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array. The pointer
    // it returns leads into the array, and dir takes a copy before the array goes out of scope.
    char templ[] = "/tmp/hxossvc.XXXXXX";
    dir = ::mkdtemp(templ);
  }
  void TearDown() override {
    // Leaving comes before removing: Directories ends inside dir, and with its working directory
    // deleted the process would fail the getcwd of the next SetUp.
    ASSERT_EQ(::chdir(cwd), 0);
    // UnitFileNames leaves unit 31 open on a file in dir, so units are closed before the directory
    // goes.
    unitcloseall();
    std::string cmd = "rm -rf " + dir;  // test clean-up only
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static std::string here() {
    char b[4096];
    return ::getcwd(b, sizeof b) != nullptr ? b : "";
  }
};

TEST_F(OssvcTest, EnvironmentValues) {
  char buf[8];
  // The fill shows which bytes a call wrote, and the -1 in len shows that a length of 0 was really
  // stored.
  std::memset(buf, '#', sizeof buf);
  hxint len = -1;
  ::unsetenv("HXTESTVAR");
  getenvf("HXTESTVAR", 9, buf, 8, len);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(std::string(buf, 8), "########");  // untouched
  ::setenv("HXTESTVAR", "", 1);
  getenvf("HXTESTVAR", 9, buf, 8, len);
  EXPECT_EQ(len, 0);
  ::setenv("HXTESTVAR", "abcdefghijk", 1);
  getenvf("HXTESTVARIGNORED", 9, buf, 8, len);  // the given length counts
  // The length is that of the copied part, not of the value: 11 characters cut to the buffer's 8.
  EXPECT_EQ(len, 8);
  EXPECT_EQ(std::string(buf, 8), "abcdefgh");
  ::setenv("HXTESTVAR", "xy", 1);
  std::memset(buf, '#', sizeof buf);
  getenvf("HXTESTVAR", 9, buf, 8, len);
  EXPECT_EQ(len, 2);
  // A short value gets neither a zero byte nor blanks after it, so callers must go by len.
  EXPECT_EQ(std::string(buf, 8), "xy######");
  const std::string longname(127, 'V');
  ::setenv(longname.c_str(), "long", 1);
  getenvf((longname + "XYZ").c_str(), 130, buf, 8, len);  // only 127 characters are used
  EXPECT_EQ(len, 4);
  ::unsetenv(longname.c_str());
  ::unsetenv("HXTESTVAR");
}

TEST_F(OssvcTest, Directories) {
  char buf[300];
  hxint ok = -1;
  hxint len = 0;
  const std::string missing = dir + "/missing";
  chdirf(missing.c_str(), static_cast<hxint>(missing.size()), ok, buf, len);
  EXPECT_EQ(ok, 0);
  // Even when the change fails, the name asked for comes back in buf, zero-terminated, with its
  // length.
  EXPECT_EQ(std::string(buf), missing);
  EXPECT_EQ(len, static_cast<hxint>(missing.size()));
  const std::string sub = dir + "/sub";
  ASSERT_EQ(::mkdir(sub.c_str(), 0700), 0);
  chdirf((sub + "trailing").c_str(), static_cast<hxint>(sub.size()), ok, buf, len);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(here(), sub);
  getcwdf(buf, len);
  EXPECT_EQ(std::string(buf), sub);
  EXPECT_EQ(len, static_cast<hxint>(sub.size()));

  // Nothing remembered yet: push and pop stay where they are.
  dirpush();
  EXPECT_EQ(here(), sub);
  dirpop();
  EXPECT_EQ(here(), sub);
  // The mark remembers sub. The push then goes from dir to the marked directory, and the pop
  // returns to where the push was made, which is dir.
  dirmark();
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  dirpush();
  EXPECT_EQ(here(), sub);
  dirpop();
  EXPECT_EQ(here(), dir);
}

TEST_F(OssvcTest, OpeningByDescriptor) {
  const std::string f = dir + "/f";
  const auto open = [&](const std::string& name, hxint access, const char* mode) {
    return fdopenname(name.c_str(), static_cast<hxint>(name.size()), access, mode);
  };
  EXPECT_EQ(open(f, 4, "old"), -1);  // missing
  EXPECT_EQ(open(f, 5, "unknown"), -1);
  hxint fd = open(f, 2, "new");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fdwritetxt(fd, "hello", 5), 0);
  EXPECT_EQ(fdwritez(fd, "!", 1), 0);
  fdclose(fd);
  EXPECT_EQ(open(f, 2, "newfile"), -1);  // the first three letters count
  fd = open(f, 2, "unknown");            // an existing file is not cut
  ASSERT_GE(fd, 0);
  // 5 bytes of "hello", 1 of "!" and the zero byte that fdwritez adds make 7.
  EXPECT_EQ(fdsize(fd), 7);
  EXPECT_EQ(fdseekend(fd, 0), 7);
  EXPECT_EQ(fdseek(fd, 2), 2);
  // The relative seek counts from the position just set, 2 + 1 = 3, and fdtell must agree without
  // moving it.
  EXPECT_EQ(fdseekrel(fd, 1), 3);
  EXPECT_EQ(fdtell(fd), 3);
  fdclose(fd);
  fd = open(f, 4, "old");
  char buf[16] = {};
  EXPECT_EQ(fdread(fd, buf, 16), 7);
  EXPECT_EQ(std::string(buf, 7), std::string("hello!\0", 7));
  // The write calls return 0 on success, as above, so 1 here reports a failure and not one byte
  // written.
  EXPECT_EQ(fdwrite(fd, "x", 1), 1);  // opened for reading only
  fdclose(fd);
  struct stat st;
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  // The mask can be read only by setting another, so 0 goes in for a moment and the old one is put
  // back. With a mask of 022 the new file should have mode 0666 & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(fileexists(f.c_str(), static_cast<hxint>(f.size())), 1);
  EXPECT_EQ(fileexists((f + "x").c_str(), static_cast<hxint>(f.size()) + 1), 0);
  EXPECT_TRUE(fileexists(f));
  EXPECT_FALSE(fileexists(f + "x"));
  EXPECT_EQ(fdsize(-1), -1);
}

TEST_F(OssvcTest, SizesAndPositionsBeyondFourGigabytes) {
  const std::string f = dir + "/big";
  const hxint fd = fdopenname(f.c_str(), static_cast<hxint>(f.size()), 6, "new");
  ASSERT_GE(fd, 0);
  // 5 * 2^30 + 3 = 5368709123 lies above 2^32; kept in 32 bits it would come back as 1073741827.
  const hxint big = (hxint{5} << 30) + 3;  // sparse
  ASSERT_EQ(fdtruncate(fd, big), 0);
  EXPECT_EQ(fdsize(fd), big);
  EXPECT_EQ(fdseekend(fd, -1), big - 1);
  fdclose(fd);
}

TEST_F(OssvcTest, UnitFileNames) {
  char buf[128];
  const std::string f = dir + "/named";
  ASSERT_EQ(unitopen(31, f, {.status = Fstatus::replace}), 0);
  unitfilename(buf, 31);
  std::string want = f;
  want.resize(128, ' ');
  EXPECT_EQ(std::string(buf, 128), want);
  // None of these units has a file opened here. The x fill proves that the call writes all 128
  // blanks itself.
  for (hxint u : {hxint{32}, hxint{0}, hxint{5000}}) {
    std::memset(buf, 'x', sizeof buf);
    unitfilename(buf, u);
    EXPECT_EQ(std::string(buf, 128), std::string(128, ' ')) << u;
  }
}

TEST_F(OssvcTest, BytesAndWords) {
  unsigned char two[2] = {1, 2};
  swap2(two);
  EXPECT_EQ(two[0], 2);
  EXPECT_EQ(two[1], 1);
  unsigned char four[4] = {1, 2, 3, 4};
  swap4(four);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(four), 4), std::string("\4\3\2\1", 4));
  char text[] = "abcdefgh";
  // "abcd" goes to offset 2 of its own text. A plain forward byte copy would read bytes it had
  // already overwritten and give "abababgh".
  bytemove(text, 2, text, 0, 4);  // overlapping
  EXPECT_EQ(std::string(text), "ababcdgh");
  bytemove2(text, 0, "XY", 0, 0);
  EXPECT_EQ(std::string(text), "ababcdgh");
  double w[4];
  EXPECT_EQ(worddist(&w[0], &w[3]), 3);
  // The distance is signed, second address minus first, in 8-byte words.
  EXPECT_EQ(worddist(&w[3], &w[1]), -2);
}

TEST_F(OssvcTest, NamesTimeAndRandomNumbers) {
  char buf[80];
  const hxint hn = hostname(buf, sizeof buf);
  EXPECT_GT(hn, 0);
  char lc[80];
  const hxint ln = hostnamelc(lc, sizeof lc);
  // The lower-case name stops at 63 characters even where the buffer has room for 80; a smaller
  // buffer cuts it further, as checked below.
  EXPECT_EQ(ln, hn < 63 ? hn : 63);
  for (hxint i = 0; i < ln; ++i) {
    EXPECT_FALSE(lc[i] >= 'A' && lc[i] <= 'Z');
    EXPECT_EQ(lc[i], static_cast<char>(std::tolower(static_cast<unsigned char>(buf[i]))));
  }
  EXPECT_EQ(hostnamelc(lc, 2), ln < 2 ? ln : 2);
  EXPECT_GE(username(buf, sizeof buf), 0);

  hxint y = 0, mo = 0, d = 0, h = -1, mi = -1, s = -1;
  const hxint t = datetime(y, mo, d, h, mi, s);
  EXPECT_GT(t, 1500000000);
  EXPECT_GE(y, 2019);
  EXPECT_TRUE(mo >= 1 && mo <= 12);
  EXPECT_TRUE(d >= 1 && d <= 31);
  EXPECT_TRUE(h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 60);

  cseed(12345);
  const double a = crand();
  const double b = crand();
  cseed(12345);
  EXPECT_EQ(crand(), a);
  EXPECT_EQ(crand(), b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a >= 0.0 && a < 1.0);
}

TEST_F(OssvcTest, SystemErrorTexts) {
  char buf[80];
  errno = ENOENT;
  errnotext(buf, sizeof buf);
  EXPECT_STREQ(buf, std::strerror(ENOENT));
  // Fetching the text also clears errno, which is why it is set again before each call that
  // follows.
  EXPECT_EQ(errno, 0);
  errno = ENOENT;
  char small[4];
  errnotext(small, 4);  // no room for the zero byte
  EXPECT_EQ(std::string(small, 4), std::string(std::strerror(ENOENT), 4));
  errno = EACCES;
  syserrtext(buf, sizeof buf);
  const std::string text = std::strerror(EACCES);
  EXPECT_EQ(std::string(buf, text.size()), text);
  EXPECT_EQ(buf[text.size()], '\0');
  EXPECT_EQ(buf[79], ' ');
}

TEST_F(OssvcTest, WindowDecorationSizes) {
  ::unsetenv("HXHORIZONTAL");
  ::unsetenv("HXVERTICAL");
  ::unsetenv("HXBORDER");
  struct Case {
    const char* title;  // nullptr: unset
    hxint want;
  };
  const Case cases[] = {{nullptr, 17}, {"-12", -12}, {"12a", 17}, {"", 0}, {"--3", 3}};
  // An empty title counts as 0 while an unset or malformed one gives the default 17, and each
  // leading minus flips the sign. The loop must run before the store below, because a stored title
  // wins over the environment.
  for (const Case& c : cases) {
    if (c.title != nullptr) ::setenv("HXTITLE", c.title, 1);
    else ::unsetenv("HXTITLE");
    hxint h = 0, v = 0, t = 0, b = 0;
    wingeomenv(h, v, t, b, 0);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(v, 22);
    EXPECT_EQ(t, c.want) << (c.title ? c.title : "(unset)");
    EXPECT_EQ(b, 5);
  }
  ::setenv("HXTITLE", "40", 1);
  hxint h = 9, v = 0, t = 30, b = 0;
  // Bit 0 selects horizontal and bit 2 title, so 9 and 30 are kept. The vertical size is not
  // selected and its 0 is replaced by 22.
  wingeomenv(h, v, t, b, 0b0101);  // store horizontal and title
  EXPECT_EQ(v, 22);
  ::unsetenv("HXTITLE");
  h = v = t = b = 0;
  wingeomenv(h, v, t, b, 0);
  EXPECT_EQ(h, 9);
  EXPECT_EQ(t, 30);  // the stored value, not the environment's
  h = 5;  // the sizes the rest of the program starts with
  t = 17;
  wingeomenv(h, v, t, b, 0b0101);
}

TEST_F(OssvcTest, TerminalLinesKeepEightyCharactersAndEndOfInputEndsTheRun) {
  const std::string in = dir + "/stdin";
  {
    FILE* f = std::fopen(in.c_str(), "w");
    std::fputs(std::string(100, 'a').append("\nshort\n").c_str(), f);
    std::fclose(f);
  }
  const int fd = ::open(in.c_str(), O_RDONLY);
  // The reader takes its lines from descriptor 0, so the real input is duplicated here and put
  // back after the capture.
  const int saved = ::dup(0);
  ::dup2(fd, 0);
  ::close(fd);
  input::msgstate = Msgstate{};
  core::runcounts = Runcounts{};
  char buf[80];
  hxint len = 0, typed = 0;
  std::string got;
  int status = 0;
  const auto out = hxtest::capturestdout(
      [&] {
        termreadline(" control>", 9, buf, len, typed);
        // Copied out at once, since the next read fills the same buf.
        got = std::string(buf, static_cast<std::size_t>(len));
        // typed gives the full length of the line while len stops at 80. The 20 characters left
        // over are dropped, so the next read starts at "short".
        EXPECT_EQ(typed, 100);
        // The prompt ends at its zero byte although the length given is 11, so "junk" must not
        // show in the output.
        termreadline(" next>\0junk", 11, buf, len, typed);
        EXPECT_EQ(std::string(buf, static_cast<std::size_t>(len)), "short");
        // The file has no third line: this read meets the end of input and ends the run with its
        // closing summary.
        termreadline(" control>", 9, buf, len, typed);
      },
      status);
  ::dup2(saved, 0);
  ::close(saved);
  EXPECT_EQ(got, std::string(80, 'a'));
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(out.empty());
  // The typed lines come from a file and are not echoed, so the three prompts and the first
  // summary line share one output line.
  EXPECT_EQ(out[0], " control> next> control>       0 OUTPUT FILE(S) WRITTEN");
  EXPECT_EQ(out.back(), "  NORMAL TERMINATION");
}

TEST(Xenvint, DigitsAndLeadingMinusSigns) {
  struct Case {
    const char* text;
    std::optional<hxint> value;
  };
  // Minus signs count only in front, each flipping the sign, and no digits at all means 0. A
  // blank, a plus, a later minus or a value beyond 64 bits gives no value.
  const Case cases[] = {
      {"12", 12},          {"-12", -12},     {"--12", 12},        {"", 0},
      {"-", 0},            {"12a", std::nullopt}, {"1-2", std::nullopt}, {" 12", std::nullopt},
      {"+5", std::nullopt}, {"007", 7},        {"99999999999999999999", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(xenvint(c.text), c.value) << (c.text ? c.text : "(absent)");
}

TEST(Envreal, NumberGrammar) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2.5", 2.5},  {"3", 3.0},          {"-1", -1.0},         {"--4.25", 4.25}, {".5", 0.5},
      {"0.2", 0.2},  {"1.2.3", std::nullopt}, {"2-", std::nullopt}, {"2e3", std::nullopt},
      {" 1", std::nullopt}, {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> v = envreal(c.text);
    // Presence is compared first and stops the test on a mismatch, so both values exist where they
    // are dereferenced below.
    ASSERT_EQ(v.has_value(), c.value.has_value()) << (c.text ? c.text : "(absent)");
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
    }
  }
}

}  // namespace

// With large freed blocks kept, a table freed and taken again at its size
// comes back on pages already in memory: its pages fault once, not again
// (given back to the system, each of its 4 KB pages faults afresh).
TEST(Keepfreedblocks, ATableFreedAndTakenAgainFaultsNoPageAgain) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the allocator is not the system's";
#else
  hx::keepfreedblocks();
  const auto smallfaults = [] {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
  };
  // 16 MB in 4 KB steps is 4096 pages, so the limit checked at the end is 4096 / 64 = 64 faults.
  constexpr std::size_t bytes = std::size_t{16} << 20, pages = bytes / 4096;
  const auto touch = [](char* p) {
    for (std::size_t i = 0; i < bytes; i += 4096) p[i] = 1;
    // Tells the compiler that the memory is read here; without it the writes could be dropped as
    // dead before the free, and no page would be touched.
    asm volatile("" : : "r"(p) : "memory");
  };
  // The first block is as large as the second, one page larger or 1 MB larger, so reuse is also
  // tried where the freed block does not fit exactly.
  for (const std::size_t grow : {std::size_t{0}, std::size_t{4096}, std::size_t{1} << 20}) {
    char* a = static_cast<char*>(std::malloc(bytes + grow));
    ASSERT_NE(a, nullptr);
    touch(a);
    std::free(a);
    // The fault count covers the whole process since its start, so only the difference across the
    // second malloc and touch is judged.
    const long before = smallfaults();
    char* b = static_cast<char*>(std::malloc(bytes));
    ASSERT_NE(b, nullptr);
    touch(b);
    const long faults = smallfaults() - before;
    std::free(b);
    EXPECT_LT(faults, static_cast<long>(pages / 64)) << grow;
  }
#endif
}

// Reports of failed file operations: the lines for a bad unit, an unopened
// unit, a direct-access and a sequential file, the system text, and the stop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ioerr.h"
#include "core/runmode.h"
#include "core/units.h"
#include "input/message.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;
using Lines = std::vector<std::string>;

// Each test gets its own temporary directory and starts from reset message state and run counts. A
// test sets errno, calls a report under capture and compares whole lines, trailing blanks
// included. The captured status tells a report that returned (-1) from one that ended the run (1).
struct IoerrTest : ::testing::Test {
  std::string dir;
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the template must be a writable array, not a
    // literal.
    char templ[] = "/tmp/hxioerr.XXXXXX";
    dir = ::mkdtemp(templ);
    // Messages printed with their exact lengths (the graphics value "nogui").
    setguiflag(1);
    core::runmode.names.put(5, "nogui");
    input::msgstate = Msgstate{};
    core::runcounts = Runcounts{};
  }
  void TearDown() override {
    // Units are closed before their directory is removed, and no unit stays open into the next
    // test.
    unitcloseall();
    setguiflag(0);
    core::runmode.names = Runnames{};
    std::string cmd = "rm -rf " + dir;  // test clean-up only
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  // The expected system line: three blanks and the text for e, padded or cut to exactly 80
  // columns, as the captured line keeps its trailing blanks.
  static std::string sys(int e) {
    std::string s = "   " + std::string(std::strerror(e));
    s.resize(80, ' ');
    return s;
  }
};

TEST_F(IoerrTest, BadUnitNumbersForEveryVerb) {
  using Report = void (*)(hxint, hxint, bool);
  struct Case {
    Report report;
    const char* line;
  };
  const Case cases[] = {
      {ioerrwrite, " Error : Write error : bad unit number (    1000) (iostat=    9001)"},
      {ioerrread, " Error : Read error : bad unit number (    1000) (iostat=    9001)"},
      {ioerrrewind, " Error : Rewind error : bad unit number (    1000) (iostat=    9001)"},
      {ioerrclose, " Error : Close error : bad unit number (    1000) (iostat=    9001)"},
  };
  // Unlike the system line, the first line is not padded to 80: its length changes only with the
  // verb, from 66 for Read to 68 for Rewind.
  const std::size_t lengths[] = {67, 66, 68, 67};
  for (std::size_t i = 0; i < 4; ++i) {
    errno = 0;  // the system's text for no error is printed too
    int status = 0;
    const Lines out = hxtest::capturestdout([&] { cases[i].report(1000, 9001, false); }, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out, (Lines{cases[i].line, sys(0)}));
    EXPECT_EQ(out[0].size(), lengths[i]);
  }
  int status = 0;
  // Both numbers have eight columns: -1 is right-aligned in them, while the nine digits of
  // 123456789 do not fit and become asterisks.
  const Lines out = hxtest::capturestdout([] { ioerrread(-1, 123456789, false); }, status);
  EXPECT_EQ(out[0], " Error : Read error : bad unit number (      -1) (iostat=********)");
}

TEST_F(IoerrTest, OpenAndUnopenedUnits) {
  const std::string direct = dir + "/pages";
  ASSERT_EQ(unitopen(15, direct, {.status = Fstatus::replace, .access = Faccess::direct,
                                  .form = Fform::unformatted, .recl = 208}),
            0);
  const char rec[208] = {};
  // Writing record 3 puts the file at record 4, the nextrec expected below.
  ASSERT_EQ(unitwriterec(15, 3, rec, sizeof rec), 0);
  // Ninety letters push the file line past 80 columns, so the expected line is cut there, while
  // the short name of unit 15 is padded.
  const std::string longname = dir + "/" + std::string(90, 'n');
  ASSERT_EQ(unitopen(33, longname, {.status = Fstatus::replace}), 0);

  struct Case {
    hxint unit;
    // Goes into errno, apart from the iostat of 28 passed for every unit: unit 33 prints 28 beside
    // the text for EIO.
    int err;
    Lines lines;
  };
  std::string fileline = "   file=" + direct;
  fileline.resize(80, ' ');
  const Case cases[] = {
      {15, ENOSPC,
       {" Error : Write error on unit number  15 (iostat=      28)", fileline,
        "   access=DIRECT    , form=UNFORMATTED, recl= 208, nextrec=       4", sys(ENOSPC)}},
      {33, EIO,
       {" Error : Write error on unit number  33 (iostat=      28)", ("   file=" + longname).substr(0, 80),
        "   access=SEQUENTIAL, form=FORMATTED  ", sys(EIO)}},
      {34, EBADF, {" Error : Write error on unit number  34 (iostat=      28)", "   Unopened file", sys(EBADF)}},
  };
  for (const Case& c : cases) {
    errno = c.err;
    int status = 0;
    const Lines out = hxtest::capturestdout([&] { ioerrwrite(c.unit, 28, false); }, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out, c.lines) << c.unit;
    EXPECT_EQ(errno, 0);  // taken and cleared
  }
}

TEST_F(IoerrTest, StopEndsTheRunAsAnError) {
  errno = 0;
  int status = 0;
  // With the last argument true the report does not return: its own line still comes first, and
  // the termination line ends the output.
  const Lines out = hxtest::capturestdout([] { ioerrclose(40, 5, true); }, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Error : Close error on unit number  40 (iostat=       5)");
  EXPECT_EQ(out.back(), "  ERROR TERMINATION");
}

}  // namespace

// The end of the run: journal echo, closes, counts, verdict and exit status,
// in-process and from the signal handler (in a child process).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/endrun.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/signals.h"
#include "core/units.h"
#include "input/cmdline.h"
#include "input/dispfilter.h"
#include "input/message.h"
#include "main/runstate.h"
#include "tests/support/capture.h"
#include "tests/support/cputime.h"

namespace {

using namespace hx;
using Lines = std::vector<std::string>;

std::string tempdir() {
  char templ[] = "/tmp/hxendrun.XXXXXX";
  return ::mkdtemp(templ);
}

bool exists(const std::string& p) { return ::access(p.c_str(), F_OK) == 0; }

Lines readlines(const std::string& path) {
  Lines out;
  FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return out;
  char buf[1024];
  while (std::fgets(buf, sizeof buf, f) != nullptr) {
    std::string s(buf);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    out.push_back(s);
  }
  std::fclose(f);
  return out;
}

void setline(const char* text) {
  std::memset(input::cmdline.line, ' ', sizeof input::cmdline.line);
  std::memcpy(input::cmdline.line, text, std::strlen(text));
}

// Runs body in a child process with siginit's dispositions, its standard
// output and error sent to files in dir, then sends it sig. Returns the wait
// status; the child exits 42 when the signal let it continue.
int inchild(const std::string& dir, int sig, const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open((dir + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open((dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(err, 2);
    struct rlimit nocore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &nocore);
    siginit();
    body();
    ::raise(sig);
    (void)unitwriteline(termout, "continued");
    (void)unitflush(termout);
    ::_exit(42);
  }
  int ws = 0;
  ::waitpid(pid, &ws, 0);
  return ws;
}

struct EndrunTest : ::testing::Test {
  std::string dir;
  std::string journal;
  void SetUp() override {
    dir = tempdir();
    journal = dir + "/hsave";
    fresh();
  }
  // A clean state for the next case: no unit open but a new journal.
  void fresh() {
    unitcloseall();
    input::msgstate = Msgstate{};
    core::runcounts = Runcounts{};
    core::runmode.written = 0;
    parmreset();
    setguiflag(0);
    input::cmdline.curunit = termin;
    input::dispfilter = Dispfilter{};
    setline("end");
    ASSERT_EQ(unitopen(journalunit, journal, {.status = Fstatus::replace}), 0);
  }
  void TearDown() override {
    unitcloseall();
    std::string cmd = "rm -rf " + dir;  // test clean-up only
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
};

TEST_F(EndrunTest, CountsAndVerdict) {
  struct Case {
    hxint code, files, errors, warnings;
    int status;
    Lines out;
    Lines jour;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0,
       {"       0 OUTPUT FILE(S) WRITTEN", "  NORMAL TERMINATION"},
       {"end", "c      0 OUTPUT FILE(S) WRITTEN", "c  NORMAL TERMINATION"}},
      {1, 1, 0, 3, 0,
       {"       1 OUTPUT FILE(S) WRITTEN", "       3 WARNING(S)", "  NORMAL TERMINATION"},
       {"end", "c      1 OUTPUT FILE(S) WRITTEN", "c      3 WARNING(S)", "c  NORMAL TERMINATION"}},
      // A normal end with errors counted is no success.
      {1, 2, 4, 1, 1,
       {"       2 OUTPUT FILE(S) WRITTEN", "       4 ERROR(S)", "       1 WARNING(S)", "  ERROR TERMINATION"},
       {"end", "c      2 OUTPUT FILE(S) WRITTEN", "c      4 ERROR(S)", "c      1 WARNING(S)",
        "c  ERROR TERMINATION"}},
      // An error end that no message counted counts the error that ended it.
      {2, 0, 0, 0, 1,
       {"       0 OUTPUT FILE(S) WRITTEN", "       1 ERROR(S)", "  ERROR TERMINATION"},
       {"end", "c      0 OUTPUT FILE(S) WRITTEN", "c      1 ERROR(S)", "c  ERROR TERMINATION"}},
      {2, 0, 0, 2, 1,
       {"       0 OUTPUT FILE(S) WRITTEN", "       1 ERROR(S)", "       2 WARNING(S)", "  ERROR TERMINATION"},
       {"end", "c      0 OUTPUT FILE(S) WRITTEN", "c      1 ERROR(S)", "c      2 WARNING(S)",
        "c  ERROR TERMINATION"}},
      {2, 0, 3, 0, 1,
       {"       0 OUTPUT FILE(S) WRITTEN", "       3 ERROR(S)", "  ERROR TERMINATION"},
       {"end", "c      0 OUTPUT FILE(S) WRITTEN", "c      3 ERROR(S)", "c  ERROR TERMINATION"}},
      {3, 0, 0, 0, 2, {"       0 OUTPUT FILE(S) WRITTEN"}, {"end", "c      0 OUTPUT FILE(S) WRITTEN"}},
      // A count wider than its six columns is named whole: a million
      // warnings of a flood counted one by one.
      {1, 1234567, 0, 2345678, 0,
       {"  1234567 OUTPUT FILE(S) WRITTEN", "  2345678 WARNING(S)", "  NORMAL TERMINATION"},
       {"end", "c 1234567 OUTPUT FILE(S) WRITTEN", "c 2345678 WARNING(S)", "c  NORMAL TERMINATION"}},
  };
  for (const Case& c : cases) {
    fresh();
    core::runmode.written = c.files;
    core::runcounts = {c.errors, c.warnings};
    int status = 0;
    const Lines out = hxtest::capturestdout([&] { endrun(c.code); }, status);
    EXPECT_EQ(status, c.status) << c.code << " " << c.errors;
    EXPECT_EQ(out, c.out) << c.code << " " << c.errors;
    EXPECT_FALSE(unitisopen(journalunit));
    EXPECT_EQ(readlines(journal), c.jour) << c.code << " " << c.errors;
    EXPECT_EQ(runending, 0);
  }
}

TEST_F(EndrunTest, LastLineKeepsAtLeastTwoColumns) {
  for (const auto& [text, echo] : {std::pair<const char*, const char*>{"", "  "}, {"x", "x "},
                                   {"block 1 2;1 2;  ", "block 1 2;1 2;"}}) {
    fresh();
    setline(text);
    input::cmdline.curunit = infileunit;
    int status = 0;
    (void)hxtest::capturestdout([] { endrun(2); }, status);
    const Lines j = readlines(journal);
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(j[0], echo);
  }
}

// A last line typed at the terminal loses the display commands marked as
// done; from a command file it is written unchanged. Both ends of the run.
TEST_F(EndrunTest, DisplayCommandsTypedAtTheTerminalStayOutOfTheJournal) {
  struct Case {
    const char* line;
    hxint unit;
    Lines echo;
  };
  const Case cases[] = {
      {"DRAW RX 30", termin, {}},
      {"RX 30 ; rz 40", termin, {" rz 40"}},
      {"DRAW RX 30", infileunit, {"DRAW RX 30"}},
  };
  for (bool fromsignal : {false, true}) {
    for (const Case& c : cases) {
      fresh();
      setline(c.line);
      input::cmdline.curunit = c.unit;
      if (fromsignal) {
        const int ws = inchild(dir, SIGTERM, [] {});
        ASSERT_TRUE(WIFEXITED(ws));
      } else {
        int status = 0;
        (void)hxtest::capturestdout([] { endrun(1); }, status);
      }
      Lines want = c.echo;
      want.push_back("c      0 OUTPUT FILE(S) WRITTEN");
      if (fromsignal) want.push_back("c      1 ERROR(S)");
      want.push_back(fromsignal ? "c  ERROR TERMINATION" : "c  NORMAL TERMINATION");
      EXPECT_EQ(readlines(journal), want) << c.line << " unit " << c.unit << (fromsignal ? " signal" : "");
    }
  }
}

TEST_F(EndrunTest, ScratchUnitsLoseTheirFilesOthersKeepThem) {
  const std::string kept = dir + "/kept82";
  const std::string named15 = dir + "/named15";
  const std::string input = dir + "/input";
  const std::string deck = dir + "/deck";
  ASSERT_EQ(unitopen(82, kept, {.status = Fstatus::replace}), 0);
  ASSERT_EQ(unitopen(15, named15, {.status = Fstatus::replace}), 0);
  ASSERT_EQ(unitopen(infileunit, input, {.status = Fstatus::replace}), 0);
  ASSERT_EQ(unitopen(7, "", {.status = Fstatus::scratch, .access = Faccess::direct, .recl = 64}), 0);
  ASSERT_EQ(unitopen(30, deck, {.status = Fstatus::replace, .atomic = true}), 0);
  ASSERT_EQ(unitwriteline(82, "kept text"), 0);
  ASSERT_EQ(unitwriteline(30, "half a deck"), 0);
  int status = 0;
  (void)hxtest::capturestdout([] { endrun(1); }, status);
  EXPECT_EQ(status, 0);
  for (hxint u : {hxint{82}, hxint{15}, infileunit, hxint{7}, hxint{30}}) EXPECT_FALSE(unitisopen(u)) << u;
  EXPECT_EQ(readlines(kept), Lines{"kept text"});
  EXPECT_TRUE(exists(input));
  EXPECT_FALSE(exists(named15));
  EXPECT_FALSE(exists(deck));  // never finished: not left under its name
}

// The output deck still open when the run ends (its write failed, or a
// signal came while it was written) is dropped: it is not counted among the
// files written, whichever way the run ends.
TEST_F(EndrunTest, AnUnfinishedDeckIsNotCounted) {
  const std::string deck = dir + "/deck.k";
  const auto opendeck = [&] {
    core::runmode.written = 1;  // one deck written before, this one opened
    ASSERT_EQ(unitopen(deckunit, deck, {.status = Fstatus::replace, .atomic = true}), 0);
    ASSERT_EQ(unitwriteline(deckunit, "*KEYWORD"), 0);
  };
  opendeck();
  int status = 0;
  const Lines out = hxtest::capturestdout([] { endrun(2); }, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, (Lines{"       1 OUTPUT FILE(S) WRITTEN", "       1 ERROR(S)", "  ERROR TERMINATION"}));
  EXPECT_EQ(readlines(journal),
            (Lines{"end", "c      1 OUTPUT FILE(S) WRITTEN", "c      1 ERROR(S)", "c  ERROR TERMINATION"}));
  EXPECT_FALSE(exists(deck));

  fresh();
  const int ws = inchild(dir, SIGTERM, opendeck);
  ASSERT_TRUE(WIFEXITED(ws));
  EXPECT_EQ(WEXITSTATUS(ws), 1);
  EXPECT_EQ(readlines(dir + "/stdout"),
            (Lines{"       1 OUTPUT FILE(S) WRITTEN", "       1 ERROR(S)", "  ERROR TERMINATION"}));
  EXPECT_FALSE(exists(deck));
}

TEST_F(EndrunTest, SignalsEndTheRunAsAnErrorOrLetItGoOn) {
  const std::string end2 = "  ERROR TERMINATION";
  struct Case {
    int sig;
    const char* msg;  // "" for none
    bool ends;
  };
  const Case cases[] = {
      {SIGTERM, "Hexmaker : TERMINATION signal received", true},
      {SIGHUP, "Hexmaker : HANGUP signal - goodbye", true},
      {SIGINT, "Hexmaker : INTERRUPT signal received", true},
      {SIGQUIT, "Hexmaker : QUIT signal received", true},
      {SIGABRT, "Hexmaker : ABORT signal received", true},
      {SIGPIPE, "Hexmaker : Broken Pipe", true},
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer build leaves it to the sanitizer
      {SIGSEGV, "Hexmaker : Unrecoverable Error # 2", true},
#endif
      {SIGFPE, "Hexmaker : Internal Error # 8", true},
      {SIGXCPU, "Hexmaker : CPU Time Limit Exceeded - Aborting", true},
      {SIGSYS, "Hexmaker : Internal Error # 12", true},
      {SIGUSR1, "", false},
      {SIGCONT, "Hexmaker : Execution resuming", false},
      {SIGALRM, "", false},
  };
  for (const Case& c : cases) {
    fresh();
    const std::string deck = dir + "/deck";
    const int ws = inchild(dir, c.sig, [&] {
      setline("mof out.k");
      input::cmdline.curunit = infileunit;
      core::runmode.written = 2;
      (void)unitopen(30, deck, {.status = Fstatus::replace, .atomic = true});
      (void)unitwriteline(30, "half a deck");
      (void)unitwriteline(journalunit, "earlier line");  // still buffered when the signal comes
    });
    ASSERT_TRUE(WIFEXITED(ws)) << c.sig;
    const Lines err = readlines(dir + "/stderr");
    const Lines out = readlines(dir + "/stdout");
    if (c.ends) {
      EXPECT_EQ(WEXITSTATUS(ws), 1) << c.sig;
      EXPECT_EQ(err, Lines{c.msg}) << c.sig;
      EXPECT_EQ(out, (Lines{"       2 OUTPUT FILE(S) WRITTEN", "       1 ERROR(S)", end2})) << c.sig;
      EXPECT_EQ(readlines(journal), (Lines{"earlier line", "mof out.k", "c      2 OUTPUT FILE(S) WRITTEN",
                                           "c      1 ERROR(S)", "c  ERROR TERMINATION"}))
          << c.sig;
      EXPECT_FALSE(exists(deck)) << c.sig;
    } else {
      EXPECT_EQ(WEXITSTATUS(ws), 42) << c.sig;
      EXPECT_EQ(err, c.msg[0] == '\0' ? Lines{} : Lines{c.msg}) << c.sig;
      EXPECT_EQ(out, Lines{"continued"}) << c.sig;
    }
  }
}

TEST_F(EndrunTest, HandlerDoesNotStartTheEndAgain) {
  // Standard output is a pipe nobody reads: printing the verdict raises a
  // broken pipe inside the end of the run, which must not start it again.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  for (bool fromsignal : {true, false}) {
    fresh();
    const int ws = inchild(dir, fromsignal ? SIGTERM : 0, [&] {
      ::dup2(fds[1], 1);
      if (!fromsignal) {
        try {
          endrun(1);
        } catch (const RunEnd& e) {
          ::_exit(e.status);
        }
      }
    });
    ASSERT_TRUE(WIFEXITED(ws)) << fromsignal;
    EXPECT_EQ(WEXITSTATUS(ws), fromsignal ? 1 : 0);
    EXPECT_EQ(readlines(dir + "/stderr"),
              fromsignal ? Lines{"Hexmaker : TERMINATION signal received"} : Lines{});
    const Lines j = readlines(journal);
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(j.back(), fromsignal ? "c  ERROR TERMINATION" : "c  NORMAL TERMINATION");
  }
  ::close(fds[1]);
}

TEST_F(EndrunTest, CoreDumpSettingLeavesFaultsToTheSystem) {
  // The child's exit code has bit 0 set when the segmentation fault's
  // disposition is wrong, bit 1 for the termination's, bit 2 for the core
  // file limit.
  for (bool coredump : {false, true}) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (coredump) ::setenv("HX_CORE_DUMP", "", 1);
      else ::unsetenv("HX_CORE_DUMP");
      struct rlimit lim = {RLIM_INFINITY, RLIM_INFINITY};
      ::getrlimit(RLIMIT_CORE, &lim);
      lim.rlim_cur = lim.rlim_max;
      ::setrlimit(RLIMIT_CORE, &lim);
      const rlim_t before = lim.rlim_cur;
      siginit();
      struct sigaction segv, term;
      ::sigaction(SIGSEGV, nullptr, &segv);
      ::sigaction(SIGTERM, nullptr, &term);
      ::getrlimit(RLIMIT_CORE, &lim);
#if defined(__SANITIZE_ADDRESS__)
      const bool segvok = segv.sa_handler != sighandler;  // the sanitizer's, always
#else
      const bool segvok = (segv.sa_handler == sighandler) != coredump;
#endif
      const bool termok = term.sa_handler == sighandler;
      const bool coreok = lim.rlim_cur == (coredump ? before : 0);
      ::_exit((segvok ? 0 : 1) | (termok ? 0 : 2) | (coreok ? 0 : 4));
    }
    int ws = 0;
    ::waitpid(pid, &ws, 0);
    ASSERT_TRUE(WIFEXITED(ws));
    EXPECT_EQ(WEXITSTATUS(ws), 0) << coredump;
  }
}

TEST(Timerwait, WaitsAboutTheTimeAsked) {
  // The wait takes over no signal: the alarm's disposition stays as it was.
  struct sigaction before {}, after {};
  ::sigaction(SIGALRM, nullptr, &before);
  // The time the thread slept, apart from its time running or waiting for
  // a processor, which a busy machine stretches.
  const hxtest::Sleepclock slept;
  timerwait(30000);
  const double s = slept.slept();
  EXPECT_GE(s, 0.025);  // the kernel's count of the time run lags by a tick at most
  EXPECT_LT(s, 2.0);
  const hxtest::Sleepclock none;
  timerwait(0);
  EXPECT_LT(none.slept(), 0.02);
  ::sigaction(SIGALRM, nullptr, &after);
  EXPECT_EQ(before.sa_handler, after.sa_handler);
}

}  // namespace

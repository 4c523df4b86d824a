// The program hx run as a process: a run ended by "end", and runs ended by
// a signal while hx waits at the terminal. The scratch files must be open
// but invisible while it runs, and nothing may be left behind.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The program beside the test programs' folder (build/hx for build/tests/).
std::string hxpath() {
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  std::string p(exe, static_cast<std::size_t>(n));
  p = p.substr(0, p.rfind('/'));
  p = p.substr(0, p.rfind('/'));
  return p + "/hx";
}

std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Lines lines(const std::string& text) {
  Lines out;
  std::stringstream ss(text);
  for (std::string l; std::getline(ss, l);) out.push_back(l);
  return out;
}

Lines entries(const std::string& dir) {
  Lines out;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) out.push_back(e->d_name);
    ::closedir(d);
  }
  return out;
}

struct Program : ::testing::Test {
  std::string dir;
  std::string tmp;  // the run's TMPDIR: where its scratch files would appear
  pid_t pid = -1;
  int feed = -1;  // write end of hx's standard input

  void SetUp() override {
    char templ[] = "/tmp/hxprogram.XXXXXX";
    dir = ::mkdtemp(templ);
    tmp = dir + "/tmp";
    ASSERT_EQ(::mkdir(tmp.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((dir + "/run").c_str(), 0700), 0);
    if (::access(hxpath().c_str(), X_OK) != 0) GTEST_SKIP() << "no program at " << hxpath();
  }
  void TearDown() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    if (feed >= 0) ::close(feed);
    std::string cmd = "rm -rf " + dir;  // test clean-up only
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }

  // Starts hx in dir/run with the arguments; its standard input is a pipe
  // kept open, so that it waits at the terminal. limitfsize > 0: the most
  // bytes hx may write into any one file.
  // input: a file to read as the standard input instead of the pipe.
  // limitas > 0: the most bytes of memory hx may map.
  void start(const std::vector<std::string>& args, rlim_t limitfsize = 0, const std::string& input = "",
             rlim_t limitas = 0) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string prog = hxpath();
    // Emptied here, before the child exists, so that no earlier run's
    // output is taken for this one's.
    for (const char* f : {"/stdout", "/stderr"}) ::close(::open((dir + f).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    std::fflush(nullptr);
    pid = ::fork();
    if (pid == 0) {
      if (!input.empty()) {
        ::close(fds[0]);
        fds[0] = ::open(input.c_str(), O_RDONLY);
        if (fds[0] < 0) ::_exit(125);
      }
      ::dup2(fds[0], 0);
      ::close(fds[0]);
      ::close(fds[1]);
      const int out = ::open((dir + "/stdout").c_str(), O_WRONLY);
      const int err = ::open((dir + "/stderr").c_str(), O_WRONLY);
      ::dup2(out, 1);
      ::dup2(err, 2);
      if (::chdir((dir + "/run").c_str()) != 0) ::_exit(125);
      ::setenv("TMPDIR", tmp.c_str(), 1);
      if (limitfsize > 0) {
        const struct rlimit lim = {limitfsize, limitfsize};
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(125);
      }
      if (limitas > 0) {
        const struct rlimit lim = {limitas, limitas};
        if (::setrlimit(RLIMIT_AS, &lim) != 0) ::_exit(125);
      }
      std::vector<char*> argv{const_cast<char*>(prog.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(prog.c_str(), argv.data());
      ::_exit(126);
    }
    ::close(fds[0]);
    feed = fds[1];
  }

  // Waits up to 30 seconds for the output to hold text.
  bool waitfor(const std::string& text) {
    for (int i = 0; i < 3000; ++i) {
      if (readfile(dir + "/stdout").find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The exit status, or -1 when hx did not end within 30 seconds.
  int finish() {
    for (int i = 0; i < 3000; ++i) {
      int ws = 0;
      if (::waitpid(pid, &ws, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

  // Scratch files that hx holds open: unlinked, so they show as deleted.
  int openscratch() const {
    int n = 0;
    const std::string fd = "/proc/" + std::to_string(pid) + "/fd";
    for (const std::string& e : entries(fd)) {
      char target[PATH_MAX];
      const ssize_t k = ::readlink((fd + "/" + e).c_str(), target, sizeof target - 1);
      if (k <= 0) continue;
      const std::string t(target, static_cast<std::size_t>(k));
      if (t.rfind(tmp + "/", 0) == 0 && t.size() > 10 && t.substr(t.size() - 10) == " (deleted)") ++n;
    }
    return n;
  }
};

TEST_F(Program, EndPrintsTheCountsAndLeavesNoScratchFile) {
  {
    std::ofstream f(dir + "/run/case.hx");
    f << "end\n";
  }
  start({"-nogui", "i=case.hx"});
  const int status = finish();
  EXPECT_EQ(status, 0);
  const Lines out = lines(readfile(dir + "/stdout"));
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[out.size() - 2], "       0 OUTPUT FILE(S) WRITTEN");
  EXPECT_EQ(out.back(), "  NORMAL TERMINATION");
  EXPECT_EQ(readfile(dir + "/stderr"), "");
  EXPECT_EQ(entries(tmp), Lines{});
  const Lines journal = lines(readfile(dir + "/run/hsave"));
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(Lines(journal.end() - 2, journal.end()),
            (Lines{"c      0 OUTPUT FILE(S) WRITTEN", "c  NORMAL TERMINATION"}));
}

TEST_F(Program, SignalsWhileWaitingAtTheTerminalEndTheRunAsAnError) {
  struct Case {
    int sig;
    const char* msg;
  };
  const Case cases[] = {
      {SIGTERM, "Hexmaker : TERMINATION signal received"},
      {SIGHUP, "Hexmaker : HANGUP signal - goodbye"},
      {SIGINT, "Hexmaker : INTERRUPT signal received"},
  };
  for (const Case& c : cases) {
    {
      std::ofstream f(dir + "/run/case.hx");
      f << "c waits at the terminal after this line\n";
    }
    start({"-nogui", "i=case.hx"});
    ASSERT_TRUE(waitfor(" control>")) << "no prompt: " << readfile(dir + "/stdout");
    EXPECT_GT(openscratch(), 0) << "scratch files open, and unlinked";
    EXPECT_EQ(entries(tmp), Lines{});
    ASSERT_EQ(::kill(pid, c.sig), 0);
    const int status = finish();
    EXPECT_EQ(status, 1) << c.msg;
    EXPECT_EQ(readfile(dir + "/stderr"), std::string(c.msg) + "\n");
    const Lines out = lines(readfile(dir + "/stdout"));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "  ERROR TERMINATION") << c.msg;
    EXPECT_NE(readfile(dir + "/stdout").find(" control>       0 OUTPUT FILE(S) WRITTEN\n"), std::string::npos);
    const Lines journal = lines(readfile(dir + "/run/hsave"));
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(Lines(journal.end() - 3, journal.end()),
              (Lines{"c      0 OUTPUT FILE(S) WRITTEN", "c      1 ERROR(S)", "c  ERROR TERMINATION"}))
        << c.msg;
    EXPECT_EQ(entries(tmp), Lines{});
    ::close(feed);
    feed = -1;
  }
}

// A segmentation fault: the program's own report and an error end, except
// in the sanitizer build, where the sanitizer's report must be seen.
TEST_F(Program, SegmentationFaultGoesToTheSanitizerInItsBuild) {
  {
    std::ofstream f(dir + "/run/case.hx");
    f << "c waits at the terminal after this line\n";
  }
  start({"-nogui", "i=case.hx"});
  ASSERT_TRUE(waitfor(" control>")) << "no prompt: " << readfile(dir + "/stdout");
  ASSERT_EQ(::kill(pid, SIGSEGV), 0);
  const int status = finish();
  const std::string err = readfile(dir + "/stderr");
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_NE(err.find("AddressSanitizer"), std::string::npos) << err;
  EXPECT_EQ(err.find("Unrecoverable Error"), std::string::npos) << err;
  EXPECT_NE(status, 0);
#else
  EXPECT_EQ(err, "Hexmaker : Unrecoverable Error # 2\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lines(readfile(dir + "/stdout")).back(), "  ERROR TERMINATION");
#endif
}

// The journal is on disk line by line: while hx waits at the terminal
// after a hundred lines of its command file, every one of them is there.
TEST_F(Program, JournalIsOnDiskWhileTheTerminalIsAwaited) {
  {
    std::ofstream f(dir + "/run/case.hx");
    for (int k = 1; k <= 100; ++k) f << "c line " << k << "\n";
  }
  start({"-nogui", "i=case.hx"});
  ASSERT_TRUE(waitfor(" control>")) << "no prompt: " << readfile(dir + "/stdout");
  const std::string journal = readfile(dir + "/run/hsave");
  EXPECT_NE(journal.find("\nc line 1\n"), std::string::npos) << journal;
  EXPECT_NE(journal.find("\nc line 100\n"), std::string::npos) << journal;
  ::close(feed);
  feed = -1;
  EXPECT_EQ(finish(), 0);
}

// A journal that the file-size limit stops is no normal end.
TEST_F(Program, JournalCutByTheFileSizeLimitEndsTheRunAsAnError) {
  {
    std::ofstream f(dir + "/run/case.hx");
    for (int k = 1; k <= 100; ++k) f << "c line " << k << "\n";
    f << "end\n";
  }
  start({"-nogui", "i=case.hx"}, 1000);
  const int status = finish();
  EXPECT_EQ(status, 1);
  const Lines out = lines(readfile(dir + "/stdout"));
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), "  ERROR TERMINATION");
}

// A command file whose deck, some 1 MB, takes far more than a pipe holds
// or a small file-size limit allows.
void bigdeckcase(const std::string& path) {
  std::ofstream f(path);
  f << "lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
       "block 1 21 ; 1 21 ; 1 21 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n";
}

bool isfifo(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A deck cut midway by the file-size limit ends the run as an error and
// leaves no deck, under its name or a temporary one.
TEST_F(Program, DeckCutByTheFileSizeLimitLeavesNoDeck) {
  bigdeckcase(dir + "/run/case.hx");
  start({"-nogui", "i=case.hx", "o=deck.k"}, 200000);
  EXPECT_EQ(finish(), 1);
  const Lines out = lines(readfile(dir + "/stdout"));
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(Lines(out.end() - 3, out.end()),
            (Lines{"       0 OUTPUT FILE(S) WRITTEN", "       1 ERROR(S)", "  ERROR TERMINATION"}));
  EXPECT_EQ(readfile(dir + "/stderr"), "Hexmaker : File Size Limit Exceeded - Aborting\n");
  Lines left = entries(dir + "/run");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Lines{"case.hx", "hsave", "hxhist"}));
}

// A deck named by a FIFO is refused, with a reader or without one: the run
// ends as an error with the deck's open error (its open never waits), nothing goes into the FIFO
// and the FIFO stays.
TEST_F(Program, DeckIntoAFifoIsRefused) {
  const std::string fifo = dir + "/run/deck.k";
  bigdeckcase(dir + "/run/case.hx");
  for (const bool reading : {false, true}) {
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int reader = reading ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (reading) {
      ASSERT_GE(reader, 0);
    }
    start({"-nogui", "i=case.hx", "o=deck.k"});
    EXPECT_EQ(finish(), 1);
    const Lines out = lines(readfile(dir + "/stdout"));
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out.back(), "  ERROR TERMINATION");
    EXPECT_NE(readfile(dir + "/stdout").find(" error - cannot create output file deck.k"), std::string::npos)
        << readfile(dir + "/stdout");
    if (reading) {
      char buf[64];
      EXPECT_LE(::read(reader, buf, sizeof buf), 0) << "nothing was written into the FIFO";
      ::close(reader);
    }
    EXPECT_TRUE(isfifo(fifo)) << "the FIFO was replaced";
    ::unlink(fifo.c_str());
  }
}

// An interrupt while the terminal output is being written: the end of the
// run writes out what is still buffered, and no line comes out twice.
TEST_F(Program, InterruptWritesEveryOutputLineOnce) {
  {
    std::ofstream f(dir + "/run/case.hx");
    f << "for i 1 100000000 1\npainfo\nendfor\n";
  }
  for (int run = 0; run < 10; ++run) {
    start({"-nogui", "i=case.hx"});
    ASSERT_TRUE(waitfor("integer value")) << readfile(dir + "/stdout");
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * run));
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    EXPECT_EQ(finish(), 1);
    const Lines out = lines(readfile(dir + "/stdout"));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "  ERROR TERMINATION");
    for (std::size_t k = 1; k < out.size(); ++k) {
      if (!out[k].empty() && out[k] == out[k - 1]) {
        ADD_FAILURE() << "run " << run << ": line " << k << " twice: " << out[k];
        break;
      }
    }
    ::close(feed);
    feed = -1;
  }
}

// A terminal that cannot be read is no end of input: the failure is
// reported and the run ends as an error, with and without the interface
// flag; a terminal line that never ends is such a failure too.
TEST_F(Program, TerminalReadFailuresEndTheRunAsAnError) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    const char* text;
  };
  const Case cases[] = {
      {{"-nogui"}, dir + "/tmp", "   Is a directory"},
      {{"-nogui", "g=nogui"}, dir + "/tmp", "   Is a directory"},
      {{"-nogui"}, "/dev/zero", "   Message too long"},
      {{"-nogui", "g=nogui"}, "/dev/zero", "   Message too long"},
  };
  for (const Case& c : cases) {
    start(c.args, 0, c.input);
    EXPECT_EQ(finish(), 1) << c.input;
    const std::string out = readfile(dir + "/stdout");
    EXPECT_NE(out.find(" Error : Read error on unit number   5"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string(c.text) + "\n"), std::string::npos) << out;
    EXPECT_EQ(lines(out).back(), "  ERROR TERMINATION") << c.input;
    ::close(feed);
    feed = -1;
  }
}

// Memory refused outside the work space (here the lines of a loop block
// that never ends, collected under a limit of the memory) ends the run
// through the end of the run, with a message, not through an abort. The
// sanitizer build maps far more memory than any such limit allows.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(Program, MemoryRefusedOutsideTheWorkSpaceEndsTheRunAsAnError) {
  // The address-space limit leaves room for the program and the libraries
  // it maps at start (the part build links the netCDF stack, some 100 MB of
  // address space), so that the run starts and reads its terminal.
  start({"-nogui", "len=1"}, 0, "", rlim_t{256} << 20);
  void (*old)(int) = std::signal(SIGPIPE, SIG_IGN);
  const std::string head = "while (0)\n";
  ASSERT_EQ(::write(feed, head.data(), head.size()), static_cast<ssize_t>(head.size()));
  const std::string line = "c " + std::string(76, 'x') + "\n";
  std::string chunk;
  for (int k = 0; k < 1024; ++k) chunk += line;
  // At most a gigabyte: the limit ends the run long before.
  for (int k = 0; k < 16384; ++k)
    if (::write(feed, chunk.data(), chunk.size()) < 0) break;
  ::close(feed);
  feed = -1;
  std::signal(SIGPIPE, old);
  EXPECT_EQ(finish(), 1);
  const std::string out = readfile(dir + "/stdout");
  EXPECT_NE(out.find(" Hexmaker : Error : Out of memory"), std::string::npos) << out;
  EXPECT_EQ(lines(out).back(), "  ERROR TERMINATION") << out;
  EXPECT_EQ(readfile(dir + "/stderr"), "");
}
#endif

}  // namespace

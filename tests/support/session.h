// Runs command sessions inside the test process, with the terminal input
// from a text and the terminal output captured: Session, the command reader
// alone (a command file as the input file, a journal); Hxrun, the whole
// program with its arguments in a working directory of its own.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/runmode.h"
#include "core/runreset.h"
#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "core/workspace.h"
#include "gui/dialogues/ctlpanel.h"
#include "gui/windows/events.h"
#include "gui/windows/ifqueue.h"
#include "input/blocks.h"
#include "input/cmdline.h"
#include "input/condinput.h"
#include "input/dispfilter.h"
#include "input/include.h"
#include "input/message.h"
#include "input/params.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "main/globalcmds.h"
#include "main/runstate.h"
#include "main/startup.h"

namespace hxtest {

// The whole file, or "" when it cannot be read.
inline std::string readfile(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[8192];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  return text;
}

inline void writefile(const std::string& path, const std::string& text) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}

inline bool fileexists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The source tree, for the tests that read its files: HX_SOURCE_DIR when it
// is set (ctest sets it), otherwise the tree that the build tree of this
// test program was configured from, named by the CMakeCache.txt above the
// program's folder; "" when neither says.
inline std::string sourcedir() {
  if (const char* s = std::getenv("HX_SOURCE_DIR"); s != nullptr && *s != '\0') return s;
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  std::string dir(exe, static_cast<std::size_t>(n));
  for (int up = 0; up < 2; ++up) {
    const std::size_t slash = dir.rfind('/');
    if (slash == std::string::npos) return "";
    dir.resize(slash);
    const std::string cache = readfile(dir + "/CMakeCache.txt");
    const std::string key = "\nCMAKE_HOME_DIRECTORY:INTERNAL=";
    const std::size_t at = cache.find(key);
    if (at == std::string::npos) continue;
    const std::size_t from = at + key.size();
    return cache.substr(from, cache.find('\n', from) - from);
  }
  return "";
}

// A directory of its own for a test, removed with everything in it.
struct Tempdir {
  std::string dir;
  explicit Tempdir(const char* prefix) {
    std::string templ = "/tmp/";
    templ.append(prefix).append(".XXXXXX");
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    dir = templ;
  }
  ~Tempdir() {
    hx::unitcloseall();
    const std::string cmd = "rm -rf '" + dir + "'";  // test clean-up only
    (void)std::system(cmd.c_str());
  }
  Tempdir(const Tempdir&) = delete;
  Tempdir& operator=(const Tempdir&) = delete;
  std::string path(const std::string& name) const { return dir + "/" + name; }
};

// A temporary directory that is the working directory while it lives, the
// one before restored after.
struct Indir : Tempdir {
  std::string back;
  explicit Indir(const char* prefix = "indir") : Tempdir(prefix) {
    char buf[4096];
    back = ::getcwd(buf, sizeof buf) ? buf : "/";
    if (::chdir(dir.c_str()) != 0) std::abort();
  }
  ~Indir() { (void)!::chdir(back.c_str()); }
};

// Fresh state of every subsystem, as the start of a run has it (the
// per-run resets), with no file open.
inline void resetreader() {
  hx::unitcloseall();
  hx::runresetall();
}

// Runs body with the file stdinpath as the terminal input and the terminal
// output written to the file stdoutpath; returns the exit status when body
// ended the run, else -1. Nothing read ahead on the terminal reaches the
// next run.
inline int runterminal(const std::string& stdinpath, const std::string& stdoutpath,
                       const std::function<void()>& body) {
  std::fflush(stdout);
  const int in = ::open(stdinpath.c_str(), O_RDONLY);
  const int outfd = ::open(stdoutpath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int savein = ::dup(0);
  const int saveout = ::dup(1);
  ::dup2(in, 0);
  ::dup2(outfd, 1);
  ::close(in);
  ::close(outfd);
  int status = -1;
  try {
    body();
  } catch (const hx::RunEnd& end) {
    status = end.status;
  }
  (void)hx::unitflush(hx::termout);
  std::fflush(stdout);
  std::string rest;
  while (hx::unitreadline(hx::termin, rest) == 0) {
  }
  ::dup2(savein, 0);
  ::dup2(saveout, 1);
  ::close(savein);
  ::close(saveout);
  return status;
}

struct Session : Tempdir {
  std::string out;      // what went to the terminal output
  std::string journal;  // the journal file when the session has ended
  int status = -1;      // exit status, -1 when the body returned without ending the run

  Session() : Tempdir("hxinput") { reset(); }

  // Fresh state of the reader, the printer and the run.
  static void reset() {
    resetreader();
    hx::setguiflag(0);
    if (!hx::wainit(200000)) std::abort();
  }

  // The graphics value "nogui" with the interface flag on.
  static void setgnogui() {
    hx::setguiflag(1);
    hx::core::runmode.names.put(5, "nogui");
  }

  // Makes a file the input file of the run (unit 12).
  void input(const std::string& name, const std::string& text) {
    writefile(path(name), text);
    if (hx::unitopen(12, path(name), {.status = hx::Fstatus::old, .action = hx::Faction::read}) != 0)
      std::abort();
    hx::input::cmdline.curunit = 12;
  }

  // Runs body with the terminal input from stdin and the terminal output
  // captured; the journal (unit 44) is open meanwhile.
  void run(const std::string& stdin_text, const std::function<void()>& body) {
    if (!hx::unitisopen(44) &&
        hx::unitopen(44, path("hsave"), {.status = hx::Fstatus::replace}) != 0)
      std::abort();
    writefile(path("stdin"), stdin_text);
    status = runterminal(path("stdin"), path("stdout"), body);
    out = readfile(path("stdout"));
    // Failures inside the body were printed into the captured output.
    if (::testing::Test::HasFailure()) std::fprintf(stderr, "captured output:\n%s\n", out.c_str());
    if (hx::unitisopen(44)) (void)hx::unitflush(44);
    journal = readfile(path("hsave"));
  }
};

// The test's command loop: each word read is kept; "val" reads a real and
// keeps it; "draw" is marked as a display command; the commands of every
// phase are carried out; "end" ends the run; an abandoned command is kept as
// "<esc>".
struct Wordloop {
  std::vector<std::string> words;
  void operator()() {
    for (;;) {
      char w[8];
      if (hx::readword(" control>", w) != hx::Status::ok) {
        words.push_back("<esc>");
        continue;
      }
      const std::string t(hx::trimmed(w, 8));
      if (t == "end") hx::endrun(1);
      if (t == "draw") hx::uptoken();  // carried out as a display command
      if (t == "val") {
        double r = 0;
        hx::hxint i = 0;
        const hx::Status st = hx::readreal(" value:", r, i);
        words.push_back(st != hx::Status::ok ? "val?" : "val=" + std::to_string(i));
        continue;
      }
      (void)hx::globalcmds(w);  // a word that no command takes is kept as well
      words.push_back(t);
    }
  }
};

// The text, then "end", run as the input file of the word loop in the
// session; the output of the run.
inline std::string runwords(Session& s, const std::string& text) {
  if (hx::unitisopen(12)) (void)hx::unitclose(12);
  s.input("in.hx", text + "end\n");
  Wordloop loop;
  s.run("", loop);
  return s.out;
}

struct Hxrun : Tempdir {
  std::string out;  // terminal output of the last run
  int status = -1;  // exit status of the last run

  Hxrun() : Tempdir("hxmain") {}
  std::string file(const std::string& name) const { return readfile(path(name)); }
  void put(const std::string& name, const std::string& text) const { writefile(path(name), text); }

  // hx with these arguments (after the program's name) and terminal input.
  int run(const std::vector<std::string>& args, const std::string& stdin_text = "") {
    resetreader();
    std::vector<std::string> words{"hx"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    hx::setprogargs(static_cast<int>(words.size()), argv.data());

    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr) std::abort();
    if (::chdir(dir.c_str()) != 0) std::abort();
    writefile(".stdin", stdin_text);
    status = runterminal(".stdin", ".stdout", [] { hx::mainprog(); });
    out = readfile(".stdout");
    ::unlink(".stdin");
    ::unlink(".stdout");
    if (::chdir(cwd) != 0) std::abort();
    hx::setprogargs(0, nullptr);
    return status;
  }
};

}  // namespace hxtest

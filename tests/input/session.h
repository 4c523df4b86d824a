// A command-reading session run inside the test process: fresh reader
// state, a command file as the input file (unit 12), a journal (unit 44),
// the terminal input from a text and the terminal output captured.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "gui/ctlpanel.h"
#include "gui/events.h"
#include "input/cmdline.h"
#include "input/dispfilter.h"
#include "input/include.h"
#include "input/blocks.h"
#include "input/condinput.h"
#include "input/params.h"
#include "core/workspace.h"
#include "core/unitpool.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/globalcmds.h"
#include "main/runstate.h"
#include "part/picstate.h"

namespace hxtest {

inline std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writefile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

struct Session {
  std::string dir;
  std::string out;      // what went to the terminal output
  std::string journal;  // the journal file when the session has ended
  int status = -1;      // exit status, -1 when the body returned without ending the run

  Session() {
    char templ[] = "/tmp/hxinput.XXXXXX";
    if (mkdtemp(templ) == nullptr) std::abort();
    dir = templ;
    reset();
  }
  ~Session() {
    hx::unitcloseall();
    const std::string cmd = "rm -rf '" + dir + "'";  // test clean-up only
    (void)std::system(cmd.c_str());
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }

  // Fresh state of the reader, the printer and the run.
  static void reset() {
    hx::unitcloseall();
    hx::cmdline = hx::Cmdline{};
    hx::msgstate = hx::Msgstate{};
    hx::dispfilter = hx::Dispfilter{};
    hx::picstate = hx::Picstate{};
    hx::runnames = hx::Runnames{};
    hx::guiflag = 0;
    hx::cmdphase = 1;
    hx::partphasecode = 0;
    hx::panelbtnlocked = 0;
    hx::inclstack = hx::Inclstack{};
    hx::unitpool = hx::Unitpool{};
    hx::paramtab = hx::Paramtab{};
    hx::condstate = hx::Condstate{};
    hx::whenstate = hx::Whenstate{};
    hx::storedblock = hx::Storedblock{};
    hx::blockpark();  // nothing parked from an earlier session
    hx::storedblock = hx::Storedblock{};
    if (!hx::wainit(200000)) std::abort();
    hx::textring.charpos = 0;
    hx::textring.linecount = 0;
  }

  // The graphics value "nogui" with the interface flag on.
  static void setgnogui() {
    hx::guiflag = 1;
    hx::runnames.put(5, "nogui");
  }

  // Makes a file the input file of the run (unit 12).
  void input(const std::string& name, const std::string& text) {
    writefile(path(name), text);
    if (hx::unitopen(12, path(name), {.status = hx::Fstatus::old, .action = hx::Faction::read}) != 0)
      std::abort();
    hx::cmdline.curunit = 12;
  }

  // Runs body with the terminal input from stdin and the terminal output
  // captured; the journal (unit 44) is open meanwhile.
  void run(const std::string& stdin_text, const std::function<void()>& body) {
    if (!hx::unitisopen(44) &&
        hx::unitopen(44, path("hsave"), {.status = hx::Fstatus::replace}) != 0)
      std::abort();
    writefile(path("stdin"), stdin_text);
    std::fflush(stdout);
    const int in = ::open(path("stdin").c_str(), O_RDONLY);
    const int outfd = ::open(path("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int savein = ::dup(0);
    const int saveout = ::dup(1);
    ::dup2(in, 0);
    ::dup2(outfd, 1);
    ::close(in);
    ::close(outfd);
    try {
      body();
    } catch (const hx::RunEnd& end) {
      status = end.status;
    }
    (void)hx::unitflush(hx::termout);
    std::fflush(stdout);
    // Nothing read ahead on the terminal may reach the next session.
    std::string rest;
    while (hx::unitreadline(hx::termin, rest) == 0) {
    }
    ::dup2(savein, 0);
    ::dup2(saveout, 1);
    ::close(savein);
    ::close(saveout);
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
      hx::hxint st = 0;
      hx::readword(" control>", w, st);
      if (st != 0) {
        words.push_back("<esc>");
        continue;
      }
      const std::string t(hx::trimmed(w, 8));
      if (t == "end") hx::endrun(1);
      if (t == "draw") hx::uptoken();  // carried out as a display command
      if (t == "val") {
        double r = 0;
        hx::hxint i = 0;
        hx::readreal(" value:", r, i, st);
        words.push_back(st != 0 ? "val?" : "val=" + std::to_string(i));
        continue;
      }
      hx::globalcmds(w, st);
      if (st == 1) {
        words.push_back(t);
        continue;
      }
      words.push_back(t);
    }
  }
};

}  // namespace hxtest

// Runs whole hx sessions inside the test process: a directory of their own
// as the working directory, the process arguments given, the terminal input
// from a text and the terminal output captured.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/units.h"
#include "gui/ctlpanel.h"
#include "gui/events.h"
#include "input/cmdline.h"
#include "input/dispfilter.h"
#include "input/message.h"
#include "main/startup.h"
#include "part/picstate.h"

namespace hxtest {

// A file that cannot be opened reads as an empty string; fileexists tells a missing file from an
// empty one.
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

inline bool fileexists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The directory lasts as long as the object, so a later run finds the files an earlier one wrote;
// out and status are replaced by each run.
struct Hxrun {
  std::string dir;
  std::string out;  // terminal output of the last run
  int status = -1;  // exit status of the last run

  Hxrun() {
    char templ[] = "/tmp/hxmain.XXXXXX";
    if (mkdtemp(templ) == nullptr) std::abort();
    dir = templ;
  }
  ~Hxrun() {
    // Units still open on files in the directory are closed before it is removed.
    hx::unitcloseall();
    const std::string cmd = "rm -rf '" + dir + "'";  // test clean-up only
    (void)std::system(cmd.c_str());
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string file(const std::string& name) const { return readfile(path(name)); }
  void put(const std::string& name, const std::string& text) const { writefile(path(name), text); }

  // hx with these arguments (after the program's name) and terminal input.
  int run(const std::vector<std::string>& args, const std::string& stdin_text = "") {
    // Runs share one process, so state left by the previous run is set back here before mainprog
    // starts.
    hx::unitcloseall();
    hx::cmdline = hx::Cmdline{};
    hx::msgstate = hx::Msgstate{};
    hx::dispfilter = hx::Dispfilter{};
    hx::picstate = hx::Picstate{};
    hx::panelbtnlocked = 0;
    hx::textring.charpos = 0;
    hx::textring.linecount = 0;

    std::vector<std::string> words{"hx"};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of words, so words must be complete before the pointers are
    // taken and must outlive mainprog. The closing null is not counted, as in main.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    hx::setprogargs(static_cast<int>(words.size()), argv.data());

    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr) std::abort();
    if (::chdir(dir.c_str()) != 0) std::abort();
    writefile(".stdin", stdin_text);
    // Text still buffered goes to the real output here; flushed after the switch, it would land in
    // the captured file.
    std::fflush(stdout);
    const int in = ::open(".stdin", O_RDONLY);
    const int outfd = ::open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int savein = ::dup(0);
    const int saveout = ::dup(1);
    ::dup2(in, 0);
    ::dup2(outfd, 1);
    ::close(in);
    ::close(outfd);
    // Stays -1 when mainprog returns without throwing RunEnd.
    status = -1;
    try {
      hx::mainprog();
    } catch (const hx::RunEnd& end) {
      status = end.status;
    }
    (void)hx::unitflush(hx::termout);
    // Input the run left unread is used up while descriptor 0 is still the file: kept in the unit,
    // it could reach the next run, and after the switch back this loop would read the real
    // terminal.
    std::string rest;
    while (hx::unitreadline(hx::termin, rest) == 0) {
    }
    ::dup2(savein, 0);
    ::dup2(saveout, 1);
    ::close(savein);
    ::close(saveout);
    // The name is relative, so the file is read before the working directory changes back.
    out = readfile(".stdout");
    ::unlink(".stdin");
    ::unlink(".stdout");
    if (::chdir(cwd) != 0) std::abort();
    hx::setprogargs(0, nullptr);
    return status;
  }
};

}  // namespace hxtest

// A run of hx inside a benchmark's own process: a directory of its own under
// TMPDIR holding the command file, hx's program arguments naming it, the
// terminal output sent to /dev/null while hx runs; and the small measures
// the benchmarks that run hx so share (processor seconds, file sizes).
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/units.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"

namespace hxbench {

inline std::string tmpdir() {
  const char* d = std::getenv("TMPDIR");
  return d != nullptr && *d != '\0' ? d : "/tmp";
}

// Processor seconds of the whole process so far.
inline double cpunow() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// The size of a file in bytes (0 when it cannot be opened).
inline double filesize(const char* name) {
  FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return 0.0;
  std::fseek(f, 0, SEEK_END);
  const double s = static_cast<double>(std::ftell(f));
  std::fclose(f);
  return s;
}

// TMPDIR/hxbench.NAME.PID made and entered, the commands written to its
// "case.hx" and hx's program arguments set to "-nogui i=case.hx" and the
// extra words; ok() tells whether all of it was done. At the end the
// directory is left and removed with the files a run leaves there.
class Rundir {
 public:
  Rundir(const std::string& name, const std::string& commands, std::vector<std::string> extra = {})
      : dir_(tmpdir() + "/hxbench." + name + "." + std::to_string(::getpid())) {
    if (::mkdir(dir_.c_str(), 0700) != 0 || ::chdir(dir_.c_str()) != 0) return;
    made_ = true;
    FILE* f = std::fopen("case.hx", "w");
    if (f == nullptr) return;
    const bool written = std::fputs(commands.c_str(), f) >= 0;
    if (std::fclose(f) != 0 || !written) return;
    words_ = {"bench", "-nogui", "i=case.hx"};
    words_.insert(words_.end(), extra.begin(), extra.end());
    for (std::string& w : words_) argv_.push_back(w.data());
    argv_.push_back(nullptr);
    hx::setprogargs(static_cast<int>(words_.size()), argv_.data());
    ok_ = true;
  }
  Rundir(const Rundir&) = delete;
  Rundir& operator=(const Rundir&) = delete;
  ~Rundir() {
    if (!made_) return;
    (void)::chdir("/");
    for (const char* name : {"case.hx", "hsave", "hxhist"}) ::unlink((dir_ + "/" + name).c_str());
    ::rmdir(dir_.c_str());
  }
  bool ok() const { return ok_; }

 private:
  std::string dir_;
  bool made_ = false, ok_ = false;
  std::vector<std::string> words_;
  std::vector<char*> argv_;  // into words_, for as long as hx may read them
};

// Standard output goes to /dev/null from here until end() (or the end of
// the scope): hx's terminal lines stay out of the benchmark's figures.
class Quiet {
 public:
  Quiet() : out_(::open("/dev/null", O_WRONLY)), saved_(::dup(1)) {
    std::fflush(stdout);  // what the benchmark printed before stays
    if (out_ >= 0 && saved_ >= 0) ::dup2(out_, 1);
  }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  ~Quiet() { end(); }
  void end() {
    if (saved_ >= 0) {
      std::fflush(stdout);  // what was printed meanwhile goes where hx's lines went
      ::dup2(saved_, 1);
      ::close(saved_);
    }
    if (out_ >= 0) ::close(out_);
    out_ = saved_ = -1;
  }

 private:
  int out_, saved_;
};

// The control phase of the run's command file (a Rundir's), its terminal
// lines kept out: -1 when it reached "merge", else the status the run
// ended with.
inline int controlrun() {
  Quiet quiet;
  try {
    hx::runstart();
    hx::controlphase(hx::runstate.cmdword);
  } catch (const hx::RunEnd& e) {
    return e.status;
  }
  (void)hx::unitflush(hx::termout);
  return -1;
}

// The peak resident size of the process so far, in kB.
inline long peakkb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// The control phase as controlrun runs it, timed: wall and processor
// seconds of the phase alone, and the peak kB after start-up in base.
inline int timedcontrolrun(double& wall, double& cpu, long& base) {
  const auto now = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  Quiet quiet;
  try {
    hx::runstart();
    base = peakkb();
    const double t0 = now(), c0 = cpunow();
    hx::controlphase(hx::runstate.cmdword);
    wall = now() - t0;
    cpu = cpunow() - c0;
  } catch (const hx::RunEnd& e) {
    return e.status;
  }
  (void)hx::unitflush(hx::termout);
  return -1;
}

}  // namespace hxbench

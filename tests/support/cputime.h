// Time bounds of the unit tests that a busy machine does not stretch: the
// processor time of the test process (all its threads), with the room the
// sanitizer build takes (four times the bound under HX_SANITIZED=1, as the
// cases and the tables give it), and the time the calling thread slept,
// apart from the time it ran or waited for a processor (from the kernel's
// schedstat), for a test of a wait that must or must not be taken.
#pragma once

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace hxtest {

inline double cpuseconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A bound of s seconds of processor time as the build gives it.
inline double cpubound(double s) {
  const char* e = std::getenv("HX_SANITIZED");
  return e != nullptr && std::string(e) == "1" ? 4.0 * s : s;
}

// Processor time since it was made.
class Cpuclock {
 public:
  Cpuclock() : start_(cpuseconds()) {}
  double seconds() const { return cpuseconds() - start_; }

 private:
  double start_;
};

// The time the calling thread neither ran nor waited to run since it was
// made: the wall clock less both (where the kernel gives no schedstat, the
// wall clock alone, which only ever counts more).
class Sleepclock {
 public:
  Sleepclock() : wall_(std::chrono::steady_clock::now()), busy_(busy()) {}
  double slept() const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
    return wall - (busy() - busy_);
  }

 private:
  static double busy() {
    std::ifstream f("/proc/thread-self/schedstat");
    double ran = 0.0, waited = 0.0;
    if (!(f >> ran >> waited)) return 0.0;
    return 1e-9 * (ran + waited);
  }
  std::chrono::steady_clock::time_point wall_;
  double busy_;
};

}  // namespace hxtest

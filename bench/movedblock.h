// The block of the quality benchmarks of both phases: n unit cells a
// direction whose partition nodes 400 "pa" commands move at random by up to
// 0.2, as command lines; and the processor seconds of this thread that they
// time by, which other work on a busy machine disturbs less than the wall
// clock (the wall clock for work on the work threads).
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace hxbench {

// A list of values over lines of at most 80 characters, ended by ";".
inline std::string listlines(long first, long last) {
  std::string out, line;
  for (long v = first; v <= last; ++v) {
    line += (line.empty() ? "" : " ") + std::to_string(v);
    if (line.size() > 60) {
      out += line + "\n";
      line.clear();
    }
  }
  return out + line + ";\n";
}

// The "block" command of n unit cells a direction and the 400 "pa" lines
// (every index a partition, so that the part places every node).
inline std::string movedblock(long n) {
  std::string s = "block " + listlines(1, n + 1) + listlines(1, n + 1) + listlines(1, n + 1) +
                  listlines(0, n) + listlines(0, n) + listlines(0, n);
  std::mt19937 rng(7);
  std::uniform_int_distribution<long> at(2, n);
  std::uniform_real_distribution<double> by(-0.2, 0.2);
  char line[128];
  for (int m = 0; m < 400; ++m) {
    const long i = at(rng), j = at(rng), k = at(rng);
    std::snprintf(line, sizeof line, "pa %ld %ld %ld xyz %.4f %.4f %.4f\n", i, j, k,
                  double(i - 1) + by(rng), double(j - 1) + by(rng), double(k - 1) + by(rng));
    s += line;
  }
  return s;
}

// The best of `times` runs of f in seconds of the clock c.
template <class F>
double clockseconds(clockid_t c, int times, F&& f) {
  double best = 1e300;
  for (int r = 0; r < times; ++r) {
    timespec t0{}, t1{};
    clock_gettime(c, &t0);
    f();
    clock_gettime(c, &t1);
    best = std::min(best, double(t1.tv_sec - t0.tv_sec) + 1e-9 * double(t1.tv_nsec - t0.tv_nsec));
  }
  return best;
}

// The same in processor seconds of this thread.
template <class F>
double threadseconds(int times, F&& f) {
  return clockseconds(CLOCK_THREAD_CPUTIME_ID, times, f);
}

// The same in seconds of the wall clock: the figure of work that the work
// threads share.
template <class F>
double wallseconds(int times, F&& f) {
  return clockseconds(CLOCK_MONOTONIC, times, f);
}

}  // namespace hxbench

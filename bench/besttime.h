// The timing of the benchmark programs.
#pragma once

#include <chrono>
#include <cstdlib>
#include <vector>

namespace hxbench {

// The best of three runs of f, in seconds: the machine may be busy with
// other work.
template <class F>
double seconds(F&& f) {
  double best = 1e300;
  for (int r = 0; r < 3; ++r) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    const double t = std::chrono::duration<double>(t1 - t0).count();
    if (t < best) best = t;
  }
  return best;
}

// One run of f, in seconds: for work that the first run does and later ones
// find done.
template <class F>
double once(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count();
}

// The best of three timed runs of f, each after an untimed prepare.
template <class P, class F>
double bestprepared(P prepare, F f) {
  double t = 1e300;
  for (int r = 0; r < 3; ++r) {
    prepare();
    const double s = once(f);
    if (s < t) t = s;
  }
  return t;
}

// The block sizes named on the command line, or the defaults.
inline std::vector<int> blocksizes(int argc, char** argv, std::vector<int> defaults) {
  std::vector<int> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atoi(argv[a]));
  return sizes.empty() ? defaults : sizes;
}

}  // namespace hxbench

// Work-space growth against one memcpy of the final size: 200 arrays grown
// in the interleaved pattern of a part build (every array a little, round
// after round) to a total of 10^8 words.
//
//   bench_workspace_bench [total words] [rounds]
//
// Patterns:
//   create     each array created once at its final length
//   deferred   per round a new length for every array, then one wacommit
//   immediate  per round waensure of every array in turn (each growth moves
//              every array above it); run on a tenth of the total, because
//              its cost grows with the square of the rounds times the size
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "core/endrun.h"
#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"

namespace {

using namespace hx;
using clk = std::chrono::steady_clock;

double seconds(clk::time_point a, clk::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// 200 array numbers: the node sets first as the start-up makes them, then
// arrays without a minimum-growth rule.
std::vector<hxint> arraynumbers() {
  std::vector<hxint> v{wa::nodesets, wa::nodeset118, wa::nodeset119};
  const hxint ruled[] = {14, 46, 55, 64, 65, 77, 78, 80, 83, 84, 85, 92, 94, 100, 115, 116, 117, 120, 121, 128, 149, 156, 166};
  for (hxint n = 1; n <= 300 && v.size() < 200; ++n) {
    bool skip = n == 118 || n == 119 || n == 123;
    for (hxint r : ruled) skip = skip || r == n;
    if (!skip) v.push_back(n);
  }
  return v;
}

// Final lengths summing to about total, uneven as real arrays are.
std::vector<hxint> finallengths(std::size_t count, hxint total) {
  std::vector<double> w(count);
  unsigned long long s = 88172645463325252ULL;
  double sum = 0;
  for (double& x : w) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    x = 0.2 + 1.6 * static_cast<double>(s % 1000000) / 1e6;
    sum += x;
  }
  std::vector<hxint> len(count);
  for (std::size_t i = 0; i < count; ++i) len[i] = static_cast<hxint>(static_cast<double>(total) * w[i] / sum);
  return len;
}

struct Result {
  double secs;
  hxint words;
};

Result run(const char* pattern, hxint total, int rounds) {
  const std::vector<hxint> arrays = arraynumbers();
  const std::vector<hxint> len = finallengths(arrays.size(), total);
  if (!wainit(5000000)) std::abort();
  wareserve(1, 200, 0);
  const auto t0 = clk::now();
  if (std::strcmp(pattern, "create") == 0) {
    for (std::size_t i = 0; i < arrays.size(); ++i) waensure(arrays[i], len[i]);
  } else {
    const bool deferred = std::strcmp(pattern, "deferred") == 0;
    for (int r = 1; r <= rounds; ++r) {
      for (std::size_t i = 0; i < arrays.size(); ++i) {
        const hxint l = len[i] * r / rounds;
        if (deferred) wasetlen(arrays[i], l);
        else waensure(arrays[i], l);
        // The builder writes into what it asked for before asking again.
        if (!deferred && l > 0) wasetint(arrays[i], l, r);
      }
      if (deferred) {
        wacommit();
        for (std::size_t i = 0; i < arrays.size(); ++i)
          if (walen(arrays[i]) > 0) wasetint(arrays[i], walen(arrays[i]), r);
      }
    }
  }
  const auto t1 = clk::now();
  // Every array at its final length, holding the last word its last round
  // wrote (the arrays created at once hold none).
  const bool written = std::strcmp(pattern, "create") != 0;
  hxint wrong = 0;
  for (std::size_t i = 0; i < arrays.size(); ++i) {
    const hxint l = walen(arrays[i]);
    if (l != len[i] || (written && l > 0 && waint(arrays[i], l) != rounds)) ++wrong;
  }
  hxbench::check(wrong == 0, "%s: %lld of %zu arrays end at a wrong length or word", pattern,
                 static_cast<long long>(wrong), arrays.size());
  return {seconds(t0, t1), arraydir.top};
}

// One memcpy of n words out of the work-space block: into fresh pages, and
// again into the same (now touched) pages.
void copytimes(hxint n, double& fresh, double& touched) {
  auto* dst = static_cast<std::int64_t*>(std::malloc(static_cast<std::size_t>(n) * 8));
  if (dst == nullptr) std::abort();
  // The barriers keep the compiler from dropping copies nobody reads.
  const auto t0 = clk::now();
  std::memcpy(dst, workcom.block, static_cast<std::size_t>(n) * 8);
  asm volatile("" : : "r"(dst) : "memory");
  const auto t1 = clk::now();
  std::memcpy(dst, workcom.block, static_cast<std::size_t>(n) * 8);
  asm volatile("" : : "r"(dst) : "memory");
  const auto t2 = clk::now();
  fresh = seconds(t0, t1);
  touched = seconds(t1, t2);
  std::free(dst);
}

}  // namespace

int main(int argc, char** argv) {
  setguiflag(0);
  const hxint total = argc > 1 ? std::atoll(argv[1]) : 100000000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
  try {
    struct Row {
      const char* pattern;
      hxint total;
      int rounds;
    };
    const Row rows[] = {{"create", total, 1}, {"deferred", total, rounds}, {"immediate", total / 10, rounds}};
    std::printf("%-10s %12s %7s %10s %12s %12s %9s %9s\n", "pattern", "words", "rounds", "seconds", "memcpy new",
                "memcpy warm", "x new", "x warm");
    for (const Row& r : rows) {
      const Result res = run(r.pattern, r.total, r.rounds);
      double fresh = 0;
      double touched = 0;
      copytimes(res.words, fresh, touched);
      std::printf("%-10s %12lld %7d %10.3f %12.3f %12.3f %9.1f %9.1f\n", r.pattern,
                  static_cast<long long>(res.words), r.rounds, res.secs, fresh, touched, res.secs / fresh,
                  res.secs / touched);
    }
  } catch (const RunEnd& e) {
    std::fprintf(stderr, "the run ended with status %d\n", e.status);
    return 1;
  }
  return hxbench::answerstatus();
}

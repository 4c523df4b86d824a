// "la fraces" on a block of n x n x n bricks: the element display lists
// gathered from the brick file and the free faces found among them
// (freefaces, the gathering included), against a plain count of the sorted
// node quadruples of every brick face in a std::unordered_map, whose faces
// met once are the free ones, in the same run (best of three). The two must
// find the same number of free faces.
//
//   bench_fraces_bench [n ...]      (default 50 100)
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "bench/besttime.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "main/hooks.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/freefaces.h"
#include "merge/mesh/gather.h"
#include "tests/support/meshfixture.h"

namespace {

using hx::hxint;

struct Quadhash {
  std::size_t operator()(const std::array<hxint, 4>& q) const {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (const hxint v : q) h = (h ^ static_cast<std::uint64_t>(v)) * 0xff51afd7ed558ccdull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  const std::vector<int> sizes = hxbench::blocksizes(argc, argv, {50, 100});
  std::printf("%6s %10s %12s %12s %8s\n", "n", "free", "fraces s", "plain s", "ratio");
  for (const int n : sizes) {
    hxtest::Meshfixture fx;
    fx.block(n, n, n, {0, 0, 0}, 1.0, 1);
    hxtest::Meshfixture::load();
    const hxint nb = hx::scrstate.br8.count;
    std::vector<std::array<hxint, 10>> recs(static_cast<std::size_t>(nb));
    hx::scrbr8copy(1, nb, recs[0].data());
    hx::Freecounts ours;
    const double t1 = hxbench::seconds([&] {
      // As a fresh stay in the phase: the display lists gathered anew.
      hx::parmset(hx::parm::facelistparts, 0);
      hx::merge::elemlists = hx::Elemlists{};
      hx::mrgelemlists(hx::merge::elemlists, hx::parmget(hx::parm::nparts));
      hx::merge::mrgstate.picgathered = true;
      ours = hx::freefaces();
    });
    hxint plain = 0;
    static constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 0, 4, 5}, {2, 6, 5, 1}, {3, 7, 6, 2}};
    const double t2 = hxbench::seconds([&] {
      std::unordered_map<std::array<hxint, 4>, hxint, Quadhash> count;
      count.reserve(static_cast<std::size_t>(4 * nb));
      for (const auto& r : recs)
        for (const auto& f : faces) {
          std::array<hxint, 4> q = {r[static_cast<std::size_t>(f[0])], r[static_cast<std::size_t>(f[1])],
                                    r[static_cast<std::size_t>(f[2])], r[static_cast<std::size_t>(f[3])]};
          std::sort(q.begin(), q.end());
          ++count[q];
        }
      plain = 0;
      for (const auto& [q, c] : count) plain += c == 1 ? 1 : 0;
    });
    if (ours.p1 != plain) {
      std::fprintf(stderr, "n = %d: %lld free faces against %lld\n", n, static_cast<long long>(ours.p1),
                   static_cast<long long>(plain));
      return 1;
    }
    std::printf("%6d %10lld %12.4f %12.4f %8.2f\n", n, static_cast<long long>(plain), t1, t2, t1 / t2);
  }
  return 0;
}

// The tetrahedral subdivision of "alltets" on a block of n x n x n bricks:
// the parity walk over the face neighbours and the five tetrahedra of every
// brick (tetparity, tetsplit8all), against a plain loop that writes the five
// tetrahedra of each brick by the parity of i + j + k, in the same run,
// both into records in memory (the scratch-file writing and the set-up
// that follows the command are not timed). The two must give the same
// records.
//
//   bench_alltets_bench [n ...]      (default 50 100 150)
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/besttime.h"
#include "core/scratchrec.h"
#include "merge/mesh/alltets.h"

namespace {

using hx::hxint;

struct Block {
  int n = 0;
  std::vector<std::array<hxint, 8>> corners;
  std::vector<hxint> recs;  // 10 words a brick
};

Block block(int n) {
  Block b;
  b.n = n;
  auto node = [&](int i, int j, int k) { return static_cast<hxint>(1 + i + (n + 1) * (j + (n + 1) * k)); };
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const std::array<hxint, 8> c = {node(i, j, k),         node(i + 1, j, k),     node(i + 1, j + 1, k),
                                        node(i, j + 1, k),     node(i, j, k + 1),     node(i + 1, j, k + 1),
                                        node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1)};
        b.corners.push_back(c);
        for (const hxint v : c) b.recs.push_back(v);
        b.recs.push_back(1);
        b.recs.push_back((i == 0 ? 1 : 0) | (k == n - 1 ? 16 : 0));
      }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> sizes = hxbench::blocksizes(argc, argv, {50, 100, 150});
  std::printf("%6s %10s %12s %12s %8s\n", "n", "bricks", "alltets s", "plain s", "ratio");
  for (const int n : sizes) {
    const Block b = block(n);
    const auto m = b.corners.size();
    const hxint nodes = static_cast<hxint>(n + 1) * (n + 1) * (n + 1);
    std::vector<hxint> ours(m * 50), plain(m * 50);
    const double t1 = hxbench::seconds([&] {
      hxint conflicts = 0;
      const auto p = hx::tetparity(b.corners, std::vector<std::uint8_t>(m, 0), nodes, conflicts);
      hx::tetsplit8all(b.recs.data(), p.data(), static_cast<hxint>(m), ours.data());
    });
    const double t2 = hxbench::seconds([&] {
      std::size_t e = 0;
      for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
          for (int i = 0; i < n; ++i, ++e)
            hx::tetsplit8(b.recs.data() + 10 * e, (i + j + k) % 2, reinterpret_cast<hxint(*)[10]>(plain.data() + 50 * e));
    });
    if (ours != plain) {
      std::fprintf(stderr, "n = %d: the records differ\n", n);
      return 1;
    }
    std::printf("%6d %10zu %12.4f %12.4f %8.2f\n", n, m, t1, t2, t1 / t2);
  }
  return 0;
}

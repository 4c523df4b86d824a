// "delem lb" of every tenth brick of a block of n x n x n bricks: the
// deletion with its exterior faces, references and part ranges, the
// active-node pass and the renumbering of the nodes (delelements,
// activenodepass, mrgnumber), against std::erase_if of the same bricks
// from a vector of records followed by a remap of the nodes still used, in
// the same run. Each of the three runs builds its block in a child process
// of its own (a deletion cannot be timed twice on one mesh); the best is
// quoted. The two must keep the same bricks and nodes.
//
//   bench_delem_bench [n ...]      (default 50 100)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/besttime.h"
#include "bench/forkrun.h"
#include "core/scratchrec.h"
#include "main/hooks.h"
#include "merge/mesh/deletion.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

using hx::hxint;

struct Figures {
  double ours = 0, plain = 0;
  hxint bricks = 0, nodes = 0, plainbricks = 0, plainnodes = 0;
};

double since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int child(int n, int fd) {
  Figures f;
  {
    hxtest::Meshfixture fx;
    fx.block(n, n, n, {0, 0, 0}, 1.0, 1);
    hxtest::Meshfixture::load();
    const hxint count = hx::scrstate.br8.count;
    std::vector<hxint> del;
    for (hxint e = 10; e <= count; e += 10) del.push_back(e);
    // The plain form on a copy of the records, taken first.
    std::vector<std::array<hxint, 10>> recs(static_cast<std::size_t>(count));
    hx::scrbr8copy(1, count, recs[0].data());
    const hxint nn = hx::mesh.nnode;
    auto t0 = std::chrono::steady_clock::now();
    {
      std::vector<std::uint8_t> gone(static_cast<std::size_t>(count), 0);
      for (const hxint e : del) gone[static_cast<std::size_t>(e - 1)] = 1;
      std::size_t r = 0;
      std::erase_if(recs, [&](const std::array<hxint, 10>&) { return gone[r++] != 0; });
      std::vector<hxint> remap(static_cast<std::size_t>(nn + 1), 0);
      for (const auto& b : recs)
        for (int q = 0; q < 8; ++q) remap[static_cast<std::size_t>(b[static_cast<std::size_t>(q)])] = 1;
      hxint next = 0;
      for (hxint i = 1; i <= nn; ++i)
        if (remap[static_cast<std::size_t>(i)] != 0) remap[static_cast<std::size_t>(i)] = ++next;
      f.plainbricks = static_cast<hxint>(recs.size());
      f.plainnodes = next;
    }
    f.plain = since(t0);
    t0 = std::chrono::steady_clock::now();
    hx::delelements(hx::Delkind::brick8, del);
    hx::activenodepass();
    hx::mrgnumber();
    f.ours = since(t0);
    f.bricks = hx::scrstate.br8.count;
    f.nodes = hx::parmget(hx::parm::lastnode);
  }
  return ::write(fd, &f, sizeof f) == static_cast<ssize_t>(sizeof f) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  hx::hookinit();
  const std::vector<int> sizes = hxbench::blocksizes(argc, argv, {50, 100});
  std::printf("%6s %10s %12s %12s %8s\n", "n", "bricks", "delem s", "plain s", "ratio");
  for (const int n : sizes) {
    Figures best;
    best.ours = best.plain = 1e300;
    for (int run = 0; run < 3; ++run) {
      Figures f;
      if (!hxbench::forked(f, [&](int fd) { return child(n, fd); })) {
        std::fprintf(stderr, "n = %d: the run failed\n", n);
        return 1;
      }
      if (f.bricks != f.plainbricks || f.nodes != f.plainnodes) {
        std::fprintf(stderr, "n = %d: %lld bricks and %lld nodes against %lld and %lld\n", n,
                     static_cast<long long>(f.bricks), static_cast<long long>(f.nodes),
                     static_cast<long long>(f.plainbricks), static_cast<long long>(f.plainnodes));
        return 1;
      }
      best.ours = std::min(best.ours, f.ours);
      best.plain = std::min(best.plain, f.plain);
      best.bricks = f.bricks;
    }
    std::printf("%6d %10lld %12.4f %12.4f %8.2f\n", n, static_cast<long long>(best.bricks), best.ours, best.plain,
                best.ours / best.plain);
  }
  return 0;
}

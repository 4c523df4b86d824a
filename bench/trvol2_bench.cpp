// A quadratic 1-2 transition of 20-node bricks refined along the face's
// second direction under a fine face of n x n elements, built through
// "endpart", against a plain loop that writes the same node pages, brick
// records and transition records (units 87 to 89) with nothing computed,
// the floor of the bytes. The time of the transition part is that of a run
// that builds both parts less that of a run that drops the second at
// "abort"; every run is a process of its own, so that its peak memory
// (getrusage) is its own.
//
//   bench_trvol2_bench [n ...]      (n a multiple of 4; default 25 50 100
//                                    rounded up: 28 52 100)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/trfloor.h"

namespace {

// The master part of n x n / 2 x 1 quadratic elements, then the part of n
// x n x 1 on its top, one element layer thick, which the transition takes
// whole: built, or dropped at "abort".
std::string commands(long n, bool build) {
  const std::string a = std::to_string(n + 1), h = std::to_string(n / 2 + 1), s = std::to_string(n);
  return "lsdyna keyword\nquadrati\nblock 1 " + a + ";1 " + h + ";1 2;0 " + s + ";0 " + s +
         ";0 1;\nbb 1 1 2 2 2 2 3;\nendpart\n" + "block 1 " + a + ";1 " + a + ";1 2;0 " + s + ";0 " + s +
         ";1 2;\ntrbb 1 1 1 2 2 1 3;\n" + (build ? "endpart" : "abort") + "\nmerge\n";
}

// The nodes of a block of a x b x c 20-node elements: the corners and the
// middles of the edges.
long quadnodes(long a, long b, long c) {
  return (a + 1) * (b + 1) * (c + 1) + a * (b + 1) * (c + 1) + (a + 1) * b * (c + 1) + (a + 1) * (b + 1) * c;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<long> sizes = hxbench::trsizes(argc, argv, {28, 52, 100});
  if (sizes.empty()) return 1;
  std::printf("Times are the best of three, wall clock and (in brackets) processor seconds.\n");
  for (long n : sizes) {
    hxbench::Trbest b;
    const long first = quadnodes(n, n / 2, 1);
    if (!hxbench::trbest("trvol2", commands(n, true), commands(n, false), first, n * (n / 2), b,
                         hxbench::trquadratic)) {
      std::fprintf(stderr, "size %ld failed\n", n);
      return 1;
    }
    // n / 4 units of 6 bricks a slab, n slabs; every node of the part is
    // the transition's, made by it with its record (the output step adds
    // those of the faces).
    const long bricks = 6 * (n / 4) * n, trnodes = b.built.nodes - first;
    hxbench::check(b.dropped.nodes == first, "%ld: the master has %ld nodes, not %ld", n, b.dropped.nodes, first);
    hxbench::check(b.built.recs[0] == bricks, "%ld: %ld transition bricks, not %ld", n, b.built.recs[0], bricks);
    hxbench::check(b.built.bricks - b.dropped.bricks == bricks, "%ld: %ld bricks, not %ld", n,
                   b.built.bricks - b.dropped.bricks, bricks);
    hxbench::check(b.built.recs[2] >= trnodes, "%ld: %ld node records, fewer than %ld nodes", n, b.built.recs[2],
                   trnodes);
    hxbench::trprint((std::to_string(n) + "^2").c_str(), b, first);
  }
  return hxbench::answerstatus();
}

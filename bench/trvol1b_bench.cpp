// A linear 1-2 transition refined along the face's second direction under a
// fine face of n x n intervals, built through "endpart", against a plain
// loop that writes the same node pages, brick records and transition
// records (units 87 to 89) with nothing computed, the floor of the bytes
// (bench/trfloor.h).
//
//   bench_trvol1b_bench [n ...]      (n a multiple of 4; default 50 100 200
//                                     rounded up: 52 100 200)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/trfloor.h"

namespace {

// The master part of (n + 1) x (n / 2 + 1) x 2 nodes, then the part of
// (n + 1) x (n + 1) x 2 nodes on its top, one element layer thick, which
// the transition takes whole: built, or dropped at "abort".
std::string commands(long n, bool build) {
  const std::string a = std::to_string(n + 1), h = std::to_string(n / 2 + 1), s = std::to_string(n);
  return "lsdyna keyword\nblock 1 " + a + ";1 " + h + ";1 2;0 " + s + ";0 " + s + ";0 1;\nbb 1 1 2 2 2 2 3;\nendpart\n" +
         "block 1 " + a + ";1 " + a + ";1 2;0 " + s + ";0 " + s + ";1 2;\ntrbb 1 1 1 2 2 1 3;\n" +
         (build ? "endpart" : "abort") + "\nmerge\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<long> sizes = hxbench::trsizes(argc, argv, {52, 100, 200});
  if (sizes.empty()) return 1;
  std::printf("Times are the best of three, wall clock and (in brackets) processor seconds.\n");
  for (long n : sizes) {
    hxbench::Trbest b;
    const long first = (n + 1) * (n / 2 + 1) * 2;
    if (!hxbench::trbest("trvol1b", commands(n, true), commands(n, false), first, n * (n / 2), b)) {
      std::fprintf(stderr, "size %ld failed\n", n);
      return 1;
    }
    // n / 4 cells of 6 bricks a column step, n column steps; 3 middle nodes
    // a cell in each of the n + 1 columns, then the grid nodes of the face
    // plane, on the master's grid.
    const long bricks = 6 * (n / 4) * n, mid = 3 * (n / 4) * (n + 1), grid = (n + 1) * (n / 2 + 1);
    hxbench::check(b.built.recs[0] == bricks, "%ld: %ld transition bricks, not %ld", n, b.built.recs[0], bricks);
    hxbench::check(b.built.recs[2] == mid + grid, "%ld: %ld node records, not %ld", n, b.built.recs[2], mid + grid);
    hxbench::trprint((std::to_string(n) + "^2").c_str(), b, first);
  }
  return hxbench::answerstatus();
}

// The face transitions of the first group under a fine face of n1 x n2
// intervals on a master face of n1 / 3 x n2 / 3 (3 by 3, trfg1a) or
// n1 / 3 x n2 / 2 (3 by 2, trfg1b), built through "endpart", against a
// plain loop that writes the same node pages, brick records and
// transition records (units 87 to 89) with nothing computed, the floor of
// the bytes (bench/trfloor.h).
//
//   bench_trfg1_bench            (3 by 3 under 60^2, 120^2 and 180^2, then
//                                 3 by 2 under 180 x 120)
//   bench_trfg1_bench a N | b N1 N2 ...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/trfloor.h"

namespace {

struct Face {
  bool threebythree = true;
  long n1 = 0, n2 = 0;
  long m1() const { return n1 / 3; }
  long m2() const { return threebythree ? n2 / 3 : n2 / 2; }
  long firstnodes() const { return (m1() + 1) * (m2() + 1) * 2; }
  long firstbricks() const { return m1() * m2(); }
};

// The master part of (m1 + 1) x (m2 + 1) x 2 nodes, then the part of
// (n1 + 1) x (n2 + 1) x 2 nodes on its top, one element layer thick, which
// the first group's face transition ("sw") takes whole: built, or dropped
// at "abort".
std::string commands(const Face& f, bool build) {
  const auto s = [](long v) { return std::to_string(v); };
  return "lsdyna keyword\nblock 1 " + s(f.m1() + 1) + ";1 " + s(f.m2() + 1) + ";1 2;0 " + s(f.n1) + ";0 " +
         s(f.n2) + ";0 1;\nbb 1 1 2 2 2 2 3;\nendpart\nblock 1 " + s(f.n1 + 1) + ";1 " + s(f.n2 + 1) + ";1 2;0 " +
         s(f.n1) + ";0 " + s(f.n2) + ";1 2;\ntrbb 1 1 1 2 2 1 3 sw;\n" + (build ? "endpart" : "abort") + "\nmerge\n";
}

bool run(const Face& f) {
  if (f.n1 < 3 || f.n1 % 3 != 0 || f.n2 % (f.threebythree ? 3 : 4) != 0 || f.n2 < 3) {
    std::fprintf(stderr, "%ld x %ld is no face of whole %s\n", f.n1, f.n2,
                 f.threebythree ? "coarse cells" : "pattern units");
    return false;
  }
  hxbench::Trbest b;
  if (!hxbench::trbest("trfg1", commands(f, true), commands(f, false), f.firstnodes(), f.firstbricks(), b)) {
    std::fprintf(stderr, "%ld x %ld failed\n", f.n1, f.n2);
    return false;
  }
  // 13 bricks a coarse cell, or 18 a unit of a cell by a pair; the part's
  // nodes: its fine face and coarse face, 2 (m1 + 1) blend points a fine
  // row (A), and m1 + 1 a coarse row twice a cell (3 by 3) or three times a
  // pair (3 by 2, B).
  const long m1 = f.m1(), m2 = f.m2();
  const long bricks = f.threebythree ? 13 * m1 * m2 : 18 * m1 * (m2 / 2);
  const long nodes = (f.n1 + 1) * (f.n2 + 1) + (m1 + 1) * (m2 + 1) + 2 * m1 * (f.n2 + 1) +
                     (m1 + 1) * (f.threebythree ? 2 * m2 : 3 * m2 / 2);
  hxbench::check(b.built.recs[0] == bricks, "%ld x %ld: %ld transition bricks, not %ld", f.n1, f.n2,
                 b.built.recs[0], bricks);
  hxbench::check(b.built.nodes - f.firstnodes() == nodes, "%ld x %ld: %ld nodes, not %ld", f.n1, f.n2,
                 b.built.nodes - f.firstnodes(), nodes);
  const std::string label = (f.threebythree ? "a " : "b ") + std::to_string(f.n1) + "x" + std::to_string(f.n2);
  hxbench::trprint(label.c_str(), b, f.firstnodes());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Face> faces;
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "a") == 0 && a + 1 < argc) {
      const long n = std::atol(argv[++a]);
      faces.push_back({true, n, n});
    } else if (std::strcmp(argv[a], "b") == 0 && a + 2 < argc) {
      const long n1 = std::atol(argv[a + 1]), n2 = std::atol(argv[a + 2]);
      a += 2;
      faces.push_back({false, n1, n2});
    } else {
      std::fprintf(stderr, "usage: %s [a N | b N1 N2] ...\n", argv[0]);
      return 1;
    }
  }
  if (faces.empty()) faces = {{true, 60, 60}, {true, 120, 120}, {true, 180, 180}, {false, 180, 120}};
  std::printf("Times are the best of three, wall clock and (in brackets) processor seconds.\n");
  for (const Face& f : faces)
    if (!run(f)) return 1;
  return hxbench::answerstatus();
}

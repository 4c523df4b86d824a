// Node merging: exact tolerance tests whatever the cell size, the part and
// pair tolerances, the moved-node store, and nodes that cannot be gridded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "merge/mesh/gather.h"
#include "partphase/sets/namedsets.h"
#include "merge/mesh/tolerance.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

// The tolerance word with its tolerance in hand; the printed lines.
std::vector<std::string> merge(const char* w, double tol) {
  char word[8];
  std::fill(word, word + 8, ' ');
  std::copy(w, w + std::strlen(w), word);
  int st = 0;
  return hxtest::capturefd(1, [&] { tolapply(word, tol, w[0] == 's'); }, st);
}

TEST(Merge, TwoBlocksSharingAFace) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 0.5, 1);
  m.block(2, 2, 2, {1, 0, 0}, 0.5, 1);
  Meshfixture::load();
  EXPECT_EQ(parmget(parm::lastnode), 54);
  const auto out = merge("tp", 1e-6);
  EXPECT_EQ(parmget(parm::lastnode), 45);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "                    MERGED NODES SUMMARY");
  EXPECT_EQ(out[1], "         9 nodes merged between parts        1 and        2");
  EXPECT_EQ(out[2], "         9 nodes were deleted by tolerancing");
  // Node (i=0) of part 2 takes the number of node (i=2) of part 1.
  EXPECT_EQ(Meshfixture::mergedof(28), Meshfixture::mergedof(3));
  EXPECT_EQ(waint(wa::mergedfirst, Meshfixture::mergedof(28)), 3);
  // "t" prints only the closing count; merging again gives the same.
  EXPECT_EQ(merge("t", 1e-6).size(), 1u);
  EXPECT_EQ(parmget(parm::lastnode), 45);
}

TEST(Merge, StrictlyBelowTheTolerance) {
  struct Case {
    double gap, tol;
    hxint merged;
  };
  for (const Case c : {Case{0.0, 0.0, 2}, Case{0.25, 0.25, 2}, Case{0.25, std::nextafter(0.25, 1.0), 1},
                       Case{0.0, 1e-12, 1}, Case{0.5, -1.0, 2}}) {
    Meshfixture m;
    m.points({{1.0, 2.0, 3.0}, {1.0 + c.gap, 2.0, 3.0}});
    Meshfixture::load();
    merge("t", c.tol);
    EXPECT_EQ(parmget(parm::lastnode), c.merged) << c.gap << " " << c.tol;
  }
}

// Coordinates below the zero tolerance in magnitude are searched as 0: two
// nodes apart by less than it across a coordinate plane meet at a far
// smaller tolerance, and only with it; a third node off the plane by more
// stays apart.
TEST(Merge, ZeroToleranceBringsNodesTogether) {
  struct Case {
    double zt, tol;
    hxint merged;
  };
  for (const Case c : {Case{0.0, 1e-12, 3}, Case{1e-8, 1e-12, 2}, Case{1e-10, 1e-12, 3}, Case{1e-8, 0.0, 3},
                       Case{-1.0, 1e-12, 3}, Case{0.0, 3.1e-9, 2}}) {
    Meshfixture m;
    m.points({{1.0, 2e-9, 0.5}, {1.0, -1e-9, 0.5}, {1.0, 4e-8, 0.5}});
    Meshfixture::load();
    setzerotol(c.zt);
    merge("t", c.tol);
    setzerotol(0.0);
    EXPECT_EQ(parmget(parm::lastnode), c.merged) << c.zt << " " << c.tol;
    EXPECT_EQ(Meshfixture::mergedof(1) == Meshfixture::mergedof(2), c.merged == 2) << c.zt << " " << c.tol;
  }
}

// Every pair closer than the tolerance merges, whatever the grid: the
// result equals a brute-force union over all pairs (the points lie far
// enough apart that no chain forms).
TEST(Merge, NoPairMissedAtCellBoundaries) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int n : {50, 400, 3000}) {
    Meshfixture m;
    std::vector<std::array<double, 3>> pts;
    const double tol = 0.2 / std::cbrt(static_cast<double>(n));
    std::vector<int> partner;
    for (int i = 0; i < n; ++i) {
      // Points on a lattice of spacing 4 tol, each with a twin offset by
      // just below or just above the tolerance in a random direction.
      const int q = static_cast<int>(std::ceil(std::cbrt(n)));
      const std::array<double, 3> a{4 * tol * (i % q), 4 * tol * ((i / q) % q), 4 * tol * (i / (q * q))};
      pts.push_back(a);
      double d[3] = {u(rng) - 0.5, u(rng) - 0.5, u(rng) - 0.5};
      const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      const double r = tol * (i % 2 == 0 ? 0.999999 : 1.000001);
      pts.push_back({a[0] + r * d[0] / l, a[1] + r * d[1] / l, a[2] + r * d[2] / l});
    }
    m.points(pts);
    Meshfixture::load();
    merge("t", tol);
    hxint expect = 0;
    for (int i = 0; i < n; ++i) {
      const double dx = pts[2 * i + 1][0] - pts[2 * i][0], dy = pts[2 * i + 1][1] - pts[2 * i][1],
                   dz = pts[2 * i + 1][2] - pts[2 * i][2];
      const bool close = dx * dx + dy * dy + dz * dz < tol * tol;
      expect += close ? 1 : 2;
      EXPECT_EQ(Meshfixture::mergedof(2 * i + 1) == Meshfixture::mergedof(2 * i + 2), close) << i;
    }
    EXPECT_EQ(parmget(parm::lastnode), expect) << n;
  }
}

// Two blocks of more nodes than one chunk of the work threads holds, sharing
// a face: the face's nodes merge, and one thread or eight give the same
// numbers, and the same nodes standing for their numbers in the view.
TEST(Merge, LargeMeshOnOneThreadOrEight) {
  std::vector<hxint> numbers[2];
  std::vector<std::uint64_t> standing[2];
  for (const hxint threads : {1, 8}) {
    Meshfixture m;
    m.block(20, 40, 40, {0, 0, 0}, 0.25, 1);
    m.block(20, 40, 40, {5, 0, 0}, 0.25, 1);
    Meshfixture::load();
    setworkthreads(threads);
    merge("t", 1e-6);
    setworkthreads(0);
    EXPECT_EQ(parmget(parm::lastnode), 2 * 21 * 41 * 41 - 41 * 41) << threads;
    // Node (i=0) of the second block takes the number of node (i=20) of the first.
    EXPECT_EQ(Meshfixture::mergedof(21 * 41 * 41 + 1), Meshfixture::mergedof(21)) << threads;
    auto& v = numbers[threads == 1 ? 0 : 1];
    for (hxint i = 1; i <= 2 * 21 * 41 * 41; ++i) v.push_back(Meshfixture::mergedof(i));
    setworkthreads(threads);
    const std::span<const std::uint64_t> s = mrgview().standing;
    setworkthreads(0);
    standing[threads == 1 ? 0 : 1].assign(s.begin(), s.end());
    auto stands = [&](hxint i) { return ((s[static_cast<std::size_t>((i - 1) / 64)] >> ((i - 1) % 64)) & 1u) != 0; };
    EXPECT_TRUE(stands(21)) << threads;
    EXPECT_FALSE(stands(21 * 41 * 41 + 1)) << threads;
    EXPECT_TRUE(stands(21 * 41 * 41 + 2)) << threads;
  }
  EXPECT_EQ(numbers[0], numbers[1]);
  EXPECT_EQ(standing[0], standing[1]);
}

// The pass's tables in 32-bit words (a mesh of this size) or in 64-bit
// words (a mesh past two thousand million nodes) give the same numbers, the
// same moved nodes and the same count, on one thread and on eight: two
// blocks sharing a face, a third whose range overlaps the first's, and a
// few nodes that the grid does not hold, one on a grid node.
TEST(Merge, NarrowAndWideTablesGiveTheSameNumbers) {
  struct Result {
    std::vector<hxint> numbers;
    std::vector<double> x;
    hxint last = 0;
    std::vector<std::string> out;
  };
  std::vector<Result> results;
  for (const bool wide : {false, true})
    for (const hxint threads : {1, 8}) {
      Meshfixture m;
      m.block(20, 40, 40, {0, 0, 0}, 0.25, 1);
      m.block(20, 40, 40, {5, 0, 0}, 0.25, 1);
      m.block(4, 4, 4, {0.5 + 1e-9, 0, 0}, 0.25, 1);
      m.points({{0, 0, 1e300}, {5, 0, 0}, {-5e18, 0, 0}, {-5e18, 1e-9, 0}});
      Meshfixture::load();
      const hxint n = parmget(parm::lastnode);
      setpartint(3, Partint::firstnode, partint(3, Partint::firstnode) - 100);
      tolwidetables(wide);
      setworkthreads(threads);
      Result r;
      r.out = merge("tp", 1e-6);
      setworkthreads(0);
      tolwidetables(false);
      r.last = parmget(parm::lastnode);
      for (hxint i = 1; i <= n; ++i) {
        r.numbers.push_back(Meshfixture::mergedof(i));
        r.x.push_back(wareal(wa::work7, nodecolpos(n, Nodecol::x, i)));
      }
      EXPECT_LT(r.last, n) << wide << " " << threads;
      results.push_back(r);
    }
  for (std::size_t k = 1; k < results.size(); ++k) {
    EXPECT_EQ(results[k].numbers, results[0].numbers) << k;
    EXPECT_EQ(results[k].x, results[0].x) << k;
    EXPECT_EQ(results[k].last, results[0].last) << k;
    EXPECT_EQ(results[k].out, results[0].out) << k;
  }
}

// A block that no other node comes near (no node searches) is numbered on
// the work threads a span of nodes at a time: its active nodes take 1, 2,
// ... in node order and its switched-off nodes none, on one thread and on
// eight.
TEST(Merge, ALoneBlockIsNumberedInNodeOrder) {
  for (const hxint threads : {1, 8}) {
    Meshfixture m;
    m.block(50, 40, 40, {0, 0, 0}, 0.25, 1);
    const hxint n = 51 * 41 * 41;
    Meshfixture::load();
    for (hxint i = 2; i <= n; i += 7) {
      const hxint w = (i - 1) / 64 + 1;
      const auto bits = static_cast<std::uint64_t>(waint(wa::activenodes, w)) & ~(std::uint64_t{1} << ((i - 1) % 64));
      wasetint(wa::activenodes, w, static_cast<hxint>(bits));
    }
    setworkthreads(threads);
    merge("t", 1e-6);
    setworkthreads(0);
    hxint k = 0;
    for (hxint i = 1; i <= n; ++i) ASSERT_EQ(Meshfixture::mergedof(i), (i - 2) % 7 == 0 ? 0 : ++k) << i << " " << threads;
    EXPECT_EQ(parmget(parm::lastnode), k) << threads;
  }
}

// Part ranges that overlap (a deck's comments can give a part's extents):
// a node in two ranges is numbered once for each, so there are more numbers
// than nodes; they all fit, every node keeps a number of the pass, and one
// thread or eight give the same.
TEST(Merge, PartsWhoseRangesOverlapAreNumberedOnceForEachRange) {
  std::vector<hxint> numbers[2];
  for (const hxint threads : {1, 8}) {
    Meshfixture m;
    m.block(20, 40, 40, {0, 0, 0}, 0.25, 1);
    m.block(20, 40, 40, {50, 0, 0}, 0.25, 1);
    Meshfixture::load();
    const hxint n = 2 * 21 * 41 * 41;
    setpartint(2, Partint::firstnode, 1);
    setworkthreads(threads);
    merge("t", 1e-6);
    setworkthreads(0);
    const hxint last = parmget(parm::lastnode);
    EXPECT_GE(last, n) << threads;
    auto& v = numbers[threads == 1 ? 0 : 1];
    for (hxint i = 1; i <= n; ++i) {
      v.push_back(Meshfixture::mergedof(i));
      ASSERT_GE(v.back(), 1) << i;
      ASSERT_LE(v.back(), last) << i;
    }
  }
  EXPECT_EQ(numbers[0], numbers[1]);
}

TEST(Merge, NodesThatCannotBeGridded) {
  Meshfixture m;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  m.points({{0, 0, 0}, {0, nan, 0}, {0, 0, 1e300}, {0, -inf, 0}, {-5e18, 0, 0}, {0, 0, 0}, {0, 0, 1e300},
            {-5e18, 0.05, 0}, {0, 0, 1e-300}});
  Meshfixture::load();
  merge("t", 0.1);
  // Nodes outside the grid are searched on their own: the huge finite ones
  // merge within the tolerance as the others do; not-a-number and infinite
  // coordinates never merge.
  EXPECT_EQ(parmget(parm::lastnode), 5);
  EXPECT_EQ(Meshfixture::mergedof(6), Meshfixture::mergedof(1));
  EXPECT_EQ(Meshfixture::mergedof(9), Meshfixture::mergedof(1));
  EXPECT_EQ(Meshfixture::mergedof(7), Meshfixture::mergedof(3));
  EXPECT_EQ(Meshfixture::mergedof(8), Meshfixture::mergedof(5));
  EXPECT_NE(Meshfixture::mergedof(2), Meshfixture::mergedof(4));
  EXPECT_NE(Meshfixture::mergedof(3), Meshfixture::mergedof(5));
}

TEST(Merge, MovedNodesAndNegativeTolerance) {
  Meshfixture m;
  m.points({{0, 0, 0}});
  m.points({{0.01, 0, 0}});
  Meshfixture::load();
  // Part 2 first in a pair: the merged node stands where part 2 put it.
  pairtolset(2, 1, 0.1);
  merge("t", 0.0);
  EXPECT_EQ(parmget(parm::lastnode), 1);
  EXPECT_DOUBLE_EQ(Meshfixture::coord(1, 0), 0.01);
  ASSERT_EQ(tolstate.moved.size(), 1u);
  // A negative tolerance everywhere numbers the nodes one by one and puts them back.
  part::repopts = Repopts{};
  merge("t", -1.0);
  EXPECT_EQ(parmget(parm::lastnode), 2);
  EXPECT_DOUBLE_EQ(Meshfixture::coord(1, 0), 0.0);
  EXPECT_TRUE(tolstate.moved.empty());
}

TEST(Merge, PairOfOnePartIsItsOwnTolerance) {
  Meshfixture m;
  m.points({{0, 0, 0}, {0.05, 0, 0}});
  Meshfixture::load();
  pairtolset(1, 1, 0.1);
  merge("t", 0.0);
  EXPECT_EQ(parmget(parm::lastnode), 1);
}

// A part-pair tolerance joins the two parts whichever of them is named
// first, and only nodes strictly closer than it.
TEST(Merge, PairToleranceEitherOrder) {
  struct Case {
    hxint a, b;
    double tol;
    hxint merged;
  };
  for (const Case c : {Case{1, 2, 0.25, 2}, Case{2, 1, 0.25, 2}, Case{1, 2, std::nextafter(0.25, 1.0), 1},
                       Case{2, 1, std::nextafter(0.25, 1.0), 1}}) {
    Meshfixture m;
    m.points({{0, 0, 0}});
    m.points({{0.25, 0, 0}});
    Meshfixture::load();
    pairtolset(c.a, c.b, c.tol);
    merge("t", 0.0);
    EXPECT_EQ(parmget(parm::lastnode), c.merged) << c.a << " " << c.b << " " << c.tol;
  }
}

TEST(Merge, PartToleranceKeepsItsNodesApart) {
  Meshfixture m;
  m.points({{0, 0, 0}, {0.05, 0, 0}});
  m.points({{0.0, 0.05, 0}});
  Meshfixture::load();
  parttolset(1, -1.0);
  merge("t", 0.1);
  // Part 1's nodes stay apart; part 2's node merges with the first.
  EXPECT_EQ(parmget(parm::lastnode), 2);
  EXPECT_EQ(Meshfixture::mergedof(3), Meshfixture::mergedof(1));
}

TEST(Merge, SurfaceMergeLeavesInteriorNodes) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);  // the same block again
  Meshfixture::load();
  merge("st", 0.01);
  // The 26 surface nodes merge; the two interior nodes keep numbers of their own.
  EXPECT_EQ(parmget(parm::lastnode), 28);
  EXPECT_NE(Meshfixture::mergedof(27 + 14), Meshfixture::mergedof(14));
  EXPECT_EQ(Meshfixture::mergedof(27 + 5), Meshfixture::mergedof(5));
}

}  // namespace

namespace {

// A second entry after more parts were made: the table moves to the new
// stride and the new nodes follow the old ones.
TEST(Gather, NewPartsAtTheNextEntry) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  m.block(1, 1, 1, {5, 0, 0}, 1.0, 1);
  Meshfixture::load();
  ASSERT_EQ(mesh.nnode, 16);
  EXPECT_EQ(parmget(parm::nodesize), 16);
  EXPECT_DOUBLE_EQ(Meshfixture::coord(7, 1), 1.0);  // node 7 of part 1: (1, 1, 1)
  EXPECT_DOUBLE_EQ(Meshfixture::coord(9, 0), 5.0);  // the first node of part 2
  EXPECT_DOUBLE_EQ(Meshfixture::coord(16, 2), 1.0);
  EXPECT_EQ(parmget(parm::lastnode), 16);
  EXPECT_DOUBLE_EQ(partreal(2, Partreal::minx), 5.0);
}

// The count of set bits over ranges that start and end inside a word, on
// a word's bound, span whole words or none, against the bits one by one, on
// words full, empty and mixed.
TEST(Gather, ActiveCountOverRanges) {
  const std::vector<std::int64_t> bits = {-1, 0, static_cast<std::int64_t>(0x8000000000000001u),
                                          0x5a5a5a5a5a5a5a5a, -1};
  const auto bit = [&](hxint i) { return (static_cast<std::uint64_t>(bits[static_cast<std::size_t>(i / 64)]) >> (i % 64)) & 1u; };
  struct Range {
    hxint from, to;
  };
  for (const Range r : {Range{0, 0}, Range{0, 1}, Range{0, 64}, Range{0, 320}, Range{1, 63}, Range{63, 65},
                        Range{64, 128}, Range{127, 129}, Range{128, 129}, Range{191, 192}, Range{100, 300},
                        Range{5, 5}, Range{256, 320}, Range{130, 131}}) {
    hxint expect = 0;
    for (hxint i = r.from; i < r.to; ++i) expect += static_cast<hxint>(bit(i));
    EXPECT_EQ(activecount(bits.data(), r.from, r.to), expect) << r.from << " " << r.to;
  }
}

// The entry sets the active bits of the nodes that the next part made, from
// inside a word across two more; the numbering one by one skips switched-off
// nodes, in full words, empty ones and mixed ones, and the first rows follow.
TEST(Gather, NumberingOneByOneAcrossWords) {
  Meshfixture m;
  m.block(5, 2, 2, {0, 0, 0}, 1.0, 1);  // nodes 1 .. 54
  Meshfixture::load();
  m.block(4, 4, 4, {9, 0, 0}, 1.0, 1);  // nodes 55 .. 179
  Meshfixture::load();
  const hxint n = mesh.nnode;
  ASSERT_EQ(n, 179);
  EXPECT_EQ(parmget(parm::lastnode), n);
  for (hxint i = 1; i <= n; ++i) ASSERT_EQ(Meshfixture::mergedof(i), i) << i;
  // Off: nodes 3 and 60 .. 64 (inside word 0), 65 .. 128 (all of word 1) and 179.
  std::vector<char> on(180, 1);
  for (hxint i : {hxint{3}, hxint{179}}) on[static_cast<std::size_t>(i)] = 0;
  for (hxint i = 60; i <= 128; ++i) on[static_cast<std::size_t>(i)] = 0;
  for (hxint i = 1; i <= n; ++i) {
    if (on[static_cast<std::size_t>(i)] != 0) continue;
    const hxint w = (i - 1) / 64 + 1;
    wasetint(wa::activenodes, w, static_cast<hxint>(static_cast<std::uint64_t>(waint(wa::activenodes, w)) &
                                                    ~(std::uint64_t{1} << ((i - 1) % 64))));
  }
  mrgnumber();
  hxint k = 0;
  for (hxint i = 1; i <= n; ++i) {
    ASSERT_EQ(Meshfixture::mergedof(i), on[static_cast<std::size_t>(i)] != 0 ? ++k : 0) << i;
    if (on[static_cast<std::size_t>(i)] != 0) {
      ASSERT_EQ(waint(wa::mergedfirst, k), i) << i;
    }
  }
  EXPECT_EQ(parmget(parm::lastnode), k);
  EXPECT_EQ(parmget(parm::splitcount), k);
  EXPECT_EQ(activecount(wordptr(wabase(wa::activenodes)), 0, n), k);
}

// The orientations that the builder did not measure are measured at the
// entry, in runs between measured ones of any length, at the file's first
// record and its last, and past the measured ones the store holds; a
// measured orientation is kept as it stands.
TEST(Gather, OrientationsMeasuredBetweenKnownRuns) {
  Meshfixture m;
  m.block(6, 4, 2, {0, 0, 0}, 0.5, 1);  // 48 bricks
  Meshfixture::load();
  const hxint records = scrstate.br8.count;
  ASSERT_EQ(records, 48);
  std::vector<std::uint8_t> measured(static_cast<std::size_t>(records));
  for (hxint q = 1; q <= records; ++q) {
    measured[static_cast<std::size_t>(q - 1)] = scrstate.br8orient.at(static_cast<std::size_t>(q - 1));
    ASSERT_EQ(measured[static_cast<std::size_t>(q - 1)] & orientknown, orientknown) << q;
  }
  // Kept: a value no brick of this block measures. The store: k kept, u not
  // measured, in runs; the records past its end are not measured either.
  constexpr std::uint8_t kept = orientknown | orientturned | orientswapturned;
  struct Case {
    const char* runs;
  };
  for (const Case c : {Case{"kkkkkuukuuuukkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"}, Case{"ukkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
                       Case{"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkku"}, Case{"kukukukuuk"}, Case{""},
                       Case{"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"}}) {
    std::vector<std::uint8_t>& o = core::scrstate.br8orient;
    o.assign(std::strlen(c.runs), 0);
    for (std::size_t q = 0; q < o.size(); ++q) o[q] = c.runs[q] == 'k' ? kept : 0;
    mrgorient();
    for (hxint q = 1; q <= records; ++q) {
      const auto at = static_cast<std::size_t>(q - 1);
      const bool wasknown = at < std::strlen(c.runs) && c.runs[at] == 'k';
      ASSERT_LT(at, o.size()) << c.runs << " " << q;
      EXPECT_EQ(o[at], wasknown ? kept : measured[at]) << c.runs << " " << q;
    }
  }
}

}  // namespace

namespace {

// The node set named name holds the nodes of part p on the plane x = x0.
void planeset(const char* name, hxint p, double x0) {
  hxint set = 0, st = 0;
  nsetfind(name, set, st);
  for (hxint i = partint(p, Partint::firstnode); i <= partint(p, Partint::lastnode); ++i)
    if (std::fabs(Meshfixture::coord(i, 0) - x0) < 1e-12) nsetadd(set, i);
}

// A node-set-pair tolerance joins two faces that the global tolerance keeps
// apart; a later part-pair entry outranks it by its sequence number.
TEST(Merge, NodeSetPairTolerance) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 0.5, 1);
  m.block(2, 2, 2, {1.05, 0, 0}, 0.5, 1);
  Meshfixture::load();
  planeset("left", 1, 1.0);
  planeset("right", 2, 1.05);
  char a[8] = {'l', 'e', 'f', 't', ' ', ' ', ' ', ' '};
  char b[8] = {'r', 'i', 'g', 'h', 't', ' ', ' ', ' '};
  bnstolset(a, b, 0.1);
  merge("t", 1e-6);
  EXPECT_EQ(parmget(parm::lastnode), 45);
  // The entry does not reach nodes outside its sets: the interiors stay apart.
  EXPECT_NE(Meshfixture::mergedof(1), Meshfixture::mergedof(28));
  pairtolset(1, 2, -1.0);
  tolgroups();
  merge("t", 1e-6);
  EXPECT_EQ(parmget(parm::lastnode), 54);
  // A set name that names no set yet: an empty set, the entry never applies.
  part::repopts = Repopts{};
  char c[8] = {'n', 'o', 'n', 'e', ' ', ' ', ' ', ' '};
  bnstolset(a, c, 0.1);
  merge("t", 1e-6);
  EXPECT_EQ(parmget(parm::lastnode), 54);
}

// Faces exactly the entry's tolerance apart stay apart; with a tolerance
// just above the gap they merge.
TEST(Merge, NodeSetPairToleranceIsStrict) {
  for (const double tol : {0.25, std::nextafter(0.25, 1.0)}) {
    Meshfixture m;
    m.block(2, 2, 2, {0, 0, 0}, 0.5, 1);
    m.block(2, 2, 2, {1.25, 0, 0}, 0.5, 1);
    Meshfixture::load();
    planeset("left", 1, 1.0);
    planeset("right", 2, 1.25);
    char a[8] = {'l', 'e', 'f', 't', ' ', ' ', ' ', ' '};
    char b[8] = {'r', 'i', 'g', 'h', 't', ' ', ' ', ' '};
    bnstolset(a, b, tol);
    merge("t", 1e-6);
    EXPECT_EQ(parmget(parm::lastnode), tol == 0.25 ? 54 : 45) << tol;
  }
}

}  // namespace

namespace {

// The node-set-pair tolerance is the largest of the pass: the two faces it
// joins are further apart than a cell of the grid that a dense third part
// makes, and still every pair of them merges.
TEST(Merge, NodeSetPairToleranceWiderThanTheCells) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 0.5, 1);
  m.block(2, 2, 2, {1.05, 0, 0}, 0.5, 1);
  m.block(60, 60, 60, {0, 1.2, 0}, 1.0 / 60, 1);
  Meshfixture::load();
  planeset("left", 1, 1.0);
  planeset("right", 2, 1.05);
  char a[8] = {'l', 'e', 'f', 't', ' ', ' ', ' ', ' '};
  char b[8] = {'r', 'i', 'g', 'h', 't', ' ', ' ', ' '};
  bnstolset(a, b, 0.1);
  merge("t", 1e-6);
  EXPECT_EQ(parmget(parm::lastnode), 45 + 61 * 61 * 61);
}

}  // namespace

// The face transitions' one case engine: the case each pair of ratios
// finds, the generator calls of the strip cells (their order, groups and
// windows, the chessboard of the options), the cells that leave part of
// the block's range out, the generators of the table, and faces refused
// before anything is built: the part's node words given back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/session.h"
#include "tests/support/trgrid.h"
#include "transition/faces/trfacecase.h"
#include "transition/faces/trfacei.h"
#include "transition/faces/trfgtable.h"

namespace {

using hx::hxint;
using hx::Trcase;
using hx::Trfgstep;

// The cases of a constant-i face in their table order.
enum Row { first33, second33, first32, second32, first23, second23, first22, second22 };

const Trcase& row(Row r) { return hx::trfaceicases()[static_cast<std::size_t>(r)]; }

// A driver state of a constant-i face at i = 1 whose region starts at
// (fj1, fk1) = (1, 1) and runs to (fj2, fk2), the ratios along j and k of
// the part's side (b) and of the master's (m).
hx::Trstate state(hxint fj2, hxint fk2, hxint bj, hxint bk, hxint mj, hxint mk) {
  hx::Trstate st;
  const hxint reg[6] = {1, 1, 1, 1, fj2, fk2};
  for (int w = 0; w < 6; ++w) st.trreg[w] = reg[w];
  st.bratio[1] = bj;
  st.bratio[2] = bk;
  st.mratio[1] = mj;
  st.mratio[2] = mk;
  st.faceidx = 1;
  st.iface = 1;
  return st;
}

TEST(Trfacecase, EachPairOfRatiosFindsItsCase) {
  struct Pair {
    hxint bj, bk, mj, mk;
    int want;  // the row, or -1: no case
  };
  const Pair pairs[] = {
      {3, 3, 1, 1, first33}, {1, 1, 3, 3, second33}, {3, 2, 1, 1, first32},  {1, 1, 3, 2, second32},
      {2, 3, 1, 1, first23}, {1, 1, 2, 3, second23}, {2, 2, 1, 1, first22},  {1, 1, 2, 2, second22},
      {3, 1, 1, 3, -1},      {1, 3, 2, 1, -1},       {2, 1, 1, 1, -1},       {1, 1, 1, 1, -1},
  };
  for (const Pair& p : pairs) {
    const hx::Trstate st = state(10, 10, p.bj, p.bk, p.mj, p.mk);
    const Trcase* k = hx::trcasefind(hx::trfaceicases(), hx::trfaceiframe, st);
    const int got = k == nullptr ? -1 : static_cast<int>(k - hx::trfaceicases().data());
    EXPECT_EQ(got, p.want) << p.bj << p.bk << " " << p.mj << p.mk;
  }
}

// A call as (group, window).
struct Call {
  int group;
  hxint j1, j2, k1, k2;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls(const std::vector<Trfgstep>& steps) {
  std::vector<Call> out;
  for (const Trfgstep& s : steps) out.push_back({s.group, s.window[0], s.window[1], s.window[2], s.window[3]});
  return out;
}

TEST(Trfacecase, TheStripCellsOfEachCase) {
  struct Strips {
    const char* what;
    Row r;
    hxint ns, mode;
    hxint bj1, bj2, bk1, bk2;  // the block's range, the region from (1, 1)
    std::vector<Call> want;
  };
  const Strips tests[] = {
      // The master finer 3 by 3: a cell of one part index, three positions.
      {"second 3 by 3, alt", second33, 1, 2, 1, 3, 1, 3,
       {{1, 1, 4, 1, 4}, {2, 4, 7, 1, 4}, {2, 1, 4, 4, 7}, {1, 4, 7, 4, 7}}},
      {"second 3 by 3, sw alt", second33, 1, 3, 1, 3, 1, 3,
       {{2, 1, 4, 1, 4}, {1, 4, 7, 1, 4}, {1, 1, 4, 4, 7}, {2, 4, 7, 4, 7}}},
      // Quadratic, cells of two part indices, six positions; the block one
      // element in along j starts at the second cell.
      {"second 3 by 3, quadratic", second33, 2, 2, 1, 5, 1, 3, {{1, 1, 7, 1, 7}, {2, 7, 13, 1, 7}}},
      {"second 3 by 3, quadratic, the block inside", second33, 2, 2, 3, 5, 1, 3, {{2, 7, 13, 1, 7}}},
      // The part finer 3 by 2: cells of 3 by 4 part indices.
      {"first 3 by 2", first32, 1, 2, 1, 10, 1, 9,
       {{1, 1, 4, 1, 5}, {2, 4, 7, 1, 5}, {1, 7, 10, 1, 5}, {2, 1, 4, 5, 9}, {1, 4, 7, 5, 9}, {2, 7, 10, 5, 9}}},
      {"first 3 by 2, the block inside", first32, 1, 2, 4, 10, 3, 9,
       {{2, 4, 7, 3, 5}, {1, 7, 10, 3, 5}, {1, 4, 7, 5, 9}, {2, 7, 10, 5, 9}}},
      {"first 3 by 2, quadratic", first32, 2, 2, 1, 13, 1, 17,
       {{1, 1, 7, 1, 9}, {2, 7, 13, 1, 9}, {2, 1, 7, 9, 17}, {1, 7, 13, 9, 17}}},
      {"first 3 by 2, quadratic, no cell along k", first32, 2, 2, 1, 13, 1, 5, {}},
      // The part finer 2 by 2, cells of 4 part indices.
      {"first 2 by 2", first22, 1, 2, 3, 11, 1, 5, {{1, 3, 5, 1, 5}, {2, 5, 9, 1, 5}, {1, 9, 11, 1, 5}}},
      // The part finer 3 by 3, cells of 3.
      {"first 3 by 3", first33, 1, 2, 1, 10, 1, 7,
       {{1, 1, 4, 1, 4}, {2, 4, 7, 1, 4}, {1, 7, 10, 1, 4}, {2, 1, 4, 4, 7}, {1, 4, 7, 4, 7}, {2, 7, 10, 4, 7}}},
      // One call over the block's range for "sw" and for no option.
      {"second 3 by 2, sw", second32, 1, 1, 2, 4, 1, 3, {{1, 4, 10, 1, 5}}},
      {"first 2 by 2, no option", first22, 2, 0, 1, 9, 1, 9, {{2, 1, 9, 1, 9}}},
  };
  for (const Strips& t : tests) {
    const hx::Trstate st = state(t.bj2, t.bk2, 1, 1, 1, 1);
    const hxint box[6] = {1, t.bj1, t.bk1, 3, t.bj2, t.bk2};
    EXPECT_EQ(calls(hx::trfacesteps(row(t.r), hx::trfaceiframe, st, box, t.mode, t.ns)), t.want) << t.what;
  }
}

TEST(Trfacecase, ABlockEndingInsideTheRegionTakesTheCellItEndsIn) {
  // The part finer 3 by 2 with quadratic elements, cells of 6 by 8 part
  // indices; the region runs to k = 17, the part split at k = 3, a quarter
  // into the first cell along k: the block below the split takes that
  // cell, clipped to its range, and the one above it takes it from there,
  // so the cell is made whole. At the region's own end a block reaching 2
  // into its last cell takes none (the case's offset), and is not covered.
  const hx::Trstate st = state(13, 17, 1, 1, 1, 1);
  const hxint below[6] = {1, 1, 1, 3, 13, 3}, above[6] = {1, 1, 3, 3, 13, 17};
  EXPECT_EQ(calls(hx::trfacesteps(row(first32), hx::trfaceiframe, st, below, 2, 2)),
            (std::vector<Call>{{1, 1, 7, 1, 3}, {2, 7, 13, 1, 3}}));
  EXPECT_EQ(calls(hx::trfacesteps(row(first32), hx::trfaceiframe, st, above, 2, 2)),
            (std::vector<Call>{{1, 1, 7, 3, 9}, {2, 7, 13, 3, 9}, {2, 1, 7, 9, 17}, {1, 7, 13, 9, 17}}));
  const hx::Trstate shortregion = state(13, 3, 1, 1, 1, 1);
  EXPECT_TRUE(hx::trfacesteps(row(first32), hx::trfaceiframe, shortregion, below, 2, 2).empty());
}

TEST(Trfacecase, EachWindowNamesItsStripCellWithinTheRegion) {
  // The windows of the blocks below and above a split at k = 3 lie in the
  // cells of 6 by 8 part indices, whole within the region (to j = 13 and
  // k = 17) whatever the block's range; one call over the block's range is
  // its own cell.
  const hx::Trstate st = state(13, 17, 1, 1, 1, 1);
  const hxint below[6] = {1, 1, 1, 3, 13, 3}, above[6] = {1, 4, 3, 3, 13, 17};
  auto cells = [](const std::vector<Trfgstep>& steps) {
    std::vector<std::array<hxint, 4>> out;
    for (const Trfgstep& s : steps) out.push_back({s.cell[0], s.cell[1], s.cell[2], s.cell[3]});
    return out;
  };
  using Cells = std::vector<std::array<hxint, 4>>;
  EXPECT_EQ(cells(hx::trfacesteps(row(first32), hx::trfaceiframe, st, below, 2, 2)),
            (Cells{{1, 7, 1, 9}, {7, 13, 1, 9}}));
  EXPECT_EQ(cells(hx::trfacesteps(row(first32), hx::trfaceiframe, st, above, 2, 2)),
            (Cells{{1, 7, 1, 9}, {7, 13, 1, 9}, {1, 7, 9, 17}, {7, 13, 9, 17}}));
  EXPECT_EQ(cells(hx::trfacesteps(row(first32), hx::trfaceiframe, st, above, 1, 2)), (Cells{{4, 13, 3, 17}}));
}

TEST(Trfacecase, CellsThatLeaveTheBlocksRangeOutAreFound) {
  // The master finer 2 by 3 with quadratic elements over 3 part indices
  // along k: one cell reaches positions 1 to 7 of the 10 of the block.
  const hx::Trstate st = state(9, 4, 1, 1, 1, 1);
  const hxint box[6] = {1, 1, 1, 3, 9, 4};
  const std::vector<Trfgstep> cells = hx::trfacesteps(row(second23), hx::trfaceiframe, st, box, 2, 2);
  ASSERT_FALSE(cells.empty());
  const hxint range[4] = {1, 17, 1, 10};
  EXPECT_EQ(cells.back().window[3], 7);
  EXPECT_FALSE(hx::trstepscover(cells, range));
  const hxint shorter[4] = {1, 17, 1, 7};
  EXPECT_TRUE(hx::trstepscover(cells, shorter));
}

TEST(Trfacecase, TheGeneratorTableRunsTheBuiltOnesAndNamesTheOthers) {
  const char* names = "abcd";
  for (int v = 0; v < 4; ++v)
    for (int g = 1; g <= 4; ++g) {
      const hx::Trfgentry& e = hx::trfgentry(static_cast<hx::Trvariant>(v), g);
      const std::string name = std::string("trfg") + std::to_string(g) + names[v];
      EXPECT_EQ(std::string(e.name), name);
      const bool built = true;
      EXPECT_EQ(e.run != nullptr, built) << name;
    }
  hx::Trvariant v = hx::Trvariant::a;
  ASSERT_TRUE(hx::trvariantof(2, 3, v));
  EXPECT_EQ(v, hx::Trvariant::c);
  EXPECT_EQ(hx::trvarratio(v, 1), 2);
  EXPECT_FALSE(hx::trvariantof(3, 1, v));
}

// A part of 5 x 5 x 5 nodes whose words are those of nodes not numbered
// yet (negative), its face at i = 1 against a master.
struct Refusal {
  hxtest::Trgrid part{5, 5, 5};
  hx::Trcontext ctx;
  std::vector<std::int64_t> before;
  Refusal() : ctx{.grid = part.grid(), .svc = {}} {
    for (auto& w : part.w) w = -w;
    before = part.w;
  }
  // The run with its terminal output.
  bool run(const hx::Trstate& st, Row r, hxint mode, std::string& out, hx::Trfglookup gens = hx::trfgentry) {
    const hxint box[6] = {1, 1, 1, 5, 5, 5};
    hxint flags[6] = {};
    bool made = true;
    hxtest::Session x;
    x.run("", [&] { made = hx::trfacecase(ctx, st, hx::trfaceiframe, row(r), mode, box, flags, gens); });
    out = x.out;
    for (const hxint f : flags) EXPECT_EQ(f, 0);
    return made;
  }
};

hxint failedplacing(hxint, const hxint[6], const hx::Nodegrid&, const double[3], const double[9], hxint, hxint) {
  return 1;
}

TEST(Trfacecase, AFailedPlacingOnTheMasterGivesThePartBackWhole) {
  // Quadratic, the master finer 2 by 2: the plane behind the face is
  // marked before the placing, which fails.
  Refusal p;
  p.ctx.nodestep = 2;
  p.ctx.svc.mapslave = failedplacing;
  hx::Trstate st = state(5, 5, 1, 1, 2, 2);
  st.mastn1 = st.mastn2 = 9;
  std::string out;
  EXPECT_FALSE(p.run(st, second22, 0, out));
  // The refusal is the driver's to report, with the face and the counts.
  EXPECT_EQ(out.find(" warning - illegal transition specification"), std::string::npos) << out;
  EXPECT_EQ(p.part.w, p.before);
}

// ---------------------------------------------------------------------
// The common steps through a recording stand-in for every generator.

// What each call was handed.
struct Record {
  int group;
  hxint window[4], bounds[4], range[4], coarse[6], fine[6];
  hxint code, nf1, nf2, nk1, nk2;
};
std::vector<Record> records;
std::size_t failat = 0;  // the call (from 1) that refuses, 0 none

template <int G>
hx::Trstatus recording(hx::Trfgcall& c) {
  Record r{G, {}, {}, {}, {}, {}, c.code, c.F->n, c.F->m, c.K->n, c.K->m};
  std::copy(c.window, c.window + 4, r.window);
  std::copy(c.bounds, c.bounds + 4, r.bounds);
  std::copy(c.range, c.range + 4, r.range);
  std::copy(c.coarsebox, c.coarsebox + 6, r.coarse);
  std::copy(c.finebox, c.finebox + 6, r.fine);
  records.push_back(r);
  return records.size() == failat ? hx::Trstatus::inexact : hx::Trstatus::done;
}
const hx::Trfgentry standins[4] = {{"g1", recording<1>}, {"g2", recording<2>}, {"g3", recording<3>}, {"g4", recording<4>}};
const hx::Trfgentry& standin(hx::Trvariant, int group) { return standins[group - 1]; }

struct Standin : ::testing::Test {
  hxtest::Trgrid part{3, 4, 4};
  hx::Trcontext ctx{.grid = part.grid(), .svc = {}};
  std::vector<std::int64_t> before;
  const hxint box[6] = {1, 1, 1, 3, 4, 4};
  hxint flags[6] = {};
  void SetUp() override {
    records.clear();
    failat = 0;
    for (auto& w : part.w) w = -w;
    before = part.w;
  }
  bool run(const hx::Trstate& st, Row r, hxint mode) {
    bool made = false;
    hxtest::Session x;
    x.run("", [&] { made = hx::trfacecase(ctx, st, hx::trfaceiframe, row(r), mode, box, flags, standin); });
    return made;
  }
};

TEST_F(Standin, TheCellsOfAlternatingPatternsOnAFinerMasterAtTheLowFace) {
  // 4 x 4 part nodes against 10 x 10: three cells each way, the fine face
  // on the face's plane (the near box), the layer inside the block (no
  // box), the generators' third direction from the layer to the face: -i.
  hx::Trstate st = state(4, 4, 1, 1, 3, 3);
  st.mastn1 = st.mastn2 = 10;
  hx::trboxtable(box, st.boxes);
  ASSERT_TRUE(run(st, second33, 2));
  ASSERT_EQ(records.size(), 9u);
  for (std::size_t n = 0; n < 9; ++n) {
    const Record& r = records[n];
    const hxint c1 = static_cast<hxint>(n % 3) + 1, c2 = static_cast<hxint>(n / 3) + 1;
    EXPECT_EQ(r.group, (c1 + c2) % 2 == 0 ? 1 : 2) << n;
    const hxint want[4] = {3 * c1 - 2, 3 * c1 + 1, 3 * c2 - 2, 3 * c2 + 1};
    EXPECT_TRUE(std::equal(want, want + 4, r.window)) << n;
    const hxint all[4] = {1, 10, 1, 10};
    EXPECT_TRUE(std::equal(all, all + 4, r.bounds)) << n;
    EXPECT_TRUE(std::equal(all, all + 4, r.range)) << n;
    EXPECT_TRUE(std::equal(st.boxes[0], st.boxes[0] + 6, r.fine)) << n;
    EXPECT_EQ(r.coarse[0], 0) << n;
    EXPECT_EQ(r.code, 6) << n;
    EXPECT_EQ(r.nf1 * r.nf2, 100);
    EXPECT_EQ(r.nk1 * r.nk2, 16);
  }
  EXPECT_EQ(flags[static_cast<int>(hx::Trflag::ilow)], 1);
}

TEST_F(Standin, APartFinerAtTheHighFaceTakesTheFaceAsItsCoarseSide) {
  // 4 x 4 part nodes against 2 x 2 at i = 3: one call with "sw", the coarse
  // face on the plane i = 3, the fine layer at i = 2 (no box: the block is
  // two elements thick), the third direction again -i.
  hx::Trstate st = state(4, 4, 3, 3, 1, 1);
  st.trreg[0] = st.trreg[3] = st.faceidx = 3;
  st.mastn1 = st.mastn2 = 2;
  st.lowside = false;
  hx::trboxtable(box, st.boxes);
  ASSERT_TRUE(run(st, first33, 1));
  ASSERT_EQ(records.size(), 1u);
  const Record& r = records[0];
  EXPECT_EQ(r.group, 1);
  const hxint want[4] = {1, 4, 1, 4};
  EXPECT_TRUE(std::equal(want, want + 4, r.window));
  EXPECT_TRUE(std::equal(st.boxes[1], st.boxes[1] + 6, r.coarse));
  EXPECT_EQ(r.fine[0], 0);
  EXPECT_EQ(r.code, 6);
  EXPECT_EQ(r.nf1 * r.nf2, 16);
  EXPECT_EQ(r.nk1 * r.nk2, 4);
  EXPECT_EQ(flags[static_cast<int>(hx::Trflag::ihigh)], 1);
  // The face's nodes off the master's grid were marked for the generator.
  EXPECT_EQ(part.word(3, 2, 1), hx::unsetnode);
  EXPECT_EQ(part.word(3, 4, 4), -(100 * 4 + 10 * 4 + 3));
}

TEST_F(Standin, TheFirstRefusingCellEndsTheCallsAndGivesThePartBack) {
  // A cell that refuses is not made good by the cells after it: the face
  // would keep a hole where that cell's elements belong.
  hx::Trstate st = state(4, 4, 3, 3, 1, 1);
  st.mastn1 = st.mastn2 = 2;
  hx::trboxtable(box, st.boxes);
  failat = 1;
  EXPECT_FALSE(run(st, first33, 3));
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(part.w, before);
  EXPECT_EQ(flags[static_cast<int>(hx::Trflag::ilow)], 0);
}

}  // namespace

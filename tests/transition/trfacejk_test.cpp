// The face transitions of constant j and k: the generator calls each case
// makes (their order, groups and windows) by the options and the node
// step, the order the cases are tried in, and the faces that are refused
// whole (no case, a failed placing on the master, a
// node step other than 1 or 2), the part then the same as without its
// "trbb".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "part/meshcounts.h"
#include "tests/support/session.h"
#include "tests/support/trgrid.h"
#include "partphase/build/buildstate.h"
#include "tests/support/partrun.h"
#include "transition/faces/trfacej.h"
#include "transition/faces/trfacek.h"

namespace {

using hx::hxint;

// A generator call as the tests write it: group, then the window along
// direction 1 (first, last) and direction 2.
struct Jkcall {
  int group;
  hxint w[4];
};

std::vector<Jkcall> jkcalls(const std::vector<hx::Trfgstep>& steps) {
  std::vector<Jkcall> v;
  for (const hx::Trfgstep& s : steps) v.push_back({s.group, {s.window[0], s.window[1], s.window[2], s.window[3]}});
  return v;
}

std::string jkshow(const std::vector<Jkcall>& v) {
  std::string s;
  for (const Jkcall& c : v)
    s += std::to_string(c.group) + ":" + std::to_string(c.w[0]) + "-" + std::to_string(c.w[1]) + "," +
         std::to_string(c.w[2]) + "-" + std::to_string(c.w[3]) + " ";
  return s;
}

// The driver's state of a region of n1 by n2 part nodes on the low (or
// high) face of frame f, its first part indices 1, the part finer by r1 by r2 (master
// finer when masterfiner), the block's range from offsets lo to hi of the
// region along each frame direction.
struct Jkface {
  hx::Trstate st;
  hxint box[6] = {};
  Jkface(const hx::Trframe& f, bool masterfiner, hxint r1, hxint r2, const hxint lo[2], const hxint hi[2],
       bool high = false) {
    const int d[2] = {f.d1, f.d2};
    const hxint r[2] = {r1, r2};
    for (int e = 0; e < 3; ++e) {
      st.trreg[e] = 1;
      st.trreg[e + 3] = 1;
      box[e] = 1;
      box[e + 3] = 4;
    }
    for (int e = 0; e < 2; ++e) {
      (masterfiner ? st.mratio : st.bratio)[d[e]] = r[e];
      st.trreg[d[e] + 3] = 1 + hi[e];
      box[d[e]] = 1 + lo[e];
      box[d[e] + 3] = 1 + hi[e];
    }
    st.constdir = f.c;
    st.faceidx = high ? box[f.c + 3] : box[f.c];
  }
};

std::vector<Jkcall> jksteps(const hx::Trframe& f, std::span<const hx::Trcase> tbl, bool masterfiner, hxint r1,
                        hxint r2, hxint lo1, hxint hi1, hxint lo2, hxint hi2, hxint mode, hxint ns,
                        bool high = false) {
  const hxint lo[2] = {lo1, lo2}, hi[2] = {hi1, hi2};
  const Jkface face(f, masterfiner, r1, r2, lo, hi, high);
  const hx::Trcase* k = hx::trcasefind(tbl, f, face.st);
  EXPECT_NE(k, nullptr);
  if (k == nullptr) return {};
  return jkcalls(hx::trfacesteps(*k, f, face.st, face.box, mode, ns));
}

struct Jkstepcase {
  const char* what;
  bool masterfiner;
  hxint r1, r2, lo1, hi1, lo2, hi2, mode, ns;
  std::vector<Jkcall> want;
};

bool jksame(const std::vector<Jkcall>& a, const std::vector<Jkcall>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t n = 0; n < a.size(); ++n) {
    if (a[n].group != b[n].group) return false;
    for (int w = 0; w < 4; ++w)
      if (a[n].w[w] != b[n].w[w]) return false;
  }
  return true;
}

// The calls of each case, the same on faces of constant j (i, k) and of
// constant k (i, j): offsets of the block's range from the region's first
// node along direction 1 and 2, the options, the node step; the same on
// the face at the block's low end and at its high end.
const std::vector<Jkstepcase>& jkstepcases() {
  static const std::vector<Jkstepcase> v = {
      // The part finer 3 by 3, a region of 7 x 7 filling the block: four
      // cells, the first group where cell + cell + options is even.
      {"part 3x3 alt", false, 3, 3, 0, 6, 0, 6, 2, 1,
       {{1, {1, 4, 1, 4}}, {2, {4, 7, 1, 4}}, {2, {1, 4, 4, 7}}, {1, {4, 7, 4, 7}}}},
      {"part 3x3 sw alt", false, 3, 3, 0, 6, 0, 6, 3, 1,
       {{2, {1, 4, 1, 4}}, {1, {4, 7, 1, 4}}, {1, {1, 4, 4, 7}}, {2, {4, 7, 4, 7}}}},
      // A block that ends inside its last cells: the cells clipped.
      {"part 3x3 clipped", false, 3, 3, 0, 7, 0, 4, 2, 1,
       {{1, {1, 4, 1, 4}}, {2, {4, 7, 1, 4}}, {1, {7, 8, 1, 4}}, {2, {1, 4, 4, 5}}, {1, {4, 7, 4, 5}}, {2, {7, 8, 4, 5}}}},
      // Quadratic: cells of 6; a block of 3 along direction 2 reaches none.
      {"part 3x3 quadratic", false, 3, 3, 0, 12, 0, 6, 2, 2, {{1, {1, 7, 1, 7}}, {2, {7, 13, 1, 7}}}},
      {"part 3x3 quadratic short", false, 3, 3, 0, 12, 0, 3, 2, 2, {}},
      // The last cell reached only 4 indices or more into it: a block
      // ending 3 into it leaves indices 8 to 10 to no cell.
      {"part 3x3 quadratic partial", false, 3, 3, 0, 9, 0, 6, 2, 2, {{1, {1, 7, 1, 7}}}},
      // One call over the block's range for "sw" (the first group) and for
      // no option (the second).
      {"part 3x3 sw", false, 3, 3, 0, 6, 0, 6, 1, 1, {{1, {1, 7, 1, 7}}}},
      {"part 3x3 none", false, 3, 3, 0, 6, 0, 6, 0, 1, {{2, {1, 7, 1, 7}}}},
      // A block starting inside the region: its range, and the first cell
      // the one it starts in.
      {"part 3x3 inner block", false, 3, 3, 4, 9, 0, 3, 2, 1,
       {{2, {5, 7, 1, 4}}, {1, {7, 10, 1, 4}}}},
      // The master finer 3 by 3: cells of one part interval (two when
      // quadratic), on the master's grid.
      {"master 3x3 quadratic", true, 3, 3, 0, 4, 0, 4, 2, 2,
       {{1, {1, 7, 1, 7}}, {2, {7, 13, 1, 7}}, {2, {1, 7, 7, 13}}, {1, {7, 13, 7, 13}}}},
      {"master 3x3 sw", true, 3, 3, 0, 4, 0, 2, 1, 1, {{1, {1, 13, 1, 7}}}},
      // The part finer 3 by 2: cells of 3 by 4.
      {"part 3x2 alt", false, 3, 2, 0, 6, 0, 8, 2, 1,
       {{1, {1, 4, 1, 5}}, {2, {4, 7, 1, 5}}, {2, {1, 4, 5, 9}}, {1, {4, 7, 5, 9}}}},
      {"part 3x2 one row", false, 3, 2, 0, 9, 0, 4, 2, 1, {{1, {1, 4, 1, 5}}, {2, {4, 7, 1, 5}}, {1, {7, 10, 1, 5}}}},
      {"part 3x2 quadratic", false, 3, 2, 0, 12, 0, 8, 2, 2, {{1, {1, 7, 1, 9}}, {2, {7, 13, 1, 9}}}},
      // The master finer 3 by 2: one part interval by two.
      {"master 3x2 alt", true, 3, 2, 0, 2, 0, 2, 2, 1, {{1, {1, 4, 1, 5}}, {2, {4, 7, 1, 5}}}},
      // The part finer 2 by 3: cells of 4 by 3.
      {"part 2x3 alt", false, 2, 3, 0, 6, 0, 3, 2, 1, {{1, {1, 5, 1, 4}}, {2, {5, 7, 1, 4}}}},
      // 2 by 2: the part finer in cells of 4, the master finer in cells of
      // two part intervals, the last one clipped.
      {"part 2x2 alt", false, 2, 2, 0, 8, 0, 4, 2, 1, {{1, {1, 5, 1, 5}}, {2, {5, 9, 1, 5}}}},
      // Quadratic: a block 4 indices into its last cell of 8 gets no call
      // there, at either end.
      {"part 2x2 quadratic", false, 2, 2, 0, 12, 0, 8, 2, 2, {{1, {1, 9, 1, 9}}}},
      {"master 2x2 clipped", true, 2, 2, 0, 5, 0, 2, 2, 1, {{1, {1, 5, 1, 5}}, {2, {5, 9, 1, 5}}, {1, {9, 11, 1, 5}}}},
      {"master 2x3 quadratic", true, 2, 3, 0, 8, 0, 2, 2, 2, {{1, {1, 9, 1, 7}}, {2, {9, 17, 1, 7}}}},
  };
  return v;
}

TEST(Trfacejk, CallsOfEachCase) {
  for (const auto& [f, tbl, name] :
       {std::tuple{hx::trfacejframe, hx::trfacejcases(), "j"}, std::tuple{hx::trfacekframe, hx::trfacekcases(), "k"}})
    for (const Jkstepcase& c : jkstepcases()) {
      const std::vector<Jkcall> got = jksteps(f, tbl, c.masterfiner, c.r1, c.r2, c.lo1, c.hi1, c.lo2, c.hi2, c.mode, c.ns);
      EXPECT_TRUE(jksame(got, c.want)) << name << ": " << c.what << ": " << jkshow(got);
      const std::vector<Jkcall> high =
          jksteps(f, tbl, c.masterfiner, c.r1, c.r2, c.lo1, c.hi1, c.lo2, c.hi2, c.mode, c.ns, true);
      EXPECT_TRUE(jksame(high, c.want)) << name << ": " << c.what << " on the high face: " << jkshow(high);
    }
}

TEST(Trfacejk, CellsThatLeavePartOfTheBlockAreFound) {
  // Quadratic cells of 6 part indices reach a last cell only 4 indices
  // into it: a block ending 3 into its second cell is not covered; one
  // ending 4 into it is, the cell clipped.
  for (const auto& [hi, covered] : {std::pair{hxint{9}, false}, std::pair{hxint{10}, true}}) {
    const hxint lo[2] = {0, 0}, his[2] = {hi, 6};
    const Jkface face(hx::trfacekframe, false, 3, 3, lo, his);
    const hx::Trcase* k = hx::trcasefind(hx::trfacekcases(), hx::trfacekframe, face.st);
    ASSERT_NE(k, nullptr);
    const std::vector<hx::Trfgstep> cells = hx::trfacesteps(*k, hx::trfacekframe, face.st, face.box, 2, 2);
    const hxint range[4] = {1, hi + 1, 1, 7};
    EXPECT_EQ(hx::trstepscover(cells, range), covered) << hi;
  }
}

TEST(Trfacejk, CasesAreTriedPartFinerFirstByRatioPair) {
  // 3 by 3, 3 by 2, 2 by 3, 2 by 2, the part's side before the master's;
  // a face whose sides are finer one each way matches none.
  const hxint want[8][3] = {{0, 3, 3}, {1, 3, 3}, {0, 3, 2}, {1, 3, 2}, {0, 2, 3}, {1, 2, 3}, {0, 2, 2}, {1, 2, 2}};
  for (const auto& tbl : {hx::trfacejcases(), hx::trfacekcases()}) {
    ASSERT_EQ(tbl.size(), 8u);
    for (int n = 0; n < 8; ++n) {
      EXPECT_EQ(tbl[n].masterfiner ? 1 : 0, want[n][0]) << n;
      EXPECT_EQ(tbl[n].r1, want[n][1]) << n;
      EXPECT_EQ(tbl[n].r2, want[n][2]) << n;
    }
  }
  const hxint lo[2] = {0, 0}, hi[2] = {6, 6};
  Jkface mixed(hx::trfacejframe, false, 3, 1, lo, hi);
  mixed.st.mratio[2] = 3;
  EXPECT_EQ(hx::trcasefind(hx::trfacejcases(), hx::trfacejframe, mixed.st), nullptr);
}

// A face refused whole: the message, and the part's nodes and bricks those
// of the same part without its "trbb", nothing on the transition files.
struct Jkrefusal {
  const char* what;
  const char* master;  // the master part, its "bb" included
  const char* block;   // the part's "block" line
  const char* trbb;    // its "trbb" line
  const char* says;
};

TEST(Trfacejk, RefusedFacesLeaveThePartWhole) {
  const Jkrefusal cases[] = {
      {"the part finer along i, the master along k", "block 1 4;1 2;1 10;0 6;-2 0;0 4;\nbb 1 2 1 2 2 2 1;\n",
       "block 1 10;1 4;1 4;0 6;0 3;0 4;\n", "trbb 1 1 1 2 1 2 1 sw;\n",
       " warning - illegal transition specification for interface      1"},
      {"a face of constant k, the master finer along i only by 3 and the part along j",
       "block 1 10;1 3;1 2;0 6;0 4;-2 0;\nbb 1 1 2 2 2 2 1;\n", "block 1 4;1 7;1 3;0 6;0 4;0 2;\n",
       "trbb 1 1 1 2 2 1 1 sw;\n", " warning - illegal transition specification for interface      1"},
  };
  for (const Jkrefusal& c : cases) {
    const std::string head = std::string("lsdyna keyword\n") + c.master + "endpart\n" + c.block;
    hxtest::Partrun plain;
    plain.run(head + "endpart\nmerge\n");
    ASSERT_EQ(plain.status, -1) << plain.out;
    const hxint nodes = hx::mesh.nnode, bricks = hx::mesh.nbrick8;
    hxtest::Partrun r;
    r.run(head + c.trbb + "endpart\nmerge\n");
    ASSERT_EQ(r.status, -1) << c.what << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << "\n" << r.out;
    EXPECT_EQ(hx::mesh.nnode, nodes) << c.what;
    EXPECT_EQ(hx::mesh.nbrick8, bricks) << c.what;
    for (int u = 0; u < 3; ++u) EXPECT_EQ(hx::genstate.trcount[u], 0) << c.what << " unit " << 87 + u;
  }
}

// The face run through a stand-in that counts its calls, a part of 7 x 4
// x 7 nodes (j the thin direction), its face of constant j at j = 1.
int jkcalled = 0;
hx::Trstatus jkcount(hx::Trfgcall&) {
  ++jkcalled;
  return hx::Trstatus::done;
}
const hx::Trfgentry jkstandin{"g", jkcount};
const hx::Trfgentry& jkanyone(hx::Trvariant, int) { return jkstandin; }

// The record of the face j = 1 of that part, finer by 3 both ways (master
// finer when masterfiner), with "sw".
hx::Trstate jkrecord(const hxint box[6], bool masterfiner) {
  hx::Trstate st;
  const hxint reg[6] = {1, 1, 1, 7, 1, 7};
  std::copy(reg, reg + 6, st.trreg);
  hxint* finer = masterfiner ? st.mratio : st.bratio;
  finer[0] = finer[2] = 3;
  st.mastn1 = st.mastn2 = masterfiner ? 19 : 3;
  st.constdir = 1;
  st.faceidx = 1;
  st.iface = 1;
  st.trmode = 1;
  hx::trboxtable(box, st.boxes);
  return st;
}

hxint jkfailedplacing(hxint, const hxint[6], const hx::Nodegrid&, const double[3], const double[9], hxint, hxint) {
  return 1;
}

TEST(Trfacejk, AFailedPlacingOnTheMasterIsRefusedWithThePartWhole) {
  hxtest::Trgrid part(7, 4, 7);
  for (auto& w : part.w) w = -w;
  const std::vector<std::int64_t> before = part.w;
  hx::Trcontext ctx{.grid = part.grid(), .svc = {}};
  ctx.svc.mapslave = jkfailedplacing;
  const hxint box[6] = {1, 1, 1, 7, 4, 7};
  const hx::Trstate st = jkrecord(box, true);
  hxint flags[6] = {};
  bool made = true;
  jkcalled = 0;
  hxtest::Session x;
  x.run("", [&] { made = hx::trfacerun(ctx, st, hx::trfacejframe, hx::trfacejcases(), box, flags, jkanyone); });
  EXPECT_FALSE(made);
  EXPECT_EQ(jkcalled, 0);
  // The refusal is the driver's to report, with the face and the counts.
  EXPECT_EQ(x.out.find(" warning - illegal transition specification"), std::string::npos) << x.out;
  EXPECT_EQ(part.w, before);
  EXPECT_EQ(flags[static_cast<int>(hx::Trflag::jlow)], 0);
}

TEST(Trfacejk, ANodeStepOtherThanOneOrTwoIsRefusedWithThePartWhole) {
  for (const hxint ns : {1, 2, 3, 0}) {
    hxtest::Trgrid part(7, 4, 7);
    for (auto& w : part.w) w = -w;
    const std::vector<std::int64_t> before = part.w;
    hx::Trcontext ctx{.grid = part.grid(), .svc = {}};
    ctx.nodestep = ns;
    const hxint box[6] = {1, 1, 1, 7, 4, 7};
    const hx::Trstate st = jkrecord(box, false);
    hxint flags[6] = {};
    bool made = false;
    jkcalled = 0;
    hxtest::Session x;
    x.run("", [&] { made = hx::trfacerun(ctx, st, hx::trfacejframe, hx::trfacejcases(), box, flags, jkanyone); });
    const std::string& out = x.out;
    const bool takes = ns == 1 || ns == 2;
    EXPECT_EQ(made, takes) << ns;
    EXPECT_EQ(jkcalled, takes ? 1 : 0) << ns;
    EXPECT_EQ(flags[static_cast<int>(hx::Trflag::jlow)], takes ? 1 : 0) << ns;
    if (!takes) {
      EXPECT_EQ(out.find(" warning - illegal transition specification"), std::string::npos) << ns << out;
      EXPECT_EQ(part.w, before) << ns;
    }
  }
}

// The marks of a face of constant k at k = 1 whose part is finer by ri by
// rj, seen by a stand-in that makes nothing: a node word of the face off
// the master's grid is unset, and with quadratic elements the centre of
// each coarse face too (but for 3 by 3 and for 27-node elements) and the
// whole plane behind the face; the rest keep their words.
TEST(Trfacejk, TheMarksOfAFaceOfConstantK) {
  struct Markcase {
    hxint ri, rj, ns, elemmode;
  };
  for (const Markcase& c : {Markcase{3, 3, 1, 1}, Markcase{3, 2, 1, 1}, Markcase{2, 3, 1, 1}, Markcase{2, 2, 1, 1},
                            Markcase{2, 2, 2, 1}, Markcase{2, 2, 2, 3}}) {
    const hxint ni = 13, nj = 13, nk = 2 * c.ns + 1;
    hxtest::Trgrid part(ni, nj, nk);
    for (auto& w : part.w) w = -w;
    const std::vector<std::int64_t> before = part.w;
    hx::Trcontext ctx{.grid = part.grid(), .svc = {}};
    ctx.nodestep = c.ns;
    ctx.elemmode = c.elemmode;
    const hxint box[6] = {1, 1, 1, ni, nj, nk};
    hx::Trstate st;
    const hxint reg[6] = {1, 1, 1, ni, nj, 1};
    std::copy(reg, reg + 6, st.trreg);
    st.bratio[0] = c.ri;
    st.bratio[1] = c.rj;
    st.mastn1 = (ni - 1) / c.ri + 1;
    st.mastn2 = (nj - 1) / c.rj + 1;
    st.constdir = 2;
    st.faceidx = 1;
    st.iface = 1;
    st.trmode = c.ns == 1 ? 1 : 0;
    hx::trboxtable(box, st.boxes);
    hxint flags[6] = {};
    bool made = false;
    hxtest::Session x;
    x.run("", [&] { made = hx::trfacerun(ctx, st, hx::trfacekframe, hx::trfacekcases(), box, flags, jkanyone); });
    const std::string what = std::to_string(c.ri) + " by " + std::to_string(c.rj) + ", node step " +
                             std::to_string(c.ns) + ", element kind " + std::to_string(c.elemmode);
    ASSERT_TRUE(made) << what << x.out;
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          const hxint u = i - 1, v = j - 1;
          bool unset = false;
          if (k == 1) {
            unset = u % c.ri != 0 || v % c.rj != 0;
            if (c.ns == 2 && c.elemmode != 3 && !(c.ri == 3 && c.rj == 3))
              unset = unset || (u % (2 * c.ri) == c.ri && v % (2 * c.rj) == c.rj);
          } else if (k == 2 && c.ns == 2) {
            unset = true;
          }
          const std::int64_t want = unset ? hx::unsetnode : before[static_cast<std::size_t>(
                                                                 i - 1 + ni * ((j - 1) + nj * (k - 1)))];
          EXPECT_EQ(part.word(i, j, k), want) << what << " at " << i << ", " << j << ", " << k;
        }
  }
}

}  // namespace

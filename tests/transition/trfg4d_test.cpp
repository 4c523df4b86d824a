// The quadratic 2 by 2 face transition through a recording element layer:
// the template's points against the worked entries and its images, the
// face orders by orientation code, and on whole faces the bricks it makes:
// positive everywhere, filling the layer, every face shared by two bricks
// or written on the layer's boundary with its points, in 20- and 27-node
// form; the nodes kept for the next region, half cells, a region of half
// a cell, and the refusals; and each quadratic generator, of the third
// group too, bound to the element layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"
#include "tests/support/trquadlayer.h"
#include "tests/support/trgrid.h"
#include "transition/facegen/trfg3.h"
#include "transition/facegen/trfg4abc.h"
#include "transition/facegen/trfg4d.h"
#include "transition/facegen/trfg4dtab.h"
#include "transition/faces/trfgtable.h"
#include "transition/patterns/trpattern.h"

namespace trfg4dtest {

using hx::hxint;
using hx::Tr4side;
using hx::Trstatus;

// ---------------------------------------------------------------------
// The template's tables.

// The record of brick e at cell (ci, cj) with the face points.
hx::Trpatrec pattern(int e, hxint ci, hxint cj) {
  hx::Trpatrec rec;
  hx::trpatsetup(hx::Trgen::g4d, e, rec, ci, cj, 3);
  return rec;
}

TEST(Trfg4dtab, ThePatternsHoldTheWorkedEntriesAndCentreSlots) {
  const hxint ci = 2, cj = 3;
  struct Entry {
    int e, k;
    hxint code, i, j;
  };
  const Entry entries[] = {
      {1, 1, 2, 4 * ci - 3, 4 * cj - 3},  {1, 2, 4, 5 * ci - 4, 4 * cj - 3}, {1, 3, 3, 8 * ci - 5, 5 * cj - 4},
      {3, 3, 2, 4 * ci + 1, 4 * cj + 1},  {3, 10, 7, 8 * ci + 1, 5 * cj},    {5, 10, 4, 5 * ci - 4, 4 * cj - 2},
      {5, 25, 6, 5 * ci - 4, 4 * cj - 2}, {6, 26, 3, 8 * ci - 6, 5 * cj - 1}, {9, 9, 4, 5 * ci - 3, 4 * cj - 3},
      {9, 25, 7, 8 * ci - 4, 5 * cj - 4}, {10, 10, 7, 8 * ci - 1, 5 * cj - 4}, {11, 25, 3, 8 * ci, 5 * cj - 3},
      {13, 11, 4, 5 * ci - 3, 4 * cj + 1}, {13, 25, 7, 8 * ci - 4, 5 * cj},  {14, 3, 4, 5 * ci, 4 * cj + 1},
      {17, 26, 4, 5 * ci - 3, 4 * cj - 2}, {20, 17, 6, 5 * ci - 2, 4 * cj - 1}, {20, 25, 2, 4 * ci, 4 * cj},
      {21, 26, 1, 8 * ci - 4, 8 * cj - 4}, {24, 1, 3, 8 * ci - 3, 5 * cj - 2}, {24, 17, 5, 8 * ci - 3, 8 * cj - 3},
      {25, 1, 4, 5 * ci - 4, 4 * cj - 3}, {25, 17, 7, 8 * ci - 5, 5 * cj - 4}, {28, 3, 4, 5 * ci, 4 * cj + 1},
  };
  for (const Entry& x : entries) {
    const hx::Trpatrec r = pattern(x.e, ci, cj);
    EXPECT_EQ(r.code[x.k - 1], x.code) << x.e << " " << x.k;
    EXPECT_EQ(r.i[x.k - 1], x.i) << x.e << " " << x.k;
    EXPECT_EQ(r.j[x.k - 1], x.j) << x.e << " " << x.k;
  }
  // The centre's node lies in the mid set of the top face's centre, there.
  struct Centre {
    int e;
    int code;
    hxint i, j;
  };
  const Centre centres[] = {{1, 5, 8 * ci - 6, 8 * cj - 6}, {6, 7, 8 * ci - 6, 5 * cj - 1}, {9, 5, 8 * ci - 4, 8 * cj - 6},
                            {17, 6, 5 * ci - 3, 4 * cj - 2}, {20, 6, 5 * ci - 1, 4 * cj}, {24, 5, 8 * ci - 2, 8 * cj - 2},
                            {25, 7, 8 * ci - 4, 5 * cj - 3}, {28, 7, 8 * ci - 2, 5 * cj - 1}};
  for (const Centre& c : centres) {
    const hx::Trpatrec r = pattern(c.e, ci, cj);
    EXPECT_EQ(hx::trmidsource(static_cast<int>(r.code[25])), c.code) << c.e;
    EXPECT_EQ(r.i[25], c.i) << c.e;
    EXPECT_EQ(r.j[25], c.j) << c.e;
  }
}

// A point's lattice and cell-local position (p, q) in fine steps.
struct Local {
  hxint code, p, q;
  bool operator==(const Local&) const = default;
};
Local local(const hx::Trpatrec& r, int k, hxint ci, hxint cj) {
  const hxint c = r.code[k], i = r.i[k], j = r.j[k];
  hxint p = 0, q = 0;
  if (c == 1 || c == 5) p = i - (8 * ci - 7), q = j - (8 * cj - 7);
  if (c == 2) p = 2 * (i - (4 * ci - 3)), q = 2 * (j - (4 * cj - 3));
  if (c == 3 || c == 7) p = i - (8 * ci - 7), q = j - (5 * cj - 6);
  if (c == 4 || c == 6) p = i - (5 * ci - 6), q = 2 * (j - (4 * cj - 3));
  return {c, p, q};
}

// The point numbers of an image whose corners go k -> perm[k - 1]: every
// edge and face point goes with its corners.
std::array<int, 26> renumber(const std::array<int, 8>& perm) {
  std::array<int, 26> to{};
  for (int k = 0; k < 8; ++k) to[static_cast<std::size_t>(k)] = perm[static_cast<std::size_t>(k)];
  for (int e = 0; e < 12; ++e) {
    const std::set<int> ends = {perm[static_cast<std::size_t>(hx::tredgeends[e][0] - 1)],
                                perm[static_cast<std::size_t>(hx::tredgeends[e][1] - 1)]};
    for (int f = 0; f < 12; ++f)
      if (std::set<int>{hx::tredgeends[f][0], hx::tredgeends[f][1]} == ends) to[static_cast<std::size_t>(8 + e)] = 9 + f;
  }
  for (int e = 0; e < 6; ++e) {
    std::set<int> c;
    for (int m = 0; m < 4; ++m) c.insert(perm[static_cast<std::size_t>(hx::trfacecorners[e][m] - 1)]);
    for (int f = 0; f < 6; ++f)
      if (std::set<int>(hx::trfacecorners[f], hx::trfacecorners[f] + 4) == c) to[static_cast<std::size_t>(20 + e)] = 21 + f;
  }
  return to;
}

TEST(Trfg4dtab, TheBricksThatAreImagesOfOthersAre) {
  const std::array<int, 8> mirrorp = {2, 1, 4, 3, 6, 5, 8, 7}, mirrorq = {4, 3, 2, 1, 8, 7, 6, 5},
                           halfturn = {3, 4, 1, 2, 7, 8, 5, 6}, same = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Image {
    int from, to;
    const std::array<int, 8>* perm;
    bool flipp, flipq;
    int dp, dq;
  };
  const Image images[] = {
      {1, 2, &mirrorp, true, false, 0, 0},  {1, 3, &halfturn, true, true, 0, 0}, {1, 4, &mirrorq, false, true, 0, 0},
      {5, 6, &mirrorq, false, true, 0, 0},  {5, 7, &mirrorp, true, false, 0, 0}, {5, 8, &halfturn, true, true, 0, 0},
      {9, 13, &mirrorq, false, true, 0, 0}, {10, 13, &halfturn, true, true, 0, 0}, {9, 10, &same, false, false, 2, 0},
      {11, 12, &same, false, false, 0, 2},  {13, 14, &same, false, false, 2, 0}, {15, 16, &same, false, false, 0, 2},
      {15, 21, &same, false, false, 2, 0},  {21, 22, &same, false, false, 0, 2}, {21, 23, &same, false, false, 2, 0},
      {21, 24, &same, false, false, 2, 2},  {23, 11, &same, false, false, 2, 0}, {14, 10, &mirrorq, false, true, 0, 0},
  };
  for (const Image& m : images) {
    const hx::Trpatrec a = pattern(m.from, 1, 1), b = pattern(m.to, 1, 1);
    const std::array<int, 26> to = renumber(*m.perm);
    for (int k = 0; k < 26; ++k) {
      Local l = local(a, k, 1, 1);
      if (m.flipp) l.p = 8 - l.p;
      if (m.flipq) l.q = 8 - l.q;
      l.p += m.dp;
      l.q += m.dq;
      EXPECT_EQ(local(b, to[static_cast<std::size_t>(k)] - 1, 1, 1), l) << m.from << " -> " << m.to << " point " << k + 1;
    }
  }
}

TEST(Trfg4dtab, TheFaceOrdersOfEachSideByOrientationCode) {
  struct Row {
    Tr4side side;
    hxint orient;
    std::array<int, 9> want;
  };
  const Row rows[] = {
      {Tr4side::fine, 3, {5, 8, 7, 6, 16, 15, 14, 13, 28}},   {Tr4side::fine, 4, {5, 8, 7, 6, 16, 15, 14, 13, 28}},
      {Tr4side::fine, 1, {5, 6, 7, 8, 13, 14, 15, 16, 28}},   {Tr4side::fine, 9, {5, 6, 7, 8, 13, 14, 15, 16, 28}},
      {Tr4side::coarse, 4, {1, 4, 3, 2, 12, 11, 10, 9, 27}},  {Tr4side::coarse, 6, {1, 2, 3, 4, 9, 10, 11, 12, 27}},
      {Tr4side::first1, 3, {1, 5, 8, 4, 17, 16, 20, 12, 23}}, {Tr4side::first1, 2, {5, 8, 4, 1, 16, 20, 12, 17, 23}},
      {Tr4side::first1, 5, {1, 4, 8, 5, 12, 20, 16, 17, 23}}, {Tr4side::first1, 4, {5, 1, 4, 8, 17, 12, 20, 16, 23}},
      {Tr4side::last1, 3, {2, 6, 7, 3, 18, 14, 19, 10, 24}},  {Tr4side::last1, 6, {6, 7, 3, 2, 14, 19, 10, 18, 24}},
      {Tr4side::last1, 1, {2, 3, 7, 6, 10, 19, 14, 18, 24}},  {Tr4side::last1, 0, {6, 2, 3, 7, 18, 10, 19, 14, 24}},
      {Tr4side::first2, 3, {1, 2, 6, 5, 9, 18, 13, 17, 25}},  {Tr4side::first2, 2, {5, 1, 2, 6, 17, 9, 18, 13, 25}},
      {Tr4side::first2, 1, {1, 5, 6, 2, 17, 13, 18, 9, 25}},  {Tr4side::first2, 4, {5, 6, 2, 1, 13, 18, 9, 17, 25}},
      {Tr4side::last2, 3, {4, 3, 7, 8, 11, 19, 15, 20, 26}},  {Tr4side::last2, 6, {8, 4, 3, 7, 20, 11, 19, 15, 26}},
      {Tr4side::last2, 5, {4, 8, 7, 3, 20, 15, 19, 11, 26}},  {Tr4side::last2, 7, {8, 7, 3, 4, 15, 19, 11, 20, 26}},
  };
  for (const Row& r : rows) {
    const hx::Tr4order o = hx::tr4faceorder(r.side, r.orient);
    const std::array<int, 9> got = {o.corner[0], o.corner[1], o.corner[2], o.corner[3], o.edge[0],
                                    o.edge[1],   o.edge[2],   o.edge[3],   o.centre};
    EXPECT_EQ(got, r.want) << static_cast<int>(r.side) << " " << r.orient;
  }
}

// ---------------------------------------------------------------------
// Whole faces.

// The 2 by 2 transition's face and layer, and the structural check.
using Layer = hxtest::Trquadlayer;
using Check = hxtest::Trquadcheck;
hx::Trfg4dsets face(hxint nc1, hxint nc2, double h, hxint& nodes) {
  return hxtest::trquadface(hx::trfg4dkind, nc1, nc2, h, nodes);
}
hx::Trfg4dargs whole(hxint nc1, hxint nc2, hxint orient, hxint elmode = 1) {
  return hxtest::trquadwhole(hx::trfg4dkind, nc1, nc2, orient, elmode);
}
struct Face : hxtest::Trquadface {
  Face(hxint nc1, hxint nc2, double h = 1.0) : hxtest::Trquadface(hx::trfg4dkind, hx::trfg4d, nc1, nc2, h) {}
};
Check check(const Layer& l, double X, double Y, double z0, double z1, bool centres) {
  return hxtest::trquadcheck(l, X, Y, z0, z1, centres);
}

TEST(Trfg4d, AWholeFaceTakes28BricksACellFillingTheLayer) {
  // 2 by 3 cells (9 by 13 coarse points), in 20- and 27-node form.
  for (const hxint elmode : {1, 3}) {
    hx::keyclear();
    Face f(9, 13);
    const Layer& l = f.l;
    const hx::Trfg4dcounts& n = f.n;
    ASSERT_EQ(f.run(whole(9, 13, 1, elmode)), Trstatus::done);
    EXPECT_EQ(l.bricks.size(), 28u * 6);
    EXPECT_EQ(n.bricks, 28 * 6);
    const Check c = check(l, 8, 12, 0, 1, elmode == 3);
    EXPECT_GT(c.least, 0.0) << elmode;
    EXPECT_NEAR(c.volume, 8.0 * 12.0, 1e-6) << elmode;
    EXPECT_EQ(c.unmatched, 0);
    EXPECT_EQ(c.offboundary, 0);
    // The layer's boundary: 16 x 24 fine faces, 8 x 12 coarse ones, and on
    // the four sides the bricks that reach them.
    EXPECT_EQ(static_cast<hxint>(l.faces.size()), n.faces);
    EXPECT_EQ(c.boundary, n.faces);
    std::map<hxint, int> bytag;
    for (const auto& r : l.faces) ++bytag[r[0] / 100];
    EXPECT_EQ(bytag[1], 4 * 6);
    EXPECT_EQ(bytag[2], 8 * 12);
    // Each side: six bricks of a cell reach it (two at the corners, two
    // from the sheets to the fine face, two from the coarse face).
    EXPECT_EQ(bytag[3], 6 * 3);
    EXPECT_EQ(bytag[4], 6 * 3);
    EXPECT_EQ(bytag[5], 6 * 2);
    EXPECT_EQ(bytag[6], 6 * 2);
    int flags = 0;
    for (const auto& f : l.flags)
      for (const hxint v : f) flags += static_cast<int>(v);
    EXPECT_EQ(flags, n.faces);
    // Every node made once: no two nodes at one point.
    std::set<std::array<long long, 3>> places;
    for (const auto& [node, p] : l.at)
      places.insert({std::llround(p[0] * 1e6), std::llround(p[1] * 1e6), std::llround(p[2] * 1e6)});
    EXPECT_EQ(places.size(), l.at.size());
    // The centre node of a brick that is a parallelepiped lies at its centroid.
    int affine = 0;
    for (const auto& b : l.bricks) {
      if (elmode != 3) break;
      std::array<std::array<double, 3>, 8> c;
      for (int k = 0; k < 8; ++k) c[static_cast<std::size_t>(k)] = l.point(b[static_cast<std::size_t>(k)]);
      bool flat = true;
      std::array<double, 3> mean{};
      for (int d = 0; d < 3; ++d) {
        const auto D = static_cast<std::size_t>(d);
        flat = flat && std::abs(c[6][D] - c[0][D] - (c[1][D] - c[0][D]) - (c[3][D] - c[0][D]) - (c[4][D] - c[0][D])) < 1e-12 &&
               std::abs(c[2][D] - c[1][D] - c[3][D] + c[0][D]) < 1e-12 && std::abs(c[7][D] - c[4][D] - c[3][D] + c[0][D]) < 1e-12;
        for (const auto& p : c) mean[D] += p[D] / 8;
      }
      if (!flat) continue;
      ++affine;
      const auto centre = l.point(b[28]);
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(centre[static_cast<std::size_t>(d)], mean[static_cast<std::size_t>(d)], 1e-12);
    }
    if (elmode == 3) {
      EXPECT_GE(affine, 4 * 6) << "the four inner bricks of each cell at least";
    }
    for (const auto& b : l.bricks) {
      for (int k = 0; k < 20; ++k) EXPECT_GT(b[static_cast<std::size_t>(k)], 0);
      EXPECT_EQ(b[20], 1);
      for (int k = 22; k < 29; ++k) EXPECT_EQ(b[static_cast<std::size_t>(k)] > 0, elmode == 3);
    }
  }
  hx::keyclear();
}

TEST(Trfg4d, EveryBrickIsPositiveInEachOrientationCode) {
  // Codes 2, 3 and 6 turn the element lattice into a mirror of the
  // brick's own: their fine side lies below the coarse one.
  for (hxint code = 1; code <= 6; ++code) {
    hx::keyclear();
    const bool mirror = code == 2 || code == 3 || code == 6;
    Face f(5, 5, mirror ? -1.0 : 1.0);
    const Layer& l = f.l;
    ASSERT_EQ(f.run(whole(5, 5, code, 3)), Trstatus::done) << code;
    EXPECT_EQ(l.bricks.size(), 28u) << code;
    const Check c = mirror ? check(l, 4, 4, -1, 0, true) : check(l, 4, 4, 0, 1, true);
    EXPECT_GT(c.least, 0.0) << code;
    EXPECT_NEAR(c.volume, 16.0, 1e-6) << code;
    EXPECT_EQ(c.unmatched, 0) << code;
    EXPECT_EQ(c.offboundary, 0) << code;
    EXPECT_EQ(c.boundary, f.n.faces) << code;
  }
  hx::keyclear();
}

TEST(Trfg4d, AFaceOfConstantIWhoseIndicesRunBackwards) {
  // The face's first direction runs down the part's j, its second up k;
  // i is the face's constant index. The region's box is taken either way.
  hx::keyclear();
  Face f(5, 9);
  const hxint nf1 = 9;
  for (int code : {1, 2}) {
    hx::Trsource& q = f.s.of(code);
    const hxint n1 = code == 1 ? nf1 : 5, n2 = code == 1 ? 17 : 9;
    for (hxint b = 1; b <= n2; ++b)
      for (hxint a = 1; a <= n1; ++a) {
        const std::size_t at = q.at(a, b);
        const double fa = code == 1 ? double(a) : double(2 * a - 1), fb = code == 1 ? double(b) : double(2 * b - 1);
        q.val[3][at] = code == 1 ? 3.0 : 1.0;
        q.val[4][at] = double(nf1 + 1) - fa;
        q.val[5][at] = fb;
      }
  }
  ASSERT_EQ(f.run(whole(5, 9, 5, 3)), Trstatus::done);
  EXPECT_EQ(f.l.bricks.size(), 56u);
  const Check c = check(f.l, 4, 8, 0, 1, true);
  EXPECT_GT(c.least, 0.0);
  EXPECT_NEAR(c.volume, 32.0, 1e-6);
  EXPECT_EQ(c.unmatched, 0);
  EXPECT_EQ(c.offboundary, 0);
  EXPECT_EQ(c.boundary, f.n.faces);
  hx::keyclear();
}

TEST(Trfg4d, TheNextRegionOfTheTransitionTakesTheKeptNodes) {
  hx::keyclear();
  Face f(5, 9);
  Layer& l = f.l;
  hx::Trfg4dcounts n;
  // The first half of the face along direction 2, then the second.
  hx::Trfg4dargs a = whole(5, 9, 1, 3);
  a.rj2 = 9;
  ASSERT_EQ(f.run(a), Trstatus::done);
  EXPECT_EQ(l.bricks.size(), 28u);
  const hxint made = l.created;
  hxint again = 0;
  hx::Trfg4dsets t = face(5, 9, 1.0, again);
  a.rj1 = 9;
  a.rj2 = 17;
  ASSERT_EQ(hx::trfg4d(t, a, l.svc, n), Trstatus::done);
  EXPECT_EQ(l.bricks.size(), 56u);
  const Check c = check(l, 4, 8, 0, 1, true);
  EXPECT_EQ(c.unmatched, 0) << "the two regions' bricks meet node for node";
  EXPECT_EQ(c.offboundary, 0);
  EXPECT_NEAR(c.volume, 32.0, 1e-6);
  // The whole face again: no node made anew, the same bricks.
  const hxint before = l.created;
  const auto first = std::vector<std::array<hxint, 29>>(l.bricks.begin(), l.bricks.end());
  l.bricks.clear();
  hxint third = 0;
  hx::Trfg4dsets u = face(5, 9, 1.0, third);
  a.rj1 = 1;
  ASSERT_EQ(hx::trfg4d(u, a, l.svc, n), Trstatus::done);
  EXPECT_EQ(l.created, before);
  std::set<std::array<hxint, 29>> want(first.begin(), first.end()), got(l.bricks.begin(), l.bricks.end());
  EXPECT_EQ(got, want);
  EXPECT_GT(made, 0);
  // Another face of the same transition number: a miss, the sets cleared.
  Face g(9, 9);
  ASSERT_EQ(g.run(whole(9, 9, 1, 3)), Trstatus::done);
  EXPECT_EQ(check(g.l, 8, 8, 0, 1, true).unmatched, 0);
  EXPECT_EQ(hx::keycount(28 * 3 - 27, 4), 17 * 17) << "the entry made anew at the new count";
  // One kept block of another count in each part of the 28, the part
  // both groups share (second key 4: the mid-edge points under the fine
  // face) and the fourth group's own (6: the second stage): nothing kept is
  // taken, every node of the sets is made anew.
  const hxint all = g.l.created;
  const hxint junk[3] = {1, 2, 3};
  hx::keyreplace(28 * 3 - 27 + 4, 4, 3, junk);
  hx::keyreplace(28 * 3 - 27 + 2, 6, 3, junk);
  Face h(9, 9);
  ASSERT_EQ(h.run(whole(9, 9, 1, 3)), Trstatus::done);
  EXPECT_EQ(h.l.created, all);
  hx::keyclear();
}

TEST(Trfg4d, AFaceEndingInHalfACellAndARegionOfHalfACell) {
  // 7 coarse points: three coarse elements, the second cell half on the face.
  hx::keyclear();
  Face f(7, 5);
  ASSERT_EQ(f.run(whole(7, 5, 1)), Trstatus::done);
  EXPECT_EQ(f.l.bricks.size(), 28u + 14u);
  Check c = check(f.l, 6, 4, 0, 1, false);
  EXPECT_GT(c.least, 0.0);
  EXPECT_NEAR(c.volume, 24.0, 1e-6);
  EXPECT_EQ(c.unmatched, 0);
  // The half cell's open side at p = 4 writes no side face: its faces
  // there are alone but not written.
  EXPECT_EQ(c.offboundary, 0);
  // A region of 4 fine steps along direction 1: the bricks of the cell's
  // first half only.
  hx::keyclear();
  Face g(5, 5);
  hx::Trfg4dargs a = whole(5, 5, 1);
  a.ri2 = 5;
  ASSERT_EQ(g.run(a), Trstatus::done);
  EXPECT_EQ(g.l.bricks.size(), 14u);
  c = check(g.l, 2, 4, 0, 1, false);
  EXPECT_NEAR(c.volume, 8.0, 1e-6);
  EXPECT_EQ(c.unmatched, 0);
  hx::keyclear();
}

TEST(Trfg4d, RefusalsLeaveEverythingAsItWas) {
  struct Case {
    hxint nf1, nf2, nc1, nc2;
    Trstatus want;
  };
  const Case cases[] = {{9, 9, 5, 5, Trstatus::done},       {9, 9, 4, 5, Trstatus::wrongratio},
                        {10, 9, 5, 5, Trstatus::inexact},   {13, 9, 5, 5, Trstatus::wrongratio},
                        {9, 10, 5, 5, Trstatus::inexact},   {9, 9, 5, 1, Trstatus::wrongratio},
                        {9, 13, 5, 5, Trstatus::wrongratio}};
  for (const Case& k : cases) {
    hx::keyclear();
    Face f(5, 5);
    hx::Trfg4dargs a = whole(5, 5, 1);
    a.nf1 = k.nf1, a.nf2 = k.nf2, a.nc1 = k.nc1, a.nc2 = k.nc2;
    std::string out;
    EXPECT_EQ(f.run(a, out), k.want) << k.nf1 << " " << k.nf2 << " " << k.nc1 << " " << k.nc2;
    const std::string warn = " warning - illegal ratio of elements in transition      3\n";
    if (k.want != Trstatus::done) {
      EXPECT_EQ(out, warn);
      EXPECT_EQ(f.l.created, 0);
      EXPECT_TRUE(f.l.bricks.empty());
      EXPECT_EQ(hx::keycount(1, 4), -1);
    }
  }
  // Orientation code, transition number, sets and region: internal errors.
  struct Bad {
    const char* what;
    void (*spoil)(hx::Trfg4dargs&, hx::Trfg4dsets&);
  };
  const Bad bad[] = {
      {"orientation code 7 out of range", [](hx::Trfg4dargs& a, hx::Trfg4dsets&) { a.orient = 7; }},
      {"no transition number", [](hx::Trfg4dargs& a, hx::Trfg4dsets&) { a.trnum = 0; }},
      {"point sets of the wrong size", [](hx::Trfg4dargs&, hx::Trfg4dsets& s) { s.of(4).resize(3, 3); }},
      {"region outside the face", [](hx::Trfg4dargs& a, hx::Trfg4dsets&) { a.ri2 = 10; }},
      {"face bounds outside the face", [](hx::Trfg4dargs& a, hx::Trfg4dsets&) { a.fj1 = 0; }},
  };
  for (const Bad& b : bad) {
    hx::keyclear();
    Face f(5, 5);
    hx::Trfg4dargs a = whole(5, 5, 1);
    b.spoil(a, f.s);
    std::string out;
    EXPECT_EQ(f.run(a, out), Trstatus::wrongratio) << b.what;
    EXPECT_NE(out.find(b.what), std::string::npos) << out;
    EXPECT_EQ(f.l.created, 0) << b.what;
    EXPECT_EQ(hx::keycount(1, 4), -1) << b.what;
  }
  // A fine face with no index coordinates: every brick skipped, once said.
  hx::keyclear();
  Face f(5, 5);
  for (double& v : f.s.of(1).val[3]) v = std::nan("");
  f.s.of(1).val[3][0] = 1.0;
  f.s.of(1).val[3][8] = 9.0;
  std::string out;
  EXPECT_EQ(f.run(whole(5, 5, 1), out), Trstatus::done);
  EXPECT_TRUE(f.l.bricks.empty());
  EXPECT_NE(out.find(" warning - transition 3: 28 bricks skipped, their index centre is not a number"),
            std::string::npos)
      << out;
  hx::keyclear();
}

struct Trfg4dbound : ::testing::Test, hxtest::Meshfixture {};

hxint lastnode = 7000;
hxint fakenode(double, double, double, hxint) { return ++lastnode; }

// Bound to the element layer, each quadratic generator on one cell: the
// faces on unit 88 as records of the second kind, the bricks on the 20-node
// brick file with their face flags.
TEST_F(Trfg4dbound, TheRecordsGoToTheTransitionFaceFileAndTheBrickFile) {
  struct Gen {
    const hx::Trquadkind& kind;
    hxtest::Trquadface::Gen run;
  };
  const Gen gens[6] = {{hx::trfg4dkind, hx::trfg4d}, {hx::trfg4akind, hx::trfg4a}, {hx::trfg4bkind, hx::trfg4b},
                       {hx::trfg4ckind, hx::trfg4c}, {hx::trfg3akind, hx::trfg3a}, {hx::trfg3bkind, hx::trfg3b}};
  for (const Gen& g : gens) {
    SCOPED_TRACE(static_cast<int>(g.kind.gen));
    hx::keyclear();
    (void)newpart();
    for (const hxint u : {87, 88, 89}) (void)hx::unitclose(u, true);
    const hxint nc1 = g.kind.r1 == 2 ? 5 : 3, nc2 = g.kind.r2 == 2 ? 5 : 3;
    const hxint nf1 = g.kind.r1 * (nc1 - 1) + 1, nf2 = g.kind.r2 * (nc2 - 1) + 1;
    hxtest::Trquadface f(g.kind, g.run, nc1, nc2);
    hxint counts[4] = {};
    hxtest::Trgrid part(nf1, nf2, 3);
    hx::Trcontext ctx{.grid = part.grid(), .counts = counts, .svc = {}};
    lastnode = 7000;
    ctx.svc.newnode = fakenode;
    hx::Trfg1args b;
    const hxint reg[6] = {1, 1, 1, nf1, nf2, 3};
    std::copy(reg, reg + 6, b.region);
    const hxint blk[6] = {1, 1, 1, nc1, nc2, 2};
    hx::Trfgservices svc;
    hx::trfgbind(ctx, blk, b, svc);
    const hxint before = hx::mesh.nbrick20;
    hx::Trquadargs a = hxtest::trquadwhole(g.kind, nc1, nc2, 1, 3);
    a.mat = b.mat;
    hx::Trquadcounts n;
    ASSERT_EQ(g.run(f.s, a, svc, n), Trstatus::done);
    const auto bricks = static_cast<hxint>(hx::tr4template(g.kind.gen).size());
    EXPECT_EQ(hx::mesh.nbrick20 - before, bricks);
    EXPECT_EQ(counts[1], n.faces);
    EXPECT_EQ(counts[2], lastnode - 7000);
    ASSERT_EQ(hx::unitrewind(88), 0);
    std::vector<char> buf(1000);
    hxint got = 0, records = 0;
    while (hx::unitreadbin(88, buf.data(), 1000, got) == 0) {
      EXPECT_EQ(got, 352);
      ++records;
    }
    EXPECT_EQ(records, n.faces);
    hxint flags = 0;
    for (hxint k = 1; k <= bricks; ++k) {
      hxint w[29];
      hx::scrbr20getn(before + k, w);
      for (int m = 0; m < 29; ++m)
        if (m != 21) {
          EXPECT_GT(w[m], 0) << k << " word " << m + 1;
        }
      for (int bit = 0; bit < 6; ++bit) flags += (w[21] >> bit) & 1;
      EXPECT_EQ(w[21] >> 6, 0) << k << ": the flag word holds the six face flags only";
    }
    EXPECT_EQ(flags, n.faces);
    for (const hxint u : {88, 89}) (void)hx::unitclose(u, true);
  }
  hx::keyclear();
}

// The quadratic generators through the generator table as the face engine
// calls them, bound to the element layer: a face of three by three cells.
struct Trquadtable : ::testing::Test, hxtest::Meshfixture {
  // What a walk left: the bricks written, the nodes made and the face's
  // node words.
  struct Made {
    std::set<std::array<hxint, 29>> bricks;
    hxint nodes = 0;
    std::vector<std::int64_t> fine, coarse;
  };
  // The face of variant v walked through the table: one call over the
  // whole face (cells false) or a call a cell, each cell's group given by
  // group(ci, cj), on one hold (held) or with none.
  template <class G>
  Made walk(hx::Trvariant v, bool cells, bool held, G group) {
    hx::keyclear();
    (void)newpart();
    for (const hxint u : {87, 88, 89}) (void)hx::unitclose(u, true);
    const int r1 = static_cast<int>(hx::trvarratio(v, 1)), r2 = static_cast<int>(hx::trvarratio(v, 2));
    const hx::Trquadkind& k = hx::trfg4dkind.r1 == r1 && hx::trfg4dkind.r2 == r2 ? hx::trfg4dkind
                              : r1 == 3 && r2 == 3                               ? hx::trfg4akind
                              : r1 == 3                                          ? hx::trfg4bkind
                                                                                 : hx::trfg4ckind;
    const hxint nc1 = r1 == 2 ? 13 : 7, nc2 = r2 == 2 ? 13 : 7;
    const hxint nf1 = r1 * (nc1 - 1) + 1, nf2 = r2 * (nc2 - 1) + 1;
    hxint nodes = 0;
    const hx::Trquadsets face = hxtest::trquadface(k, nc1, nc2, 1.0, nodes);
    hx::Trptset F, K;
    hxtest::trquadptsets(face, F, K);
    hxint counts[4] = {};
    hxtest::Trgrid part(nf1, nf2, 3);
    hx::Trcontext ctx{.grid = part.grid(), .nodestep = 2, .elemmode = 3, .counts = counts, .svc = {}};
    lastnode = 7000;
    ctx.svc.newnode = fakenode;
    hx::Trfgcall c;
    c.ctx = &ctx;
    c.F = &F;
    c.K = &K;
    c.bounds[0] = c.bounds[2] = 1;
    c.bounds[1] = nf1;
    c.bounds[3] = nf2;
    std::copy(c.bounds, c.bounds + 4, c.range);
    hxint* boxes[6] = {c.coarsebox, c.finebox, c.colbox[0], c.colbox[1], c.rowbox[0], c.rowbox[1]};
    for (int b = 0; b < 6; ++b)
      for (int w = 0; w < 6; ++w) boxes[b][w] = 100 * (b + 1) + w;
    const hxint reg[6] = {1, 1, 1, nf1, nf2, 3}, blk[6] = {1, 1, 1, nc1, nc2, 2};
    std::copy(reg, reg + 6, c.region);
    std::copy(blk, blk + 6, c.blockbox);
    c.trnum = 3;
    const hxint before = hx::mesh.nbrick20;
    hx::Trfghold hold;
    c.hold = held ? &hold : nullptr;
    c.mixed = group(1, 1) != group(2, 1);
    const hxint w1 = r1 == 2 ? 8 : 6, w2 = r2 == 2 ? 8 : 6;
    if (!cells) {
      std::copy(c.bounds, c.bounds + 4, c.window);
      EXPECT_EQ(hx::trfgentry(v, group(1, 1)).run(c), Trstatus::done);
    }
    for (hxint cj = 1; cells && cj * w2 < nf2; ++cj)
      for (hxint ci = 1; ci * w1 < nf1; ++ci) {
        const hxint win[4] = {w1 * (ci - 1) + 1, w1 * ci + 1, w2 * (cj - 1) + 1, w2 * cj + 1};
        std::copy(win, win + 4, c.window);
        EXPECT_EQ(hx::trfgentry(v, group(ci, cj)).run(c), Trstatus::done) << ci << " " << cj;
      }
    if (held) hx::trfgkeep(c, hold);
    Made m;
    for (hxint b = before + 1; b <= hx::mesh.nbrick20; ++b) {
      std::array<hxint, 29> w;
      hx::scrbr20getn(b, w.data());
      m.bricks.insert(w);
    }
    EXPECT_EQ(m.bricks.size(), static_cast<std::size_t>(hx::mesh.nbrick20 - before));
    m.nodes = lastnode - 7000;
    m.fine = F.node;
    m.coarse = K.node;
    for (const hxint u : {88, 89}) (void)hx::unitclose(u, true);
    hx::keyclear();
    return m;
  }
};

// Two walks made the same bricks, nodes and face node words (and made some).
void expectsame(const Trquadtable::Made& a, const Trquadtable::Made& b) {
  EXPECT_FALSE(b.bricks.empty());
  EXPECT_EQ(a.bricks, b.bricks);
  EXPECT_EQ(a.nodes, b.nodes);
  EXPECT_EQ(a.fine, b.fine);
  EXPECT_EQ(a.coarse, b.coarse);
}

TEST_F(Trquadtable, AFaceWalkedCellByCellOnTheEnginesHoldIsTheWholeFace) {
  // Each of the eight generators: the face a cell a call on the hold the
  // engine passes makes the bricks and nodes of one call over the face and
  // leaves the face's node words the same.
  for (int v = 0; v < 4; ++v)
    for (const int g : {3, 4}) {
      SCOPED_TRACE(testing::Message() << "variant " << v << " group " << g);
      auto one = [g](hxint, hxint) { return g; };
      const Made whole = walk(static_cast<hx::Trvariant>(v), false, true, one);
      const Made cells = walk(static_cast<hx::Trvariant>(v), true, true, one);
      expectsame(cells, whole);
    }
}

TEST_F(Trquadtable, CellsInTurnOfBothGroupsOnTheHoldAreThoseMadeThroughTheKeyedStore) {
  // The cells alternating the third and the fourth group: on the one hold
  // the same bricks, nodes and face node words as when each call takes and
  // keeps the transition's sets itself.
  for (int v = 0; v < 4; ++v) {
    SCOPED_TRACE(testing::Message() << "variant " << v);
    auto turn = [](hxint ci, hxint cj) { return (ci + cj) % 2 == 0 ? 3 : 4; };
    const Made held = walk(static_cast<hx::Trvariant>(v), true, true, turn);
    const Made each = walk(static_cast<hx::Trvariant>(v), true, false, turn);
    expectsame(held, each);
  }
}

}  // namespace trfg4dtest

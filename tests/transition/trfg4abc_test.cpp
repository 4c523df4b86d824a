// The 3 by 3, 3 by 2 and 2 by 3 quadratic face transitions of the fourth
// group through a recording element layer: their templates against the
// worked entries (points, centre slots, the faces each brick writes and its
// node order), the 2 by 2 template's faces as found from its corners, the
// blends on a flat regular face, and on whole faces the bricks they make:
// positive everywhere, filling the layer, every face shared by two bricks
// or written on the layer's boundary with its points, no node made twice,
// in 20- and 27-node form and each orientation code; regions in turn and
// cell by cell sharing their nodes, made nodes keeping their points, side
// records fitted to whole indices, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "tests/support/trquadlayer.h"
#include "transition/facegen/trfg4abc.h"
#include "transition/facegen/trfg4d.h"
#include "transition/facegen/trfg4dtab.h"
#include "transition/patterns/trpattern.h"

namespace trfg4abctest {

using hx::hxint;
using hx::Tr4side;
using hx::Trgen;
using hx::Trstatus;

struct Gen {
  const char* name;
  const hx::Trquadkind& kind;
  hxtest::Trquadface::Gen run;
  std::size_t bricks;  // a cell's
};
const Gen gens[3] = {{"trfg4a", hx::trfg4akind, hx::trfg4a, 13},
                     {"trfg4b", hx::trfg4bkind, hx::trfg4b, 20},
                     {"trfg4c", hx::trfg4ckind, hx::trfg4c, 18}};

// ---------------------------------------------------------------------
// The templates.

TEST(Trfg4abctab, ThePatternsHoldTheWorkedEntriesAndCentreSlots) {
  const hxint p = 2, q = 3;
  struct Entry {
    Trgen g;
    int e, k;  // brick and point; point 27: the centre's node slot
    hxint code, i, j;
  };
  const Entry entries[] = {
      // 3 by 3
      {Trgen::g4a, 1, 1, 2, 2 * p - 1, 2 * q - 1},   {Trgen::g4a, 1, 2, 4, 3 * p - 2, 2 * q - 1},
      {Trgen::g4a, 1, 3, 3, 6 * p - 3, 3 * q - 2},   {Trgen::g4a, 1, 9, 6, 3 * p - 2, 2 * q - 1},
      {Trgen::g4a, 1, 10, 7, 6 * p - 3, 3 * q - 2},  {Trgen::g4a, 1, 25, 7, 6 * p - 4, 3 * q - 2},
      {Trgen::g4a, 1, 26, 1, 6 * p - 4, 6 * q - 4},  {Trgen::g4a, 1, 27, 5, 6 * p - 4, 6 * q - 4},
      {Trgen::g4a, 3, 3, 2, 2 * p + 1, 2 * q + 1},   {Trgen::g4a, 3, 11, 6, 3 * p, 2 * q + 1},
      {Trgen::g4a, 3, 21, 5, 6 * p - 1, 6 * q},      {Trgen::g4a, 5, 27, 7, 6 * p - 4, 3 * q - 1},
      {Trgen::g4a, 6, 1, 4, 3 * p, 2 * q - 1},       {Trgen::g4a, 6, 10, 2, 2 * p + 1, 2 * q},
      {Trgen::g4a, 6, 12, 4, 3 * p, 2 * q},          {Trgen::g4a, 7, 1, 4, 3 * p - 2, 2 * q - 1},
      {Trgen::g4a, 7, 3, 3, 6 * p - 1, 3 * q - 2},   {Trgen::g4a, 7, 9, 4, 3 * p - 1, 2 * q - 1},
      {Trgen::g4a, 7, 25, 7, 6 * p - 2, 3 * q - 2},  {Trgen::g4a, 11, 5, 4, 3 * p - 2, 2 * q - 1},
      {Trgen::g4a, 11, 21, 6, 3 * p - 2, 2 * q},     {Trgen::g4a, 11, 25, 2, 2 * p, 2 * q},
      {Trgen::g4a, 11, 27, 6, 3 * p - 1, 2 * q},     {Trgen::g4a, 12, 27, 5, 6 * p - 2, 6 * q - 2},
      {Trgen::g4a, 13, 5, 3, 6 * p - 3, 3 * q - 2},  {Trgen::g4a, 13, 25, 4, 3 * p - 1, 2 * q},
      {Trgen::g4a, 13, 27, 7, 6 * p - 2, 3 * q - 1},
      // 3 by 2
      {Trgen::g4b, 3, 1, 3, 6 * p - 1, 5 * q},       {Trgen::g4b, 3, 3, 2, 2 * p + 1, 4 * q + 1},
      {Trgen::g4b, 3, 4, 4, 3 * p, 4 * q + 1},       {Trgen::g4b, 5, 3, 4, 3 * p - 2, 4 * q - 1},
      {Trgen::g4b, 5, 8, 3, 6 * p - 5, 5 * q - 2},   {Trgen::g4b, 12, 3, 4, 3 * p, 4 * q + 1},
      {Trgen::g4b, 14, 1, 3, 6 * p - 5, 5 * q - 2},  {Trgen::g4b, 14, 26, 1, 6 * p - 4, 8 * q - 2},
      {Trgen::g4b, 15, 1, 2, 2 * p - 1, 4 * q - 3},  {Trgen::g4b, 15, 5, 4, 3 * p - 2, 4 * q - 3},
      {Trgen::g4b, 15, 10, 2, 2 * p + 1, 4 * q - 2}, {Trgen::g4b, 15, 25, 2, 2 * p, 4 * q - 2},
      {Trgen::g4b, 15, 27, 6, 3 * p - 1, 4 * q - 2}, {Trgen::g4b, 17, 1, 3, 6 * p - 3, 5 * q - 4},
      {Trgen::g4b, 17, 5, 1, 6 * p - 3, 8 * q - 5},  {Trgen::g4b, 17, 25, 3, 6 * p - 2, 5 * q - 3},
      {Trgen::g4b, 17, 27, 5, 6 * p - 2, 8 * q - 4}, {Trgen::g4b, 19, 1, 4, 3 * p - 2, 4 * q - 3},
      {Trgen::g4b, 19, 5, 3, 6 * p - 3, 5 * q - 4},  {Trgen::g4b, 19, 20, 7, 6 * p - 3, 5 * q - 2},
      {Trgen::g4b, 19, 27, 7, 6 * p - 2, 5 * q - 3}, {Trgen::g4b, 20, 27, 7, 6 * p - 2, 5 * q - 1},
      // 2 by 3 (cell (j, k) = (p, q))
      {Trgen::g4c, 1, 1, 2, 4 * p - 3, 2 * q - 1},   {Trgen::g4c, 1, 2, 4, 5 * p - 4, 2 * q - 1},
      {Trgen::g4c, 1, 3, 3, 8 * p - 5, 3 * q - 2},   {Trgen::g4c, 1, 4, 3, 8 * p - 7, 3 * q - 2},
      {Trgen::g4c, 1, 9, 6, 5 * p - 4, 2 * q - 1},   {Trgen::g4c, 1, 10, 7, 8 * p - 5, 3 * q - 2},
      {Trgen::g4c, 1, 11, 3, 8 * p - 6, 3 * q - 2},  {Trgen::g4c, 1, 12, 7, 8 * p - 7, 3 * q - 2},
      {Trgen::g4c, 1, 21, 5, 8 * p - 7, 6 * q - 4},  {Trgen::g4c, 1, 22, 5, 8 * p - 5, 6 * q - 4},
      {Trgen::g4c, 1, 25, 7, 8 * p - 6, 3 * q - 2},  {Trgen::g4c, 1, 26, 1, 8 * p - 6, 6 * q - 4},
      {Trgen::g4c, 1, 27, 5, 8 * p - 6, 6 * q - 4},  {Trgen::g4c, 2, 1, 4, 5 * p, 2 * q - 1},
      {Trgen::g4c, 2, 2, 2, 4 * p + 1, 2 * q - 1},   {Trgen::g4c, 13, 2, 2, 4 * p - 1, 2 * q - 1},
      {Trgen::g4c, 13, 5, 4, 5 * p - 4, 2 * q - 1},  {Trgen::g4c, 13, 16, 4, 5 * p - 4, 2 * q},
      {Trgen::g4c, 13, 17, 6, 5 * p - 4, 2 * q - 1}, {Trgen::g4c, 14, 3, 2, 4 * p + 1, 2 * q + 1},
      {Trgen::g4c, 14, 6, 4, 5 * p, 2 * q - 1},      {Trgen::g4c, 14, 20, 6, 5 * p - 2, 2 * q + 1},
  };
  for (const Entry& x : entries) {
    hx::Trpatrec r;
    hx::trpatsetup(x.g, x.e, r, p, q, 3);
    const int k = x.k == 27 ? 26 : x.k;
    const hxint code = x.k == 27 ? hx::trmidsource(static_cast<int>(r.code[25])) : r.code[k - 1];
    EXPECT_EQ(code, x.code) << static_cast<int>(x.g) << " " << x.e << " " << x.k;
    EXPECT_EQ(r.i[k - 1], x.i) << static_cast<int>(x.g) << " " << x.e << " " << x.k;
    EXPECT_EQ(r.j[k - 1], x.j) << static_cast<int>(x.g) << " " << x.e << " " << x.k;
  }
}

TEST(Trfg4abctab, ACellsBricksUseTheWorkedCountsOfLatticePoints) {
  // Distinct lattice points of one cell's bricks: of their corners (and by
  // source), of points 1-20, of points 1-26, and the centres' slots, which
  // no point of the table uses.
  struct Want {
    Trgen g;
    std::size_t corners, f, cf, s, r, p20, p26, centres;
  };
  const Want wants[] = {{Trgen::g4a, 32, 16, 4, 8, 4, 102, 154, 13}, {Trgen::g4b, 44, 20, 6, 12, 6, 144, 221, 20}};
  for (const Want& w : wants) {
    using Point = std::array<hxint, 3>;
    std::set<Point> corners, p20, p26, centres;
    std::map<hxint, std::set<Point>> bysource;
    const auto n = static_cast<int>(hx::trpatterns(w.g).size());
    for (int e = 1; e <= n; ++e) {
      hx::Trpatrec r;
      hx::trpatsetup(w.g, e, r, 1, 1, 3);
      for (int k = 0; k < 26; ++k) {
        const Point pt = {r.code[k], r.i[k], r.j[k]};
        if (k < 8) corners.insert(pt), bysource[pt[0]].insert(pt);
        if (k < 20) p20.insert(pt);
        p26.insert(pt);
      }
      centres.insert({hx::trmidsource(static_cast<int>(r.code[25])), r.i[25], r.j[25]});
    }
    EXPECT_EQ(corners.size(), w.corners) << static_cast<int>(w.g);
    EXPECT_EQ(bysource[1].size(), w.f) << static_cast<int>(w.g);
    EXPECT_EQ(bysource[2].size(), w.cf) << static_cast<int>(w.g);
    EXPECT_EQ(bysource[3].size(), w.s) << static_cast<int>(w.g);
    EXPECT_EQ(bysource[4].size(), w.r) << static_cast<int>(w.g);
    EXPECT_EQ(p20.size(), w.p20) << static_cast<int>(w.g);
    EXPECT_EQ(p26.size(), w.p26) << static_cast<int>(w.g);
    EXPECT_EQ(centres.size(), w.centres) << static_cast<int>(w.g);
    for (const Point& c : centres) EXPECT_EQ(p26.count(c), 0u) << static_cast<int>(w.g);
  }
}

// The bricks of a template that write faces on each side, by side.
std::map<Tr4side, std::set<int>> sides(Trgen g) {
  std::map<Tr4side, std::set<int>> out;
  const auto t = hx::tr4template(g);
  for (std::size_t e = 0; e < t.size(); ++e)
    for (int f = 0; f < t[e].nfaces; ++f) out[t[e].faces[f]].insert(static_cast<int>(e + 1));
  return out;
}

TEST(Trfg4abctab, EachBrickWritesTheFacesOfItsCornersOnTheSides) {
  using S = Tr4side;
  using Sides = std::map<Tr4side, std::set<int>>;
  const Sides want4a = {{S::fine, {1, 2, 3, 4, 7, 8, 9, 10, 12}}, {S::coarse, {11}},
                        {S::first1, {1, 4, 5, 10}},                {S::last1, {2, 3, 6, 8}},
                        {S::first2, {1, 2, 7, 11}},                {S::last2, {3, 4, 9, 11}}};
  const Sides want4b = {{S::fine, {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 17, 18}}, {S::coarse, {15, 16}},
                        {S::first1, {1, 4, 5, 6, 13, 14}},                       {S::last1, {2, 3, 7, 8, 10, 11}},
                        {S::first2, {1, 2, 9, 15}},                              {S::last2, {3, 4, 12, 16}}};
  // The 2 by 2 template as its faces were first written out by hand.
  const Sides want4d = {{S::fine, {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24}},
                        {S::coarse, {17, 18, 19, 20}},
                        {S::first1, {1, 4, 5, 6, 15, 16}},
                        {S::last1, {2, 3, 7, 8, 11, 12}},
                        {S::first2, {1, 2, 9, 10, 17, 19}},
                        {S::last2, {3, 4, 13, 14, 18, 20}}};
  EXPECT_EQ(sides(Trgen::g4a), want4a);
  EXPECT_EQ(sides(Trgen::g4b), want4b);
  EXPECT_EQ(sides(Trgen::g4d), want4d);
  // The 2 by 3 template's rows of bricks along the sides.
  const Sides got4c = sides(Trgen::g4c);
  EXPECT_EQ(got4c.at(S::coarse), (std::set<int>{13, 14}));
  EXPECT_EQ(got4c.at(S::fine), (std::set<int>{1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 15, 16}));
  EXPECT_EQ(got4c.at(S::first2).count(13), 1u);
  EXPECT_EQ(got4c.at(S::last2).count(14), 1u);
  for (const Trgen g : {Trgen::g4a, Trgen::g4b, Trgen::g4c, Trgen::g4d}) {
    const auto t = hx::tr4template(g);
    EXPECT_EQ(t.size(), hx::trpatterns(g).size());
    for (std::size_t e = 0; e < t.size(); ++e) {
      // Faces in writing order; the bricks on the coarse face fit their
      // side records, no other.
      bool coarse = false;
      for (int f = 0; f < t[e].nfaces; ++f) {
        coarse = coarse || t[e].faces[f] == S::coarse;
        if (f == 0) continue;
        // Fine and coarse first, then the sides in their order.
        auto rank = [](S s) { return s == S::coarse ? 1 : static_cast<int>(s); };
        EXPECT_LT(rank(t[e].faces[f - 1]), rank(t[e].faces[f])) << static_cast<int>(g) << " " << e + 1;
      }
      EXPECT_EQ(t[e].adjusted, coarse) << static_cast<int>(g) << " " << e + 1;
      const hx::Tr4make want = g == Trgen::g4a && e == 6 ? hx::Tr4make::seventhfirst
                               : g == Trgen::g4d && (e == 12 || e == 13) ? hx::Tr4make::image
                                                                         : hx::Tr4make::plain;
      EXPECT_EQ(t[e].make, want) << static_cast<int>(g) << " " << e + 1;
    }
  }
  EXPECT_EQ(hx::tr4nodeorder(hx::Tr4make::seventhfirst)[0], 7);
  EXPECT_EQ(hx::tr4nodeorder(hx::Tr4make::seventhfirst)[7], 8);
}

// ---------------------------------------------------------------------
// Whole faces.

using hxtest::Trquadcheck;
using hxtest::Trquadface;

TEST(Trfg4abc, TheBlendsPlaceTheSurfacesOnAFlatRegularFace) {
  // One cell, t = 0.3: the first-stage points at depth t, the inner ones of
  // the second stage at (1 + t) / 2, each over its place in the cell (a
  // coarse element is 2 wide).
  const double t = 0.3, h = (1 + t) / 2;
  struct Point {
    int gen;
    hxint code, i, j;
    double x, y, z;
  };
  const Point points[] = {
      {0, 4, 1, 1, 2.0 / 3, 0, t},   {0, 4, 3, 3, 4.0 / 3, 2, t},     {0, 3, 3, 1, 2.0 / 3, 2.0 / 3, h},
      {0, 3, 1, 3, 0, 4.0 / 3, t},   {1, 4, 1, 3, 2.0 / 3, 2, t},     {1, 3, 3, 1, 2.0 / 3, 1, h},
      {1, 3, 3, 2, 2.0 / 3, 1.5, h}, {1, 3, 7, 5, 2, 3, t},           {2, 4, 1, 1, 1, 0, t},
      {2, 3, 1, 1, 0, 2.0 / 3, t},   {2, 3, 5, 3, 2, 4.0 / 3, h},     {2, 4, 3, 3, 2, 2, t},
  };

  for (int g = 0; g < 3; ++g) {
    hx::keyclear();
    const Gen& G = gens[g];
    const hxint nc1 = G.kind.r1 == 2 ? 5 : 3, nc2 = G.kind.r2 == 2 ? 5 : 3;
    Trquadface f(G.kind, G.run, nc1, nc2);
    hx::Trquadargs a = hxtest::trquadwhole(G.kind, nc1, nc2, 1);
    a.t = t;
    ASSERT_EQ(f.run(a), Trstatus::done) << G.name;
    for (const Point& p : points) {
      if (p.gen != g) continue;
      const hx::Trsource& q = f.s.of(p.code);
      const std::size_t at = q.at(p.i, p.j);
      EXPECT_NEAR(q.val[0][at], p.x, 1e-12) << G.name << " " << p.code << " " << p.i << " " << p.j;
      EXPECT_NEAR(q.val[1][at], p.y, 1e-12) << G.name << " " << p.code << " " << p.i << " " << p.j;
      EXPECT_NEAR(q.val[2][at], p.z, 1e-12) << G.name << " " << p.code << " " << p.i << " " << p.j;
    }
  }
  hx::keyclear();
}

// The face of nc1 by nc2 coarse points of generator G, run whole and
// checked.
void wholeface(const Gen& G, hxint nc1, hxint nc2, hxint orient, hxint elmode) {
  hxtest::trquadwholeface(G.name, G.kind, G.run, G.bricks, nc1, nc2, orient, elmode);
}

TEST(Trfg4abc, AWholeFaceOfSeveralCellsFillsTheLayer) {
  for (const Gen& G : gens) {
    // Two cells by three.
    const hxint nc1 = G.kind.r1 == 2 ? 9 : 5, nc2 = G.kind.r2 == 2 ? 13 : 7;
    for (const hxint elmode : {1, 3}) wholeface(G, nc1, nc2, 1, elmode);
  }
  hx::keyclear();
}

TEST(Trfg4abc, EveryBrickIsPositiveInEachOrientationCode) {
  for (const Gen& G : gens)
    for (hxint code = 1; code <= 6; ++code) wholeface(G, G.kind.r1 == 2 ? 5 : 3, G.kind.r2 == 2 ? 5 : 3, code, 3);
  hx::keyclear();
}

TEST(Trfg4abc, ACurvedFineFaceIsFilledWithPositiveBricksMeetingNodeForNode) {
  // The fine face at z = 1 + 0.2 (x / X)^2: every brick positive, shared
  // faces node for node, and the layer's volume X Y (1 + 0.2 / 3).
  for (const Gen& G : gens)
    for (const hxint elmode : {1, 3}) {
      SCOPED_TRACE(testing::Message() << G.name << " mode " << elmode);
      hx::keyclear();
      const hxint nc1 = G.kind.r1 == 2 ? 9 : 5, nc2 = G.kind.r2 == 2 ? 9 : 5;
      const double X = double(nc1 - 1), Y = double(nc2 - 1);
      Trquadface f(G.kind, G.run, nc1, nc2);
      hx::Trsource& F = f.s.of(1);
      for (std::size_t q = 0; q < F.node.size(); ++q) {
        F.val[2][q] = 1 + 0.2 * (F.val[0][q] / X) * (F.val[0][q] / X);
        f.l.at[F.node[q]][2] = F.val[2][q];
      }
      ASSERT_EQ(f.run(hxtest::trquadwhole(G.kind, nc1, nc2, 1, elmode)), Trstatus::done);
      const Trquadcheck c = hxtest::trquadcheck(f.l, X, Y, 0, 1, elmode == 3);
      EXPECT_GT(c.least, 0.0);
      EXPECT_NEAR(c.volume, X * Y * (1 + 0.2 / 3), 1e-4 * X * Y);
      EXPECT_EQ(c.unmatched, 0);
      EXPECT_EQ(c.boundary, f.n.faces);
      EXPECT_EQ(hxtest::trquaddoubled(f.l), 0);
    }
  hx::keyclear();
}

TEST(Trfg4abc, OneCellFaceWritesTheFacesOfItsSides) {
  // trfg4a: 9 fine, 1 coarse, 4 on each side; trfg4b: 12 fine, 2 coarse,
  // 6 on each side along direction 1 and 4 along direction 2.
  const hxint want[2] = {26, 34};
  for (int g = 0; g < 2; ++g) {
    hx::keyclear();
    const Gen& G = gens[g];
    Trquadface f(G.kind, G.run, 3, G.kind.r2 == 2 ? 5 : 3);
    ASSERT_EQ(f.run(hxtest::trquadwhole(G.kind, 3, G.kind.r2 == 2 ? 5 : 3, 1, 3)), Trstatus::done);
    EXPECT_EQ(f.n.faces, want[g]) << G.name;
    EXPECT_EQ(f.l.bricks.size(), G.bricks) << G.name;
  }
  hx::keyclear();
}

TEST(Trfg4abc, RegionsInTurnAndCellByCellShareTheirNodes) {
  for (const Gen& G : gens) {
    SCOPED_TRACE(G.name);
    const hxint nc1 = G.kind.r1 == 2 ? 9 : 5, nc2 = G.kind.r2 == 2 ? 9 : 5;
    const hxint w1 = G.kind.r1 == 2 ? 8 : 6, w2 = G.kind.r2 == 2 ? 8 : 6;
    // The whole face in one call.
    hx::keyclear();
    Trquadface one(G.kind, G.run, nc1, nc2);
    ASSERT_EQ(one.run(hxtest::trquadwhole(G.kind, nc1, nc2, 1, 3)), Trstatus::done);
    // Then cell by cell, each a window of its own, its own copy of the faces.
    hx::keyclear();
    Trquadface cells(G.kind, G.run, nc1, nc2);
    const hx::Trquadargs all = hxtest::trquadwhole(G.kind, nc1, nc2, 1, 3);
    for (hxint cj = 1; cj <= 2; ++cj)
      for (hxint ci = 1; ci <= 2; ++ci) {
        hx::Trquadargs a = all;
        a.ri1 = w1 * (ci - 1) + 1;
        a.ri2 = w1 * ci + 1;
        a.rj1 = w2 * (cj - 1) + 1;
        a.rj2 = w2 * cj + 1;
        hxint again = 0;
        hx::Trquadsets s = hxtest::trquadface(G.kind, nc1, nc2, 1.0, again);
        ASSERT_EQ(G.run(s, a, cells.l.svc, cells.n), Trstatus::done);
      }
    EXPECT_EQ(cells.l.created, one.l.created) << "no node made twice";
    EXPECT_EQ(cells.l.bricks.size(), one.l.bricks.size());
    EXPECT_EQ(cells.n.faces, one.n.faces);
    const Trquadcheck c = hxtest::trquadcheck(cells.l, double(nc1 - 1), double(nc2 - 1), 0, 1, true);
    EXPECT_EQ(c.unmatched, 0);
    EXPECT_EQ(c.offboundary, 0);
    EXPECT_EQ(c.boundary, cells.n.faces);
    EXPECT_GT(c.least, 0.0);
    EXPECT_NEAR(c.volume, double((nc1 - 1) * (nc2 - 1)), 1e-6);
    EXPECT_EQ(hxtest::trquaddoubled(cells.l), 0);
    // No brick made twice.
    EXPECT_EQ(std::set(cells.l.bricks.begin(), cells.l.bricks.end()).size(), cells.l.bricks.size());
  }
  hx::keyclear();
}

TEST(Trfg4abc, AMadeNodeKeepsItsPlaceInTheNextRegion) {
  // The element layer moves every node it makes by 0.01 along z (as a
  // projection onto a surface would); the next region of the transition
  // keeps the moved points of the nodes on their common side.
  const Gen& G = gens[0];
  hx::keyclear();
  Trquadface f(G.kind, G.run, 5, 3);
  hxtest::Trquadlayer& l = f.l;
  l.svc.newnode = [&l](hxint& w, hxint& c, double& x, double& y, double& z, const double*) {
    z += 0.01;
    w = l.next++;
    c = 1;
    ++l.created;
    l.at[w] = {x, y, z};
  };
  hx::Trquadargs a = hxtest::trquadwhole(G.kind, 5, 3, 1, 3);
  a.ri2 = 7;
  ASSERT_EQ(f.run(a), Trstatus::done);
  // The second-stage point on the common side u = 1 of cell 1.
  const std::size_t at = f.s.of(3).at(7, 1);
  const double moved = f.s.of(3).val[2][at];
  ASSERT_GT(f.s.of(3).node[at], 0);
  hxint again = 0;
  hx::Trquadsets s = hxtest::trquadface(G.kind, 5, 3, 1.0, again);
  a.ri1 = 7;
  a.ri2 = 13;
  ASSERT_EQ(G.run(s, a, l.svc, f.n), Trstatus::done);
  EXPECT_EQ(s.of(3).val[2][s.of(3).at(7, 1)], moved);
  EXPECT_EQ(l.point(s.of(3).node[s.of(3).at(7, 1)])[2], moved);
  hx::keyclear();
}

TEST(Trfg4abc, AFittedSideRecordTakesTheWholeIndexItLiesOn) {
  // Index coordinates a hair below whole numbers: the first side's record,
  // flat in j, keeps j = 1 also where a coarse brick fits it to its corners.
  for (const Gen& G : gens) {
    hx::keyclear();
    const hxint nc1 = G.kind.r1 == 2 ? 5 : 3, nc2 = G.kind.r2 == 2 ? 5 : 3;
    Trquadface f(G.kind, G.run, nc1, nc2);
    for (const int code : {1, 2})
      for (double& v : f.s.of(code).val[4]) v -= 1e-9;
    hx::Trquadargs a = hxtest::trquadwhole(G.kind, nc1, nc2, 1, 1);
    const hxint flat[6] = {1, 1, 1, 99, 1, 3};
    std::copy(flat, flat + 6, a.sides[4]);
    ASSERT_EQ(f.run(a), Trstatus::done) << G.name;
    int first = 0;
    for (const auto& r : f.l.faces) {
      if (r[3] != 99) continue;
      ++first;
      EXPECT_EQ(r[1], 1) << G.name;
      EXPECT_EQ(r[4], 1) << G.name;
    }
    EXPECT_EQ(first, G.kind.r1 == 2 ? 6 : 4) << G.name << ": the bricks at the first side along direction 2";
  }
  hx::keyclear();
}

TEST(Trfg4abc, TheMiddleBrickOfASideMakesItsSeventhCornerFirst) {
  // A fine face whose nodes are still to be made and a window of the
  // middle third of the 3 by 3 cell along direction 1: brick 7 is the
  // first brick made, and its first new node is its corner 7, the fine
  // point at (2/3, 1/3) of the cell.
  const Gen& G = gens[0];
  hx::keyclear();
  Trquadface f(G.kind, G.run, 3, 3);
  std::fill(f.s.of(1).node.begin(), f.s.of(1).node.end(), 0);
  hx::Trquadargs a = hxtest::trquadwhole(G.kind, 3, 3, 1);
  a.ri1 = 3;
  a.ri2 = 5;
  ASSERT_EQ(f.run(a), Trstatus::done);
  ASSERT_FALSE(f.l.bricks.empty());
  const auto first = f.l.point(10000);
  EXPECT_DOUBLE_EQ(first[0], 4.0 / 3);
  EXPECT_DOUBLE_EQ(first[1], 2.0 / 3);
  EXPECT_DOUBLE_EQ(first[2], 1.0);
  // Then its corners 1 and 2, the first-stage points on the side v = 0.
  EXPECT_DOUBLE_EQ(f.l.point(10001)[0], 2.0 / 3);
  EXPECT_DOUBLE_EQ(f.l.point(10002)[0], 4.0 / 3);
  EXPECT_DOUBLE_EQ(f.l.point(10001)[1], 0.0);
  hx::keyclear();
}

TEST(Trfg4abc, RefusalsLeaveEverythingAsItWas) {
  struct Case {
    int gen;
    hxint nf1, nf2, nc1, nc2;
    Trstatus want;
  };
  const Case cases[] = {
      {0, 7, 7, 3, 3, Trstatus::done},        {0, 8, 7, 3, 3, Trstatus::inexact},
      {0, 5, 7, 3, 3, Trstatus::wrongratio},  {0, 7, 8, 3, 3, Trstatus::inexact},
      {0, 4, 7, 2, 3, Trstatus::wrongratio},  {0, 7, 7, 3, 1, Trstatus::wrongratio},
      {1, 7, 9, 3, 5, Trstatus::done},        {1, 7, 10, 3, 5, Trstatus::inexact},
      {1, 7, 7, 3, 4, Trstatus::wrongratio},  {1, 8, 9, 3, 5, Trstatus::inexact},
      {1, 7, 5, 3, 3, Trstatus::wrongratio},  {1, 7, 13, 3, 7, Trstatus::wrongratio},
      {2, 9, 7, 5, 3, Trstatus::done},        {2, 9, 8, 5, 3, Trstatus::inexact},
      {2, 9, 9, 5, 3, Trstatus::wrongratio},  {2, 7, 7, 4, 3, Trstatus::wrongratio},
      {2, 5, 7, 3, 3, Trstatus::wrongratio},  {2, 9, 7, 1, 3, Trstatus::wrongratio},
  };
  for (const Case& k : cases) {
    const Gen& G = gens[k.gen];
    SCOPED_TRACE(testing::Message() << G.name << " " << k.nf1 << " " << k.nf2 << " " << k.nc1 << " " << k.nc2);
    hx::keyclear();
    const hxint nc1 = G.kind.r1 == 2 ? 5 : 3, nc2 = G.kind.r2 == 2 ? 5 : 3;
    Trquadface f(G.kind, G.run, nc1, nc2);
    hx::Trquadargs a = hxtest::trquadwhole(G.kind, nc1, nc2, 1);
    a.nf1 = k.nf1, a.nf2 = k.nf2, a.nc1 = k.nc1, a.nc2 = k.nc2;
    std::string out;
    EXPECT_EQ(f.run(a, out), k.want);
    if (k.want == Trstatus::done) continue;
    EXPECT_EQ(out, " warning - illegal ratio of elements in transition      3\n");
    EXPECT_EQ(f.l.created, 0);
    EXPECT_TRUE(f.l.bricks.empty());
    EXPECT_EQ(hx::keycount(1, 4), -1);
  }
  // Past six columns the number is written whole.
  hx::keyclear();
  Trquadface f(gens[0].kind, gens[0].run, 3, 3);
  hx::Trquadargs a = hxtest::trquadwhole(gens[0].kind, 3, 3, 1);
  a.nf1 = 8;
  a.trnum = 12345678;
  std::string out;
  EXPECT_EQ(f.run(a, out), Trstatus::inexact);
  EXPECT_EQ(out, " warning - illegal ratio of elements in transition 12345678\n");
  // An orientation code outside 1-6, a transition number whose keys do not
  // fit: an internal error and nothing made.
  struct Bad {
    hxint orient, trnum;
    const char* what;
  };
  const Bad bad[] = {{0, 3, "orientation code 0 out of range"},
                     {1, std::numeric_limits<hxint>::max(), "transition number out of range"}};
  for (const Bad& x : bad) {
    hx::keyclear();
    Trquadface g(gens[2].kind, gens[2].run, 5, 3);
    a = hxtest::trquadwhole(gens[2].kind, 5, 3, x.orient);
    a.trnum = x.trnum;
    EXPECT_EQ(g.run(a, out), Trstatus::wrongratio);
    EXPECT_NE(out.find(x.what), std::string::npos) << out;
    EXPECT_EQ(g.l.created, 0);
    EXPECT_TRUE(g.l.bricks.empty());
  }
  hx::keyclear();
}

}  // namespace trfg4abctest

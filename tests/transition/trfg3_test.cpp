// The quadratic third-group face transitions through a recording element
// layer: their templates' faces, on whole faces the bricks of the 3 by 3
// and the 3 by 2 cell, positive everywhere, filling the layer, every face
// shared by two bricks or written on the layer's boundary with its points,
// in 20- and 27-node form and in each orientation code; the faces each side
// gets; the nodes and moved points kept for the next region; every
// quadratic transition walked cell by cell on held sets; a face ending in
// half a pair; and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "tests/support/trquadlayer.h"
#include "transition/facegen/trfg3.h"
#include "transition/facegen/trfg4abc.h"
#include "transition/facegen/trfg4d.h"
#include "transition/facegen/trfg4dtab.h"

namespace trfg3test {

using hx::hxint;
using hx::Tr4side;
using hx::Trstatus;
using hxtest::Trquadcheck;
using hxtest::trquadcheck;
using hxtest::Trquadface;
using hxtest::Trquadlayer;

// The two transitions: ratio along direction 2, kind, run and bricks a
// cell.
struct Gen {
  const char* name;
  int r2;
  const hx::Trquadkind& kind;
  Trquadface::Gen run;
  std::size_t bricks;
};
const Gen g3a{"trfg3a", 3, hx::trfg3akind, hx::trfg3a, 13};
const Gen g3b{"trfg3b", 2, hx::trfg3bkind, hx::trfg3b, 18};

hxint finecount(int r, hxint nc) { return r * (nc - 1) + 1; }

hx::Trquadargs whole(const Gen& g, hxint nc1, hxint nc2, hxint orient, hxint elmode = 1) {
  return hxtest::trquadwhole(g.kind, nc1, nc2, orient, elmode);
}

// A face of nc1 by nc2 coarse points and its recorded element layer.
struct Face : Trquadface {
  Face(const trfg3test::Gen& g, hxint nc1, hxint nc2, double h = 1.0) : Trquadface(g.kind, g.run, nc1, nc2, h) {}
};

// The face records by side: the tag of their box (1 coarse .. 6 last along
// direction 2).
std::map<hxint, int> bytag(const Trquadlayer& l) {
  std::map<hxint, int> t;
  for (const auto& r : l.faces) ++t[r[0] / 100];
  return t;
}

TEST(Trfg3, TheTemplatesWriteTheFacesOfTheirBricks) {
  // Bricks 1-6 of both cells: on the fine face's four corner elements, then
  // under the middle column at the first and the last end along direction
  // 2. The 3 by 3 cell: then 7-10 on the fine face's edge elements, 11 on
  // the coarse element (its side records fitted), 12 on the middle fine
  // element, 13 inside. The 3 by 2 cell: then 7-12 on the fine face's side
  // and end elements, 13 and 14 on the two coarse elements (fitted), 15 and
  // 16 on the middle column's inner fine elements, 17 and 18 under them.
  using enum Tr4side;
  struct Want {
    std::vector<Tr4side> faces;
    bool adjusted;
  };
  const std::vector<Want> ends = {{{fine, first1, first2}, false}, {{fine, last1, first2}, false},
                                  {{fine, last1, last2}, false},   {{fine, first1, last2}, false},
                                  {{first2}, false},               {{last2}, false}};
  std::vector<Want> a = ends, b = ends;
  const std::vector<Want> resta = {{{fine, first1}, false}, {{fine, first2}, false},
                                   {{fine, last1}, false},  {{fine, last2}, false},
                                   {{coarse, first1, last1}, true}, {{fine}, false}, {{}, false}};
  const std::vector<Want> restb = {{{fine, first1}, false},         {{fine, first1}, false},
                                   {{fine, first2}, false},         {{fine, last1}, false},
                                   {{fine, last1}, false},          {{fine, last2}, false},
                                   {{coarse, first1, last1}, true}, {{coarse, first1, last1}, true},
                                   {{fine}, false},                 {{fine}, false},
                                   {{}, false},                     {{}, false}};
  a.insert(a.end(), resta.begin(), resta.end());
  b.insert(b.end(), restb.begin(), restb.end());
  for (const auto& [g, want] : {std::pair{&g3a, a}, std::pair{&g3b, b}}) {
    const auto got = hx::tr4template(g->kind.gen);
    ASSERT_EQ(got.size(), want.size()) << g->name;
    for (std::size_t e = 0; e < got.size(); ++e) {
      const std::vector<Tr4side> faces(got[e].faces, got[e].faces + got[e].nfaces);
      EXPECT_EQ(faces, want[e].faces) << g->name << " brick " << e + 1;
      EXPECT_EQ(got[e].adjusted, want[e].adjusted) << g->name << " brick " << e + 1;
      EXPECT_EQ(got[e].make, hx::Tr4make::plain) << g->name << " brick " << e + 1;
    }
  }
}

TEST(Trfg3, OneCellWritesItsFacesOnEverySide) {
  // A cell that is first and last both ways: the 3 by 3 cell's 9 fine and
  // one coarse face and four on each side; the 3 by 2 cell's 12 fine, 2
  // coarse, 6 on each side along direction 1 and 4 along direction 2.
  struct Row {
    const Gen* g;
    hxint nc2;
    std::map<hxint, int> want;
  };
  const Row rows[] = {{&g3a, 3, {{1, 1}, {2, 9}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
                      {&g3b, 5, {{1, 2}, {2, 12}, {3, 6}, {4, 6}, {5, 4}, {6, 4}}}};
  for (const Row& r : rows)
    for (const hxint elmode : {1, 3}) {
      SCOPED_TRACE(testing::Message() << r.g->name << " mode " << elmode);
      hx::keyclear();
      Face f(*r.g, 3, r.nc2);
      ASSERT_EQ(f.run(whole(*r.g, 3, r.nc2, 1, elmode)), Trstatus::done);
      EXPECT_EQ(f.n.bricks, static_cast<hxint>(r.g->bricks));
      EXPECT_EQ(bytag(f.l), r.want);
      const Trquadcheck c = trquadcheck(f.l, 2, double(r.nc2 - 1), 0, 1, elmode == 3);
      EXPECT_EQ(c.boundary, f.n.faces) << "every face alone on the layer written, no other";
      EXPECT_EQ(c.offboundary, 0);
      // No face record without its flag, and the centre word 0 in 20-node form.
      int flags = 0;
      for (const auto& fl : f.l.flags)
        for (const hxint v : fl) flags += static_cast<int>(v);
      EXPECT_EQ(flags, f.n.faces);
      for (const auto& rec : f.l.faces) EXPECT_EQ(rec[14] != 0, elmode == 3);
      // The fine side box's first word 0: no fine faces, the rest alike.
      hx::keyclear();
      Face g(*r.g, 3, r.nc2);
      hx::Trquadargs a = whole(*r.g, 3, r.nc2, 1, elmode);
      a.sides[1][0] = 0;
      ASSERT_EQ(g.run(a), Trstatus::done);
      std::map<hxint, int> want = r.want;
      want.erase(2);
      EXPECT_EQ(bytag(g.l), want);
    }
  hx::keyclear();
}

TEST(Trfg3, AWholeFaceFillsTheLayerWithPositiveBricksInEachOrientationCode) {
  // 2 by 2 cells in 20- and 27-node form, and one cell in each code.
  for (const Gen* g : {&g3a, &g3b}) {
    for (const hxint elmode : {1, 3})
      hxtest::trquadwholeface(g->name, g->kind, g->run, g->bricks, 5, g->r2 == 2 ? 9 : 5, 1, elmode);
    for (hxint code = 1; code <= 6; ++code)
      hxtest::trquadwholeface(g->name, g->kind, g->run, g->bricks, 3, g->r2 == 2 ? 5 : 3, code, 3);
  }
  hx::keyclear();
}

TEST(Trfg3, TheNextRegionTakesTheKeptNodesAndTheirMovedPoints) {
  // The new nodes are moved a little (as a projection would): the second
  // region's faces and bricks carry the moved points of the nodes it finds.
  for (const Gen* g : {&g3a, &g3b}) {
    SCOPED_TRACE(g->name);
    hx::keyclear();
    const hxint nc2 = g->r2 == 2 ? 9 : 5;
    Face f(*g, 5, nc2);
    Trquadlayer& l = f.l;
    const auto make = l.svc.newnode;
    l.svc.newnode = [make](hxint& w, hxint& c, double& x, double& y, double& z, const double* r) {
      z += 1e-3 * (1 + y);
      make(w, c, x, y, z, r);
    };
    hx::Trquadargs a = whole(*g, 5, nc2, 1, 3);
    const hxint half = (a.nf2 + 1) / 2;
    a.rj2 = half;
    ASSERT_EQ(f.run(a), Trstatus::done);
    EXPECT_EQ(l.bricks.size(), 2 * g->bricks);
    hxint again = 0;
    hx::Trfg3sets t = hxtest::trquadface(g->kind, 5, nc2, 1.0, again);
    a.rj1 = half;
    a.rj2 = a.nf2;
    hx::Trquadcounts n;
    ASSERT_EQ(g->run(t, a, l.svc, n), Trstatus::done);
    EXPECT_EQ(l.bricks.size(), 4 * g->bricks);
    const Trquadcheck c = trquadcheck(l, 4, double(nc2 - 1), 0, 1.004, true);
    EXPECT_EQ(c.unmatched, 0) << "the two regions meet node for node";
    EXPECT_GT(c.least, 0.0);
    // Every point the first region gave a node keeps the place it had
    // there (its node's, moved), though the blends ran over it again.
    int held = 0;
    for (hxint code = 3; code <= 7; ++code) {
      const hx::Trsource& was = f.s.of(code);
      const hx::Trsource& q = t.of(code);
      for (std::size_t at = 0; at < q.node.size(); ++at) {
        if (was.node[at] <= 0) continue;
        ASSERT_EQ(q.node[at], was.node[at]);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(q.val[d][at], was.val[d][at]) << code << " " << at;
        ++held;
      }
    }
    EXPECT_GT(held, 0);
    // The whole face again: no node made anew.
    const hxint before = l.created;
    hxint third = 0;
    hx::Trfg3sets u = hxtest::trquadface(g->kind, 5, nc2, 1.0, third);
    a.rj1 = 1;
    ASSERT_EQ(g->run(u, a, l.svc, n), Trstatus::done);
    EXPECT_EQ(l.created, before);
  }
  hx::keyclear();
}

TEST(Trquad, AFaceWalkedCellByCellOnHeldSetsIsTheWholeFace) {
  // The caller holds the sets between the calls of one cell each: the same
  // bricks and nodes as one call over the face, nothing in the keyed store;
  // for every quadratic transition, of either group.
  const Gen gens[] = {g3a,
                      g3b,
                      {"trfg4a", 3, hx::trfg4akind, hx::trfg4a, 13},
                      {"trfg4b", 2, hx::trfg4bkind, hx::trfg4b, 20},
                      {"trfg4c", 3, hx::trfg4ckind, hx::trfg4c, 18},
                      {"trfg4d", 2, hx::trfg4dkind, hx::trfg4d, 28}};
  for (const Gen& g : gens) {
    SCOPED_TRACE(g.name);
    const int r1 = g.kind.r1;
    const hxint nc1 = r1 == 2 ? 9 : 5, nc2 = g.r2 == 2 ? 9 : 7;
    hx::keyclear();
    Face one(g, nc1, nc2);
    ASSERT_EQ(one.run(whole(g, nc1, nc2, 1, 3)), Trstatus::done);
    hx::keyclear();
    Face cells(g, nc1, nc2);
    hx::Trquadargs a = whole(g, nc1, nc2, 1, 3);
    a.held = true;
    const hxint w1 = r1 == 2 ? 8 : 6, w2 = g.r2 == 2 ? 8 : 6;
    for (hxint j = 1; j < a.nf2; j += w2)
      for (hxint i = 1; i < a.nf1; i += w1) {
        a.ri1 = i, a.ri2 = i + w1, a.rj1 = j, a.rj2 = j + w2;
        ASSERT_EQ(cells.run(a), Trstatus::done) << i << " " << j;
      }
    EXPECT_EQ(hx::keycount(28 * 3 - 27, 4), -1);
    EXPECT_EQ(cells.l.created, one.l.created);
    using Bricks = std::set<std::array<hxint, 29>>;
    const Bricks got(cells.l.bricks.begin(), cells.l.bricks.end()), want(one.l.bricks.begin(), one.l.bricks.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(cells.l.faces.size(), one.l.faces.size());
    EXPECT_EQ(trquadcheck(cells.l, double(nc1 - 1), double(nc2 - 1), 0, 1, true).unmatched, 0);
    // The caller keeps the held sets once, and an unheld call takes them.
    hx::trquadkeep(g.kind, cells.s, 3);
    hx::Trquadsets back = hxtest::trquadface(g.kind, nc1, nc2, 1.0, cells.nodes);
    ASSERT_TRUE(hx::trquadtake(g.kind, back, 3));
    EXPECT_EQ(back.of(5).node, cells.s.of(5).node);
  }
  hx::keyclear();
}

TEST(Trquad, CellsInTurnOfTheThirdAndFourthGroupShareTheirNodes) {
  // A face whose cells alternate between the third and the fourth group of
  // each ratio, each call on sets of its own through the keyed store, in
  // either parity: positive bricks meeting node for node also on the
  // cells' common sides, no node made twice, the layer's volume filled.
  struct Pair {
    Gen third, fourth;
    hxint nc1, nc2;
  };
  const Pair pairs[] = {
      {g3a, {"trfg4a", 3, hx::trfg4akind, hx::trfg4a, 13}, 5, 5},
      {g3b, {"trfg4b", 2, hx::trfg4bkind, hx::trfg4b, 20}, 5, 9},
      {{"trfg3c", 3, hx::trfg3ckind, hx::trfg3c, 20}, {"trfg4c", 3, hx::trfg4ckind, hx::trfg4c, 18}, 9, 5},
      {{"trfg3d", 2, hx::trfg3dkind, hx::trfg3d, 28}, {"trfg4d", 2, hx::trfg4dkind, hx::trfg4d, 28}, 9, 9},
  };
  for (const Pair& p : pairs)
    for (const hxint elmode : {1, 3})
      for (const int parity : {0, 1}) {
        SCOPED_TRACE(testing::Message() << p.third.name << " " << p.fourth.name << " " << elmode << " " << parity);
        hx::keyclear();
        Face f(p.third, p.nc1, p.nc2);
        const hx::Trquadargs all = whole(p.third, p.nc1, p.nc2, 1, elmode);
        const hxint w1 = p.third.kind.r1 == 2 ? 8 : 6, w2 = p.third.r2 == 2 ? 8 : 6;
        std::size_t bricks = 0;
        for (hxint cj = 1; cj * w2 < all.nf2; ++cj)
          for (hxint ci = 1; ci * w1 < all.nf1; ++ci) {
            const Gen& g = (ci + cj + parity) % 2 == 0 ? p.third : p.fourth;
            hx::Trquadargs a = all;
            a.ri1 = w1 * (ci - 1) + 1, a.ri2 = w1 * ci + 1, a.rj1 = w2 * (cj - 1) + 1, a.rj2 = w2 * cj + 1;
            hxint again = 0;
            hx::Trquadsets s = hxtest::trquadface(g.kind, p.nc1, p.nc2, 1.0, again);
            ASSERT_EQ(g.run(s, a, f.l.svc, f.n), Trstatus::done) << ci << " " << cj;
            bricks += g.bricks;
          }
        EXPECT_EQ(f.l.bricks.size(), bricks);
        const Trquadcheck c = trquadcheck(f.l, double(p.nc1 - 1), double(p.nc2 - 1), 0, 1, true);
        EXPECT_GT(c.least, 0.0);
        EXPECT_EQ(c.unmatched, 0);
        EXPECT_EQ(c.offboundary, 0);
        EXPECT_NEAR(c.volume, double((p.nc1 - 1) * (p.nc2 - 1)), 1e-6);
        EXPECT_EQ(hxtest::trquaddoubled(f.l), 0);
      }
  hx::keyclear();
}

TEST(Trfg3, AThreeByTwoFaceEndingInHalfAPair) {
  // Three coarse elements along direction 2: a pair and half of one, whose
  // bricks on the face's first coarse element are built.
  hx::keyclear();
  Face f(g3b, 3, 7);
  ASSERT_EQ(f.run(whole(g3b, 3, 7, 1, 3)), Trstatus::done);
  EXPECT_EQ(f.n.bricks, 18 + 9);
  const Trquadcheck c = trquadcheck(f.l, 2, 6, 0, 1, true);
  EXPECT_GT(c.least, 0.0);
  EXPECT_NEAR(c.volume, 12.0, 1e-6);
  EXPECT_EQ(c.unmatched, 0);
  EXPECT_EQ(c.offboundary, 0);
  hx::keyclear();
}

TEST(Trfg3, RefusalsLeaveEverythingAsItWas) {
  // The counts of the face as the sets are sized: the ratio checks, an
  // even coarse count along either direction refused.
  struct Case {
    const Gen* g;
    hxint nf1, nf2, nc1, nc2;
    Trstatus want;
  };
  const Case cases[] = {
      {&g3a, 13, 13, 5, 5, Trstatus::done},      {&g3a, 13, 14, 5, 5, Trstatus::inexact},
      {&g3a, 13, 13, 5, 4, Trstatus::wrongratio}, {&g3a, 13, 13, 1, 5, Trstatus::wrongratio},
      {&g3a, 17, 13, 5, 5, Trstatus::wrongratio}, {&g3a, 7, 13, 3, 5, Trstatus::done},
      {&g3a, 10, 13, 4, 5, Trstatus::wrongratio}, {&g3b, 13, 17, 5, 9, Trstatus::done},
      {&g3b, 14, 17, 5, 9, Trstatus::inexact},    {&g3b, 13, 18, 5, 9, Trstatus::inexact},
      {&g3b, 13, 15, 5, 8, Trstatus::wrongratio}, {&g3b, 13, 25, 5, 9, Trstatus::wrongratio},
      {&g3b, 13, 17, 4, 9, Trstatus::wrongratio},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.g->name << " " << k.nf1 << " " << k.nf2 << " " << k.nc1 << " " << k.nc2);
    hx::keyclear();
    // Sets sized for the counts where they pass, else for a face of 5 by 5
    // cells' points.
    const bool done = k.want == Trstatus::done;
    const hxint nc1 = done ? k.nc1 : 5, nc2 = done ? k.nc2 : (k.g->r2 == 2 ? 9 : 5);
    Face f(*k.g, nc1, nc2);
    hx::Trquadargs a = whole(*k.g, nc1, nc2, 1);
    a.nf1 = k.nf1, a.nf2 = k.nf2, a.nc1 = k.nc1, a.nc2 = k.nc2;
    a.ri2 = a.fi2 = std::min(a.nf1, finecount(3, nc1));
    a.rj2 = a.fj2 = std::min(a.nf2, finecount(k.g->r2, nc2));
    std::string out;
    EXPECT_EQ(f.run(a, out), k.want);
    if (done) continue;
    EXPECT_EQ(out, " warning - illegal ratio of elements in transition      3\n");
    EXPECT_EQ(f.l.created, 0);
    EXPECT_TRUE(f.l.bricks.empty());
    EXPECT_EQ(hx::keycount(28 * 3 - 27, 4), -1);
  }
  struct Bad {
    const char* what;
    void (*spoil)(hx::Trquadargs&, hx::Trfg3sets&);
  };
  const Bad bad[] = {
      {"orientation code 0 out of range", [](hx::Trquadargs& a, hx::Trfg3sets&) { a.orient = 0; }},
      {"no transition number", [](hx::Trquadargs& a, hx::Trfg3sets&) { a.trnum = -1; }},
      {"point sets of the wrong size", [](hx::Trquadargs&, hx::Trfg3sets& s) { s.of(7).resize(2, 2); }},
      {"region outside the face", [](hx::Trquadargs& a, hx::Trfg3sets&) { a.rj1 = 0; }},
      {"face bounds outside the face", [](hx::Trquadargs& a, hx::Trfg3sets&) { a.fi2 = 20; }},
  };
  for (const Gen* g : {&g3a, &g3b})
    for (const Bad& b : bad) {
      SCOPED_TRACE(testing::Message() << g->name << ": " << b.what);
      hx::keyclear();
      const hxint nc2 = g->r2 == 2 ? 9 : 5;
      Face f(*g, 5, nc2);
      hx::Trquadargs a = whole(*g, 5, nc2, 1);
      b.spoil(a, f.s);
      std::string out;
      EXPECT_EQ(f.run(a, out), Trstatus::wrongratio);
      EXPECT_NE(out.find(b.what), std::string::npos) << out;
      EXPECT_EQ(f.l.created, 0);
      EXPECT_EQ(hx::keycount(28 * 3 - 27, 4), -1);
    }
  hx::keyclear();
}

}  // namespace trfg3test

// The chord dual generator on hand-made rings of factor nodes: the chord
// order, direct chords, crossings and their slots, the grid of a
// rectangle's straight chords, a face of many sides, the side choice at a
// side's ends, the failure when no side can be chosen, and the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "quadmesh/psurf/chorddual.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/psurf/chordside.h"
#include "quadmesh/psurf/chordwalk.h"
#include "quadmesh/psurf/dualfree.h"
#include "tests/quadmesh/qmchordcheck.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;
using hxtest::expectconsistent;


bool cdhas(const std::vector<std::string>& lines, const std::string& s) {
  return std::find(lines.begin(), lines.end(), s) != lines.end();
}

// A ring of factor nodes at the given (u, v), partners as given.
std::vector<Qmfnode> ring(const std::vector<std::array<double, 2>>& uv, const std::vector<hxint>& partner) {
  std::vector<Qmfnode> r(uv.size());
  for (std::size_t i = 0; i < uv.size(); ++i) {
    r[i].node = static_cast<hxint>(i);
    r[i].u = uv[i][0], r[i].v = uv[i][1];
    r[i].p = {uv[i][0], uv[i][1], 0.0};
    r[i].partner = partner[i];
  }
  return r;
}

std::vector<std::array<double, 2>> circle(hxint n) {
  std::vector<std::array<double, 2>> uv;
  for (hxint i = 0; i < n; ++i) uv.push_back({std::cos(2 * M_PI * double(i) / double(n)), std::sin(2 * M_PI * double(i) / double(n))});
  return uv;
}

struct Chordrun {
  std::vector<Qmfnode> r;
  hxint nextnum = 0, nb = 0, ninodes = 0, parity = 0, fp = 0, nf = 0, result = -1;
  std::vector<std::string> out;
  explicit Chordrun(std::vector<Qmfnode> ring, hxint nin = 0) : r(std::move(ring)), ninodes(nin) {
    dualgenreset();  // only this dual's nodes held
    nb = static_cast<hxint>(r.size());
    nextnum = nb;
    out = hxtest::msglines([&] { result = gendual(r, nextnum, nb, ninodes, parity, fp, nf); });
  }
  ~Chordrun() { (void)hxtest::msglines([&] { (void)freedual(r, nextnum, nb, ninodes); }); }
};

}  // namespace

TEST(Qmchorddual, ChordOrder) {
  // 20 pairs across a circle of 40 (i with 39 - i): longest first, equal
  // lengths in node order, the first 3 by direction.
  std::vector<hxint> partner(40);
  for (hxint i = 0; i < 40; ++i) partner[static_cast<std::size_t>(i)] = 39 - i;
  std::vector<Qmfnode> r = ring(circle(40), partner);
  Dualgen& g = quadmesh::dualgen;
  g.bnodes = &r, g.nbnodes = 40, g.ninodes = 0;
  sortpaths(g);
  EXPECT_EQ(g.npairs, 20);
  EXPECT_EQ(g.ndir, 3);
  // Pairs 9-30 and 10-29 are the diameters nearest, equally long: 9 first.
  EXPECT_EQ(g.order[0], 9);
  EXPECT_EQ(g.order[1], 10);
  EXPECT_EQ(g.order.back(), 19);
  // Flagged pairs first, in their own order, when interior nodes are asked
  // for; the flags cleared, the count from 0.
  r[3].flags |= fnodelinkb, r[15].flags |= fnodelinkb;
  g.ninodes = 7;
  sortpaths(g);
  EXPECT_EQ(g.ndir, 2);
  EXPECT_EQ(g.order[0], 15);
  EXPECT_EQ(g.order[1], 3);
  EXPECT_EQ(g.order[2], 9);
  EXPECT_EQ(g.ninodes, 0);
  EXPECT_EQ(r[3].flags & fnodelinkb, 0u);
  // Nothing flagged: none by direction.
  g.ninodes = 1;
  sortpaths(g);
  EXPECT_EQ(g.ndir, 0);
  fixedpaths(g);
  EXPECT_EQ(g.npairs, 10);
  EXPECT_EQ(g.order, (std::vector<hxint>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  freepaths(g);
  EXPECT_TRUE(g.order.empty());
  g.bnodes = nullptr;
}

TEST(Qmchorddual, TwoNodesAreLinkedDirectly) {
  Chordrun run(ring({{0, 0}, {1, 0}}, {1, 0}));
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.ninodes, 0);
  EXPECT_EQ(run.r[0].link, &run.r[1]);
  EXPECT_EQ(run.r[1].link, &run.r[0]);
  EXPECT_NE(run.r[0].flags & fnodelinkb, 0u);
  EXPECT_NE(run.r[1].flags & fnodelinkb, 0u);
  EXPECT_TRUE(cdhas(run.out, "gendual: number of boundary nodes: 2"));
  EXPECT_TRUE(cdhas(run.out, "gendual: number of interior nodes generated: 0"));
  EXPECT_FALSE(cdhas(run.out, "gendual: number of paths generated based on direction: 0"));
}

TEST(Qmchorddual, TwoCrossingChordsMakeOneNode) {
  Chordrun run(ring(circle(4), {2, 3, 0, 1}));
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(run.ninodes, 1);
  EXPECT_EQ(run.nextnum, 5);
  // 0-2 lies on the first face and is linked directly; 1-3 crosses it at
  // the centre: its node holds 1 and 3 on its own chord (slots 0 and 2),
  // 2 and 0 on the crossed one, counter-clockwise.
  Qmcell* c = run.r[1].cell;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->node, 4);
  EXPECT_NEAR(c->u, 0.0, 1e-15);
  EXPECT_NEAR(c->v, 0.0, 1e-15);
  EXPECT_EQ(c->fside[0], &run.r[1]);
  EXPECT_EQ(c->fside[1], &run.r[2]);
  EXPECT_EQ(c->fside[2], &run.r[3]);
  EXPECT_EQ(c->fside[3], &run.r[0]);
  EXPECT_EQ(c->flags & 15u, 15u);
  for (const Qmfnode& b : run.r) {
    EXPECT_EQ(b.cell, c);
    EXPECT_EQ(b.flags & fnodelinkb, 0u);
  }
}

TEST(Qmchorddual, StraightChordsOfARectangleMakeItsGrid) {
  // A 3 x 2 grid's ring: bottom 0-2, right 3-4, top 5-7, left 8-9, each
  // chord straight across; one chord by direction, the rest by distance
  // with the smoothing.
  std::vector<std::array<double, 2>> uv;
  for (double x : {-2.0 / 3, 0.0, 2.0 / 3}) uv.push_back({x, -1});
  for (double y : {-0.5, 0.5}) uv.push_back({1, y});
  for (double x : {2.0 / 3, 0.0, -2.0 / 3}) uv.push_back({x, 1});
  for (double y : {0.5, -0.5}) uv.push_back({-1, y});
  Chordrun run(ring(uv, {7, 6, 5, 9, 8, 2, 1, 0, 4, 3}));
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(run.ninodes, 6);
  EXPECT_TRUE(cdhas(run.out, "gendual: number of paths generated based on direction: 1"));
  EXPECT_TRUE(cdhas(run.out, "gendual: number of paths generated based on distance: 4"));
  expectconsistent(run.r);
  // Every node inside the rectangle, its neighbours counter-clockwise.
  for (const auto& [p, owned] : quadmesh::dualgen.cells) {
    const Qmcell* c = owned.get();
    EXPECT_LT(std::fabs(c->u), 1.0);
    EXPECT_LT(std::fabs(c->v), 1.0);
    for (int k = 0; k < 4; ++k) {
      const Qmmember a = sideof(c, k), b = sideof(c, (k + 1) % 4);
      const double cr = (a.u() - c->u) * (b.v() - c->v) - (a.v() - c->v) * (b.u() - c->u);
      EXPECT_GT(cr, 0.0) << c->node << " " << k;
    }
  }
  // The visit and pass bits back at the parity after the smoothing.
  for (const auto& [p, owned] : quadmesh::dualgen.cells) EXPECT_EQ(owned->flags & (cellparity | cellparity2), 0u);
}

TEST(Qmchorddual, AFaceOfManySidesIsWalked) {
  // 60 neighbouring pairs on each half, laid first by direction (flagged),
  // then 0-62 across them all and 61-63 across it: the face of 61-63 holds
  // the 61 chords of one half and the diameter.
  const hxint n = 124;
  std::vector<hxint> partner(n);
  for (hxint i = 1; i <= 60; i += 2) partner[i] = i + 1, partner[i + 1] = i;
  for (hxint i = 64; i <= 122; i += 2) partner[i] = i + 1, partner[i + 1] = i;
  partner[0] = 62, partner[62] = 0, partner[61] = 63, partner[63] = 61;
  std::vector<Qmfnode> r = ring(circle(n), partner);
  for (hxint i = 1; i <= 60; i += 2) r[i].flags |= fnodelinkb;
  for (hxint i = 64; i <= 122; i += 2) r[i].flags |= fnodelinkb;
  Chordrun run(std::move(r), 1);
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(run.ninodes, 1);
  expectconsistent(run.r);
}

TEST(Qmchorddual, TheSideChosenAtASidesEnds) {
  // The face of one side from P1 to P2; the chord from S toward T.
  std::vector<Qmfnode> r = ring({{0, 0}, {1, 1}, {1, -1}, {2, 0}}, {3, 2, 1, 0});
  Dualgen& g = quadmesh::dualgen;
  g.bnodes = &r, g.nbnodes = 4;
  g.startb = &r[0], g.bnm = 3, g.stepped = 0, g.chordmode = 1;
  const auto face = [&](hxint a, hxint b) {
    resetng(g);
    Dualside s;
    s.pos = 3, s.from = {&r[a], nullptr}, s.to = {&r[b], nullptr};
    g.ng.sie.push_back(s);
  };
  // Through the side's second node (s = 1): taken, split at its midpoint.
  r[2].u = 1, r[2].v = 0;
  face(1, 2);
  EXPECT_EQ(findsie1(g), 0);
  EXPECT_EQ(g.sie, 0);
  EXPECT_EQ(g.midsplit, 1);
  // Through its first node (s = 0): a warning, and the side is not used.
  face(2, 1);
  std::vector<std::string> out = hxtest::msglines([&] { EXPECT_EQ(findsie1(g), 1); });
  EXPECT_TRUE(cdhas(out, "WARNING (findsie1): Unexpected result; s = 0.000000"));
  EXPECT_EQ(g.sie, -1);
  // Strictly across: split at the crossing point.
  r[2].v = -1;
  face(1, 2);
  EXPECT_EQ(findsie1(g), 0);
  EXPECT_EQ(g.midsplit, 0);
  EXPECT_DOUBLE_EQ(g.crossu, 1.0);
  EXPECT_DOUBLE_EQ(g.crossv, 0.0);
  resetng(g);
  g.bnodes = nullptr, g.startb = nullptr;
}

TEST(Qmchorddual, NoSideToChooseEndsTheGeneration) {
  // Every node at one point: the crossing chord finds no side.
  Chordrun run(ring({{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {2, 3, 0, 1}));
  EXPECT_EQ(run.result, 1);
  EXPECT_TRUE(cdhas(run.out, "ERROR (splitsie1): sie = -1; nsie = 1; (u,v) = (0.000000,0.000000)"));
  EXPECT_TRUE(cdhas(run.out, "ERROR (gendual): pcnt = 2; wcnt = 1; bn = 1; bnm = 3"));
  EXPECT_TRUE(cdhas(run.out, "gendual: number of interior nodes generated: 0"));
}

TEST(Qmchorddual, TheReleaseFreesEveryComponent) {
  // Two separate crossings: a ring of 8 with pairs 0-2 / 1-3 and 4-6 / 5-7
  // gives two components.
  dualgenreset();
  std::vector<Qmfnode> r = ring(circle(8), {2, 3, 0, 1, 6, 7, 4, 5});
  hxint nextnum = 8, nb = 8, nin = 0, par = 0, fp = 0, nf = 0;
  (void)hxtest::msglines([&] { ASSERT_EQ(gendual(r, nextnum, nb, nin, par, fp, nf), 0); });
  ASSERT_EQ(nin, 2);
  ASSERT_EQ(quadmesh::dualgen.cells.size(), 2u);
  const auto out = hxtest::msglines([&] { EXPECT_EQ(freedual(r, nextnum, nb, nin), 0); });
  EXPECT_TRUE(quadmesh::dualgen.cells.empty());
  EXPECT_TRUE(cdhas(out, "freedual: maximum length of deallocation stack: 1"));
  EXPECT_TRUE(cdhas(out, "freedual: number of interior nodes deallocated: 2"));
  for (const Qmfnode& b : r) EXPECT_TRUE(linkof(&b).null());
  // Nothing made: nothing said.
  EXPECT_TRUE(hxtest::msglines([&] { (void)freedual(r, nextnum, nb, 0); }).empty());
}

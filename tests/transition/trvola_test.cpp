// The linear volume transition: its ratio codes, the layout of its cells
// over a range, the master positions of a block's range and the face rule of
// the cell corner table; then a 1-2 transition built through "endpart" and
// its four record files read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"
#include "core/keystore.h"
#include "core/settings.h"
#include "input/comments.h"
#include "tests/support/capture.h"
#include "tests/support/partrun.h"
#include "transition/cells/trcells.h"
#include "transition/driver/trvolume.h"
#include "transition/volume/trstruct.h"
#include "transition/volume/trvola.h"

namespace trvolatest {

using hx::hxint;

TEST(Trvola, RatioCodes) {
  const struct {
    hxint nmf, nmc, code;
  } cases[] = {{9, 5, 0}, {7, 4, 4}, {10, 4, 0}, {8, 4, 2}, {13, 4, 3}, {5, 5, 3}, {5, 1, 3}, {17, 5, 3}};
  for (const auto& c : cases) EXPECT_EQ(hx::trratiocode(c.nmf, c.nmc), c.code) << c.nmf << " " << c.nmc;
}

TEST(Trvola, LayoutOfTheCells) {
  const struct {
    hxint ratio, mf1, mf2;
    hxint pf, pl, cf, cl, ms, mfirst, mlast;
  } cases[] = {
      {2, 1, 9, 0, 0, 1, 4, 0, 1, 6},   // two whole cells
      {2, 3, 8, 2, 1, 1, 4, 0, 2, 6},   // starting and ending inside cells
      {2, 4, 4, 3, 1, 1, 2, 0, 3, 3},   // one position
      {2, 6, 13, 1, 0, 3, 6, 3, 4, 9},  // from the second cell
      {3, 1, 10, 0, 0, 1, 3, 0, 1, 6},  // three whole cells
      {3, 3, 5, 2, 2, 1, 2, 0, 2, 3},
  };
  for (const auto& c : cases) {
    const hx::Trlayout y = hx::trlayout(c.ratio, c.mf1, c.mf2);
    const hxint got[7] = {y.phasefirst, y.phaselast, y.cellfirst, y.celllast, y.midstart, y.midfirst, y.midlast};
    const hxint want[7] = {c.pf, c.pl, c.cf, c.cl, c.ms, c.mfirst, c.mlast};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(got[k], want[k]) << c.ratio << ": " << c.mf1 << ".." << c.mf2 << " #" << k;
  }
}

TEST(Trvola, MasterPositionsOfOffsets) {
  // Block ratio 2: a quarter and three quarters of a cell go to its ends.
  const hxint two[9] = {1, 1, 2, 3, 3, 3, 4, 5, 5};
  for (hxint d = 0; d < 9; ++d) EXPECT_EQ(hx::trmastpos(d, 2, 1, 1), two[d]) << d;
  EXPECT_EQ(hx::trmastpos(3, 1, 2, 1), 7);  // the master finer by 2
  EXPECT_EQ(hx::trmastpos(5, 3, 1, 1), 3);  // block ratio 3
}

// The rows of a structured sub-block: coarse 0 a void node, middle 0 a
// copy of the coarse point that starts the cell.
TEST(Trvola, StructuredRows) {
  const struct {
    hxint ratio;
    std::vector<hxint> coarse, mid, copy;
    std::vector<bool> keepfirst;
  } cases[] = {
      {2, {0, 1, 2, 3, 0, 3, 4, 5, 0}, {0, 1, 2, 3, 0, 4, 5, 6, 0}, {1, 0, 0, 0, 3, 0, 0, 0, 5},
       {false, true, false, false, false, true, false, false, false}},
      {3, {0, 1, 2, 0, 2, 3, 0}, {0, 1, 2, 0, 3, 4, 0}, {1, 0, 0, 2, 0, 0, 3}, std::vector<bool>(7, false)},
  };
  for (const auto& c : cases)
    for (hxint m = 1; m <= static_cast<hxint>(c.coarse.size()); ++m) {
      const hx::Trstructpos s = hx::trstructpos(c.ratio, m);
      const auto at = static_cast<std::size_t>(m - 1);
      EXPECT_EQ(s.coarse, c.coarse[at]) << c.ratio << " " << m;
      EXPECT_EQ(s.mid, c.mid[at]) << c.ratio << " " << m;
      EXPECT_EQ(s.copy, c.copy[at]) << c.ratio << " " << m;
      EXPECT_EQ(s.keepfirst, c.keepfirst[at]) << c.ratio << " " << m;
    }
}

TEST(Trcells, FaceOfAQuadrilateral) {
  const hxint c[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  const struct {
    hxint q[4];
    hxint face;
  } cases[] = {{{11, 12, 13, 14}, 1}, {{12, 13, 17, 16}, 3}, {{15, 16, 17, 18}, 6}, {{14, 11, 15, 18}, 5},
               {{16, 15, 11, 12}, 2}, {{13, 17, 18, 14}, 4}, {{11, 12, 17, 18}, 0}, {{12, 13, 14, 15}, 0}, {{11, 13, 17, 15}, 0}};
  for (const auto& k : cases) {
    hxint face = -1;
    hx::trcellset(c, k.q, face);
    EXPECT_EQ(face, k.face) << k.q[0] << " " << k.q[1] << " " << k.q[2] << " " << k.q[3];
    EXPECT_TRUE(std::equal(c, c + 8, hx::trcorntab().w));
  }
}

// The issue's 1-2 transition under a part of 13 x 4 x 3 nodes: its records
// against what the part stored.
TEST(Trvola, RecordsOfATransition) {
  hxtest::Partrun r;
  r.run(
      "lsdyna keyword\nblock 1 7;1 4;1 3;0 6;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
      "block 1 13;1 4;1 3;0 6;0 3;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\nmerge\n");
  ASSERT_EQ(r.status, -1) << r.out;
  const hxint* n = hx::genstate.trcount;
  // 3 cells a row of 6 bricks, 3 row steps; 12 row faces and 2 coarse ones
  // a cell in an outer row, 2 a cell in the inner row, the two ends of m
  // once a row; the middle nodes, 9 a row of 4, then the grid nodes of the
  // face the transition took, the master's 7 x 4.
  EXPECT_EQ(n[0], 54);
  EXPECT_EQ(n[1], 3 * 3 * 2 + 2 * 3 * 6 + 3 * 2);
  EXPECT_EQ(n[2], 36 + 28);
  EXPECT_EQ(n[3], 0);
  // Every record holds what it says: the 54 bricks after the first part's
  // 36, in order, made before the block's own layer.
  const hxint firstbrick = 37;
  EXPECT_EQ(hx::mesh.nbrick8, 36 + 54 + 36);
  hxint next = firstbrick, read = 0;
  hx::trelems(n[0], [&](const hx::Trelem& e) {
    ++read;
    EXPECT_EQ(e.elem, next++);
    for (int d = 0; d < 3; ++d) {
      double s = 0.0;
      for (int k = 0; k < 8; ++k) s += e.nodefrac[8 * d + k];
      EXPECT_NEAR(e.centrefrac[d], s / 8.0, 1e-12);
    }
    EXPECT_GE(e.centre[2], 2.0);
    EXPECT_LE(e.centre[2], 2.5);
  });
  EXPECT_EQ(read, 54);
  // A face's nodes are four of its brick's, its points theirs, all on the
  // plane of its box (a side of the block: x 0 or 6, y 0 or 3, z 2).
  read = 0;
  hx::trfaces(n[1], 1, [&](const hx::Trface& f) {
    ++read;
    ASSERT_GE(f.elem, firstbrick);
    ASSERT_LT(f.elem, firstbrick + 54);
    const auto b = r.brick8(f.elem);
    int d = -1;
    for (int k = 0; k < 3; ++k)
      if (f.box[k] == f.box[k + 3]) d = k;
    ASSERT_GE(d, 0);
    const double plane = d == 2 ? 2.0 : (f.box[d] == 1 ? 0.0 : (d == 0 ? 6.0 : 3.0));
    for (int k = 0; k < 4; ++k) {
      EXPECT_NE(std::find(b.begin(), b.begin() + 8, f.nodes[k]), b.begin() + 8) << f.elem;
      const double xyz[3] = {r.x[f.nodes[k]], r.y[f.nodes[k]], r.z[f.nodes[k]]};
      for (int a = 0; a < 3; ++a) EXPECT_NEAR(f.xyz[k][a], xyz[a], 1e-12);
      EXPECT_NEAR(xyz[d], plane, 1e-12) << f.elem << " face " << f.face;
    }
  });
  EXPECT_EQ(read, n[1]);
  // The node records: each node once, stored with its point, and inside its
  // box by its index coordinates (between the layers k = 1 and 2).
  std::set<hxint> seen;
  hx::trnodes(n[2], [&](const hx::Trnode& t) {
    ASSERT_TRUE(hx::isnode(t.node));
    ASSERT_LE(t.node, hx::mesh.nnode);
    EXPECT_TRUE(seen.insert(t.node).second) << t.node;
    EXPECT_NEAR(r.x[t.node], t.x, 1e-12);
    if (seen.size() > 36) {
      // A grid node of the face k = 1, at z 2.
      EXPECT_EQ(t.fk, 1.0);
      EXPECT_EQ(r.z[t.node], 2.0);
      return;
    }
    EXPECT_NEAR(r.z[t.node], 2.25, 1e-12);  // w = 0.5 of the way from z 2 to 2.5
    EXPECT_TRUE(hx::trnodein(t, t.words)) << t.node;
    EXPECT_GT(t.fk, 1.0);
    EXPECT_LT(t.fk, 2.0);
  });
  EXPECT_EQ(seen.size(), 64u);
}

}  // namespace trvolatest

namespace trvolatest {

// The counts of the four record files after a transition: the master
// finer (the fine face on the master side, so its hanging nodes are
// recorded too, and its faces are the fine ones) and a 1-3 transition.
TEST(Trvola, RecordCounts) {
  const struct {
    const char* name;
    const char* parts;
    hxint elems, faces, nodes, edges;
    hxint facenodes;  // the grid nodes of the face the transition took, recorded after the new ones
  } cases[] = {
      // 3 cells of 6 bricks, 3 row steps; 4 fine faces a cell, 12 row
      // faces a cell of an outer row, both ends of m a row; 9 middle and 6
      // hanging fine nodes a row of 4.
      {"master finer", "block 1 13;1 4;1 3;0 6;0 3;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
                       "block 1 7;1 4;1 3;0 6;0 3;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       54, 3 * 3 * 4 + 2 * 3 * 6 + 3 * 2, 4 * (9 + 6), 0, 7 * 4},
      // 6 cells of 4 bricks; 1 coarse face a cell, 4 row faces a cell of an
      // outer row, both ends; 12 middle nodes a row.
      {"1-3", "block 1 7;1 4;1 3;0 6;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
              "block 1 19;1 4;1 3;0 6;0 3;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       72, 3 * 6 + 2 * 6 * 4 + 3 * 2, 4 * 12, 0, 7 * 4},
      // Sheets: 6 shells to each of 3 cells, one face record each, the 9
      // middle nodes; the edges of the coarse side (6) and both ends.
      {"1-2 shells", "block 1 7;1 4;1;0 6;0 3;0;\nbb 1 2 1 2 2 1 3;\nendpart\n"
                     "block 1 13;1 4;1;0 6;3 6;0;\ntrbb 1 1 1 2 1 1 3;\nendpart\n",
       18, 18, 9, 6 + 2, 7},
      // The master finer: its 6 hanging nodes recorded too, and the edges
      // of the fine side (12).
      {"1-2 shells, master finer", "block 1 13;1 4;1;0 6;0 3;0;\nbb 1 2 1 2 2 1 3;\nendpart\n"
                                   "block 1 7;1 4;1;0 6;3 6;0;\ntrbb 1 1 1 2 1 1 3;\nendpart\n",
       18, 18, 9 + 6, 12 + 2, 7},
      // 1-3 on a face of constant i: 4 shells to each of 6 cells, 12 middle
      // nodes, the coarse edges (6) and both ends.
      {"1-3 shells", "block 1 4;1 7;1;0 3;0 6;0;\nbb 2 1 1 2 2 1 3;\nendpart\n"
                     "block 1 4;1 19;1;3 6;0 6;0;\ntrbb 1 1 1 1 2 1 3;\nendpart\n",
       24, 24, 12, 6 + 2, 7},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    r.run(std::string("lsdyna keyword\n") + c.parts + "merge\n");
    ASSERT_EQ(r.status, -1) << c.name << r.out;
    const hxint* n = hx::genstate.trcount;
    EXPECT_EQ(n[0], c.elems) << c.name;
    EXPECT_EQ(n[1], c.faces) << c.name;
    EXPECT_EQ(n[2], c.nodes + c.facenodes) << c.name;
    EXPECT_EQ(n[3], c.edges) << c.name;
    // A shell's element record carries its negated number, its face record
    // the same and face 0; an edge's two nodes are stored nodes.
    if (c.edges > 0) {
      std::set<hxint> shells;
      hx::trelems(n[0], [&](const hx::Trelem& e) {
        EXPECT_LT(e.elem, 0) << c.name;
        shells.insert(e.elem);
      });
      hx::trfaces(n[1], 1, [&](const hx::Trface& f) {
        EXPECT_EQ(shells.count(f.elem), 1u) << c.name << " " << f.elem;
        EXPECT_EQ(f.face, 0) << c.name;
      });
      hx::tredges(n[3], [&](const hx::Tredge& e) {
        EXPECT_EQ(shells.count(e.elem), 1u) << c.name << " " << e.elem;
        // The shells are the only 4-node faces: the owner's record holds both.
        const auto q = r.face4(-e.elem);
        for (const hxint v : e.nodes)
          EXPECT_NE(std::find(q.begin(), q.begin() + 4, v), q.begin() + 4) << c.name << " shell " << -e.elem;
      });
    }
    // Every node recorded once and stored, a new one within its box, a
    // grid node at whole indices.
    std::set<hxint> seen;
    hx::trnodes(n[2], [&](const hx::Trnode& t) {
      EXPECT_TRUE(hx::isnode(t.node) && t.node <= hx::mesh.nnode) << c.name;
      EXPECT_TRUE(seen.insert(t.node).second) << c.name << " " << t.node;
      if (static_cast<hxint>(seen.size()) <= c.nodes)
        EXPECT_TRUE(hx::trnodein(t, t.words)) << c.name << " " << t.node;
      else
        for (const double f : {t.fi, t.fj, t.fk}) EXPECT_EQ(f, std::trunc(f)) << c.name << " " << t.node;
      EXPECT_NEAR(r.x[t.node], t.x, 1e-12) << c.name;
    });
    EXPECT_EQ(static_cast<hxint>(seen.size()), c.nodes + c.facenodes) << c.name;
  }
}

}  // namespace trvolatest

namespace trvolatest {

// The generator's own refusals, before it makes anything: a ratio that is
// no exact 2 or 3 (its warning with the transition number in 6 columns)
// and nodes stored for the transition at another size.
TEST(Trvola, RefusalsMakeNothing) {
  std::vector<double> w(64, 0.0);
  std::vector<std::int64_t> nodes(64, 0);
  const auto layer = [&](hxint nm, hxint nl, int at) {
    hx::Trlayer L;
    for (int d = 0; d < 3; ++d) L.c[d] = L.f[d] = hx::Realout(w.data());
    L.node = nodes.data() + at;
    L.nm = nm;
    L.nl = nl;
    return L;
  };
  const hx::Nodegrid g{{w.data(), w.data(), w.data()}, nodes.data(), 1, 1, 1};
  hx::Trcontext ctx{.grid = g, .svc = {}};
  hx::parmset(hx::parm::transdriver, 7);
  hx::Trvolargs a;
  a.fine = layer(7, 2, 0);
  a.coarse = layer(4, 2, 20);
  a.rows = 2;
  hx::keyclear();
  const hxint before = hx::mesh.nnode;
  hxint code = -1;
  auto out = hxtest::stdoutlines([&] { code = hx::trvola(ctx, a); });
  EXPECT_EQ(code, 4);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], " warning - illegal ratio of elements in transition #      7");
  // 9 against 5 is a ratio of 2, but the fine layer's entry holds another
  // count than its 9 x 2 positions.
  a.fine = layer(9, 2, 0);
  a.coarse = layer(5, 2, 20);
  a.mid = layer(6, 2, 40);
  const hxint stored[3] = {1, 2, 3};
  hx::keystore(4 * 7 - 3, 0, 3, stored);
  out = hxtest::stdoutlines([&] { code = hx::trvola(ctx, a); });
  EXPECT_EQ(code, 5);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], " error - transition #      7 does not match the nodes stored for it");
  EXPECT_EQ(hx::mesh.nnode, before);
  EXPECT_EQ(hx::keycount(4 * 7 - 2, 0), -1);
  hx::keyclear();
}

}  // namespace trvolatest

namespace trvolatest {

// The structured output: the 1-2 transition under a part of 5 x 3 nodes is
// a sub-block of its own, its 45 nodes the last of the run, layer after
// layer, rows outer, with a void node where a coarse row has no point and
// a copy of the coarse point where a middle row starts a cell; the coarse
// layer first when it lies against the fine face's normal (the part on the
// master's top), last when along it (under the master's bottom). Its
// dimension line is saved and its outline appended: the sides of the 5 x 3
// fine and 3 x 3 coarse grids and four joins.
TEST(Trvola, StructuredSubBlock) {
  const struct {
    const char* commands;
    int coarse, mid, fine;  // the passes' order
    double zc, zf;
  } cases[] = {
      {"autodyn\nblock 1 3;1 3;1 2;0 2;0 2;0 1;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 5;1 3;1 2;0 2;0 2;1 2;\ntrbb 1 1 1 2 2 1 3;\nendpart\nmerge\n",
       0, 1, 2, 1.0, 2.0},
      {"autodyn\nblock 1 3;1 3;1 2;0 2;0 2;1 2;\nbb 1 1 1 2 2 1 3;\nendpart\n"
       "block 1 5;1 3;1 2;0 2;0 2;0 1;\ntrbb 1 1 2 2 2 2 3;\nendpart\nmerge\n",
       2, 1, 0, 1.0, 0.0},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    r.run(c.commands);
    ASSERT_EQ(r.status, -1) << r.out;
    ASSERT_EQ(hx::mesh.nnode, 18 + 45);
    const auto node = [](int pass, hxint l, hxint m) { return 19 + 15 * pass + 5 * (l - 1) + (m - 1); };
    for (hxint l = 1; l <= 3; ++l)
      for (hxint m = 1; m <= 5; ++m) {
        const double y = static_cast<double>(l - 1), x = 0.5 * static_cast<double>(m - 1);
        const hxint f = node(c.fine, l, m), k = node(c.coarse, l, m), d = node(c.mid, l, m);
        EXPECT_EQ(r.x[f], x);
        EXPECT_EQ(r.y[f], y);
        EXPECT_EQ(r.z[f], c.zf);
        const bool ends = m == 1 || m == 5;
        EXPECT_EQ(r.x[k] >= hx::bigreal, ends) << l << " " << m;
        if (!ends) {
          EXPECT_EQ(r.x[k], static_cast<double>(m - 2)) << l << " " << m;
        }
        EXPECT_EQ(r.x[d], x);
        EXPECT_EQ(r.z[d], ends ? c.zc : 0.5 * (c.zc + c.zf)) << l << " " << m;
      }
    // Two rows of one cell of six bricks, on the sub-block's nodes alone.
    ASSERT_EQ(hx::genstate.trcount[0], 12);
    for (hxint e = 5; e <= 16; ++e) {
      const std::vector<hxint> b = r.brick8(e);
      for (int q = 0; q < 8; ++q) {
        const hxint n = b[static_cast<std::size_t>(q)];
        EXPECT_GE(n, 19) << e;
        EXPECT_LE(n, 63) << e;
        EXPECT_LT(r.x[static_cast<std::size_t>(n)], hx::bigreal) << e;
      }
    }
    ASSERT_EQ(hx::commentstore.line.size(), 2u);
    std::string want(80, ' ');
    // Six bounds, as the AUTODYN writer reads the block's box back.
    want.replace(10, 60, "         1         5         1         3         1         3");
    EXPECT_EQ(std::string(hx::commentstore.line[1].text.data(), 80), want);
    EXPECT_EQ(hx::parmget(hx::parm::transexch), 2 * (4 + 4 + 6 + 6) - 4 + 4 * 3);
  }
}

}  // namespace trvolatest

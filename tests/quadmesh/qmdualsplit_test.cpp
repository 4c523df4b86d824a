// The splitting driver of the dual generator and its services: the
// crossing of a segment with a line, the heap sort with three arrays, the
// spreading of parameters, the relink of a cell's side, the chord choice,
// and the driver on an octagon: whole up to maxngon, split along its
// longest chord into pieces, a piece of exactly maxngon split again.
#include "quadmesh/psurf/dualsplit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "quadmesh/qmpsurf.h"

namespace {

using namespace hx;

TEST(Dualsplit, SegcrossHeapsortAndSpread) {
  double t = -1.0;
  ASSERT_TRUE(segcross(t, 1.5, 1, 1.5, -3, 0, 0, 2, 0));
  EXPECT_DOUBLE_EQ(t, 0.25);
  t = -1.0;
  EXPECT_FALSE(segcross(t, 0, 1, 2, 1, 0, 0, 2, 0));
  EXPECT_EQ(t, -1.0);
  std::vector<double> v = {0.7, 0.1, 0.5, 0.3, 0.9, 0.2};
  std::vector<std::int64_t> p = {0, 1, 2, 3, 4, 5}, q = {10, 11, 12, 13, 14, 15}, r = {5, 4, 3, 2, 1, 0};
  heapsort4(v, p, q, r);
  EXPECT_EQ(v, (std::vector<double>{0.1, 0.2, 0.3, 0.5, 0.7, 0.9}));
  EXPECT_EQ(p, (std::vector<std::int64_t>{1, 5, 3, 2, 0, 4}));
  EXPECT_EQ(q, (std::vector<std::int64_t>{11, 15, 13, 12, 10, 14}));
  EXPECT_EQ(r, (std::vector<std::int64_t>{4, 0, 2, 3, 5, 1}));
  // Too many for the gap: evenly spaced. Two together: moved apart about
  // their mean. One: clamped.
  std::vector<double> a = {0.1, 0.2, 0.9};
  spreadparams(a, 0.3);
  EXPECT_EQ(a, (std::vector<double>{0.25, 0.5, 0.75}));
  std::vector<double> b = {0.5, 0.5};
  spreadparams(b, 0.1);
  EXPECT_NEAR(b[0], 0.45, 1e-15);
  EXPECT_NEAR(b[1], 0.55, 1e-15);
  std::vector<double> c = {0.01};
  spreadparams(c, 0.2);
  EXPECT_EQ(c[0], 0.2);
  // Near both ends: pushed in from 0 and from 1; the rest kept.
  std::vector<double> d = {0.02, 0.5, 0.99};
  spreadparams(d, 0.1);
  EXPECT_NEAR(d[0], 0.1, 1e-15);
  EXPECT_EQ(d[1], 0.5);
  EXPECT_NEAR(d[2], 0.9, 1e-15);
  // A crowd at the top end is laid down from 1 - gap.
  std::vector<double> e = {0.3, 0.97, 0.98, 0.99};
  spreadparams(e, 0.1);
  EXPECT_EQ(e[0], 0.3);
  EXPECT_NEAR(e[1], 0.7, 1e-12);
  EXPECT_NEAR(e[2], 0.8, 1e-12);
  EXPECT_NEAR(e[3], 0.9, 1e-12);
  for (std::size_t k = 1; k < e.size(); ++k) EXPECT_GE(e[k] - e[k - 1], 0.1 - 1e-12);
}

TEST(Dualsplit, RelinkAndLinks) {
  Qmfnode f0, f1;
  f0.node = 0, f1.node = 1;
  Qmcell d, e;
  d.node = 9, e.node = 10;
  d.side[1] = &e;
  // The first side of 0, 1, 2 linking to e, pointed at a factor node.
  qmrelink(&d, Qmmember{nullptr, &e}, Qmmember{&f1, nullptr}, 8);
  EXPECT_EQ(d.fside[1], &f1);
  EXPECT_EQ(d.flags, 2u);
  // No side links to it: side 3.
  qmrelink(&d, Qmmember{nullptr, &e}, Qmmember{nullptr, &e}, 8);
  EXPECT_EQ(d.side[3], &e);
  EXPECT_EQ(d.flags, 2u);
  // A cell links on the side after the one holding its successor.
  duallink(Qmmember{nullptr, &d}, Qmmember{&f1, nullptr}, Qmmember{&f0, nullptr}, 8);
  EXPECT_EQ(d.fside[2], &f0);
  EXPECT_EQ(d.flags, 6u);
  duallink(Qmmember{&f0, nullptr}, {}, Qmmember{nullptr, &d}, 8);
  EXPECT_EQ(f0.cell, &d);
  EXPECT_EQ(f0.flags & 1u, 0u);
  duallink(Qmmember{&f0, nullptr}, {}, Qmmember{&f1, nullptr}, 8);
  EXPECT_EQ(f0.link, &f1);
  EXPECT_EQ(f0.cell, nullptr);
  EXPECT_EQ(f0.flags & 1u, 1u);
}

// An octagon on the unit circle with the chords 0-4, 2-5, 1-3 and 6-7.
std::vector<Qmfnode> octagon() {
  std::vector<Qmfnode> g(8);
  const hxint partner[8] = {4, 3, 5, 1, 0, 2, 7, 6};
  for (hxint i = 0; i < 8; ++i) {
    g[std::size_t(i)].node = i;
    g[std::size_t(i)].u = std::cos(0.25 * M_PI * double(i));
    g[std::size_t(i)].v = std::sin(0.25 * M_PI * double(i));
    g[std::size_t(i)].partner = partner[i];
  }
  return g;
}

TEST(Dualsplit, ChordWithoutCrossingLinksItsEnds) {
  std::vector<Qmfnode> g = octagon();
  g[2].partner = -1, g[5].partner = -1;  // nothing crosses 0-4 now
  Dualloop l;
  for (Qmfnode& f : g) l.mem.push_back({&f, nullptr}), l.ppos.push_back(f.partner);
  l.partner.resize(8), l.angle.resize(8);
  Dualcount c;
  c.n = 8;
  std::deque<Qmcell> cells;
  Chordcut cut;
  ASSERT_TRUE(ngonsplit(l, c, cells, cut));
  EXPECT_EQ(cut.a, 0);
  EXPECT_EQ(cut.b, 4);
  EXPECT_TRUE(cut.cells.empty());
  EXPECT_EQ(g[0].link, &g[4]);
  EXPECT_EQ(g[4].link, &g[0]);
  Dualloop none;
  none.mem = l.mem, none.partner = l.partner, none.angle = l.angle, none.ppos.assign(8, -1);
  EXPECT_FALSE(ngonsplit(none, c, cells, cut));
}

TEST(Dualsplit, DriverSplitsLargeNgonsAlongChords) {
  qmresetdual();
  std::deque<Qmcell> cells;
  // Up to maxngon: whole, to gendual.
  quadmesh::qmsettings.maxngon = 8;
  std::vector<Qmfnode> g = octagon();
  Dualcount c;
  c.n = 8;
  ASSERT_TRUE(gendualsplit(g, c, cells));
  EXPECT_TRUE(cells.empty());
  EXPECT_EQ(qmset.dualpieces, 0);
  // Split along 0-4, crossed by 2-5: one chord cell, two pieces of six.
  quadmesh::qmsettings.maxngon = 7;
  c = Dualcount{};
  c.n = 8, c.s = 1, c.a = 8;
  ASSERT_TRUE(gendualsplit(g, c, cells));
  ASSERT_EQ(cells.size(), 1u);
  const Qmcell& d = cells.front();
  EXPECT_EQ(d.node, 8);
  EXPECT_EQ(c.nint, 1);
  // The chord cell, then the crossing of 1-3 with 2's chord that the
  // generator lays in the first piece: side 1 of the chord cell.
  EXPECT_EQ(c.a, 10);
  ASSERT_NE(d.side[1], nullptr);
  EXPECT_EQ(d.side[1]->node, 9);
  EXPECT_EQ(d.flags & (cellparity | cellparity2), cellparity | cellparity2);
  EXPECT_EQ(d.fside[0], &g[0]);
  EXPECT_EQ(d.fside[2], &g[4]);
  // Its empty chord to 5 closed in the first piece: on the side after 4.
  EXPECT_EQ(d.fside[3], &g[5]);
  EXPECT_EQ(d.flags & 15u, 13u);
  EXPECT_EQ(g[0].cell, &d);
  EXPECT_EQ(g[4].cell, &d);
  EXPECT_EQ(g[5].cell, &d);
  EXPECT_EQ(g[6].link, &g[7]);
  EXPECT_EQ(g[7].link, &g[6]);
  // On the chord, the crossing's parameter kept within the gap of 0.2.
  double t = 0.0;
  ASSERT_TRUE(segcross(t, g[0].u, g[0].v, g[4].u, g[4].v, g[2].u, g[2].v, g[5].u, g[5].v));
  t = std::clamp(t, 0.2, 0.8);
  EXPECT_NEAR(d.u, g[0].u + t * (g[4].u - g[0].u), 1e-15);
  EXPECT_NEAR(d.v, g[0].v + t * (g[4].v - g[0].v), 1e-15);
  EXPECT_EQ(qmset.dualpieces, 2);
  // A piece of exactly maxngon positions is cut again.
  quadmesh::qmsettings.maxngon = 6;
  quadmesh::qmsettings.dualpieces = 0;
  g = octagon();
  cells.clear();
  c = Dualcount{};
  c.n = 8;
  ASSERT_TRUE(gendualsplit(g, c, cells));
  EXPECT_GT(qmset.dualpieces, 2);
  qmresetdual();
  EXPECT_EQ(qmset.maxngon, 1024);
  EXPECT_EQ(qmset.dualpieces, 0);
}

}  // namespace

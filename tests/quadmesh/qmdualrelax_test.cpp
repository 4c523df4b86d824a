// The relaxation and rating of templates: the tangent-plane step, the cost
// bands, a square's one cell with fixed corners, a hexagon with a straight
// angle under one cell, the node records of a disk, and a disk of a 60 by
// 60 grid whose middle the sweeps alone leave on one point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "quadmesh/dual/dualbasic.h"
#include "quadmesh/dual/dualbound.h"
#include "quadmesh/dual/dualharmonic.h"
#include "quadmesh/qmwork.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "tests/quadmesh/qmfixture.h"

namespace {

using namespace hx;

// Records of the outline pts on s, midpoints and disk parameters set.
std::vector<Qmfnode> relaxrecs(const Qmpsurf& s, const std::vector<Vec3>& pts, hxint flags) {
  const std::size_t n = pts.size();
  std::vector<Qmfnode> b(n);
  for (std::size_t i = 0; i < n; ++i) {
    b[i].node = hxint(i), b[i].start = pts[i], b[i].nodeflags = flags;
    qmsegmid(s, b[i].u, b[i].v, b[i].p, pts[i], pts[(i + 1) % n]);
  }
  return b;
}

TEST(Dualrelax, TangentStepAndCostBands) {
  Vec3 p{1, 2, 3};
  const std::vector<Vec3> same(3, p);
  qmtanavg(p, same, {0, 0, 1});
  EXPECT_EQ(norm(p - Vec3{1, 2, 3}), 0.0);
  const std::vector<Vec3> flat = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  qmtanavg(p, flat, {0, 0, 1});
  EXPECT_NEAR(p.x, 1.0, 1e-15);
  EXPECT_NEAR(p.y, 1.0, 1e-15);
  EXPECT_EQ(p.z, 3.0) << "no move along the normal";
  struct Case {
    double A, R, cost;
  };
  const Case cases[] = {{0, 1, 4.0 / 91.0},   {90, 1, 4.0},  {-90, 1, 4.0}, {90.5, 1, 91.0 * 4.0 / 90.5},
                        {180, 3, 91.0 * 6.0}, {200, 1, 181.0 * 4.0 / 71.0}, {300, 1e20, 271.0 * (1e20 + 3.0) / 61.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(qmdualcost(c.A, c.R), c.cost) << c.A << " " << c.R;
    // The floor the dispatcher prunes its trials by holds in every band.
    EXPECT_GE(qmdualcost(c.A, c.R), qmdualcostfloor) << c.A << " " << c.R;
  }
  EXPECT_EQ(qmdualcost(0.0, 1.0), qmdualcostfloor);
  EXPECT_GE(qmdualcost(-270.0, 1.0), qmdualcostfloor);
}

TEST(Dualrelax, SquareCellWithFixedCornersCostsFourOver91) {
  Qmpsurf s = hxtest::gridsurf(4, 4);
  ASSERT_TRUE(psurfsetup(s));
  std::vector<Qmfnode> b = relaxrecs(s, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}, 1);
  Dualcells cells;
  hxint count = 0, parity = 0;
  gendualquad(b, cells, count, parity);
  const double cost = qmdualrelax(s, 6, b, parity);
  EXPECT_NEAR(cost, 4.0 / 91.0, 1e-9);
  EXPECT_EQ(parity, 1);
  EXPECT_EQ(cells[0].flags & (cellparity | cellparity2), cellparity | cellparity2);
  EXPECT_NEAR(cells[0].c.x, 2.0, 1e-12);
  EXPECT_NEAR(cells[0].c.y, 2.0, 1e-12);
  EXPECT_NEAR(cells[0].n.z, 1.0, 1e-12);
  for (const Qmfnode& r : b) EXPECT_EQ(r.mesh1, nullptr) << "node links cleared";
  EXPECT_EQ(cells[0].corner[0], nullptr);
}

TEST(Dualrelax, StraightAngleUnderOneCellDeviatesBy90) {
  Qmpsurf s = hxtest::gridsurf(4, 4);
  ASSERT_TRUE(psurfsetup(s));
  // Records 0, 1, 2 lie on one cell of the hexagon: point 1 is straight.
  std::vector<Qmfnode> b =
      relaxrecs(s, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {3, 3, 0}, {2, 3, 0}, {1, 3, 0}}, 1);
  Dualcells cells;
  hxint count = 0, parity = 0;
  gendualhexagon(0, b, cells, count, parity);
  double A = 0.0, R = 0.0;
  std::deque<Qmmeshnode> nodes;
  hxint np = 0;
  qmdualnodes(b, nodes, parity, np);
  qmdualquality(s, b, parity, A, R);
  EXPECT_NEAR(std::fabs(A), 90.0, 1e-6);
  EXPECT_EQ(nodes.size(), 6u) << "the cut runs between two outline points";
}

TEST(Dualrelax, NodesOfADisk) {
  Qmpsurf s = hxtest::gridsurf(4, 4);
  ASSERT_TRUE(psurfsetup(s));
  std::vector<Vec3> pts;
  for (int i = 0; i < 8; ++i) pts.push_back({2.0 + std::cos(i * 0.7853981633974483), 2.0 + std::sin(i * 0.7853981633974483), 0});
  std::vector<Qmfnode> b = relaxrecs(s, pts, 0);
  Dualcells cells;
  hxint count = 0, parity = 0;
  gendualdisk(b, 7, 8, cells, count, 2, 2, parity, 0);
  std::deque<Qmmeshnode> nodes;
  hxint np = 0;
  qmdualnodes(b, nodes, parity, np);
  // 12 cells: the 8 outline nodes and the 3 x 3 of the 2 x 2 grid, whose
  // four corners the ring meets at three cells.
  EXPECT_EQ(nodes.size(), 8u + 9u);
  EXPECT_EQ(np, 1);
  std::set<const Qmmeshnode*> seen;
  for (const Qmcell& c : cells)
    for (const Qmmeshnode* m : c.corner) {
      ASSERT_NE(m, nullptr);
      seen.insert(m);
    }
  EXPECT_EQ(seen.size(), nodes.size());
  int three = 0;
  for (const Qmmeshnode& m : nodes) {
    EXPECT_EQ(m.flags & 1u, 1u);
    const bool onbnd = m.held();
    if (!onbnd && m.valence == 3) ++three;
    if (onbnd || m.valence != 3) {
      EXPECT_EQ(m.valence, 4) << "two records and two cells, or four cells";
    }
    EXPECT_EQ(hxint(m.nbrs.size()), onbnd ? 3 : m.valence);
    EXPECT_EQ(m.fixed(), false);
  }
  EXPECT_EQ(three, 4);
}

// A ring of 240 cells round a 60 by 60 grid: 25 sweeps from one seed
// leave its middle cells within 1e-10 of each other, so the relaxation
// lays the grid out harmonically instead. Every cell then stands apart
// from its neighbours, inside the disc, and the cost is that of sound
// cells. The layout is where the sweeps balance: the one after it moves
// nothing that counts, and ends them. It is found in a few iterations, not
// in as many as the grid is wide.
TEST(Dualrelax, LargeDiskIsLaidOutWithoutCoincidentCells) {
  Qmpsurf s = hxtest::gridsurf(4, 4);
  ASSERT_TRUE(psurfsetup(s));
  const int n = 240;
  std::vector<Vec3> pts;
  for (int i = 0; i < n; ++i) {
    const double t = 2.0 * 3.141592653589793 * i / n;
    pts.push_back({2.0 + std::cos(t), 2.0 + std::sin(t), 0});
  }
  std::vector<Qmfnode> b = relaxrecs(s, pts, 0);
  Dualcells cells;
  hxint count = 0, parity = 0;
  gendualdisk(b, n - 1, n, cells, count, 60, 60, parity, 0);
  ASSERT_EQ(count, 60 * 60 + n);
  const std::uint64_t layouts = qmwork.layouts, resweeps = qmwork.resweeps, steps = qmwork.layoutsteps;
  const double cost = qmdualrelax(s, 25, b, parity);
  EXPECT_EQ(qmwork.layouts - layouts, 1u);
  EXPECT_LE(qmwork.resweeps - resweeps, 2u);
  EXPECT_LE(qmwork.layoutsteps - steps, 30u);
  // Sound cells cost about a third; the sweeps alone leave some 3.7.
  EXPECT_LT(cost, 1.0);
  std::vector<Qmcell*> all;
  for (Qmcell& c : cells) all.push_back(&c);
  // The grid's spacing is about 2 / 60; no two neighbours stand closer
  // than a thousandth of it.
  EXPECT_FALSE(qmdualcollapsed(all, 3e-5));
  for (const Qmcell* c : all) {
    ASSERT_LT(std::hypot(c->c.x - 2.0, c->c.y - 2.0), 1.0);
    ASSERT_NEAR(c->n.z, 1.0, 1e-12);
  }
}

}  // namespace

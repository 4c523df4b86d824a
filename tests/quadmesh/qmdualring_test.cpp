// The ring drivers and their templates between an inner and an outer
// curve of the mesher's curve list: the start rules, the outer start's
// ties, the level count's thresholds, a level ring over a record that
// holds a record, and the structure of every ring on a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "quadmesh/dual/dualringdrv.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/qmregion.h"
#include "tests/quadmesh/qmfixture.h"

namespace qmdualringtest {

using namespace hx;

std::size_t dx(hxint k) { return static_cast<std::size_t>(k); }

// The curve list holds the inner curve of n points at radius ri and the
// outer of 12 at radius ro, the outer's first point at angle a0 (degrees).
struct Curves {
  Curves(hxint n, double ri, double ro, double a0) {
    qmfreecurves();
    for (const auto& [m, r, from] : {std::tuple{n, ri, 0.0}, std::tuple{hxint{12}, ro, a0}}) {
      std::vector<double> x, y, z;
      for (hxint i = 0; i < m; ++i) {
        const double t = (from + 360.0 * double(i) / double(m)) * 0.017453292519943295;
        x.push_back(r * std::cos(t)), y.push_back(r * std::sin(t)), z.push_back(0.0);
      }
      qmaddcurve(x.data(), y.data(), z.data(), m, 0);
    }
  }
  ~Curves() { qmfreecurves(); }
};

Qmpsurf plane() {
  Qmpsurf s = hxtest::gridsurf(16, 16, false, 0.5, {-4.0, -4.0, 0.0});
  EXPECT_TRUE(psurfsetup(s));
  return s;
}

// The ring's structure: every record of both boundaries on a cell that
// links back to it, four sides a cell with the boundary bits exactly on
// records, links mutual, every chord from a record ending at its partner,
// the partners an involution, every cell reached and numbered once from
// n + 12 on. The first fault found.
std::string ringcheck(Dualring& r) {
  std::vector<Qmfnode*> recs;
  for (Qmfnode& f : r.inner) recs.push_back(&f);
  for (Qmfnode& f : r.outer) recs.push_back(&f);
  std::set<const Qmcell*> seen;
  std::vector<const Qmcell*> stack;
  for (Qmfnode* f : recs) {
    if ((f->flags & 1u) != 0 || f->cell == nullptr) return "record " + std::to_string(f->node) + " without a cell";
    if (sideof(f->cell, sideto(f->cell, Qmmember{f, nullptr})).f != f) return "a cell does not link back";
    if (seen.insert(f->cell).second) stack.push_back(f->cell);
  }
  while (!stack.empty()) {
    const Qmcell* c = stack.back();
    stack.pop_back();
    for (int k = 0; k < 4; ++k) {
      if (c->boundary(k) != (c->fside[k] != nullptr) || (c->side[k] == nullptr) == (c->fside[k] == nullptr))
        return "a side's bit against what it leads to";
      if (c->boundary(k)) {
        if (c->fside[k]->cell != c) return "a record on two cells";
        continue;
      }
      const Qmcell* d = c->side[k];
      bool back = false;
      for (int j = 0; j < 4; ++j) back = back || (!d->boundary(j) && d->side[j] == c);
      if (!back) return "a link not mutual";
      if (seen.insert(d).second) stack.push_back(d);
    }
  }
  if (static_cast<hxint>(seen.size()) != r.count || static_cast<hxint>(r.cells.size()) != r.count)
    return "cells reached " + std::to_string(seen.size()) + " of " + std::to_string(r.count);
  std::set<hxint> nums;
  for (const Qmcell& c : r.cells) nums.insert(c.node);
  const hxint n = static_cast<hxint>(r.inner.size());
  if (static_cast<hxint>(nums.size()) != r.count || *nums.begin() != n + 12 || *nums.rbegin() != n + 11 + r.count)
    return "cells not numbered n + 12 on, once each";
  for (Qmfnode* f : recs) {
    Qmmember prev{f, nullptr}, cur{nullptr, f->cell};
    for (hxint step = 0; cur.c != nullptr && step <= 2 * r.count; ++step) {
      const Qmmember next = sideof(cur.c, (sideto(cur.c, prev) + 2) % 4);
      prev = cur, cur = next;
    }
    if (cur.f == nullptr || cur.f != f->partnerrec || f->partner != cur.f->node) return "a chord off its partner";
    if (cur.f->partnerrec != f || cur.f == f) return "partners not an involution";
  }
  return "";
}

TEST(Dualring, StartRulesReadOnlyTheCornersFound) {
  struct Case {
    Ringkind kind;
    std::vector<hxint> corners;
    hxint s;
  };
  const std::vector<Case> cases = {
      {Ringkind::ring6, {0}, 0},  // the rules with a second corner are not met
      {Ringkind::ring6, {1, 2, 3, 4, 5, 0}, 0},
      {Ringkind::ring8a, {0}, 1},
      {Ringkind::ring8a, {2, 3, 0}, 2},
      {Ringkind::ring8a, {1, 3}, 1},
      {Ringkind::ring8b, {0}, 1},
      {Ringkind::ring8b, {}, 0},
      {Ringkind::ring10, {0}, 0},
      {Ringkind::ring10, {1}, 9},
      {Ringkind::ring10, {1, 4}, 1},
      {Ringkind::ring10, {1, 3, 7}, 8},
      {Ringkind::ring10, {}, 9},
      {Ringkind::ring4, {0, 1}, 0},
  };
  for (const Case& c : cases) {
    Dualcorners k;
    k.corner = c.corners;
    k.turn.assign(c.corners.size(), 90.0);
    EXPECT_EQ(qmringstart(c.kind, k), c.s) << static_cast<int>(c.kind) << " with " << c.corners.size() << " corners";
  }
}

TEST(Dualring, TemplateNumbersPositionsAndPartners) {
  // Inner records from 2, outer from 5: A0 is inner record 2, B0 outer 5.
  std::vector<Qmfnode> in(6), out(12);
  for (hxint i = 0; i < 6; ++i) in[dx(i)].node = i, in[dx(i)].u = double(i), in[dx(i)].v = -double(i);
  for (hxint i = 0; i < 12; ++i) out[dx(i)].node = 6 + i, out[dx(i)].u = 10.0 * double(i), out[dx(i)].v = 1.0;
  Dualcells cells;
  qmring(Ringkind::ring6, in, out, 2, 5, cells, 1);
  ASSERT_EQ(cells.size(), 16u);
  for (hxint k = 0; k < 16; ++k) {
    EXPECT_EQ(cells[dx(k)].node, 18 + k);
    EXPECT_NE(cells[dx(k)].flags & cellparity, 0u);
  }
  // c2 at (A0 + A1 + 2 B1) / 4, c0 at (2 A0 + B0) / 3.
  EXPECT_DOUBLE_EQ(cells[2].u, (2.0 + 3.0 + 2.0 * 60.0) / 4.0);
  EXPECT_DOUBLE_EQ(cells[0].u, (2.0 * 2.0 + 50.0) / 3.0);
  EXPECT_DOUBLE_EQ(cells[0].v, (2.0 * -2.0 + 1.0) / 3.0);
  // A0 with B0, B1 with B11.
  EXPECT_EQ(in[2].partner, 11);
  EXPECT_EQ(out[5].partner, 2);
  EXPECT_EQ(out[6].partnerrec, &out[4]);
  for (const Qmfnode& r : in) EXPECT_NE(r.cell, nullptr);
  for (const Qmfnode& r : out) EXPECT_NE(r.cell, nullptr);
  Dualring r;
  r.inner = std::move(in), r.outer = std::move(out), r.cells = std::move(cells), r.count = 16;
  hxint parity = 1;
  qmcellnumber(r.inner, 18, parity);
  EXPECT_EQ(ringcheck(r), "");
}

TEST(Dualring, EveryDriverOnAPlaneWithAndWithoutLevelRings) {
  const Qmpsurf s = plane();
  hxint withlevels = 0;
  for (const double ro : {3.0, 1.6})
    for (const Ringkind k : {Ringkind::ring6, Ringkind::ring8a, Ringkind::ring8b, Ringkind::ring10, Ringkind::ring4}) {
      Curves curves(ringinner(k), 1.0, ro, 0.0);
      hxint parity = 0;
      Dualring r = qmringdrv(s, k, parity);
      const std::string what = "ring " + std::to_string(static_cast<int>(k)) + " out to " + std::to_string(ro);
      ASSERT_TRUE(r.ok) << what;
      EXPECT_EQ(parity, 1) << what;
      EXPECT_EQ(r.count, ringcells(k) + 12 * r.levels) << what;
      if (k == Ringkind::ring8b) {
        EXPECT_EQ(r.levels, 0) << what;
      }
      withlevels += r.levels > 0;
      EXPECT_EQ(ringcheck(r), "") << what;
      // The last ring lies along the outer boundary.
      if (r.levels > 0)
        for (const Qmfnode& b : r.outer)
          for (const int q : {1, 3}) {
            const Qmcell* nb = b.cell->side[q];
            ASSERT_NE(nb, nullptr) << what;
            EXPECT_TRUE(nb->boundary(0) && nb->fside[0] >= r.outer.data() && nb->fside[0] < r.outer.data() + 12)
                << what;
          }
    }
  EXPECT_GT(withlevels, 0);
  // Without the two curves, or with too few points, no ring.
  {
    Curves curves(4, 1.0, 3.0, 0.0);
    hxint parity = 0;
    EXPECT_FALSE(qmringdrv(s, Ringkind::ring6, parity).ok);
    EXPECT_EQ(parity, 0);
  }
  qmfreecurves();
  hxint parity = 0;
  EXPECT_FALSE(qmringdrv(s, Ringkind::ring4, parity).ok);
}

TEST(Dualring, OuterStartTiesAndTheNextPosition) {
  const Qmpsurf s = plane();
  // Inner record 0's midpoint at 45 degrees; outer segment j's at a0 + 30 j
  // + 15: segment 11 nearest from a0 = 60 (ring4 then starts at 0), segment
  // 0 from a0 = 30 (ring4 at 1).
  struct Case {
    double a0;
    hxint t;
  };
  for (const Case c : {Case{60.0, 0}, Case{30.0, 1}}) {
    Curves curves(4, 1.0, 3.0, c.a0);
    hxint parity = 0;
    Dualring r = qmringdrv(s, Ringkind::ring4, parity);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.outeratstart, c.t) << c.a0;
    EXPECT_EQ(ringcheck(r), "") << c.a0;
  }
}

// Four records on the x axis at xs, 0 and 1 holding each other, 2 and 3
// too (no cells): each measure is a neighbour's distance over the held
// record's.
std::vector<Qmfnode> line(const std::vector<double>& xs) {
  std::vector<Qmfnode> b(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) b[i].node = hxint(i), b[i].start = {xs[i], 0.0, 0.0};
  for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
    b[i].flags |= 1u, b[i].link = &b[i + 1];
    b[i + 1].flags |= 1u, b[i + 1].link = &b[i];
  }
  return b;
}

TEST(Dualring, LevelCountThresholds) {
  struct Case {
    std::vector<double> xs;
    hxint levels;  // the largest measure times the smallest
  };
  const std::vector<Case> cases = {
      {{0, 1, 2, 4}, 0},     // 4 x 0.5 = 2
      {{0, 1, 2, 3.9}, 1},   // 3.9 x 1 / 1.9
      {{0, 3, 14, 36}, 1},   // 12 x 0.5 = 6
      {{0, 3, 26, 72}, 2},   // 24 x 0.5 = 12
      {{0, 3, 27, 75}, 3},   // 25 x 0.5
  };
  for (const Case& c : cases) EXPECT_EQ(qmlevelcount(line(c.xs)), c.levels) << c.xs[3];
  // No chord and no held record: no measure.
  std::vector<Qmfnode> bare(4);
  EXPECT_EQ(qmlevelcount(bare), 0);
}

TEST(Dualring, LevelRingOverARecordThatHoldsARecord) {
  std::vector<Qmfnode> b = line({0, 1});
  b[0].u = 1.0, b[1].u = 3.0;
  Dualcells cells;
  hxint count = 4;
  qmaddring(b, count, 0, 1, 10, 1, cells);
  ASSERT_EQ(cells.size(), 1u);
  const Qmcell& c = cells[0];
  EXPECT_EQ(count, 5);
  EXPECT_EQ(c.node, 10);
  EXPECT_EQ(c.flags & 15u, 1u | 4u);  // the record, and the record it held
  EXPECT_EQ(c.fside[0], &b[0]);
  EXPECT_EQ(c.fside[2], &b[1]);
  EXPECT_EQ(c.side[1], &c);
  EXPECT_EQ(c.side[3], &c);
  EXPECT_DOUBLE_EQ(c.u, 2.0);
  EXPECT_EQ(b[0].cell, &c);
  EXPECT_EQ(b[1].cell, &c);
  EXPECT_EQ(b[0].flags & 1u, 0u);
  EXPECT_EQ(b[1].flags & 1u, 0u);
  // A run over a record with nothing behind it makes nothing.
  std::vector<Qmfnode> bare(3);
  qmaddring(bare, count, 0, 3, 10, 0, cells);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(cells.size(), 1u);
}

}  // namespace qmdualringtest

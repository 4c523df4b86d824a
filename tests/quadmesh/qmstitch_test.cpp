// The stitching of polygon surfaces: the gap-loop operations and angle,
// the surfaces that take part, and two grids of unequal seam nodes cut by
// a loop across their seam stitched into one surface: the loop's area, its
// boundary the loop, no free boundary inside, every element turned alike.
#include "quadmesh/stitch/psurfstitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "quadmesh/cut/psurfcut.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/stitch/gaploop.h"
#include "tests/quadmesh/qmfixture.h"

namespace {

using namespace hx;

Gaploop* loopof(Gaparena& a, std::vector<hxint> keys) {
  Gaploop* l = a.loop();
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    Gapnode* g = a.node(*it);
    g->next = l->head;
    l->head = g;
  }
  gapcount(l);
  return l;
}

std::vector<hxint> keysof(const Gaploop* l) {
  std::vector<hxint> k;
  for (const Gapnode* g = l->head; g != nullptr; g = g->next) k.push_back(g->key);
  return k;
}

TEST(Gaploop, SplitMergeBridgeAndAngle) {
  Gaparena a;
  Gaploop* l = loopof(a, {1, 2, 3, 4, 5});
  Gapnode* n1 = l->head;
  Gapnode* n3 = n1->next->next;
  Gaploop* n = gapsplit(a, l, n1, n3);
  EXPECT_EQ(keysof(l), (std::vector<hxint>{3, 4, 5, 1}));
  EXPECT_EQ(keysof(n), (std::vector<hxint>{1, 2, 3}));
  EXPECT_EQ(l->count + n->count, 5 + 2);
  EXPECT_EQ(l->next, n);
  // B right after A: a loop of two.
  Gaploop* m = loopof(a, {7, 8, 9});
  Gaploop* two = gapsplit(a, m, m->head, m->head->next);
  EXPECT_EQ(keysof(two), (std::vector<hxint>{7, 8}));
  // A chord to a node of another loop is no split: the loop is left whole.
  Gaploop* whole = loopof(a, {30, 31, 32, 33});
  Gaploop* other = loopof(a, {40, 41});
  EXPECT_EQ(gapsplit(a, whole, whole->head->next, other->head), nullptr);
  EXPECT_EQ(keysof(whole), (std::vector<hxint>{30, 31, 32, 33}));
  EXPECT_EQ(keysof(other), (std::vector<hxint>{40, 41}));
  // Merging a loop of 3 into one of 4 gives 4 + 3 + 2 nodes, the bridge
  // walked both ways.
  Gaploop* p = loopof(a, {10, 11, 12, 13});
  Gaploop* q = loopof(a, {20, 21, 22});
  gapmerge(a, p, p->head->next, q, q->head);
  EXPECT_EQ(keysof(p), (std::vector<hxint>{10, 11, 20, 22, 21, 20, 11, 12, 13}));
  // The bridge skips a partner on the same loop however near.
  Gaploop* r = loopof(a, {1, 2});
  Gaploop* s = loopof(a, {3, 4});
  r->next = s;
  gapsetowner(r), gapsetowner(s);
  r->head->partner = r->head->next, r->head->pdist = 0.0;
  r->head->next->partner = s->head, r->head->next->pdist = 5.0;
  Gaploop *from = r, *to = nullptr;
  Gapnode *x = nullptr, *y = nullptr;
  gapclosest(from, to, x, y);
  EXPECT_EQ(to, s);
  EXPECT_EQ(x, r->head->next);
  // Angles: a leg of no length is a right angle, a straight run half a turn.
  EXPECT_NEAR(gapangle({1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 1.0), M_PI / 2, 1e-15);
  EXPECT_NEAR(gapangle({-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0), M_PI, 1e-15);
  EXPECT_NEAR(gapangle({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0), M_PI / 2, 1e-15);
  EXPECT_NEAR(gapangle({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, -1.0), 6.283185308 - M_PI / 2, 1e-15);
}

struct Stitched {
  Qmpsurflist list;
  Qmpsurf result;
  bool ok = false;
  std::string out;
};

// Two grids beside each other (x 0..2 and 2..4, their seam nodes unequal),
// cut by the loop and stitched.
Stitched twogrids(const std::vector<Vec3>& loop, bool tris) {
  Stitched s;
  s.list.push_back(hxtest::gridsurf(2, 2, tris, 1.0, {0, 0, 0}, 1));
  s.list.push_back(hxtest::gridsurf(3, 3, false, 2.0 / 3.0, {2, 0, 0}, 2));
  for (Qmpsurf& p : s.list) psurfbins(p);
  std::vector<double> x, y, z;
  for (const Vec3& p : loop) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
  double h = 0.0;
  s.out = hxtest::printed([&] {
    s.ok = psurfcut(s.list, x.data(), y.data(), z.data(), hxint(loop.size()), h) &&
           psurfstitch(s.list, 0.01 * h, s.result);
  });
  return s;
}

TEST(Qmstitch, TwoGridsCutAcrossTheirSeamBecomeOneSurface) {
  const std::vector<Vec3> loop = {{0.5, 0.4, 0}, {3.5, 0.4, 0}, {3.5, 1.6, 0}, {0.5, 1.6, 0}};
  for (const bool tris : {false, true}) {
    Stitched s = twogrids(loop, tris);
    ASSERT_TRUE(s.ok) << s.out;
    EXPECT_EQ(s.out, "");
    const Qmpsurf& r = s.result;
    EXPECT_NEAR(hxtest::surfarea(r), 3.0 * 1.2, 1e-12);
    // The boundary is the loop, counterclockwise.
    double area2 = 0.0;
    for (hxint k = 0; k < r.nbnd; ++k) {
      const Vec3 p = r.pos(k), q = r.pos((k + 1) % r.nbnd);
      area2 += p.x * q.y - q.x * p.y;
      const bool onloop = std::fabs(p.y - 0.4) < 1e-12 || std::fabs(p.y - 1.6) < 1e-12 ||
                          std::fabs(p.x - 0.5) < 1e-12 || std::fabs(p.x - 3.5) < 1e-12;
      EXPECT_TRUE(onloop) << k;
    }
    EXPECT_NEAR(area2, 2 * 3.6, 1e-12);
    // Every element counterclockwise; every edge run once each way inside,
    // the boundary edges once.
    std::map<std::pair<hxint, hxint>, int> runs;
    for (hxint e = 0; e < r.nelem(); ++e) {
      EXPECT_GT(hxtest::elemarea2(r, e), 0.0) << e;
      const auto c = r.corners(e);
      for (std::size_t k = 0; k < c.size(); ++k) ++runs[{c[k], c[(k + 1) % c.size()]}];
    }
    for (const auto& [edge, count] : runs) {
      EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
      const bool bnd = edge.first < r.nbnd && edge.second == (edge.first + 1) % r.nbnd;
      EXPECT_EQ(runs.count({edge.second, edge.first}), bnd ? 0u : 1u) << edge.first << "-" << edge.second;
    }
    // It sets up with a fold-free disk map.
    Qmpsurf u = r;
    ASSERT_TRUE(psurfsetup(u));
    for (hxint e = 0; e < u.nelem(); ++e) {
      const auto c = u.corners(e);
      double a = 0.0;
      for (std::size_t k = 0; k < c.size(); ++k) {
        const std::size_t p = std::size_t(c[k]), q = std::size_t(c[(k + 1) % c.size()]);
        a += u.u[p] * u.v[q] - u.u[q] * u.v[p];
      }
      EXPECT_GT(a, 0.0) << e;
    }
  }
}

// A loop inside the second grid alone: its piece is the region, the first
// grid takes no part. A loop across the seam whose crossings have no seam
// node between them leaves two pieces with no cut run: the stitch fails,
// naming them.
TEST(Qmstitch, WithoutACutRunTheOnePieceIsTheRegionAndTwoPiecesFail) {
  for (const bool tris : {false, true}) {
    Stitched s = twogrids({{2.5, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 1.5, 0}, {2.5, 1.5, 0}}, tris);
    ASSERT_TRUE(s.ok) << s.out;
    EXPECT_EQ(s.out, "");
    EXPECT_NEAR(hxtest::surfarea(s.result), 1.0, 1e-12);
    hxtest::expectloop(s.result, "the piece");
  }
  Stitched s = twogrids({{1.2, 1.05, 0}, {2.5, 1.15, 0}, {1.2, 1.25, 0}}, false);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.out,
            " error - the quad mesher's region is cut into 2 pieces with no node of their surfaces' own boundaries"
            " between the outline's crossings: there is no seam to stitch them along\n");
}

TEST(Qmstitch, OneSurfaceIsItsOwnStitchAndSurfacesOutOfReachTakeNoPart) {
  Qmpsurflist one;
  one.push_back(hxtest::gridsurf(1, 1));
  Qmpsurf r;
  ASSERT_TRUE(psurfstitch(one, 0.1, r));
  EXPECT_EQ(r.nnode, 4);
  // A seed (a boundary node on the cut), a grid touching it, a grid that
  // only the touching one reaches, and a grid far away.
  Qmpsurflist l;
  l.push_back(hxtest::gridsurf(1, 1, false, 1.0, {0, 0, 0}));
  l.push_back(hxtest::gridsurf(1, 1, false, 1.0, {1, 0, 0}));
  l.push_back(hxtest::gridsurf(1, 1, false, 1.0, {2, 0, 0}));
  l.push_back(hxtest::gridsurf(1, 1, false, 1.0, {9, 0, 0}));
  std::vector<std::vector<std::int64_t>> codes;
  for (Qmpsurf& s : l) {
    psurfbins(s);
    codes.emplace_back(std::size_t(stitchcodewords(s.nnode)), 0);
    for (hxint k = 0; k < s.nbnd; ++k) codeset(codes.back(), k, 2);
  }
  codeset(codes[0], 0, 3);
  EXPECT_EQ(psurfconnect(l, codes, 0.1), (std::vector<hxint>{2, 1, 1, 0}));
  // Without a cut run the first surface is meshed, with a warning.
  bool ok = false;
  const std::string out = hxtest::printed([&] { ok = psurfstitch(l, 0.1, r); });
  EXPECT_TRUE(ok);
  EXPECT_NE(out.find("no cut run"), std::string::npos) << out;
  EXPECT_EQ(r.nnode, 4);
}

// Seeded star-shaped loops over one grid or two grids side by side (of
// unequal seam nodes), some leaving the grids: every cut inside one grid
// succeeds, and every run either fails with its line or gives a surface
// that sets up, whose area is the loop's where the loop lies inside the
// grids (within what sliding the cut off the nodes it nears takes).
TEST(Qmstitch, SeededLoopsFailWithTheirLineOrKeepTheLoopsArea) {
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> d(0.0, 1.0);
  int single = 0, joined = 0;
  for (int k = 0; k < 400; ++k) {
    const bool two = k % 2 == 1, tris = k % 4 >= 2;
    Qmpsurflist list;
    list.push_back(hxtest::gridsurf(4, 4, tris, 1.0, {0, 0, 0}));
    if (two) list.push_back(hxtest::gridsurf(3, 4, false, 1.0, {4, 0, 0}));
    for (Qmpsurf& p : list) psurfbins(p);
    const double w = two ? 7.0 : 4.0;
    const int n = 3 + int(d(rng) * 9);
    const double cx = 0.3 * w + 0.4 * w * d(rng), cy = 1.2 + 1.6 * d(rng);
    std::vector<double> x, y, z(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
      const double a = 2.0 * M_PI * (i + 0.3 * d(rng)) / n, r = 0.3 + (k % 3 == 0 ? 3.0 : 1.2) * d(rng);
      x.push_back(cx + r * std::cos(a)), y.push_back(cy + r * std::sin(a));
    }
    double area = 0.0;
    bool inside = true;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const std::size_t j = (i + 1) % x.size();
      area += 0.5 * (x[i] * y[j] - x[j] * y[i]);
      inside = inside && x[i] > 0.0 && x[i] < w && y[i] > 0.0 && y[i] < 4.0;
    }
    double h = 0.0;
    Qmpsurf r;
    bool ok = false;
    qmfaultreset();
    const std::string out = hxtest::printed([&] {
      ok = psurfcut(list, x.data(), y.data(), z.data(), n, h);
      if (ok && list.size() >= 2)
        ok = psurfstitch(list, 0.01 * h, r);
      else if (ok)
        r = std::move(list.front());
      ok = ok && psurfsetup(r);
    });
    if (!two) {
      EXPECT_TRUE(ok) << k << ": " << out;
    }
    // A failure is said, or its cause kept for the refusal.
    if (!ok) {
      EXPECT_TRUE(out != "" || qmfaultcause() != "") << k;
      continue;
    }
    (two ? joined : single) += 1;
    if (inside) {
      EXPECT_NEAR(hxtest::surfarea(r), area, 1e-3) << k << ": " << out;
    }
  }
  EXPECT_EQ(single, 200);
  EXPECT_GT(joined, 150);
}

}  // namespace

// The boundary steps of the trimming on small hand-made surfaces: the
// distance of nearly parallel segments, the first crossing of a path
// segment with the boundary loop, the inward test at a boundary edge, the
// loop cut inside one element, the split of gap edges, the probe points
// beside the boundary and beside an edge, the clamp off an edge's ends and
// the fold of a quadrilateral.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "quadmesh/cut/cutrec.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/stitch/bndcross.h"
#include "quadmesh/stitch/bndserv.h"
#include "quadmesh/stitch/bndsplit.h"
#include "tests/quadmesh/qmfixture.h"

namespace qmbndcrosstest {

using namespace hx;

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// An L of three unit squares, its eight nodes the boundary counterclockwise
// about +z; the corner at node 4, (1, 1), turns inwards.
Qmpsurf lsurf() {
  Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}},
                             {}, {0, 1, 4, 7, 1, 2, 3, 4, 7, 4, 5, 6}, 8);
  EXPECT_TRUE(psurfsetup(s));
  return s;
}

// The boundary node at p.
hxint nodeat(const Qmpsurf& s, Vec3 p) {
  for (hxint i = 0; i < s.nbnd; ++i)
    if (norm(s.pos(i) - p) < 1e-12) return i;
  return -1;
}

TEST(Bndcross, SegmentDistanceOfNearlyParallelSegments) {
  struct Case {
    Vec3 a0, a1, b0, b1;
    double d;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 1, 0}, std::sqrt(2.0)},  // beyond A1: to its nearer end
      {{0, 0, 0}, {2, 0, 0}, {1.5, 1, 0}, {1.8, 1, 0}, 1.0},         // alongside: from B0's foot
      {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {5, 1, 0}, 1.0},
      {{0, 0, 0}, {2, 0, 0}, {-3, 2, 0}, {-1, 0, 0}, 1.0},  // wholly before A0: its nearer end B1
      {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, -1.0},   // a first segment of no length
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(qmsegdist(c.a0, c.a1, c.b0, c.b1), c.d) << c.b0.x << " " << c.b0.y;
}

TEST(Bndcross, FirstCrossingOfASegmentWithTheBoundary) {
  Qmpsurf g = hxtest::gridsurf(2, 2);
  ASSERT_TRUE(psurfsetup(g));
  const hxint n00 = nodeat(g, {0, 0, 0}), n10 = nodeat(g, {1, 0, 0}), n20 = nodeat(g, {2, 0, 0});
  ASSERT_GE(n00, 0);
  ASSERT_GE(n10, 0);
  ASSERT_GE(n20, 0);
  // The edge of the loop that runs from a to b.
  const auto edge = [&](hxint a, hxint b) { return (a + 1) % g.nbnd == b; };
  ASSERT_TRUE(edge(n00, n10) && edge(n10, n20));
  struct Case {
    std::string what;
    Vec3 p0, p1;
    double tol, fac;
    hxint a, b;  // the edge crossed before
    bool found;
    Vec3 x;
    hxint na, nb;
  };
  const std::vector<Case> cases = {
      {"meets the bottom edge inside it", {0.5, 0.5, 0}, {0.5, -0.5, 0}, 0.01, 2.0, -1, -1, true, {0.5, 0, 0}, n00,
       n10},
      {"crosses two edges: the one nearer its start", {-0.5, 1.5, 0}, {2.5, 0.5, 0}, 0.01, 2.0, -1, -1, true,
       {0, 4.0 / 3.0, 0}, -2, -2},
      {"ends on the boundary", {0.5, 0.5, 0}, {0.5, 0, 0}, 0.01, 2.0, -1, -1, false, {}, -1, -1},
      {"starts inside the edge and leaves", {0.5, 1e-6, 0}, {0.5, -0.5, 0}, 0.01, 2.0, -1, -1, true, {0.5, 0, 0},
       n00, n10},
      {"starts on the edge crossed before", {0.5, 1e-6, 0}, {0.5, -0.5, 0}, 0.01, 2.0, n00, n10, false, {}, n00, n10},
      {"touches a corner where the boundary turns back", {1.5, -0.5, 0}, {2.5, 0.5, 0}, 0.01, 2.0, -1, -1, false, {},
       -1, -1},
      {"through a node where the boundary goes across", {1, 0.5, 0}, {1, -0.5, 0}, 0.01, 2.0, -1, -1, true,
       {0.98, 0, 0}, n00, n10},
      {"through that node on a short edge: its midpoint", {1, 0.5, 0}, {1, -0.5, 0}, 0.3, 2.0, -1, -1, true,
       {0.5, 0, 0}, n00, n10},
  };
  for (const Case& c : cases) {
    Vec3 x{-7, -7, -7};
    hxint elem = -7, na = c.a, nb = c.b;
    const bool found = bndsegcross(g, x, elem, na, c.p0, c.p1, c.tol, c.fac, nb);
    EXPECT_EQ(found, c.found) << c.what;
    if (!c.found) {
      EXPECT_EQ(na, c.a) << c.what;
      EXPECT_EQ(nb, c.b) << c.what;
      EXPECT_EQ(elem, -7) << c.what;
      continue;
    }
    EXPECT_LT(norm(x - c.x), 1e-12) << c.what << ": " << x.x << " " << x.y;
    if (c.na != -2) {
      EXPECT_EQ(na, c.na) << c.what;
      EXPECT_EQ(nb, c.nb) << c.what;
    } else {
      EXPECT_EQ(nodeat(g, {0, 2, 0}), na) << c.what << ": the left edge runs down";
    }
    EXPECT_EQ(elem, qmfindpair(g, -1, na, nb)) << c.what;
    EXPECT_GE(elem, 0) << c.what;
  }
  // Along a boundary edge up to the inward corner of an L: the edge's end.
  const Qmpsurf l = lsurf();
  Vec3 x{};
  hxint elem = -1, na = -1, nb = -1;
  ASSERT_TRUE(bndsegcross(l, x, elem, na, {2.5, 1, 0}, {0.5, 1, 0}, 0.01, 2.0, nb));
  EXPECT_LT(norm(x - Vec3{1, 1, 0}), 1e-12);
  EXPECT_EQ(na, 3);
  EXPECT_EQ(nb, 4);
  EXPECT_EQ(elem, 1);
  // A segment of no length finds nothing.
  na = nb = -1;
  EXPECT_FALSE(bndsegcross(l, x, elem, na, {0.5, 0.5, 0}, {0.5, 0.5, 0}, 0.01, 2.0, nb));
}

TEST(Bndcross, InwardTestAtABoundaryEdge) {
  // One triangle, the normal up, the edge from node 0 to node 1.
  const Qmpsurf t = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {}, 3);
  const Qmpsurf q = hxtest::gridsurf(1, 1);
  const Vec3 up{0, 0, 1};
  struct Case {
    std::string what;
    Vec3 p, q;
    bool in;
  };
  const std::vector<Case> cases = {
      {"inside the edge, towards the inside", {0.5, 0, 0}, {0.5, 0.5, 0}, true},
      {"inside the edge, away", {0.5, 0, 0}, {0.5, -0.5, 0}, false},
      {"along the edge: the side ahead is met", {0.5, 0, 0}, {1.5, 0, 0}, true},
      {"along the edge backwards: the other side", {0.5, 0, 0}, {-0.5, 0, 0}, true},
      {"at the first corner, inside its angle", {0, 0, 0}, {0.3, 0.3, 0}, true},
      {"at the first corner, outside", {0, 0, 0}, {-0.3, -0.3, 0}, false},
      {"at the first corner, along the edge", {0, 0, 0}, {0.7, 0, 0}, false},
      {"at the first corner, along the other boundary edge", {0, 0, 0}, {0, 0.7, 0}, false},
      {"at the second corner, inside", {1, 0, 0}, {0.5, 0.2, 0}, true},
      {"at the second corner, along the other boundary edge", {1, 0, 0}, {0.5, 0.5, 0}, false},
      // 0.001 along the edge is the corner still: Q nearly along that
      // corner's other edge.
      {"s = 0.001 is the first corner", {0.001, 0, 0}, {-0.0005, 0.5, 0}, false},
      {"s = 0.0011 is inside the edge", {0.0011, 0, 0}, {-0.0005, 0.5, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bndentering(t, 0, 0, 1, c.p, c.q, up), c.in) << c.what;
    EXPECT_EQ(bndentering(t, 0, 1, 0, c.p, c.q, up), c.in) << c.what << " (the edge given the other way)";
  }
  // The unit square: its side edges blended by the position along the edge.
  const hxint a = nodeat(q, {0, 0, 0}), b = nodeat(q, {1, 0, 0});
  EXPECT_TRUE(bndentering(q, 0, a, b, {0.25, 0, 0}, {0.25, 0.5, 0}, up));
  EXPECT_FALSE(bndentering(q, 0, a, b, {0.25, 0, 0}, {0.3, -0.5, 0}, up));
}

TEST(Bndsplit, ALoopInsideOneTriangleIsCutIntoItAlone) {
  const Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {0, 1, 2, 0, 2, 3}, {}, 4);
  const std::vector<Vec3> loop = {{2, 0.5, 0}, {3.5, 0.7, 0}, {3.2, 2.5, 0}};
  const auto make = [&](Cutarena& arena, hxint outside) {
    Cutpt* head = nullptr;
    Cutpt* last = nullptr;
    for (std::size_t k = 0; k < loop.size(); ++k) {
      Cutpt* c = arena.newpt();
      c->p = loop[k], c->kind = hxint(k) == outside ? cutkind::off : cutkind::inside, c->elem = 0;
      (last != nullptr ? last->next : head) = c;
      last = c;
    }
    return head;
  };
  Cutarena arena;
  Cutpt* head = make(arena, -1);
  std::vector<Subtri*> subtab(2, nullptr);
  hxint result = 0;
  ASSERT_TRUE(qmloopsplit(s, arena, head, subtab, result));
  EXPECT_EQ(result, 1);
  hxint id = s.nnode;
  for (Cutpt* c = head; c != nullptr; c = c->next) EXPECT_EQ(c->id, id++);
  EXPECT_EQ(arena.nodecount, s.nnode + 3);
  ASSERT_NE(subtab[0], nullptr);
  EXPECT_EQ(subtab[1], nullptr);
  // The ring of 4 + 3 + 1 entries and the loop's inside cover the triangle:
  // seven triangles, every edge inside it shared by two.
  double area = 0.0;
  hxint count = 0, free = 0;
  std::vector<Subtri*> all;
  std::vector<Subtri*> stack = {subtab[0]};
  while (!stack.empty()) {
    Subtri* t = stack.back();
    stack.pop_back();
    if (std::find(all.begin(), all.end(), t) != all.end()) continue;
    all.push_back(t);
    const Vec3 a = cornerpos(s, *t, 0), b = cornerpos(s, *t, 1), c = cornerpos(s, *t, 2);
    area += 0.5 * cross(b - a, c - a).z;
    for (Subtri* n : t->nbr)
      if (n != nullptr) stack.push_back(n);
  }
  for (Subtri* t : all)
    for (Subtri* n : t->nbr) free += n == nullptr;
  count = static_cast<hxint>(all.size());
  EXPECT_EQ(count, 7);
  EXPECT_EQ(free, 3);  // the triangle's own three edges
  EXPECT_NEAR(std::fabs(area), 8.0, 1e-12);
  // One point not inside: nothing numbered, nothing replaced.
  Cutarena arena2;
  Cutpt* head2 = make(arena2, 1);
  std::vector<Subtri*> subtab2(2, nullptr);
  ASSERT_TRUE(qmloopsplit(s, arena2, head2, subtab2, result));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(arena2.nodecount, 0);
  EXPECT_EQ(head2->id, 0);
  EXPECT_EQ(subtab2[0], nullptr);
}

// A disk of ten boundary nodes round a centre node, ten triangles
// (i, i + 1, centre), its marks as given.
Qmpsurf disk10(const std::vector<std::pair<hxint, hxint>>& marks) {
  std::vector<Vec3> p;
  std::vector<hxint> tri;
  for (hxint i = 0; i < 10; ++i) {
    const double a = 6.283185307179586 * double(i) / 10.0;
    p.push_back({std::cos(a), std::sin(a), 0.0});
    tri.insert(tri.end(), {i, (i + 1) % 10, 10});
  }
  p.push_back({0, 0, 0});
  Qmpsurf s = hxtest::mksurf(p, tri, {}, 10);
  s.bndcode.assign(at(bndcodewords(10)), 0);
  for (const auto& [k, c] : marks) codeset(s.bndcode, k, c);
  return s;
}

TEST(Bndsplit, GapEdgesGetAMidpointAndTheirElementAFan) {
  // Gaps 2 -> 3, 6 -> 7 and the closing edge 9 -> 0.
  Qmpsurf s = disk10({{0, 3}, {2, 2}, {3, 3}, {6, 2}, {7, 3}, {9, 2}});
  const Qmpsurf old = s;
  ASSERT_EQ(qmbndsplit(s), 3);
  EXPECT_EQ(s.nbnd, 13);
  EXPECT_EQ(s.nnode, 11 + 6);
  EXPECT_EQ(s.ntri, 10 - 3 + 4 * 3);
  EXPECT_EQ(s.nquad, 0);
  // The loop: old node k behind the gaps before it, each midpoint behind
  // its gap's first node; the centroids from nbnd on, highest gap first.
  const std::vector<hxint> place = {0, 1, 2, 4, 5, 6, 7, 9, 10, 11};
  for (hxint k = 0; k < 10; ++k) {
    EXPECT_LT(norm(s.pos(place[at(k)]) - old.pos(k)), 1e-15) << k;
    EXPECT_EQ(codeget(s.bndcode, place[at(k)]), codeget(old.bndcode, k)) << k;
  }
  for (const auto& [mid, a, b] : std::vector<std::array<hxint, 3>>{{3, 2, 3}, {8, 6, 7}, {12, 9, 0}}) {
    EXPECT_LT(norm(s.pos(mid) - 0.5 * (old.pos(a) + old.pos(b))), 1e-15) << mid;
    EXPECT_EQ(codeget(s.bndcode, mid), 0);
  }
  const auto centroid = [&](hxint e) {
    const auto c = old.corners(e);
    return (1.0 / 3.0) * (old.pos(c[0]) + old.pos(c[1]) + old.pos(c[2]));
  };
  EXPECT_LT(norm(s.pos(13) - centroid(9)), 1e-15);
  EXPECT_LT(norm(s.pos(14) - centroid(6)), 1e-15);
  EXPECT_LT(norm(s.pos(15) - centroid(2)), 1e-15);
  EXPECT_LT(norm(s.pos(16) - old.pos(10)), 1e-15);  // the interior node after them
  // The fan of the highest gap first, turning as the triangle it replaces:
  // (i, M, Z), (M, i + 1, Z), (Z, i + 1, x), (Z, x, i).
  const std::vector<hxint> first = {11, 12, 13, 12, 0, 13, 13, 0, 16, 13, 16, 11};
  for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(s.tri[k], first[k]) << k;
  for (hxint e = 0; e < s.ntri; ++e) {
    const auto c = s.corners(e);
    EXPECT_GT(cross(s.pos(c[1]) - s.pos(c[0]), s.pos(c[2]) - s.pos(c[0])).z, 0.0) << e;
  }
  hxtest::expectloop(s, "after the split");
  // A piece without a gap is left as it was.
  Qmpsurf none = disk10({{0, 3}, {4, 2}});
  none.u.assign(11, 0.25);
  EXPECT_EQ(qmbndsplit(none), 0);
  EXPECT_EQ(none.nbnd, 10);
  EXPECT_EQ(none.u[3], 0.25);
}

TEST(Bndserv, ProbesBesideTheBoundaryAndAnEdge) {
  Qmpsurf g = hxtest::gridsurf(2, 2);
  ASSERT_TRUE(psurfsetup(g));
  const hxint n00 = nodeat(g, {0, 0, 0});
  ASSERT_EQ(nodeat(g, {1, 0, 0}), (n00 + 1) % g.nbnd);  // the loop runs east along the bottom
  struct Case {
    std::string what;
    Vec3 p;
    double d;
    Vec3 a, b;
  };
  const std::vector<Case> cases = {
      {"within the edge", {0.5, -0.2, 0}, 0.25, {0.25, 0, 0}, {0.75, 0, 0}},
      {"exactly to the start node", {0.5, -0.2, 0}, 0.5, {0, 0, 0}, {1, 0, 0}},
      {"round the corners", {0.5, -0.2, 0}, 1.0, {0, 0.5, 0}, {1.5, 0, 0}},
      {"round the loop of 8 once more", {0.5, -0.2, 0}, 9.0, {0, 0.5, 0}, {1.5, 0, 0}},
      {"no distance", {0.5, -0.2, 0}, 0.0, {0.5, -0.2, 0}, {0.5, -0.2, 0}},
      {"on the closing edge", {-0.2, 0.5, 0}, 0.75, {0, 1.25, 0}, {0.25, 0, 0}},
  };
  const hxint n01 = nodeat(g, {0, 1, 0});
  ASSERT_EQ(n00, 0);
  ASSERT_EQ(n01, g.nbnd - 1);
  for (const Case& c : cases) {
    Vec3 a, b;
    bndtrialpts(g, c.p, c.d, a, b);
    EXPECT_LT(norm(a - c.a), 1e-12) << c.what << ": " << a.x << " " << a.y;
    EXPECT_LT(norm(b - c.b), 1e-12) << c.what << ": " << b.x << " " << b.y;
  }
  // The edge of the nearest element opposite its smallest weight; on the
  // boundary nothing lies across it and the second point is the first.
  Vec3 a, b;
  edgetrialpts(g, {0.5, 0.1, 0}, 0.001, 0.1, a, b);
  EXPECT_LT(norm(a - b), 1e-15);
  EXPECT_GT(a.y, 0.0);
  edgetrialpts(g, {0.95, 0.5, 0}, 0.001, 0.1, a, b);
  EXPECT_LT(a.x, 1.0);
  EXPECT_GT(b.x, 1.0);
  EXPECT_NEAR(a.y, 0.5, 1e-12);
  EXPECT_NEAR(b.y, 0.5, 1e-12);
}

TEST(Bndserv, ClampOffTheEndsAndTheFoldOfAQuadrilateral) {
  struct Clamp {
    Vec3 p, a, b;
    double g;
    Vec3 out;
  };
  const std::vector<Clamp> clamps = {
      {{1, 0, 0}, {0, 0, 0}, {4, 0, 0}, 1.0, {1, 0, 0}},    // exactly g from A: unchanged
      {{0.5, 0, 0}, {0, 0, 0}, {4, 0, 0}, 1.0, {1, 0, 0}},  // nearer A than g
      {{3.9, 0, 0}, {0, 0, 0}, {4, 0, 0}, 1.0, {3, 0, 0}},  // nearer B
      {{0.1, 0, 0}, {0, 0, 0}, {4, 0, 0}, 2.0, {2, 0, 0}},  // not longer than 2g: the midpoint
      {{3.9, 5, 0}, {0, 0, 0}, {1, 0, 0}, 0.6, {0.5, 0, 0}},
  };
  for (const Clamp& c : clamps) {
    Vec3 p = c.p;
    edgeslide(p, c.a, c.b, c.g);
    EXPECT_LT(norm(p - c.out), 1e-15) << c.p.x << " " << c.g;
  }
  EXPECT_DOUBLE_EQ(quadfold({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), 1.0);
  // Folded by 90 degrees across P2-P4.
  EXPECT_NEAR(quadfold({0, 0, 0}, {1, 0, 0}, {0.5, 0.5, std::sqrt(0.5)}, {0, 1, 0}), 0.0, 1e-15);
  EXPECT_EQ(quadfold({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.0);  // a degenerate half
}

}  // namespace qmbndcrosstest

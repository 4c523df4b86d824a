// The element graph of a polygon surface and its refinement in the disk
// parameter plane: the round trip through the graph on one and two
// triangles, a 2 x 2 quadrilateral patch and a 3 x 3 triangle grid, the
// boundary loop numbered first, the surfaces that give no graph surface,
// and the refinement of a ten-node disk to a conforming finer mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/stitch/elemgraph.h"
#include "quadmesh/stitch/refineuv.h"
#include "tests/quadmesh/qmfixture.h"

namespace qmrefinetest {

using namespace hx;

std::size_t dx(hxint k) { return static_cast<std::size_t>(k); }

// The mesh of s checked: every directed edge once, an edge without its
// reverse on the boundary loop 0 -> 1 -> ... -> nbnd-1 -> 0 and every loop
// edge used, every element turning counterclockwise about +z (the plane's
// fixtures). area gets the elements' area. The first fault, or "".
std::string meshfault(const Qmpsurf& s, double& area) {
  std::map<std::pair<hxint, hxint>, int> edges;
  area = 0.0;
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    double a = 0.0;
    for (std::size_t k = 0; k < c.size(); ++k) {
      const Vec3 p = s.pos(c[k]), q = s.pos(c[(k + 1) % c.size()]);
      a += 0.5 * (p.x * q.y - q.x * p.y);
      if (++edges[{c[k], c[(k + 1) % c.size()]}] != 1) return "an edge twice in one sense";
    }
    if (!(a > 0.0)) return "element " + std::to_string(e) + " turned over";
    area += a;
  }
  hxint loop = 0;
  for (const auto& [e, n] : edges) {
    if (edges.count({e.second, e.first}) != 0) continue;
    if (e.first >= s.nbnd || e.second != (e.first + 1) % s.nbnd) return "a free edge off the boundary loop";
    ++loop;
  }
  if (loop != s.nbnd) return "boundary loop edges " + std::to_string(loop);
  return "";
}

TEST(Elemgraph, RoundTripNumbersTheBoundaryFirst) {
  struct Case {
    const char* name;
    Qmpsurf s;
    hxint nbnd, words;
    double hedge;
  };
  std::vector<Case> cases;
  cases.push_back({"one triangle", hxtest::mksurf({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {}, 3), 3, 1, std::sqrt(5.0)});
  cases.push_back({"two triangles", hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}, {}, 4),
                   4, 1, std::sqrt(2.0)});
  // Unit cells: the longest size is a diagonal, never an edge.
  cases.push_back({"2 x 2 quadrilaterals", hxtest::gridsurf(2, 2), 8, 1, std::sqrt(2.0)});
  cases.push_back({"3 x 3 cells of triangles", hxtest::gridsurf(3, 3, true), 12, 2, std::sqrt(2.0)});
  for (Case& c : cases) {
    c.s.u.assign(dx(c.s.nnode), 0.0), c.s.v.assign(dx(c.s.nnode), 0.0);
    for (hxint i = 0; i < c.s.nnode; ++i) c.s.u[dx(i)] = 10.0 + double(i), c.s.v[dx(i)] = -double(i);
    Elemgraph g = qmtograph(c.s);
    ASSERT_EQ(g.entry, &g.elems[0]) << c.name;
    for (const Grelem& e : g.elems)
      for (hxint k = 0; k < e.nside; ++k) {
        const Grelem* f = e.nbr[dx(k)];
        if (f != nullptr) {
          EXPECT_EQ(std::count(f->nbr.begin(), f->nbr.end(), &e), 1) << c.name << ": links not symmetric";
        }
      }
    std::optional<Qmpsurf> r = qmfromgraph(g, 7, c.s.nnode, c.s.ntri, c.s.nquad);
    ASSERT_TRUE(r.has_value()) << c.name;
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->nbnd, c.nbnd) << c.name;
    EXPECT_EQ(static_cast<hxint>(r->bndcode.size()), c.words) << c.name << ": 8 boundary nodes one word, 9 two";
    EXPECT_NEAR(r->hedge, c.hedge, 1e-15) << c.name;
    EXPECT_EQ(r->xmin, *std::min_element(c.s.x.begin(), c.s.x.end())) << c.name;
    EXPECT_EQ(r->ymax, *std::max_element(c.s.y.begin(), c.s.y.end())) << c.name;
    double area = 0.0, area0 = 0.0;
    EXPECT_EQ(meshfault(*r, area), "") << c.name;
    Qmpsurf s0 = c.s;
    s0.nbnd = c.nbnd;
    EXPECT_NEAR(area, [&] { (void)meshfault(s0, area0); return area0; }(), 1e-12) << c.name;
    // Every node's point and, on the boundary, its disk parameters come
    // along; an interior node has none.
    for (hxint i = 0; i < r->nnode; ++i) {
      hxint from = -1;
      for (hxint j = 0; j < c.s.nnode; ++j)
        if (norm(c.s.pos(j) - r->pos(i)) == 0.0) from = j;
      ASSERT_GE(from, 0) << c.name;
      EXPECT_EQ(r->u[dx(i)], i < r->nbnd ? 10.0 + double(from) : 0.0) << c.name << " node " << i;
      EXPECT_EQ(r->v[dx(i)], i < r->nbnd ? -double(from) : 0.0) << c.name << " node " << i;
    }
    EXPECT_EQ(r->n2eoff.size(), dx(r->nnode + 2));
  }
  Qmpsurf one = cases[0].s;
  Elemgraph g = qmtograph(one);
  EXPECT_EQ(g.elems[0].nbr, (std::array<Grelem*, 4>{})) << "one triangle: no neighbours";
  std::optional<Qmpsurf> r = qmfromgraph(g, 0, 3, 1, 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->tri, (std::vector<hxint>{0, 1, 2})) << "the loop in the triangle's own sense";
}

TEST(Elemgraph, NoSurfaceForWrongCountsOrTwoLoops) {
  const Qmpsurf s = hxtest::gridsurf(2, 2);
  for (const auto& [nn, nt, nq] : std::vector<std::array<hxint, 3>>{{9, 0, 3}, {8, 0, 4}, {9, 1, 4}}) {
    Elemgraph g = qmtograph(s);
    EXPECT_FALSE(qmfromgraph(g, 0, nn, nt, nq).has_value()) << nn << " " << nt << " " << nq;
  }
  // A ring of eight quadrilaterals round a hole: two boundary loops.
  Qmpsurf ring = hxtest::gridsurf(3, 3);
  std::vector<hxint> q;
  for (hxint e = 0; e < ring.nquad; ++e) {
    const auto c = ring.corners(e);
    Vec3 m{};
    for (hxint k : c) m = m + ring.pos(k);
    if (norm(0.25 * m - Vec3{1.5, 1.5, 0.0}) < 1e-9) continue;
    q.insert(q.end(), c.begin(), c.end());
  }
  ring.quad = q, ring.nquad = 8;
  qmnodeelems(ring);
  Elemgraph g = qmtograph(ring);
  EXPECT_FALSE(qmfromgraph(g, 0, 16, 0, 8).has_value()) << "a surface with a hole";
}

// A regular decagon about the origin fanned from its centre.
Qmpsurf decagon() {
  std::vector<Vec3> p;
  std::vector<hxint> t;
  for (int i = 0; i < 10; ++i) p.push_back({std::cos(i * 0.6283185307179586), std::sin(i * 0.6283185307179586), 0.0});
  p.push_back({0.0, 0.0, 0.0});
  for (hxint i = 0; i < 10; ++i) t.insert(t.end(), {i, (i + 1) % 10, 10});
  return hxtest::mksurf(p, t, {}, 10);
}

TEST(Refine, TenNodeDiskBecomesAFinerConformingMesh) {
  Qmpsurf s = decagon();
  ASSERT_TRUE(psurfsetup(s));
  const double h = 0.628318;  // 2 pi / 10: below twice the boundary spacing
  const Qmpsurf keep = s;
  Qmpsurf r = qmrefinesurf(s);
  EXPECT_EQ(s.tri, keep.tri) << "the source is not changed";
  EXPECT_EQ(r.nbnd, 10) << "boundary edges shorter than the threshold are never split";
  EXPECT_GT(r.nelem(), 10);
  EXPECT_GT(r.nquad, 0) << "carried-on splits leave quadrilaterals";
  for (hxint i = 0; i < 10; ++i) EXPECT_EQ(norm(r.pos(i) - keep.pos(i)), 0.0) << "outline node " << i;
  double area = 0.0, area0 = 0.0;
  EXPECT_EQ(meshfault(r, area), "");
  (void)meshfault(keep, area0);
  EXPECT_NEAR(area, area0, 1e-9) << "midpoints on the plane keep the area";
  // Refined until no parameter-plane edge is above the threshold: read
  // back through the disk parameters of the refined surface's graph.
  ASSERT_TRUE(psurfsetup(r));
  Elemgraph g = qmtograph(s);
  hxint nn = s.nnode, nt = s.ntri, nq = s.nquad;
  qmrefineuv(s, g, nn, nt, nq);
  EXPECT_EQ(nt, r.ntri);
  EXPECT_EQ(nq, r.nquad);
  EXPECT_EQ(nn, r.nnode);
  for (const Grelem& e : g.elems)
    for (hxint k = 0; k < e.nside; ++k) {
      const Grnode *a = e.corner[dx(k)], *b = e.corner[dx((k + 1) % e.nside)];
      EXPECT_LE(std::hypot(a->u - b->u, a->v - b->v), h + 1e-12);
    }
}

TEST(Refine, ThresholdLimitsAndTheElementCap) {
  // Edges within the threshold: the same element, renumbered.
  Qmpsurf tri = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {}, 3);
  tri.u = {0.0, 0.5, 0.0}, tri.v = {0.0, 0.0, 0.5};
  Qmpsurf r = qmrefinesurf(tri);
  EXPECT_EQ(r.ntri, 1);
  EXPECT_EQ(r.nnode, 3);
  // Two boundary nodes at one disk point: the threshold is the even
  // spacing 2 pi / 3, not 0, so nothing splits.
  tri.u = {0.0, 0.0, 1.0}, tri.v = {0.0, 0.0, 0.0};
  r = qmrefinesurf(tri);
  EXPECT_EQ(r.nelem(), 1);
  // 160 elements: above the cap no sweep starts.
  Qmpsurf big = hxtest::gridsurf(10, 8, true);
  ASSERT_TRUE(psurfsetup(big));
  r = qmrefinesurf(big);
  EXPECT_EQ(r.nelem(), 160);
  EXPECT_EQ(r.nnode, big.nnode);
}

TEST(Refine, TriangleOnEqualEdgesLeavesByTheLowerIndex) {
  // Corners c0 (apex), c1, c2; the split comes in on edge 1 (c1-c2), and
  // the other edges 2 and 0 are equally long: edge 0 (k + 2) is taken, so
  // the first new element is the triangle c1, N, N2 and the second the
  // quadrilateral N, c2, c0, N2, with N2 the midpoint of c0 and c1.
  Qmpsurf s = hxtest::mksurf({{0, 1, 0}, {-1, 0, 0}, {1, 0, 0}}, {0, 1, 2}, {}, 3);
  ASSERT_TRUE(psurfsetup(s));
  s.u = {0.0, -1.0, 1.0}, s.v = {1.0, 0.0, 0.0};
  Elemgraph g = qmtograph(s);
  Grelem* E = g.entry;
  Grnode *c0 = E->corner[0], *c1 = E->corner[1], *c2 = E->corner[2];
  Grelem *L = nullptr, *R = nullptr;
  hxint k = 1;
  Grnode* N = g.newnode();
  Grnode* N1 = N;
  qmsplitprop(0.1, s, g, E, L, R, k, N, -2);
  ASSERT_NE(L, nullptr);
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(E, nullptr) << "the exit edge is on the boundary";
  EXPECT_EQ(k, -1);
  ASSERT_NE(N, nullptr);
  EXPECT_EQ(N->u, -0.5);
  EXPECT_EQ(N->v, 0.5);
  EXPECT_EQ(L->nside, 3);
  EXPECT_EQ(L->corner, (std::array<Grnode*, 4>{c1, N1, N, nullptr}));
  EXPECT_EQ(R->nside, 4);
  EXPECT_EQ(R->corner, (std::array<Grnode*, 4>{N1, c2, c0, N}));
  EXPECT_EQ(L->nbr[1], R);
  EXPECT_EQ(R->nbr[3], L);
  EXPECT_EQ(L->tag, -2);
}

}  // namespace qmrefinetest

// The cut of polygon surfaces along a region's outline: the outline laid
// onto the surfaces and thinned, its points placed, traced into cut lists,
// the pieces owned and the surfaces trimmed. A loop inside one grid keeps
// the loop's area with its boundary on the loop, a loop leaving the surface
// keeps the part inside, a loop inside one element cuts that element
// alone, a star keeps its area; and the records and the triangulation the
// trimming works with.
#include "quadmesh/cut/psurfcut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "quadmesh/cut/cutassign.h"
#include "quadmesh/cut/cutline.h"
#include "quadmesh/cut/cutlocate.h"
#include "quadmesh/cut/cuttrace.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/cut/polytri.h"
#include "quadmesh/cut/segexit.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/qmcurvecheck.h"
#include "quadmesh/qmfault.h"
#include "tests/quadmesh/qmfixture.h"

namespace {

using namespace hx;

// The distance of p from the closed polyline.
double loopdist(const std::vector<Vec3>& loop, Vec3 p) {
  double best = 1e300;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const Vec3 a = loop[k], b = loop[(k + 1) % loop.size()];
    const Vec3 d = b - a;
    const double t = std::clamp(dot(p - a, d) / norm2(d), 0.0, 1.0);
    best = std::min(best, norm(a + t * d - p));
  }
  return best;
}

double polyarea(const std::vector<Vec3>& loop) {
  double a = 0.0;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const Vec3 p = loop[k], q = loop[(k + 1) % loop.size()];
    a += 0.5 * (p.x * q.y - q.x * p.y);
  }
  return a;
}

struct Cutrun {
  std::vector<Vec3> loop;
  Qmpsurflist list;
  bool ok = false;
  std::string out;
  void run() {
    std::vector<double> x, y, z;
    for (const Vec3& p : loop) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
    for (Qmpsurf& s : list) psurfbins(s);
    double h = 0;
    out = hxtest::printed([&] { ok = psurfcut(list, x.data(), y.data(), z.data(), hxint(loop.size()), h); });
  }
};

// A piece is a valid record: every corner a node, its boundary loop closed
// and run by exactly one element each edge in that element's direction.
void expectpiece(const Qmpsurf& s, const std::string& name) {
  for (hxint e = 0; e < s.nelem(); ++e)
    for (const hxint n : s.corners(e)) ASSERT_TRUE(n >= 0 && n < s.nnode) << name;
  hxtest::expectloop(s, name);
  EXPECT_EQ(s.cutflag, 1) << name;
  EXPECT_EQ(s.bndcode.size(), std::size_t(bndcodewords(s.nbnd))) << name;
}

TEST(Qmcut, ALoopInsideOneGridKeepsTheLoopsArea) {
  // Off the nodes and edges of both meshes: a point on an edge is nudged
  // off it, a cut point pulled off a node.
  const std::vector<Vec3> square = {{0.3, 0.4, 0}, {3.6, 0.4, 0}, {3.6, 3.7, 0}, {0.3, 3.7, 0}};
  std::vector<Vec3> star;
  for (int k = 0; k < 14; ++k) {
    const double a = 2 * M_PI * k / 14 + 0.1, r = k % 2 ? 1.1 : 2.2;
    star.push_back({2.51 + r * std::cos(a), 2.47 + r * std::sin(a), 0});
  }
  for (const bool tris : {false, true})
    for (const auto& loop : {square, star}) {
      const std::string name = std::string(tris ? "triangles" : "quadrilaterals") + (loop.size() == 4 ? ", square" : ", star");
      Cutrun c;
      c.list.push_back(hxtest::gridsurf(5, 5, tris));
      c.loop = loop;
      c.run();
      ASSERT_TRUE(c.ok) << name << c.out;
      EXPECT_EQ(c.out, "") << name;
      ASSERT_EQ(c.list.size(), 1u) << name;
      const Qmpsurf& s = c.list[0];
      EXPECT_NEAR(hxtest::surfarea(s), polyarea(loop), 1e-9) << name;
      for (hxint k = 0; k < s.nbnd; ++k) EXPECT_LT(loopdist(loop, s.pos(k)), 1e-9) << name << ", node " << k;
      expectpiece(s, name);
    }
}

TEST(Qmcut, ALoopLeavingTheSurfaceKeepsThePartInside) {
  // The outline's points go onto the surface first: the loop that leaves it
  // runs along its boundary there, and the piece's boundary is all on the
  // cut.
  const std::vector<Vec3> onsurface = {{0, 0, 0}, {2.6, 0, 0}, {2.6, 2.7, 0}, {0, 2.7, 0}};
  for (const bool tris : {false, true}) {
    Cutrun c;
    c.list.push_back(hxtest::gridsurf(4, 4, tris));
    c.loop = {{-1.3, -1.1, 0}, {2.6, -1.1, 0}, {2.6, 2.7, 0}, {-1.3, 2.7, 0}};
    c.run();
    ASSERT_TRUE(c.ok) << c.out;
    ASSERT_EQ(c.list.size(), 1u);
    const Qmpsurf& s = c.list[0];
    EXPECT_NEAR(hxtest::surfarea(s), 2.6 * 2.7, 1e-9);
    for (hxint k = 0; k < s.nbnd; ++k) {
      EXPECT_LT(loopdist(onsurface, s.pos(k)), 1e-9) << k;
      EXPECT_NE(codeget(s.bndcode, k), 0) << k;
    }
    expectpiece(s, tris ? "triangles" : "quadrilaterals");
  }
}

TEST(Qmcut, ALoopBackInThroughTheEdgeItLeftByCrossesItTwice) {
  // One cell: the outline leaves through the bottom edge, then crosses the
  // cell from outside, in through that same edge and out through the top,
  // and comes back in through the top. The trace meets the boundary at
  // x = 0.3 and 0.7 on both edges.
  Qmpsurflist list;
  list.push_back(hxtest::gridsurf(1, 1));
  psurfbins(list[0]);
  std::vector<Vec3> line = {{0.3, 0.5, 0}, {0.3, -0.5, 0}, {0.7, -0.5, 0}, {0.7, 1.5, 0}, {0.3, 1.5, 0}};
  const double tol = 1e-6;
  const std::vector<Cutrow> rows = cutlocate(list, line, tol);
  Cutarena arena;
  Cutpt* first = nullptr;
  std::string out;
  bool ok = false;
  out = hxtest::printed([&] { ok = cuttrace(list[0], arena, rows[0], tol, first); });
  ASSERT_TRUE(ok) << out;
  std::vector<Vec3> met;
  for (const Cutpt* c = first; c != nullptr; c = c->next) {
    if (c->kind == cutkind::boundary) met.push_back(c->p);
    EXPECT_FALSE(c->kind == cutkind::inside && (c->p.y < 0.0 || c->p.y > 1.0)) << "inside, off the cell";
  }
  ASSERT_EQ(met.size(), 4u) << out;
  for (const Vec3 want : {Vec3{0.3, 0, 0}, Vec3{0.7, 0, 0}, Vec3{0.7, 1, 0}, Vec3{0.3, 1, 0}})
    EXPECT_TRUE(std::any_of(met.begin(), met.end(), [&](Vec3 p) { return norm(p - want) < 1e-6; }))
        << want.x << " " << want.y;
}

TEST(Qmcut, ALoopInsideOneElementCutsThatElementAlone) {
  // Below the diagonal of the first cell, which the triangles have.
  const std::vector<Vec3> loop = {{1.3, 0.5, 0}, {6.6, 1.2, 0}, {5.6, 3.7, 0}};
  for (const bool tris : {false, true}) {
    Cutrun c;
    c.list.push_back(hxtest::gridsurf(2, 2, tris, 10.0));
    c.loop = loop;
    c.run();
    ASSERT_TRUE(c.ok) << c.out;
    ASSERT_EQ(c.list.size(), 1u);
    EXPECT_NEAR(hxtest::surfarea(c.list[0]), polyarea(loop), 1e-9);
    EXPECT_EQ(c.list[0].nbnd, 3);
    expectpiece(c.list[0], "one element");
  }
}

TEST(Qmcut, AnOutlineOfFewerThanThreePointsCutsNothing) {
  Cutrun c;
  c.list.push_back(hxtest::gridsurf(2, 2));
  c.loop = {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {0.5, 0.5, 0}, {1.5, 0.5, 0}};
  c.run();
  EXPECT_TRUE(c.ok);
  EXPECT_NE(c.out.find(" warning - the outline of the quad mesher's region has fewer than three distinct points"),
            std::string::npos)
      << c.out;
  EXPECT_EQ(c.list[0].nnode, 9) << "the surface left whole";
  EXPECT_EQ(c.list[0].bndcode.size(), 0u);
}

// A list that misses a point of the polyline where two of its points
// coincide: every other cut point lies halfway along the segment of no
// length, and the merge would turn round the ring for ever. It gives up
// instead, the list left as it was.
TEST(Qmcut, AssigningAListThatMissesAPointEnds) {
  Qmpsurflist list;
  list.push_back(hxtest::gridsurf(2, 2));
  const std::vector<Vec3> line = {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}};
  Cutarena arena;
  Cutpt* head = nullptr;
  // Against the polyline, point 0's cut point last; point 1 has none.
  for (const hxint ipt : {0, 2, 3}) {
    Cutpt* c = arena.newpt();
    c->p = line[static_cast<std::size_t>(ipt)];
    c->kind = cutkind::inside;
    c->elem = 0;
    c->ipt = ipt;
    c->next = head;
    head = c;
  }
  std::vector<Cutpt*> heads{head};
  EXPECT_FALSE(cutassign(list, heads, line, 1e-4));
  hxint n = 0;
  for (Cutpt* c = heads[0]; c != nullptr && n < 10; c = c->next) ++n;
  EXPECT_EQ(n, 3) << "the list is open again";
  EXPECT_EQ(heads[0]->ipt, 3);
}

// On a ridge (z = -|x - 2|) the chord across it runs 1.5 below the ridge
// while the cut lays it onto the roof: an outline whose chords pass far
// apart in space but whose images cross on the roof is refused; a square
// across the ridge is not.
TEST(Qmcut, CurvesCrossingOnACurvedSurfaceAreRefused) {
  Qmpsurflist list;
  list.push_back(hxtest::gridsurf(4, 4, false, 1.0, {}, 0, [](double x, double) { return -std::fabs(x - 2.0); }));
  psurfbins(list[0]);
  const auto on = [](double x, double y) { return Vec3{x, y, -std::fabs(x - 2.0)}; };
  const auto check = [&](std::vector<Vec3> pts, std::string& out) {
    Qmcurve c;
    c.pts = std::move(pts);
    c.kind = 0;
    bool ok = false;
    out = hxtest::printed([&] { ok = qmcurvesdistinct(list, {c}); });
    return ok;
  };
  std::string out;
  // A bow-tie: A-B (0.5, 0.5)-(3.5, 3.5) under the ridge, C-D (2.1, 3.5)-
  // (1.9, 0.5) along it, 1.4 apart in space where they pass (2, 2).
  EXPECT_FALSE(check({on(0.5, 0.5), on(3.5, 3.5), on(2.1, 3.5), on(1.9, 0.5)}, out));
  EXPECT_NE(out.find(" error - boundary curve 1 of the quad mesher's region crosses or touches itself"),
            std::string::npos)
      << out;
  EXPECT_TRUE(check({on(0.5, 0.5), on(3.5, 0.5), on(3.5, 3.5), on(0.5, 3.5)}, out)) << out;
  EXPECT_EQ(out, "");
}

// The curves of a region checked before the cut, on a 4 x 4 grid: the
// error each fault gives, nothing for sound curves (an open inner line may
// end on the outline).
TEST(Qmcut, BoundaryCurvesThatBoundNoRegionAreRefused) {
  Qmpsurflist list;
  list.push_back(hxtest::gridsurf(4, 4));
  psurfbins(list[0]);
  const auto curve = [](std::vector<Vec3> pts, hxint kind = 0) {
    Qmcurve c;
    c.pts = std::move(pts);
    c.kind = kind;
    return c;
  };
  const std::vector<Vec3> square = {{0.5, 0.5, 0}, {2, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 2, 0},
                                    {3.5, 3.5, 0}, {2, 3.5, 0}, {0.5, 3.5, 0}, {0.5, 2, 0}};
  const std::vector<Vec3> hole = {{1.5, 1.5, 0}, {2.5, 1.5, 0}, {2.5, 2.5, 0}, {1.5, 2.5, 0}};
  std::vector<Vec3> repeated = square, pinched = square, touching = square, hole2 = hole;
  repeated.insert(repeated.begin() + 2, {2, 0.5, 0});
  pinched[5] = {2, 0.5, 1};             // laid onto point 2
  touching[5] = {2.7, 0.5000001, 0};    // onto the first side
  hole2[1] = {4.0, 1.5, 0};             // across the outline
  struct Case {
    const char* name;
    std::vector<Qmcurve> curves;
    const char* message;  // nullptr: accepted
  };
  const std::vector<Case> cases = {
      {"square and hole", {curve(square), curve(hole)}, nullptr},
      {"inner line to the outline", {curve(square), curve({{2, 0.5, 0}, {2, 2, 0}}, 1)}, nullptr},
      {"repeated point", {curve(repeated)}, " error - two points of boundary curve 1 of the quad mesher's region"},
      {"point laid onto another", {curve(pinched)}, " error - two points of boundary curve 1"},
      {"hole repeating a point", {curve(square), curve({hole[0], hole[1], hole[1], hole[2]})},
       " error - two points of boundary curve 2"},
      {"outline touching its side", {curve(touching)},
       " error - boundary curve 1 of the quad mesher's region crosses or touches itself"},
      // The cut closes an outline of any kind.
      {"open outline touching its side", {curve(touching, 1)},
       " error - boundary curve 1 of the quad mesher's region crosses or touches itself"},
      {"open outline", {curve(square, 1)}, nullptr},
      {"hole across the outline", {curve(square), curve(hole2)},
       " error - boundary curves 1 and 2 of the quad mesher's region cross or touch"},
      // Beyond a hundred tolerances of the corner the sides of a spike of
      // 4e-4 radians lie 2e-5 apart; those of a corner of 2 degrees 1.5e-3.
      {"spike back along the first side", {curve({{0.5, 0.5, 0}, {3.5, 0.5, 0}, {1, 0.501, 0}, {0.5, 3.5, 0}})},
       " error - boundary curve 1 of the quad mesher's region turns back along itself at its point 3.5, 0.5, 0: its"
       " two sides there come within 0.000424 (the cut's tolerance) of each other, a corner sharper than the cut"
       " can follow"},
      {"corner of two degrees", {curve({{0.5, 0.5, 0}, {3.5, 0.5, 0}, {0.5, 0.6047657, 0}})}, nullptr},
      {"point a little off the plane", {curve({{0.5, 0.5, 0}, {3.5, 0.5, 0.3}, {3.5, 3.5, 0}, {0.5, 3.5, 0}})},
       nullptr},
      {"point farther off than the region is wide",
       {curve({{0.5, 0.5, 0}, {3.5, 0.5, 50}, {3.5, 3.5, 0}, {0.5, 3.5, 0}})},
       " error - point 3.5, 0.5, 50 of boundary curve 1 of the quad mesher's region lies 50 off its surface"},
      {"point off the surface", {curve({{0.5, 0.5, 0}, {3.5, 0.5, -1e20}, {3.5, 3.5, 0}, {0.5, 3.5, 0}})},
       " error - point 3.5, 0.5, -1e+20 of boundary curve 1 of the quad mesher's region cannot be put on its surface"},
  };
  for (const Case& c : cases) {
    bool ok = false;
    const std::string out = hxtest::printed([&] { ok = qmcurvesdistinct(list, c.curves); });
    EXPECT_EQ(ok, c.message == nullptr) << c.name << ": " << out;
    if (c.message != nullptr) EXPECT_NE(out.find(c.message), std::string::npos) << c.name << ": " << out;
    else EXPECT_EQ(out, "") << c.name;
  }
}

TEST(Qmcutline, PreparationAndThinning) {
  Qmpsurflist list;
  list.push_back(hxtest::gridsurf(3, 3));
  psurfbins(list[0]);
  // On a flat surface the points only go onto it.
  const double x[] = {0.5, 2.5, 2.5}, y[] = {0.5, 0.5, 2.5}, z[] = {1, 1, 1};
  std::vector<Vec3> line;
  double tol = 0.0;
  ASSERT_TRUE(cutlineprep(list, x, y, z, 3, line, tol));
  ASSERT_EQ(line.size(), 3u);
  EXPECT_EQ(line[1].z, 0.0);
  EXPECT_NEAR(tol, 1e-4 * std::sqrt(8.0), 1e-15);
  // Coinciding points: the tolerance is not 0.
  const double c[] = {1, 1, 1};
  ASSERT_TRUE(cutlineprep(list, c, c, c, 3, line, tol));
  EXPECT_EQ(tol, 1e-12);
  // Thinning: every point kept with keepall 1; else the middle of three
  // collinear points and the later of two close ones go.
  std::vector<Vec3> l = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1.00001, 0}, {0, 1, 0}};
  std::vector<Vec3> kept = l;
  cutlinethin(kept, 1, 0.001);
  EXPECT_EQ(kept.size(), 6u);
  cutlinethin(l, 0, 0.001);
  // (1, 0) lies on the line of its neighbours, so does (2, 1) between (2, 0)
  // and (2, 1.00001).
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].x, 2.0);
  EXPECT_EQ(l[2].y, 1.00001);
  // Two parallel surfaces ten apart, the outline's points alternating
  // between them: the midpoints keep jumping to the other surface, and the
  // refinement ends where its segments get shorter than the tolerance.
  Qmpsurflist two;
  two.push_back(hxtest::gridsurf(3, 3));
  two.push_back(hxtest::gridsurf(3, 3, false, 1.0, {0, 0, 10}));
  for (Qmpsurf& s : two) psurfbins(s);
  const double ax[] = {0.5, 2.5, 2.5, 0.5}, ay[] = {0.5, 0.5, 2.5, 2.5}, az[] = {0, 10, 0, 10};
  ASSERT_TRUE(cutlineprep(two, ax, ay, az, 4, line, tol));
  EXPECT_LT(line.size(), 4u * 64 + 10000);
}

// Four points of a polygon's vertices, by node numbers of a surface.
TEST(Qmpolytri, PolygonsGiveTheirTrianglesAndKeepTheirArea) {
  // The nodes of a 4 x 2 grid serve as the vertices; the normal points
  // against +z, as the trimming passes it.
  const Qmpsurf s = hxtest::gridsurf(4, 2);
  const auto node = [&](double x, double y) {
    for (hxint n = 0; n < s.nnode; ++n)
      if (s.pos(n).x == x && s.pos(n).y == y) return n;
    return hxint(-1);
  };
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> v;
  };
  const Case cases[] = {
      {"a triangle", {{0, 0}, {1, 0}, {0, 1}}},
      {"a convex quadrilateral", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
      {"a reflex vertex", {{0, 0}, {4, 0}, {4, 2}, {2, 1}, {0, 2}}},
      {"a comb", {{0, 0}, {4, 0}, {4, 2}, {3, 1}, {2, 2}, {1, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<hxint> poly;
    std::vector<Vec3> pts;
    for (const auto& [x, y] : c.v) {
      poly.push_back(node(x, y));
      pts.push_back({x, y, 0});
    }
    Cutarena arena;
    Subtri* chain = nullptr;
    hxint n = 0;
    ASSERT_TRUE(qmpolytri(s, arena, nullptr, poly, {0, 0, -1}, chain, n)) << c.name;
    EXPECT_EQ(n, hxint(poly.size()) - 2) << c.name;
    double area = 0.0;
    hxint count = 0;
    for (Subtri* t = chain; t != nullptr; t = t->nbr[0], ++count) {
      const Vec3 a = s.pos(t->node[0]), b = s.pos(t->node[1]), d = s.pos(t->node[2]);
      const double ar = 0.5 * cross(b - a, d - a).z;
      EXPECT_GT(ar, 0.0) << c.name << ": the polygon's orientation";
      area += ar;
    }
    EXPECT_EQ(count, n);
    EXPECT_NEAR(area, polyarea(pts), 1e-12) << c.name;
    if (n == 1) {
      EXPECT_EQ(chain->node[0], poly[0]);
      EXPECT_EQ(chain->node[1], poly[1]);
    }
    // Linked: every interior edge joined both ways.
    qmtrilink(chain, n);
    hxint links = 0;
    for (Subtri* t : subtriset(chain))
      for (int k = 0; k < 3; ++k)
        if (t->nbr[k] != nullptr) {
          ++links;
          EXPECT_TRUE(t->nbr[k]->nbr[0] == t || t->nbr[k]->nbr[1] == t || t->nbr[k]->nbr[2] == t) << c.name;
        }
    EXPECT_EQ(links, 2 * (n - 1)) << c.name;
  }
  // A polygon naming a cut point the list does not hold fails, its cause
  // kept for the refusal and nothing printed.
  Cutarena arena;
  Subtri* chain = nullptr;
  hxint n = 0;
  bool ok = true;
  qmfaultreset();
  const std::string out = hxtest::printed([&] {
    ok = qmpolytri(s, arena, nullptr, std::vector<hxint>{0, 1, s.nnode + 3}, {0, 0, -1}, chain, n);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, "");
  EXPECT_EQ(qmfaultcause(), "a corner of a polygon of the cut is no point of the outline");
}

// The polygon a cut list leaves in a sliver sub-triangle when it comes in
// through one edge, turns at a point inside and goes out through the same
// edge a little further on: the sliver's tip is the first ear, the inner
// point lies inside it, and the point where the list came in lies in line
// with the ear's side beyond its end, within the diagonal's tolerance. The
// cut goes to the inner point: every triangle has area and together they
// cover the polygon once.
TEST(Qmpolytri, ASliverWithAPointInsideItsEarIsCutToThatPoint) {
  const Qmpsurf s = hxtest::gridsurf(1, 1);
  const std::vector<std::pair<double, double>> v = {
      {0.497893096, 0.0},           // where the list comes in
      {0.494846949, 0.0},           // the point inside
      {0.497916541, 0.00259291129}, // where it goes out, on the same edge
      {0.503788421, 0.652014143},   // the sliver's corners
      {0.485224415, -0.157928938},
      {0.496432744, -0.161512757}};
  Cutarena arena;
  Cutpt* head = nullptr;
  std::vector<hxint> poly;
  std::vector<Vec3> pts;
  for (std::size_t k = 0; k < v.size(); ++k) {
    Cutpt* c = arena.newpt();
    c->id = s.nnode + static_cast<hxint>(k);
    c->p = {v[k].first, v[k].second, 1.9355};
    c->kind = cutkind::onedge;
    c->next = head;
    head = c;
    poly.push_back(c->id);
    pts.push_back({v[k].first, v[k].second, 0});
  }
  Subtri* chain = nullptr;
  hxint n = 0;
  ASSERT_TRUE(qmpolytri(s, arena, head, poly, {0, 0, -1}, chain, n));
  EXPECT_EQ(n, 4);
  double area = 0.0;
  for (Subtri* t = chain; t != nullptr; t = t->nbr[0]) {
    const auto at = [&](int q) { return cutptof(head, t->node[q])->p; };
    const double ar = 0.5 * cross(at(1) - at(0), at(2) - at(0)).z;
    EXPECT_GT(ar, 1e-9) << t->node[0] << " " << t->node[1] << " " << t->node[2];
    area += ar;
  }
  EXPECT_NEAR(area, polyarea(pts), 1e-12);
}

// A thin element at a sphere's pole, a notch's tip cut out of it: the cut
// enters by the edge from the pole at a, turns at the tip and leaves by the
// same edge at b just beyond a. The first ear (its tip at the pole) ends at a,
// and b lies in line with that side beyond a, within the diagonal's tolerance
// of it: no point to split at, since the split would run through a and
// outside the polygon, leaving a sub-triangle turned over.
TEST(Qmpolytri, APointInLineBeyondTheEarsEndIsNotInside) {
  const Qmpsurf s = hxtest::gridsurf(1, 1);
  // a, the tip, b (set below), the two far corners, the pole.
  Vec3 at[] = {{-0.00285818745, 0.00302950171, 9.99993942}, {-0.00314960637, 0.00314960637, 9.99993518},
               {},
               {-0.19959145, 0.211554578, 9.9957695},
               {-0.211554578, 0.19959145, 9.9957695},
               {6.123234e-16, 0, 10}};
  // The element's normal as the trimming forms it: its corners the pole and
  // the two far ones.
  const Vec3 normal = cross(at[5] - at[3], at[4] - at[3]);
  // b beyond a on the edge, a hair to the ear's side of the line.
  const Vec3 d = at[0] - at[5];
  at[2] = at[5] + 1.0565 * d - 1e-9 * unit(cross(normal, d));
  Cutarena arena;
  Cutpt* head = nullptr;
  Cutpt* last = nullptr;
  std::vector<hxint> poly;
  for (const Vec3& p : at) {
    Cutpt* c = arena.newpt();
    c->id = s.nnode + hxint(poly.size()), c->p = p;
    (last == nullptr ? head : last->next) = c;
    last = c;
    poly.push_back(c->id);
  }
  Subtri* chain = nullptr;
  hxint n = 0;
  ASSERT_TRUE(qmpolytri(s, arena, head, poly, normal, chain, n));
  EXPECT_EQ(n, 4);
  double area = 0.0;
  for (Subtri* t = chain; t != nullptr; t = t->nbr[0]) {
    const Vec3 a = t->pt[0]->p, b = t->pt[1]->p, c = t->pt[2]->p;
    const double ar = 0.5 * cross(b - a, c - a).z;
    EXPECT_GT(ar, 0.0) << "sub-triangle " << t->node[0] << " " << t->node[1] << " " << t->node[2] << " turned over";
    area += ar;
  }
  EXPECT_NEAR(area, polyarea(std::vector<Vec3>(std::begin(at), std::end(at))), 1e-12);
}

TEST(Qmsubtri, FindingAnEdgeAndTheNearestOutlinePoint) {
  const Qmpsurf s = hxtest::gridsurf(1, 1);
  Cutarena arena;
  Subtri* chain = nullptr;
  hxint n = 0;
  ASSERT_TRUE(qmpolytri(s, arena, nullptr, std::vector<hxint>{0, 1, 2, 3}, {0, 0, -1}, chain, n));
  qmtrilink(chain, n);
  hxint k = 0;
  EXPECT_EQ(qmtrifindedge(chain, 0, 2, k, 0) != nullptr || qmtrifindedge(chain, 1, 3, k, 1) != nullptr, true);
  for (Subtri* t : subtriset(chain)) t->mark = 0;
  EXPECT_EQ(qmtrifindedge(chain, 0, 0, k, 0), nullptr);
  EXPECT_EQ(k, -1);
  for (Subtri* t : subtriset(chain)) EXPECT_EQ(t->mark, 1) << "every mark flipped";
  // A point within 1e-5 of an edge's length of a corner gets the corner's
  // code; one inside the edge the edge's.
  hxint code = 99;
  Subtri* t = qmtrinearest(s, chain, code, {1e-6, 0.0, 0.0});
  ASSERT_NE(t, nullptr);
  EXPECT_GE(code, 0);
  EXPECT_EQ(t->node[code], 0);
  t = qmtrinearest(s, chain, code, {0.5, -0.1, 0.0});
  ASSERT_NE(t, nullptr);
  EXPECT_LT(code, 0);
  for (Subtri* u : subtriset(chain)) EXPECT_EQ(u->mark2, 0) << "marks at rest";
  qmtrilink(chain, 0);
}

// A point on one free edge just short of its end, where the next free edge
// (of another sub-triangle) runs on nearly in line: it lies beyond that
// edge's start within its slack, its line within rounding of the point, so
// its distance to the line alone is no nearer than the point's to the edge
// that holds it. The nearest is the edge the point lies on, by its distance
// to the edge itself: the walk of the trimming starts there, not in the
// sub-triangle beyond (a tip of a comb pushed off a line of the net, its
// return crossing 1e-5 of a sub-triangle's edge short of its corner).
TEST(Qmsubtri, TheNearestOutlinePointIsOnTheEdgeNotItsLine) {
  const Qmpsurf s = hxtest::mksurf({{0, 0, 0}, {1, 0, 0}, {2, -1e-12, 0}, {1, 1, 0}}, {}, {}, 4);
  Cutarena arena;
  Subtri* t1 = arena.newtri();
  Subtri* t2 = arena.newtri();
  t1->node[0] = 0, t1->node[1] = 1, t1->node[2] = 3;
  t2->node[0] = 1, t2->node[1] = 2, t2->node[2] = 3;
  t1->nbr[1] = t2, t2->nbr[2] = t1;
  for (const double y : {0.0, 5e-18, 1e-17}) {
    hxint code = 99;
    const Vec3 p{1.0 - 5e-6, y, 0.0};
    EXPECT_EQ(qmtrinearest(s, t1, code, p), t1) << y;
    EXPECT_EQ(code, 1) << "at the corner it lies by, " << y;
    EXPECT_EQ(qmtrinearest(s, t2, code, p), t1) << "from either start, " << y;
  }
  // Beyond the end of the one edge within its slack and off every other,
  // the point is still that edge's.
  hxint code = 99;
  EXPECT_EQ(qmtrinearest(s, t1, code, {2.0 + 5e-6, -1e-12, 0.0}), t2);
  EXPECT_EQ(code, 1);
}

// A cut list of the points with their kinds, in order.
std::vector<Cutpt*> cutlist(Cutarena& a, std::initializer_list<std::pair<Vec3, hxint>> pts) {
  std::vector<Cutpt*> v;
  for (const auto& [p, kind] : pts) {
    Cutpt* c = a.newpt();
    c->p = p, c->kind = kind;
    if (!v.empty()) v.back()->next = c;
    v.push_back(c);
  }
  return v;
}

// The sub-triangle (0,0) (1,0) (0,1) of the walks below, with a neighbour
// across each edge.
struct Walkfixture {
  Vec3 k[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  Subtri across;
  Subtri t;
  Walkfixture() { t.nbr[0] = t.nbr[1] = t.nbr[2] = &across; }
  Walkfixture(const Walkfixture&) = delete;  // t points into it
  Walkfixture& operator=(const Walkfixture&) = delete;
  // The walk of the list from its head, come in by edge 2-0: the point it
  // returns, null when the walk fails.
  Cutpt* walk(Cutpt* head, Cutarena& a, hxint& exit) const {
    Cutpt* out = nullptr;
    exit = 0;
    return subtriwalk(t, k, head, head, a, -3, exit, out) ? out : nullptr;
  }
};

// The list enters the sub-triangle (0,0) (1,0) (0,1) on its edge x = 0 and
// runs on a sliver's width off that edge before it turns out across the
// long edge. A point that near the edge it came in by is followed on from,
// so the list leaves through the long edge (a point inserted there); a point
// as near the edge it leaves by is where it leaves when the list goes on
// across that edge. When the list turns back into the sub-triangle from it
// (the tip of a spike touching an earlier split's edge), it is pushed into
// the sub-triangle and followed on from.
TEST(Qmsubtri, TheWalkGoesOnFromAPointBesideTheEdgeItCameInBy) {
  const Walkfixture f;
  const Vec3* k = f.k;
  const Subtri& t = f.t;
  const Vec3 beyondlong{0.5, 0.8, 0}, beyondbase{0.5, -0.8, 0};
  struct Case {
    Vec3 next;      // the point after the one the list enters by
    hxint kind;     // its kind
    Vec3 after;     // the point after that
    hxint exit;     // the edge the walk leaves by
    bool inserted;  // a point inserted where it leaves
    double x;       // its x
  } const cases[] = {
      {{3e-6, 0.4, 0}, cutkind::inside, beyondlong, -2, true, 1.0 / 3.0},   // inside, beside the entry edge
      {{0.4, 3e-6, 0}, cutkind::inside, beyondbase, -1, false, 0.0},        // inside, beside edge 0-1: it leaves there
      {{0.4, 3e-6, 0}, cutkind::inside, beyondlong, -2, true, 0.4 + 0.1 * 2.0 / 3.0},  // ... turning back
      {{0.4, 0, 0}, cutkind::inside, beyondlong, -2, true, 0.4 + 0.1 * 2.0 / 3.0},  // on edge 0-1, turning back
      {{0, 0.4, 0}, cutkind::inside, beyondlong, -3, false, 0.0},           // on the entry edge: it leaves there
      {{3e-6, 0.4, 0}, cutkind::onedge, beyondlong, -3, false, 0.0},        // on an element's edge: it leaves there
  };
  for (const Case& c : cases) {
    Cutarena arena;
    arena.nodecount = 10;
    Cutpt* p = arena.newpt();
    Cutpt* n = arena.newpt();
    Cutpt* r = arena.newpt();
    p->p = {0, 0.3, 0}, p->kind = cutkind::onedge, p->next = n;
    n->p = c.next, n->kind = c.kind, n->next = r;
    r->p = c.after, r->kind = cutkind::inside;
    hxint exit = 0;
    Cutpt* out = nullptr;
    ASSERT_TRUE(subtriwalk(t, k, p, p, arena, -3, exit, out));
    EXPECT_EQ(exit, c.exit);
    if (c.inserted) {
      ASSERT_NE(out, nullptr);
      EXPECT_EQ(n->next, out);
      EXPECT_EQ(out->next, r);
      EXPECT_EQ(out->kind, cutkind::onedge);
      EXPECT_NEAR(out->p.x + out->p.y, 1.0, 1e-12) << "on the long edge";
      EXPECT_NEAR(out->p.x, c.x, 1e-4) << "where the list crosses it";
      EXPECT_GE(n->p.y, qmset.qmintol) << "off edge 0-1";
      EXPECT_LT(norm(n->p - c.next), 1e-4) << "moved no further than that";
    } else {
      EXPECT_EQ(out, n);
      EXPECT_EQ(n->next, r) << "nothing inserted";
      EXPECT_EQ(norm(n->p - c.next), 0.0) << "not moved";
    }
  }
  // From a point strictly inside to one on the long edge: that point is
  // where the list leaves, no new point on top of it.
  Cutarena arena;
  Cutpt* p = arena.newpt();
  Cutpt* n = arena.newpt();
  Cutpt* r = arena.newpt();
  p->p = {0, 0.3, 0}, p->kind = cutkind::onedge, p->next = n;
  n->p = {0.2, 0.3, 0}, n->kind = cutkind::inside, n->next = r;
  r->p = {0.5, 0.5, 0}, r->kind = cutkind::inside, r->next = arena.newpt();
  r->next->p = {0.8, 0.8, 0}, r->next->kind = cutkind::inside;  // on across the long edge
  hxint exit = 0;
  Cutpt* out = nullptr;
  ASSERT_TRUE(subtriwalk(t, k, p, p, arena, -3, exit, out));
  EXPECT_EQ(exit, -2);
  EXPECT_EQ(out, r);
  EXPECT_EQ(n->next, r) << "nothing inserted";
}

// The list enters the sub-triangle (0,0) (1,0) (0,1) on its edge x = 0,
// passes a point strictly inside and then one inside but a sliver's width
// off an edge, before it turns out across the long edge. No edge is crossed
// on the way to that point: the walk goes on from it and leaves through the
// long edge where the list crosses it, not through the edge beside the
// point (the sub-triangle across would not hold the point).
TEST(Qmsubtri, TheWalkGoesOnFromAPointInsideBesideAnEdge) {
  const Walkfixture f;
  struct Case {
    Vec3 beside;  // the point inside, a sliver's width off an edge
    Vec3 cross;   // where the list leaves through the long edge
  } const cases[] = {
      {{3e-6, 0.6, 0}, {0.2, 0.8, 0}},  // beside the edge it came in by
      {{0.5, 3e-6, 0}, {0.7, 0.3, 0}},  // beside edge 0-1
  };
  for (const Case& c : cases) {
    Cutarena arena;
    arena.nodecount = 10;
    // The point after the one beside the edge lies beyond the long edge,
    // on the line through it and the crossing.
    const std::vector<Cutpt*> l = cutlist(arena, {{{0, 0.3, 0}, cutkind::onedge},
                                                  {{0.2, 0.3, 0}, cutkind::inside},
                                                  {c.beside, cutkind::inside},
                                                  {c.beside + 2.0 * (c.cross - c.beside), cutkind::inside}});
    Cutpt *m = l[1], *n = l[2], *r = l[3];
    hxint exit = 0;
    Cutpt* out = f.walk(l[0], arena, exit);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(exit, -2);
    EXPECT_EQ(m->next, n) << "nothing inserted before the point beside the edge";
    EXPECT_EQ(n->next, out);
    EXPECT_EQ(out->next, r);
    EXPECT_EQ(out->kind, cutkind::onedge);
    EXPECT_EQ(out->id, 10);
    // A point within the tolerance of edge 0-1 from which the list turns
    // back into the sub-triangle is first pushed off that edge; the list
    // then crosses the long edge on its way from where the point now lies.
    EXPECT_LE(norm(n->p - c.beside), 2.0 * qmset.qmintol) << "moved no further than off the edge";
    const Vec3 d = r->p - n->p;
    const Vec3 cross = n->p + ((1.0 - n->p.x - n->p.y) / (d.x + d.y)) * d;
    EXPECT_NEAR(out->p.x, cross.x, 1e-9);
    EXPECT_NEAR(out->p.y, cross.y, 1e-9);
    EXPECT_NEAR(out->p.x, c.cross.x, 1e-5) << "near where the list as given crosses";
  }
}

}  // namespace

// The set-up of a polygon surface and the maps of the current surface: the
// boxes, grids and scales; the boundary on the unit circle by chord length;
// the interior by the domain smoothing with every element of positive area
// in the disk; the untangling of one star; the closest points in space and
// in the disk against a search over every element; the maps 3D <-> disk;
// the cell and mesh-node sweeps and the normal query.
#include "quadmesh/psurf/psurfsetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "quadmesh/psurf/domsmooth.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/psurf/untangle.h"
#include "quadmesh/qmregion.h"
#include "quadmesh/qmwork.h"
#include "tests/quadmesh/qmfixture.h"

namespace {

using namespace hx;

// Twice the signed area of element e in the disk.
double uvarea2(const Qmpsurf& s, hxint e) {
  const auto c = s.corners(e);
  double a = 0.0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const std::size_t p = std::size_t(c[k]), q = std::size_t(c[(k + 1) % c.size()]);
    a += s.u[p] * s.v[q] - s.u[q] * s.v[p];
  }
  return a;
}

// A surface of a table of cases, by the name its failures print.
struct Namedsurf {
  const char* name;
  Qmpsurf s;
};

// A 20 x 20 grid whose 80 boundary nodes go onto the unit circle in the
// order of a star polygon: each node step of 80 steps on from the last.
Qmpsurf starboundary(hxint step) {
  Qmpsurf s = hxtest::gridsurf(20, 20);
  s.u.assign(std::size_t(s.nnode), 0.0), s.v.assign(std::size_t(s.nnode), 0.0);
  for (hxint j = 0; j < s.nbnd; ++j) {
    const double a = 2.0 * M_PI * double((j * step) % s.nbnd) / double(s.nbnd);
    s.u[std::size_t(j)] = std::cos(a), s.v[std::size_t(j)] = std::sin(a);
  }
  return s;
}

// The brute-force closest point: every element's foot, the first nearest.
Qmfoot bruteforce(const Qmpsurf& s, Vec3 p, double snaptol) {
  Qmfoot best;
  double d = 3.16e18;
  for (hxint e = 0; e < s.nelem(); ++e) {
    const Qmfoot f = qmelemfoot(s, e, p);
    if (f.elem >= 0 && norm2(f.p - p) < d) d = norm2(f.p - p), best = f;
  }
  qmfootstatus(s, best, p, snaptol);
  return best;
}

TEST(Qmsetup, BoxesGridsAndScales) {
  Qmpsurf t = hxtest::gridsurf(1, 1, true);
  psurfbins(t);
  EXPECT_DOUBLE_EQ(t.hedge, std::sqrt(2.0)) << "the diagonal edge";
  Qmpsurf q = hxtest::gridsurf(1, 1);
  psurfbins(q);
  EXPECT_DOUBLE_EQ(q.hedge, std::sqrt(2.0)) << "the diagonal, not a side";
  Qmpsurf s = hxtest::gridsurf(4, 2);
  psurfbins(s);
  EXPECT_EQ(s.nbz, 1) << "flat";
  EXPECT_LE(s.nbcell, s.nnode);
  EXPECT_EQ(s.xyzbinoff[0], 0);
  EXPECT_EQ(s.xyzbinoff[std::size_t(s.nbcell)], s.nnode);
  EXPECT_EQ(s.hcells, 1 + hxint(std::trunc(s.hedge / s.bincell)));
  // Every node in its cell, the one at xmax in the last column.
  for (hxint c = 0; c < s.nbcell; ++c)
    for (hxint k = s.xyzbinoff[std::size_t(c)]; k < s.xyzbinoff[std::size_t(c + 1)]; ++k) {
      const hxint n = s.xyzbinlist[std::size_t(k)];
      const hxint ix = std::min<hxint>(hxint((s.x[std::size_t(n)] - s.xmin) / s.bincell), s.nbx - 1);
      EXPECT_EQ(c % s.nbx, ix) << "node " << n;
      if (s.x[std::size_t(n)] == s.xmax) {
        EXPECT_EQ(c % s.nbx, s.nbx - 1);
      }
    }
  // A node beyond the disk's square, as a smoothing error might leave it,
  // is held in the grid's first row and column, not before them.
  Qmpsurf off = hxtest::gridsurf(1, 1);
  off.uvbindim = 2;
  off.u = {-1.9, 1.0, 0.0, 0.5};
  off.v = {-3.0, 0.0, 1.0, 0.5};
  psurfuvbins(off);
  EXPECT_EQ(off.uvbinoff[1], 1) << "node 0 alone in cell 0";
  EXPECT_EQ(off.uvbinlist[0], 0);
  // Ten nodes give a 2D grid of 4 a side.
  Qmpsurf ten = hxtest::gridsurf(4, 1);
  ASSERT_EQ(ten.nnode, 10);
  ASSERT_TRUE(psurfsetup(ten));
  EXPECT_EQ(ten.uvbindim, 4);
  EXPECT_EQ(ten.uvbinoff.size(), 18u);
  EXPECT_EQ(ten.uvbinoff[16], 10);
}

TEST(Qmsetup, TheBoundaryGoesOntoTheUnitCircleByChordLength) {
  Qmpsurf s = hxtest::gridsurf(3, 3);
  ASSERT_TRUE(psurfbnddisk(s));
  // Evenly spaced: equal angles of 6.283185308 / 12.
  for (hxint j = 0; j < s.nbnd; ++j) {
    const double a = 6.283185308 * double(j) / 12.0;
    EXPECT_NEAR(s.u[std::size_t(j)], std::cos(a), 1e-12) << j;
    EXPECT_NEAR(s.v[std::size_t(j)], std::sin(a), 1e-12) << j;
  }
  EXPECT_EQ(s.u[0], 1.0);
  EXPECT_EQ(s.v[0], 0.0);
  // A boundary of no length: equal angles and a warning; two nodes fail.
  Qmpsurf p = hxtest::gridsurf(1, 1);
  for (hxint n = 0; n < p.nnode; ++n) p.setpos(n, {2, 3, 4});
  bool ok = false;
  const std::string out = hxtest::printed([&] { ok = psurfbnddisk(p); });
  EXPECT_TRUE(ok);
  EXPECT_NE(out.find("equal angles"), std::string::npos) << out;
  EXPECT_NEAR(p.u[1], 0.0, 1e-9);
  EXPECT_NEAR(p.v[1], 1.0, 1e-9);
  p.nbnd = 2;
  EXPECT_FALSE(hxtest::printed([&] { ok = psurfbnddisk(p); }).empty());
  EXPECT_FALSE(ok);
}

TEST(Qmsetup, DiskMapsAreFoldFree) {
  struct Case {
    hxint nx, ny;
    bool tris;
    bool bump;
  };
  const Case cases[] = {{2, 2, false, false}, {3, 3, true, false}, {4, 2, false, true}, {5, 5, false, false},
                        {5, 5, true, true},   {1, 1, true, false}, {5, 3, true, false}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.nx) + " x " + std::to_string(c.ny) + (c.tris ? " triangles" : "") +
                             (c.bump ? " on a bump" : "");
    Qmpsurf s = hxtest::gridsurf(c.nx, c.ny, c.tris, 1.0, {}, 0, c.bump ? [](double x, double y) {
      return 0.3 * std::sin(x) * std::cos(0.7 * y);
    } : std::function<double(double, double)>{});
    ASSERT_TRUE(psurfsetup(s)) << name;
    for (hxint j = 0; j < s.nbnd; ++j)
      EXPECT_NEAR(s.u[std::size_t(j)] * s.u[std::size_t(j)] + s.v[std::size_t(j)] * s.v[std::size_t(j)], 1.0, 1e-12)
          << name << ", boundary node " << j;
    for (hxint n = s.nbnd; n < s.nnode; ++n)
      EXPECT_LT(std::hypot(s.u[std::size_t(n)], s.v[std::size_t(n)]), 1.0) << name << ", node " << n;
    for (hxint e = 0; e < s.nelem(); ++e) EXPECT_GT(uvarea2(s, e), 0.0) << name << ", element " << e;
  }
  // One interior node among triangles: the mean of its corners, inside.
  Qmpsurf one = hxtest::gridsurf(2, 2, true);
  ASSERT_TRUE(psurfsetup(one));
  EXPECT_NEAR(one.u[8], 0.0, 1e-3);
  EXPECT_NEAR(one.v[8], 0.0, 1e-3);
  // Setting up again releases and rebuilds: the same map.
  const std::vector<double> u = one.u;
  ASSERT_TRUE(psurfsetup(one));
  EXPECT_EQ(one.u, u);
}

TEST(Qmsetup, AMapFoldedAcrossItsAreaFailsAndABoundaryTangleDoesNot) {
  // A 20 x 20 grid whose boundary goes onto the circle as laid; in a star
  // polygon's order, each node 7 of 80 steps on from the last (tangles in a
  // band beside the boundary, the interior sound); and the other way round
  // (the whole map mirrored, every star tangled).
  struct Case {
    const char* name;
    hxint step;
    bool sound;
  };
  const Case cases[] = {{"as laid", 1, true}, {"a star polygon", 7, true}, {"mirrored", 79, false}};
  for (const Case& c : cases) {
    Qmpsurf s = starboundary(c.step);
    ASSERT_EQ(s.nbnd, 80);
    bool ok = false;
    const std::string out = hxtest::printed([&] { ok = domsmooth(s); });
    EXPECT_EQ(ok, c.sound) << c.name;
    if (c.sound) {
      EXPECT_EQ(out, "") << c.name;
    } else {
      EXPECT_NE(out.find("folds over itself in its map onto the disk (more than 566 of its 1600 element corners"),
                std::string::npos)
          << c.name << ": " << out;
    }
  }
}

TEST(Qmsetup, TheUntanglingSweepsEndAtFiveTimesTheFirstCount) {
  // A boundary laid on the circle as a star polygon (each node 7 of 80
  // steps on from the last) keeps a band of stars tangled beside it that
  // the untangling moves every sweep: the second phase would never end on
  // its own account.
  Qmpsurf s = starboundary(7);
  Cornergraph g;
  ASSERT_TRUE(cornergraph(s, g));
  hxint sweeps[2] = {-1, -1};
  ASSERT_TRUE(smoothdomain(s, g, 1e-6, sweeps));
  EXPECT_GT(sweeps[1], sweeps[0] + qmset.smextra) << "the untangling extended the sweeps";
  EXPECT_LE(sweeps[1], 5 * sweeps[0]);
}

TEST(Qmsetup, AStarIsValidOrTangledAndAnUntanglingMovesItsCentre) {
  // Four boundary nodes' control points as slots 0 .. 7, one corner (slot
  // 8) whose star runs over the first four.
  Cornergraph g;
  g.nbnd = 4, g.ntri = 0, g.ncorner = 1;
  g.U = {1, 0, -1, 0, 0, 0, 0, 0, 3};
  g.V = {0, 1, 0, -1, 0, 0, 0, 0, 3};
  g.star = {8, 0, 1, 2, 3};
  EXPECT_TRUE(starinvalid(g.star.data(), g)) << "the centre outside its legs";
  g.U[8] = 0.0, g.V[8] = 0.0;
  EXPECT_FALSE(starinvalid(g.star.data(), g)) << "four legs a quarter turn apart";
  g.V[1] = -1.0, g.V[3] = 1.0;
  EXPECT_TRUE(starinvalid(g.star.data(), g)) << "mirrored";
  g.V[1] = 1.0, g.V[3] = -1.0;
  g.U[8] = 1.0, g.V[8] = 0.0;
  EXPECT_TRUE(starinvalid(g.star.data(), g)) << "a leg of no length";
  // The centre goes to the mean of its first three points, the minimum of
  // its springs.
  g.U[8] = 3.0, g.V[8] = 3.0;
  std::vector<char> marks(1, 0);
  qmresetpsurf();
  untangle(g.star.data(), marks, 0, g);
  EXPECT_NEAR(g.U[8], 0.0, 1e-6);
  EXPECT_NEAR(g.V[8], 1.0 / 3.0, 1e-6);
  EXPECT_EQ(marks[0], 1);
  EXPECT_EQ(qmset.untcap, 100) << "the work arrays made at the first untangling";
}

TEST(Qmeval, ClosestPointsEqualTheSearchOverEveryElement) {
  std::mt19937_64 rng(31);
  std::uniform_real_distribution<double> d(-0.7, 5.7), h(-1.0, 1.0);
  std::vector<Namedsurf> cases;
  cases.push_back({"quads", hxtest::gridsurf(5, 5)});
  cases.push_back({"triangles", hxtest::gridsurf(5, 5, true)});
  cases.push_back({"curved quads", hxtest::gridsurf(5, 4, false, 1.0, {}, 0, [](double x, double y) {
                     return 0.4 * std::sin(0.8 * x) + 0.2 * y * y / 4.0;
                   })});
  cases.push_back({"curved triangles", hxtest::gridsurf(4, 5, true, 1.0, {}, 0, [](double x, double y) {
                     return 0.3 * std::cos(x * y / 3.0);
                   })});
  for (Namedsurf& c : cases) {
    psurfbins(c.s);
    for (int k = 0; k < 400; ++k) {
      const Vec3 p{d(rng), d(rng), h(rng)};
      for (const double tol : {0.0, 0.05}) {
        const Qmfoot a = qmevalsrf(c.s, p, tol), b = bruteforce(c.s, p, tol);
        ASSERT_GE(a.elem, 0) << c.name;
        EXPECT_LE(norm(a.p - b.p), 1e-12) << c.name << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
        EXPECT_EQ(a.status, b.status) << c.name << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
      }
    }
  }
}

// Points well off a strongly curved cap of triangles whose nearest foot
// lies on an element that only the walk across the rims of farther
// elements reaches: the walk must not be cut short there.
TEST(Qmeval, FarPointsOffACapReachTheirFootAcrossFartherElements) {
  Qmpsurf s = hxtest::gridsurf(16, 16, true, 0.25, {}, 0, [](double x, double y) {
    const double r2 = 9.0 - (x - 2.0) * (x - 2.0) - (y - 2.0) * (y - 2.0);
    return std::sqrt(std::max(r2, 0.0));
  });
  psurfbins(s);
  for (const Vec3 p : {Vec3{2.1652099384681431, -0.29519469070030402, 0.69667311668009368},
                       Vec3{0.15847226575937734, 2.1104621999560571, 0.75449304414527152}}) {
    const Qmfoot a = qmevalsrf(s, p, 0.0), b = bruteforce(s, p, 0.0);
    ASSERT_GE(a.elem, 0);
    EXPECT_GT(norm(b.p - p), 1.0) << "well off the surface";
    EXPECT_LE(norm(a.p - b.p), 1e-9) << "at (" << p.x << ", " << p.y << ", " << p.z << ")";
  }
}

// With the element cells of the set-up, a foot that the elements about the
// point show is taken without the walk; it must be the walk's own, bit for
// bit (first on ties), wherever the point lies: over a plane grid, on its
// nodes and sides and the grid's cell walls, just off it, beyond its
// boundary, over a curved or an uneven one, and over two grids that overlap
// (where the elements about a point show nothing).
TEST(Qmeval, TheElementCellsGiveTheWalksOwnFoot) {
  std::mt19937_64 rng(91);
  std::uniform_real_distribution<double> d(-0.4, 9.4), u(0.0, 1.0);
  std::vector<Namedsurf> cases;
  cases.push_back({"plane quads", hxtest::gridsurf(9, 8)});
  cases.push_back({"plane triangles", hxtest::gridsurf(9, 8, true)});
  cases.push_back({"curved quads", hxtest::gridsurf(9, 8, false, 1.0, {}, 0, [](double x, double y) {
                     return 0.3 * std::sin(0.7 * x) + 0.02 * y * y;
                   })});
  Qmpsurf uneven = hxtest::gridsurf(9, 8);
  for (hxint n = uneven.nbnd; n < uneven.nnode; ++n)
    uneven.setpos(n, uneven.pos(n) + Vec3{0.6 * u(rng) - 0.3, 0.6 * u(rng) - 0.3, 0.0});
  cases.push_back({"uneven quads", uneven});
  Qmpsurf two = hxtest::gridsurf(9, 8);
  {
    // A second grid over the first, half a cell along: its elements added
    // to the first's, its nodes after them.
    const Qmpsurf b = hxtest::gridsurf(4, 4, false, 1.0, {2.5, 2.5, 0.0});
    const hxint base = two.nnode;
    for (hxint n = 0; n < b.nnode; ++n) two.x.push_back(b.x[std::size_t(n)]), two.y.push_back(b.y[std::size_t(n)]),
        two.z.push_back(b.z[std::size_t(n)]);
    two.nnode += b.nnode;
    for (const hxint c : b.quad) two.quad.push_back(c + base);
    two.nquad += b.nquad;
    qmnodeelems(two);
  }
  cases.push_back({"overlapping grids", two});
  {
    // A large triangle with, just across its lower side, a small grid of
    // its own (sharing no node): a point in the triangle by that side has
    // the grid's nodes nearest, and the walk its foot on the grid.
    std::vector<Vec3> p = {{0, 0, 0}, {10, 0, 0}, {5, 10, 0}};
    std::vector<hxint> quads;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) p.push_back({4.85 + 0.1 * i, -0.02 - 0.1 * j, 0.0});
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const hxint c = 3 + 4 * j + i;
        quads.insert(quads.end(), {c, c + 4, c + 5, c + 1});
      }
    cases.push_back({"triangle beside a grid", hxtest::mksurf(p, {0, 1, 2}, quads, 0)});
  }
  for (Namedsurf& c : cases) {
    psurfbins(c.s);
    const Qmpsurf walk = c.s;  // no element cells: the walk always
    psurfelbins(c.s);
    std::vector<Vec3> pts;
    for (hxint n = 0; n < c.s.nnode; ++n) pts.push_back(c.s.pos(n));
    for (hxint e = 0; e < c.s.nelem(); ++e) {
      const auto k = c.s.corners(e);
      pts.push_back(0.5 * (c.s.pos(k[0]) + c.s.pos(k[1])));
    }
    for (int k = 0; k < 10; ++k) {
      const double w = c.s.xmin + c.s.bincell * double(k);
      pts.push_back({w, d(rng), 0.0});
      pts.push_back({d(rng), c.s.ymin + c.s.bincell * double(k), 0.0});
    }
    for (int k = 0; k < 50; ++k) pts.push_back({4.8 + 0.4 * u(rng), 0.2 * u(rng), 0.0});
    for (const double h : {0.0, 0.0, 1e-12, -1e-6, 0.01, -0.4, 2.0})
      for (int k = 0; k < 300; ++k) {
        const Vec3 q{d(rng), d(rng), h};
        pts.push_back(h == 0.0 ? q : Vec3{q.x, q.y, h + (c.name[0] == 'c' ? 0.3 * std::sin(0.7 * q.x) : 0.0)});
      }
    const std::uint64_t sure = qmwork.evalsure;
    for (const Vec3& p : pts)
      for (const double tol : {0.0, 0.05}) {
        const Qmfoot a = qmevalsrf(c.s, p, tol), b = qmevalsrf(walk, p, tol);
        const std::string at = std::string(c.name) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                               ", " + std::to_string(p.z) + ")";
        ASSERT_EQ(a.elem, b.elem) << at;
        ASSERT_EQ(a.status, b.status) << at;
        for (int q = 0; q < 3; ++q) ASSERT_EQ(a.w[q], b.w[q]) << at;
        ASSERT_TRUE(a.p.x == b.p.x && a.p.y == b.p.y && a.p.z == b.p.z) << at;
        ASSERT_TRUE(a.n.x == b.n.x && a.n.y == b.n.y && a.n.z == b.n.z) << at;
      }
    // The shortcut is taken for most points, where one element holds them.
    if (c.name[0] != 'o' && c.name[0] != 't') {
      EXPECT_GT(qmwork.evalsure - sure, pts.size()) << c.name;
    }
  }
}

// The same in the disk: a copy of the surface laid flat on its disk
// parameters, searched over every element, gives the foot of qmevaluv; its
// status is 1 beyond the boundary and 0 well inside it.
TEST(Qmeval, APlaneSurfacesFootIsThePointsOwnFootInItsPlane) {
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> d(-0.4, 9.4), u(0.0, 1.0);
  Qmpsurf uneven = hxtest::gridsurf(9, 8);
  for (hxint n = uneven.nbnd; n < uneven.nnode; ++n)
    uneven.setpos(n, uneven.pos(n) + Vec3{0.6 * u(rng) - 0.3, 0.6 * u(rng) - 0.3, 0.0});
  Qmpsurf two = hxtest::gridsurf(9, 8);
  {
    const Qmpsurf b = hxtest::gridsurf(4, 4, false, 1.0, {2.5, 2.5, 0.0});
    const hxint base = two.nnode;
    for (hxint n = 0; n < b.nnode; ++n) two.x.push_back(b.x[std::size_t(n)]), two.y.push_back(b.y[std::size_t(n)]),
        two.z.push_back(b.z[std::size_t(n)]);
    two.nnode += b.nnode;
    for (const hxint c : b.quad) two.quad.push_back(c + base);
    two.nquad += b.nquad;
    qmnodeelems(two);
  }
  const Qmpsurf curved = hxtest::gridsurf(9, 8, false, 1.0, {}, 0, [](double x, double) { return 0.1 * x; });
  struct Case {
    const char* name;
    Qmpsurf s;
  };
  std::vector<Case> cases = {{"quads", hxtest::gridsurf(9, 8)}, {"triangles", hxtest::gridsurf(9, 8, true)},
                             {"uneven quads", uneven}, {"overlapping grids", two}, {"slope", curved}};
  for (Case& c : cases) {
    psurfbins(c.s);
    psurfelbins(c.s);
    int taken = 0, tried = 0;
    for (const double h : {0.0, 1e-12, -0.3, 5.0})
      for (int k = 0; k < 400; ++k)
        for (const double tol : {0.0, 0.05}) {
          const Vec3 p{d(rng), d(rng), h};
          Vec3 foot{}, n{};
          ++tried;
          if (!qmplanefoot(c.s, p, tol, foot, n)) continue;
          ++taken;
          const std::string at = std::string(c.name) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                 ", " + std::to_string(p.z) + ")";
          ASSERT_TRUE(foot.x == p.x && foot.y == p.y && foot.z == c.s.zmin) << at;
          const Qmfoot f = qmevalsrf(c.s, p, tol);
          ASSERT_GE(f.elem, 0) << at;
          // The search's foot is the element's Newton steps', exact to
          // their tolerance.
          EXPECT_LT(norm(f.p - foot), 1e-9) << at;
          EXPECT_LT(norm(f.n - n), 1e-15) << at;
          EXPECT_EQ(std::fabs(n.z), 1.0) << at;
          // Far off the plane, or with a snap onto the boundary near, the
          // search decides.
          EXPECT_LT(std::fabs(h), 1.0) << at;
          if (tol > 0.0) {
            EXPECT_GT(std::min({p.x, p.y, 9.0 - p.x, 8.0 - p.y}), 0.7) << at;
          }
          // Where two elements hold the point, the search decides.
          if (c.name[0] == 'o') {
            EXPECT_FALSE(p.x > 2.5 && p.x < 6.5 && p.y > 2.5 && p.y < 6.5) << at;
          }
        }
    if (c.name[0] == 's') {
      EXPECT_EQ(taken, 0);
    } else {
      EXPECT_GT(taken, tried / 6) << c.name;
    }
  }
}

TEST(Qmeval, DiskPointsEqualTheSearchOverEveryElement) {
  std::mt19937_64 rng(57);
  std::uniform_real_distribution<double> d(-1.3, 1.3);
  for (const bool triangles : {false, true}) {
    Qmpsurf s = hxtest::gridsurf(5, 4, triangles, 1.0, {}, 0, [](double x, double y) { return 0.2 * x * y; });
    ASSERT_TRUE(psurfsetup(s));
    Qmpsurf flat = s;
    for (hxint n = 0; n < s.nnode; ++n) flat.setpos(n, {s.u[std::size_t(n)], s.v[std::size_t(n)], 0.0});
    psurfbins(flat);
    int inside = 0, beyond = 0;
    for (int k = 0; k < 600; ++k) {
      const double u = d(rng), v = d(rng);
      const Qmuvfoot a = qmevaluv(s, u, v, 0.0);
      const Qmfoot b = bruteforce(flat, {u, v, 0.0}, 0.0);
      ASSERT_GE(a.elem, 0);
      EXPECT_LE(std::hypot(a.u - b.p.x, a.v - b.p.y), 1e-12) << triangles << " at (" << u << ", " << v << ")";
      if (b.status == -1) {
        EXPECT_EQ(a.status, 1) << triangles << " at (" << u << ", " << v << ")";
        ++beyond;
      } else if (std::hypot(u, v) < 0.6) {
        EXPECT_EQ(a.status, 0) << triangles << " at (" << u << ", " << v << ")";
        ++inside;
      }
    }
    EXPECT_GT(inside, 50);
    EXPECT_GT(beyond, 50);
  }
}

TEST(Qmeval, TheStatusTellsOverOnAndBeyondTheBoundary) {
  Qmpsurf s = hxtest::gridsurf(2, 2);
  psurfbins(s);
  struct Case {
    Vec3 p;
    double tol;
    hxint status;
    Vec3 foot;
  };
  const Case cases[] = {
      {{0.5, 0.5, 1.0}, 0.0, 0, {0.5, 0.5, 0.0}},    // over an element
      {{1.0, 1.0, 0.0}, 0.0, 0, {1.0, 1.0, 0.0}},    // at an interior node
      {{0.5, -1.0, 0.0}, 0.0, -1, {0.5, 0.0, 0.0}},  // beyond a boundary edge
      {{-1.0, -1.0, 0.0}, 0.0, -1, {0.0, 0.0, 0.0}}, // beyond a boundary corner
      {{0.5, 0.0, 0.0}, 0.0, 1, {0.5, 0.0, 0.0}},    // on the boundary
      {{0.5, 0.01, 0.0}, 0.05, 1, {0.5, 0.0, 0.0}},  // snapped onto the edge
      {{0.03, 0.01, 0.0}, 0.05, 1, {0.0, 0.0, 0.0}}, // snapped onto the corner
      {{0.5, -0.2, 0.0}, 0.05, -1, {0.5, 0.0, 0.0}}, // beyond the snap
  };
  for (const Case& c : cases) {
    const Qmfoot f = qmevalsrf(s, c.p, c.tol);
    EXPECT_EQ(f.status, c.status) << c.p.x << " " << c.p.y << " " << c.p.z;
    EXPECT_LT(norm(f.p - c.foot), 1e-14) << c.p.x << " " << c.p.y << " " << c.p.z;
  }
  EXPECT_EQ(qmevalsrf(Qmpsurf{}, {0, 0, 0}, 0.0).elem, -1);
  // A point of no place finds nothing, and ends.
  EXPECT_EQ(qmevalsrf(s, {std::nan(""), 0, 0}, 0.0).elem, -1);
  // A point far beyond every cell of the grid: the nearest foot all the
  // same; one whose distance is no number ends with nothing found.
  const Qmfoot far = qmevalsrf(s, {1e6, 1.0, 0.0}, 0.0);
  EXPECT_EQ(far.status, -1);
  EXPECT_LT(norm(far.p - Vec3{2.0, 1.0, 0.0}), 1e-12);
  EXPECT_EQ(qmevalsrf(s, {1e300, 1.0, 0.0}, 0.0).elem, -1);
  Qmpsurf d = s;
  ASSERT_TRUE(psurfsetup(d));
  const Qmuvfoot none = qmevaluv(d, std::nan(""), 0.5, 0.0);
  EXPECT_EQ(none.elem, -1);
  EXPECT_EQ(none.status, -1);
  EXPECT_EQ(none.v, 0.5);
  const Qmuvfoot inside = qmevaluv(d, 0.1, 0.0, 0.0);
  EXPECT_GE(inside.elem, 0);
  EXPECT_GE(inside.status, 0);
}

TEST(Qmeval, TheMapsGoBetweenSpaceAndTheDisk) {
  Qmpsurf s = hxtest::gridsurf(4, 3, false, 1.0, {}, 0, [](double x, double y) { return 0.1 * x * y; });
  ASSERT_TRUE(psurfsetup(s));
  // A node maps to its own parameters and back.
  for (hxint n = 0; n < s.nnode; ++n) {
    double u = 9, v = 9;
    qmsrfproj(s, u, v, s.pos(n));
    EXPECT_NEAR(u, s.u[std::size_t(n)], 1e-12) << n;
    EXPECT_NEAR(v, s.v[std::size_t(n)], 1e-12) << n;
    EXPECT_LT(norm(qmsrfproj2(s, u, v) - s.pos(n)), 1e-12) << n;
  }
  // A point of the disk maps to the surface and back to itself.
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> d(-0.9, 0.9);
  for (int k = 0; k < 200; ++k) {
    const double u = d(rng), v = d(rng) * std::sqrt(1 - u * u);
    const Vec3 p = qmsrfproj2(s, u, v);
    double pu = 0, pv = 0;
    qmsrfproj(s, pu, pv, p);
    EXPECT_NEAR(pu, u, 1e-5);
    EXPECT_NEAR(pv, v, 1e-5);
  }
  // Outside the disk: the nearest point of the domain, on the boundary.
  const Qmuvfoot f = qmevaluv(s, 3.0, 0.0, 0.1);
  EXPECT_EQ(f.status, 1);
  EXPECT_NEAR(std::hypot(f.u, f.v), 1.0, 1e-9);
}

TEST(Qmsweeps, CellsMeshNodesAndNormals) {
  Qmpsurf s = hxtest::gridsurf(2, 2);
  ASSERT_TRUE(psurfsetup(s));
  // Two cells side by side, reached from one factor node.
  std::vector<Qmfnode> fn(2);
  Qmcell a, b;
  a.side[1] = &b, b.side[3] = &a;
  a.u = 0.1, a.v = 0.1, b.u = -0.2, b.v = 0.3;
  fn[0].cell = &a;
  fn[1].flags = 1;  // kept out
  hxint parity = 0;
  cellsfromuv(s, fn, parity);
  EXPECT_EQ(parity, 1);
  EXPECT_LT(norm(a.c - qmsrfproj2(s, 0.1, 0.1)), 1e-15);
  EXPECT_LT(norm(b.c - qmsrfproj2(s, -0.2, 0.3)), 1e-15);
  EXPECT_EQ(a.flags & 48u, 48u);
  // A surface standing for no program surface: nothing projected, the
  // parity kept.
  cellsproject(s, fn, parity);
  EXPECT_EQ(parity, 1);
  // The mesh nodes: a free node to its cells' mean on the surface, a held
  // one left, a fixed one keeping its place with the normal.
  Qmmeshnode m1, m2, m3;
  a.c = {0.5, 0.5, 0.7}, b.c = {1.5, 0.5, 0.1};
  m1.valence = 2, m1.cells = {&a, &b}, m1.mask = {0}, m1.nbrs = {&m2, nullptr};
  m2.valence = 1, m2.cells = {&a}, m2.mask = {std::uint64_t{1} << 31}, m2.nbrs = {&m3};
  m2.p = {9, 9, 9};
  m3.valence = 1, m3.cells = {&b}, m3.mask = {0}, m3.flags = 2, m3.p = {1, 1, 0.5};
  fn[0].mesh2 = &m1;
  parity = 0;
  qmnodeproj(s, fn, parity);
  EXPECT_EQ(parity, 1);
  EXPECT_LT(norm(m1.p - Vec3{1.0, 0.5, 0.0}), 1e-12);
  EXPECT_LT(norm(m1.n - Vec3{0, 0, 1}), 1e-12);
  EXPECT_EQ(m2.p.x, 9.0) << "held";
  EXPECT_EQ(m2.n.z, 0.0);
  EXPECT_EQ(m3.p.z, 0.5) << "fixed";
  EXPECT_LT(norm(m3.n - Vec3{0, 0, 1}), 1e-12);
  EXPECT_EQ(m1.flags & 1u, 1u);
  EXPECT_EQ(m3.flags & 1u, 1u);
  // The normal: the polygon surface's own for no program surface.
  EXPECT_LT(norm(qmnetproj(s, {0.3, 0.4, 2.0}) - Vec3{0, 0, 1}), 1e-12);
}

// A set-up that fails fails the driver: its line printed, status 1, the
// surfaces freed and no current surface; the next region is set up anew.
TEST(Qmsetup, TheDriverFailsWithTheSetUpAndFreesWhatItMade) {
  Qmpsurflist bad;
  bad.push_back(hxtest::gridsurf(1, 1));
  bad.front().nbnd = 2;
  hxint status = 0;
  std::string out = hxtest::printed([&] { status = qmpsurfdrv(std::move(bad), 4, nullptr, nullptr, nullptr, 0); });
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(out.empty());
  EXPECT_TRUE(qmregion.psurfs.empty());
  EXPECT_FALSE(qmregion.hascurrent);
  EXPECT_EQ(qmregion.current.nnode, 0);
  Qmpsurflist good;
  good.push_back(hxtest::gridsurf(2, 2));
  out = hxtest::printed([&] { status = qmpsurfdrv(std::move(good), 4, nullptr, nullptr, nullptr, 0); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "");
  EXPECT_TRUE(qmregion.hascurrent);
  EXPECT_EQ(qmregion.current.id, 4);
  // A small surface comes back refined, its outline kept.
  EXPECT_EQ(qmregion.current.nbnd, 8);
  EXPECT_GT(qmregion.current.nnode, 9);
  EXPECT_EQ(qmregion.current.u.size(), static_cast<std::size_t>(qmregion.current.nnode));
  qmregionreset();
}

}  // namespace

// The band triangulation of trimmed parameter grids: meshes of analytic
// loops checked as a whole (every triangle counter-clockwise, the loops'
// points kept as vertices, the triangles and interior cells covering the
// trimmed area), the same mesh after capacity retries, the entry statuses,
// and the kernels of the parameter grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/sortrand.h"
#include "geometry/iges/loops2d.h"
#include "geometry/trimming/bandmesh.h"
#include "geometry/trimming/gridgeom.h"
#include "geometry/trimming/looprast.h"
#include "geometry/trimming/trimband.h"
#include "part/bitfield.h"

namespace {

using namespace hx;

using Loop = std::vector<Uvpt>;

Loop circle(double cu, double cv, double r, int n, bool ccw) {
  Loop l;
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * 3.141592653589793 * k / n * (ccw ? 1.0 : -1.0);
    l.push_back({cu + r * std::cos(t), cv + r * std::sin(t)});
  }
  return l;
}

double polyarea(const Loop& l) {
  double a = 0.0;
  for (std::size_t k = 0; k < l.size(); ++k) {
    const Uvpt& p = l[k];
    const Uvpt& q = l[(k + 1) % l.size()];
    a += p.u * q.v - q.u * p.v;
  }
  return 0.5 * a;
}

std::vector<double> breaks(double lo, double hi, int n) {
  std::vector<double> b;
  for (int i = 0; i < n; ++i) b.push_back(lo + (hi - lo) * i / (n - 1));
  return b;
}

// The checks of a whole mesh: positive triangles, every loop point a
// vertex, the area of the triangles and the interior cells that of the
// loops within 1e-3.
void checkmesh(const std::vector<double>& U, const std::vector<double>& V, const std::vector<Loop>& loops,
               const Trimmesh& m) {
  double area = 0.0;
  for (const auto& t : m.tri) {
    const Uvpt a = m.vert[static_cast<std::size_t>(t[0] - 1)], b = m.vert[static_cast<std::size_t>(t[1] - 1)],
               c = m.vert[static_cast<std::size_t>(t[2] - 1)];
    const double s = 0.5 * ((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u));
    ASSERT_GT(s, 0.0);
    area += s;
  }
  const std::size_t nj = V.size();
  for (std::size_t i = 0; i + 1 < U.size(); ++i)
    for (std::size_t j = 0; j + 1 < nj; ++j)
      if (m.on[(nj - 1) * i + j]) area += (U[i + 1] - U[i]) * (V[j + 1] - V[j]);
  double want = 0.0;
  for (const auto& l : loops) want += polyarea(l);
  EXPECT_NEAR(area, want, 1e-3 * want);
  ASSERT_EQ(m.runs.size(), loops.size());
  for (std::size_t l = 0; l < loops.size(); ++l) {
    for (const Uvpt& p : loops[l]) {
      double best = 1e30;
      for (const hxint v : m.runs[l]) {
        const Uvpt q = m.vert[static_cast<std::size_t>(v - 1)];
        best = std::min(best, std::hypot(q.u - p.u, q.v - p.v));
      }
      EXPECT_LT(best, 1e-6) << "loop " << l << " point " << p.u << " " << p.v;
    }
    EXPECT_EQ(m.runs[l].front(), m.runs[l].back());
  }
}

TEST(Trimband, LoopsAreCoveredByInteriorCellsAndBandTriangles) {
  struct Case {
    const char* name;
    std::vector<double> U, V;
    std::vector<Loop> loops;
    long cellsmin, cellsmax;  // the interior cells
  };
  const std::vector<Case> cases = {
      {"circle and two holes", breaks(0.0, 1.0, 21), breaks(-1.0, 1.0, 31),
       {circle(0.5, 0.0, 0.45, 80, true), circle(0.35, 0.3, 0.08, 24, false), circle(0.6, -0.25, 0.1, 24, false)},
       50, 400},
      // No frontier node: the interior point stands in.
      {"inside one cell", breaks(0.0, 1.0, 3), breaks(0.0, 1.0, 3), {circle(0.25, 0.25, 0.2, 12, true)}, 0, 0},
      // Two rings of nodes marked, the third the frontier: cells 3..8.
      {"along the grid's edge", breaks(0.0, 1.0, 11), breaks(0.0, 1.0, 11),
       {{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}}, 36, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trimmesh m;
    ASSERT_EQ(trimbandmesh(c.U, c.V, c.loops, m), trimok);
    checkmesh(c.U, c.V, c.loops, m);
    const long on = static_cast<long>(std::count(m.on.begin(), m.on.end(), true));
    EXPECT_GE(on, c.cellsmin);
    EXPECT_LE(on, c.cellsmax);
  }
}

// The arguments of one call over the breaks 1..nx, 1..ny (parameters equal
// grid-index coordinates) for the loops given.
Trimband bandargs(hxint nx, hxint ny, const std::vector<Loop>& loops, hxint nholes) {
  Trimband a;
  for (hxint i = 1; i <= nx; ++i) a.xbrk.push_back(static_cast<double>(i));
  for (hxint j = 1; j <= ny; ++j) a.ybrk.push_back(static_cast<double>(j));
  a.loopst = {1};
  for (const Loop& l : loops) a.loopst.push_back(a.loopst.back() + static_cast<hxint>(l.size()) + 1);
  a.ldpts = a.loopst.back() - 1;
  a.nloops = static_cast<hxint>(loops.size());
  a.nholes = nholes;
  a.pts.assign(static_cast<std::size_t>(2 * a.ldpts), 0.0);
  for (std::size_t l = 0; l < loops.size(); ++l) {
    for (std::size_t k = 0; k < loops[l].size(); ++k) {
      const auto at = static_cast<std::size_t>(a.loopst[l] - 1) + k;
      a.pts[at] = loops[l][k].u;
      a.pts[at + static_cast<std::size_t>(a.ldpts)] = loops[l][k].v;
    }
    a.bndsecs.push_back(a.loopst[l]);
    a.bndsecs.push_back(a.loopst[l + 1] - 1);
  }
  a.loopst0 = a.loopst;
  a.vu.assign(static_cast<std::size_t>((nx + 2) * (ny + 2)), 0.0);
  a.vv.assign(a.vu.size(), 0.0);
  for (hxint j = 0; j <= ny + 1; ++j)
    for (hxint i = 0; i <= nx + 1; ++i) {
      a.vu[static_cast<std::size_t>((nx + 2) * j + i)] = static_cast<double>(i);
      a.vv[static_cast<std::size_t>((nx + 2) * j + i)] = static_cast<double>(j);
    }
  a.maxvert = nx * ny + 4000, a.maxtri = 8000, a.maxlist = 960, a.maxiwork = 40000;
  return a;
}

TEST(Trimband, TheEntryChecksComeInTheirOrderAndChangeNothing) {
  const std::vector<Loop> square = {{{2.2, 2.2}, {6.8, 2.2}, {6.8, 6.8}, {2.2, 6.8}}};
  struct Case {
    const char* name;
    void (*change)(Trimband&);
    hxint status;
  };
  const std::vector<Case> cases = {
      {"ldpts", [](Trimband& a) { a.ldpts = 2; }, bandinput},
      {"no breaks", [](Trimband& a) { a.ybrk.clear(); }, bandinput},
      {"iwork first", [](Trimband& a) { a.maxiwork = 1, a.maxvert = 1; }, bandiwork},
      {"vertices", [](Trimband& a) { a.maxvert = 84, a.maxtri = 1; }, bandverts},
      {"triangles", [](Trimband& a) { a.maxtri = 1, a.maxlist = 1; }, bandtris},
      {"lists", [](Trimband& a) { a.maxlist = 319; }, bandlists},
      {"one break range", [](Trimband& a) { a.xbrk.assign(9, 1.0); }, bandinput},
      {"falling breaks", [](Trimband& a) { std::swap(a.ybrk[3], a.ybrk[4]); }, bandinput},
      {"loop starts", [](Trimband& a) { a.loopst[1] = 99; }, bandinput},
  };
  for (const Case& c : cases) {
    Trimband a = bandargs(9, 9, square, 0);
    c.change(a);
    const std::vector<double> pts = a.pts;
    EXPECT_EQ(trimband(a), c.status) << c.name;
    if (c.status == bandinput) {
      EXPECT_EQ(a.pts, pts) << c.name;
    }
  }
  // Two loop points nearer than the jitter's amplitude.
  Trimband a = bandargs(9, 9, {{{2.2, 2.2}, {6.8, 2.2}, {6.8, 2.2 + 1e-9}, {2.2, 6.8}}}, 0);
  EXPECT_EQ(trimband(a), bandshort);
}

TEST(Trimband, ARetryWithTheCapacitiesWrittenBackGivesTheMeshOfAFirstCallWithThem) {
  const std::vector<Loop> loops = {circle(10.5, 10.5, 8.3, 60, true), circle(9.0, 11.0, 2.2, 20, false)};
  Trimband a = bandargs(20, 20, loops, 1);
  a.maxvert = 404, a.maxtri = 40, a.maxlist = 320, a.maxiwork = 2100;
  std::vector<hxint> seen;
  hxint st = bandiwork;
  for (int call = 0; call < 12 && st != bandok; ++call) {
    Trimband b = bandargs(20, 20, loops, 1);
    b.maxvert = a.maxvert, b.maxtri = a.maxtri, b.maxlist = a.maxlist, b.maxiwork = a.maxiwork;
    st = trimband(b);
    seen.push_back(st);
    a = b;
  }
  ASSERT_EQ(st, bandok);
  EXPECT_GT(seen.size(), 2u);
  Trimband f = bandargs(20, 20, loops, 1);
  const hxint work = a.maxiwork;
  f.maxvert = a.maxvert, f.maxtri = a.maxtri, f.maxlist = a.maxlist, f.maxiwork = 10 * work;
  ASSERT_EQ(trimband(f), bandok);
  EXPECT_EQ(f.tris, a.tris);
  EXPECT_EQ(f.vu, a.vu);
  EXPECT_EQ(f.vv, a.vv);
  EXPECT_EQ(f.iwork, a.iwork);
  EXPECT_EQ(f.bndsecs, a.bndsecs);
  // The markers: each loop's first point at its start, its closing slot
  // at its closing vertex.
  EXPECT_EQ(f.bndsecs[0], 1);
  EXPECT_EQ(f.bndsecs[1], f.loopst[1] - 1);
  EXPECT_EQ(f.bndsecs[2], f.loopst[1]);
  EXPECT_EQ(f.bndsecs[3], f.loopst[2] - 1);
}

TEST(Trimband, ALoopBeyondTheHolesIsKeptAsAConstraintInsideTheRegion) {
  const auto U = breaks(0.0, 1.0, 21), V = breaks(0.0, 1.0, 21);
  const std::vector<Loop> loops = {circle(0.5, 0.5, 0.45, 60, true), circle(0.5, 0.5, 0.15, 20, false)};
  Trimband a = bandargs(21, 21, loops, 0);
  a.xbrk = U, a.ybrk = V;
  for (hxint j = 0; j <= 22; ++j)
    for (hxint i = 0; i <= 22; ++i) {
      a.vu[static_cast<std::size_t>(23 * j + i)] = (i - 1) / 20.0;
      a.vv[static_cast<std::size_t>(23 * j + i)] = (j - 1) / 20.0;
    }
  ASSERT_EQ(trimband(a), bandok);
  // The second loop bounds nothing: the triangles and cells cover the
  // outer loop whole, the inner loop's points kept as vertices.
  Trimmesh m;
  const hxint nx = 21, ny = 21;
  m.on.assign(static_cast<std::size_t>((nx - 1) * (ny - 1)), false);
  for (hxint j = 1; j < ny; ++j)
    for (hxint i = 1; i < nx; ++i)
      m.on[static_cast<std::size_t>((ny - 1) * (i - 1) + (j - 1))] = bfget1(a.cellbits.data(), (j - 1) * (nx - 1) + (i - 1)) != 0;
  for (hxint k = 0; k < a.nvert; ++k) m.vert.push_back({a.vu[static_cast<std::size_t>(k)], a.vv[static_cast<std::size_t>(k)]});
  m.tri = a.tris;
  for (hxint l = 1; l <= 2; ++l)
    m.runs.emplace_back(a.iwork.begin() + a.loopst[static_cast<std::size_t>(l - 1)] - 1, a.iwork.begin() + a.loopst[static_cast<std::size_t>(l)] - 1);
  checkmesh(U, V, {loops[0], {}}, m);
  for (const Uvpt& p : loops[1]) {
    double best = 1e30;
    for (const hxint v : m.runs[1]) best = std::min(best, std::hypot(m.vert[static_cast<std::size_t>(v - 1)].u - p.u, m.vert[static_cast<std::size_t>(v - 1)].v - p.v));
    EXPECT_LT(best, 1e-6);
  }
}

TEST(Gridgeom, TheIndexPlaneMapsEachBreakToItsIndexAndBack) {
  const std::vector<double> X = {0.0, 0.1, 0.5, 1.0}, Y = {-2.0, 2.0};
  struct Case {
    double x, u;
  };
  for (const Case c : std::vector<Case>{{0.0, 1.0}, {0.1, 2.0}, {0.5, 3.0}, {1.0, 4.0}, {0.3, 2.5}, {-0.05, 0.5}, {1.25, 4.5}}) {
    double u = 0, v = 0, x = 0, y = 0;
    xy2grid(c.x, 0.0, X, Y, u, v);
    EXPECT_DOUBLE_EQ(u, c.u) << c.x;
    EXPECT_DOUBLE_EQ(v, 1.5);
    grid2xy(u, v, X, Y, x, y);
    EXPECT_NEAR(x, c.x, 1e-15);
    EXPECT_NEAR(y, 0.0, 1e-15);
  }
}

TEST(Gridgeom, WindingDeepPointClearanceAndProjection) {
  // A square 0..2 (points 1-5) with a hole 0.5..1.5 (points 6-10).
  const std::vector<double> pts = {0, 2, 2, 0, 0, 0.5, 0.5, 1.5, 1.5, 0.5, 0, 0, 2, 2, 0, 0.5, 1.5, 1.5, 0.5, 0.5};
  const hxint ld = 10, st[3] = {1, 6, 11};
  EXPECT_EQ(windtest(pts.data(), ld, 5, 1.0, 0.2, 1e-8), 0);
  EXPECT_EQ(windtest(pts.data(), ld, 5, 3.0, 1.0, 1e-8), 1);
  EXPECT_EQ(windtest(pts.data(), ld, 5, 2.0, 2.0, 1e-8), 1);  // on a vertex
  EXPECT_EQ(windtest(pts.data(), ld, 5, 2.0, 2.0, 0.0), 1);   // also without a tolerance
  EXPECT_EQ(windtest(pts.data() + 5, ld, 5, 1.0, 1.0, 1e-8), 0);
  double x = 0, y = 0;
  deeppoint(pts.data(), st, ld, 2, x, y);
  EXPECT_EQ(windtest(pts.data(), ld, 5, x, y, 1e-8), 0);
  EXPECT_EQ(windtest(pts.data() + 5, ld, 5, x, y, 1e-8), 1);
  // All points at one height: no line crosses, loop 1's mean stands in.
  const std::vector<double> flat = {0, 1, 3, 0, 1, 1, 1, 1};
  const hxint fst[2] = {1, 5};
  deeppoint(flat.data(), fst, 4, 1, x, y);
  EXPECT_DOUBLE_EQ(x, 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_EQ(nearloopchk(pts.data(), st, ld, 2, 0.04, 1.0, 0.25), 1);
  EXPECT_EQ(nearloopchk(pts.data(), st, ld, 2, 0.04, 1.0, 0.35), 0);  // 0.15 from the hole
  // The buckets answer as the plain scan does, near and far.
  const Loopbins bins = loopbins(pts.data(), st, ld, 2, 0.04);
  for (int k = 0; k < 400; ++k) {
    const double px = -0.5 + 3.0 * ((k * 37) % 101) / 100.0, py = -0.5 + 3.0 * ((k * 61) % 103) / 102.0;
    EXPECT_EQ(nearloopbins(bins, px, py), nearloopchk(pts.data(), st, ld, 2, 0.04, px, py)) << px << " " << py;
  }
  x = 1.0, y = 2.5;
  polyproj(pts.data(), ld, 5, x, y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  // Equally near the sides x = 2 and y = 2: the first of them.
  x = 2.5, y = 2.5;
  polyproj(pts.data(), ld, 5, x, y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  const std::vector<double> point = {1, 1, 2, 2};
  x = 5, y = 5;
  polyproj(point.data(), 2, 2, x, y);
  EXPECT_EQ(x, 5.0);
}

TEST(Gridgeom, ConsecutiveLoopMembersAndRings) {
  // Loop 1 of three entries (2, 3, 4), loop 2 of five (7 .. 11).
  std::vector<Loopent> lists = {{2, 2}, {7, 5}, {2, 3}, {3, 4}, {4, 0}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 1}};
  hxint ea = 0, eb = 0, ec = 0, order = 0;
  // Three entries: positions 1, 2, 3 in turn, the middle one c.
  EXPECT_TRUE(loopconsec(lists, 4, 2, 3, 1, ea, eb, ec, order));
  EXPECT_EQ(order, 3);
  EXPECT_TRUE(loopconsec(lists, 11, 7, 8, 2, ea, eb, ec, order));  // round the end
  EXPECT_EQ(order, 2);
  EXPECT_TRUE(loopconsec(lists, 7, 8, 11, 2, ea, eb, ec, order));
  EXPECT_EQ(order, 1);
  EXPECT_FALSE(loopconsec(lists, 7, 8, 10, 2, ea, eb, ec, order));  // positions 1, 2, 4
  EXPECT_EQ(order, 0);
  EXPECT_FALSE(loopconsec(lists, 7, 8, 3, 2, ea, eb, ec, order));
  EXPECT_EQ(ec, -1);
  // A broken ring ends the walk.
  lists[9][1] = 9;
  EXPECT_FALSE(loopconsec(lists, 7, 8, 3, 2, ea, eb, ec, order));
}

TEST(Gridgeom, ACellSideAtExactlyTheToleranceRefusesThePoint) {
  // Cells of a 5 x 4 grid; cell (1, 2) marked, its right neighbour not.
  std::vector<std::int64_t> bits(1, 0);
  bfput1(bits.data(), (2 - 1) * 4 + (1 - 1), 1);
  EXPECT_EQ(cellnear(2.25, 2.5, 5, 4, bits.data(), 0.25), 0);
  EXPECT_EQ(cellnear(2.25, 2.5, 5, 4, bits.data(), 0.125), 1);
  EXPECT_EQ(cellnear(3.5, 2.5, 5, 4, bits.data(), 0.5), 1);  // its neighbours alike
  EXPECT_EQ(cellnear(9.0, 2.5, 5, 4, bits.data(), 0.5), 1);  // beyond the cells
}

TEST(Looprast, MarksTheNodesOutsideAndAtTheCellsTheLoopWalks) {
  const hxint nx = 8, ny = 8;
  std::vector<double> X(static_cast<std::size_t>((nx + 2) * (ny + 2))), Y(X.size());
  for (hxint j = 0; j <= ny + 1; ++j)
    for (hxint i = 0; i <= nx + 1; ++i) X[static_cast<std::size_t>((nx + 2) * j + i)] = i, Y[static_cast<std::size_t>((nx + 2) * j + i)] = j;
  const std::vector<double> keep = X;
  auto marked = [&](const std::vector<std::int64_t>& m) {
    std::string s;
    for (hxint j = ny; j >= 1; --j) {
      for (hxint i = 1; i <= nx; ++i) s += bfget1(m.data(), (j - 1) * nx + (i - 1)) ? '#' : '.';
      s += '\n';
    }
    return s;
  };
  std::vector<std::array<hxint, 2>> recs;
  // A loop along the grid's edge: the two outer rings.
  std::vector<double> edge = {1, 8, 8, 1, 1, 1, 1, 8, 8, 1};
  std::vector<std::int64_t> m(1, 0);
  ASSERT_EQ(looprast(0, X, Y, nx, ny, edge.data(), 5, 5, m.data(), recs, 100), rastdone);
  EXPECT_EQ(marked(m), "########\n########\n##....##\n##....##\n##....##\n##....##\n########\n########\n");
  EXPECT_EQ(X, keep);
  // A hole inside one cell: that cell's corners.
  std::vector<double> hole = {4.2, 4.6, 4.4, 4.2, 5.2, 5.2, 5.7, 5.2};
  m.assign(1, 0);
  recs.clear();
  ASSERT_EQ(looprast(1, X, Y, nx, ny, hole.data(), 4, 4, m.data(), recs, 100), rastdone);
  EXPECT_EQ(marked(m), "........\n........\n...##...\n...##...\n........\n........\n........\n........\n");
  // A point on a vertical grid line moves off it toward the longer step.
  std::vector<double> on = {3.0, 6.5, 6.5, 3.0, 2.5, 2.5, 6.5, 6.5};
  loopsnap(on.data(), 4, 4, nx, ny, X, Y);
  EXPECT_GT(on[0], 3.0);
  EXPECT_LE(on[0] - 3.0, 1e-7);
  EXPECT_EQ(on[3], on[0]);
  // Too few crossing records.
  m.assign(1, 0);
  recs.clear();
  EXPECT_EQ(looprast(0, X, Y, nx, ny, edge.data(), 5, 5, m.data(), recs, 3), rastfull);
  EXPECT_EQ(X, keep);
}

TEST(Looprast, ALineCrossedMoreThanAThousandTimesIsFilledWhole) {
  // A comb of 530 teeth 3 cells wide across the line v = 4: every gap
  // between teeth outside, the middle of every tooth inside.
  const hxint teeth = 530, nx = 6 * teeth + 8, ny = 7;
  std::vector<double> X(static_cast<std::size_t>((nx + 2) * (ny + 2))), Y(X.size());
  for (hxint j = 0; j <= ny + 1; ++j)
    for (hxint i = 0; i <= nx + 1; ++i) X[static_cast<std::size_t>((nx + 2) * j + i)] = i, Y[static_cast<std::size_t>((nx + 2) * j + i)] = j;
  std::vector<double> u, v;
  u.push_back(1.5), v.push_back(1.5);
  u.push_back(6.0 * teeth + 1.5), v.push_back(1.5);
  for (hxint k = teeth - 1; k >= 0; --k) {
    const double a = 6.0 * k + 1.5, b = a + 3.0;
    u.insert(u.end(), {b + 3.0 > 6.0 * teeth + 1.5 ? b : b + 3.0, b, b, a, a});
    v.insert(v.end(), {2.5, 2.5, 6.5, 6.5, 2.5});
  }
  u.push_back(1.5), v.push_back(1.5);
  const auto n = static_cast<hxint>(u.size());
  std::vector<double> pts = u;
  pts.insert(pts.end(), v.begin(), v.end());
  std::vector<std::int64_t> m(static_cast<std::size_t>((nx * ny - 1) / 64 + 1), 0);
  std::vector<std::array<hxint, 2>> recs;
  ASSERT_EQ(looprast(0, X, Y, nx, ny, pts.data(), n, n, m.data(), recs, 100000), rastdone);
  for (hxint k = 0; k < teeth; ++k) {
    EXPECT_EQ(bfget1(m.data(), 3 * nx + 6 * k + 2), 0) << k;  // node (6k + 3, 4)
    if (k + 1 < teeth) {
      EXPECT_EQ(bfget1(m.data(), 3 * nx + 6 * k + 5), 1) << k;  // node (6k + 6, 4)
    }
  }
}

}  // namespace

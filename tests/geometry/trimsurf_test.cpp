// Trimmed surfaces: the triangulation of a trimmed domain against the exact
// area of the region (outer loop less its holes), the triangles inside it,
// counter-clockwise, edge to edge and off the switched-on cells, the runs
// along the loops, the adjacency; the trimmed NURBS bowl z = u^2 + v^2 with
// a hole ("sd n nurbs k", type 27) projected onto: kept parts on the
// surface, the hole and the outside clamped to their boundary, the exact
// surface at accuracy 2, moved by "trsd"; the ladder (three attempts, the
// tolerance put back, the warnings by status, the untrimmed surface in
// place); a trimmed other IGES surface (type 28) and a bounded IGES plane
// (type 15); the instance lookup and the NURBS size table; the bowl
// carried onto a plane by "intp" (type 62) with its trimming kept.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/settings.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/iges/trimtri.h"
#include "geometry/trimming/bandmesh.h"
#include "geometry/trimming/bndloop.h"
#include "geometry/trimming/gridgeom.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/igesents.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

using Loop = std::vector<Uvpt>;

double loopareaof(const Loop& l) {
  double a = 0.0;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) a += (l[j].u - l[i].u) * (l[j].v + l[i].v);
  return 0.5 * std::fabs(a);
}

std::vector<double> lines(int n, double a, double b) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(a + (b - a) * i / (n - 1));
  return v;
}

// Checks a triangulation of the region of the loops over the grid U x V.
void expectsound(const std::vector<double>& U, const std::vector<double>& V, const std::vector<Loop>& loops,
                 const Trimmesh& m) {
  const hxint nj = static_cast<hxint>(V.size());
  double area = 0.0;
  for (std::size_t c = 0; c < m.on.size(); ++c) {
    if (!m.on[c]) continue;
    const std::size_t i = c / static_cast<std::size_t>(nj - 1), j = c % static_cast<std::size_t>(nj - 1);
    area += (U[i + 1] - U[i]) * (V[j + 1] - V[j]);
    // A cell switched on is wholly inside: its corners and centre.
    EXPECT_TRUE(triminside(loops, 0.5 * (U[i] + U[i + 1]), 0.5 * (V[j] + V[j + 1])));
  }
  std::map<std::pair<hxint, hxint>, int> edges;
  for (const auto& t : m.tri) {
    const Uvpt a = m.vert[static_cast<std::size_t>(t[0] - 1)], b = m.vert[static_cast<std::size_t>(t[1] - 1)],
               c = m.vert[static_cast<std::size_t>(t[2] - 1)];
    const double s = 0.5 * ((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u));
    EXPECT_GT(s, 0.0);  // counter-clockwise, not flat
    area += s;
    const double cu = (a.u + b.u + c.u) / 3.0, cv = (a.v + b.v + c.v) / 3.0;
    EXPECT_TRUE(triminside(loops, cu, cv)) << cu << " " << cv;
    // Not over a cell switched on.
    const std::size_t i = static_cast<std::size_t>(std::upper_bound(U.begin(), U.end(), cu) - U.begin() - 1);
    const std::size_t j = static_cast<std::size_t>(std::upper_bound(V.begin(), V.end(), cv) - V.begin() - 1);
    EXPECT_FALSE(m.on[i * static_cast<std::size_t>(nj - 1) + j]);
    for (int k = 0; k < 3; ++k) {
      const hxint p = t[static_cast<std::size_t>(k)], q = t[static_cast<std::size_t>((k + 1) % 3)];
      ++edges[{std::min(p, q), std::max(p, q)}];
    }
  }
  double want = 0.0;
  for (std::size_t k = 0; k < loops.size(); ++k) want += (k == 0 ? 1.0 : -1.0) * loopareaof(loops[k]);
  // A loop point on a vertical grid line moves off it by 1e-7 of a cell.
  EXPECT_NEAR(area, want, 1e-6);
  // Edge to edge: an edge of one triangle only lies on a loop or on a grid
  // line u (the side of a cell switched on or of the grid).
  auto online = [&](const Uvpt& a, const Uvpt& b) {
    for (const Loop& l : loops)
      for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) {
        auto cr = [&](const Uvpt& p) {
          return std::fabs((l[i].u - l[j].u) * (p.v - l[j].v) - (l[i].v - l[j].v) * (p.u - l[j].u));
        };
        if (cr(a) < 1e-6 && cr(b) < 1e-6) return true;
      }
    for (const double u : U)
      if (a.u == u && b.u == u) return true;
    for (const double v : V)
      if (a.v == v && b.v == v) return true;
    return false;
  };
  for (const auto& [e, n] : edges) {
    EXPECT_LE(n, 2);
    if (n == 1) {
      EXPECT_TRUE(online(m.vert[static_cast<std::size_t>(e.first - 1)], m.vert[static_cast<std::size_t>(e.second - 1)]))
          << e.first << "-" << e.second;
    }
  }
  // One closed run a loop, its vertices on that loop.
  ASSERT_EQ(m.runs.size(), loops.size());
  for (const auto& r : m.runs) EXPECT_EQ(r.front(), r.back());
}

TEST(Trimbandmesh, TheRegionLessItsHolesIsCoveredExactlyByCellsAndTriangles) {
  // A slanted quadrilateral with a diamond hole and a triangular hole.
  const std::vector<Loop> loops = {
      {{0.1, 0.05}, {0.93, 0.2}, {0.85, 0.9}, {0.05, 0.8}},
      {{0.5, 0.3}, {0.62, 0.45}, {0.5, 0.6}, {0.38, 0.45}},
      {{0.2, 0.6}, {0.3, 0.62}, {0.24, 0.7}},
  };
  for (const int n : {2, 3, 6, 11, 31}) {
    const std::vector<double> U = lines(n, 0.0, 1.0), V = lines(n + 1, 0.0, 1.0);
    Trimmesh m;
    ASSERT_EQ(trimbandmesh(U, V, loops, m), trimok) << n;
    expectsound(U, V, loops, m);
    // The band takes two rings of cells along each loop.
    if (n == 31) {
      EXPECT_GT(std::count(m.on.begin(), m.on.end(), true), 200);
    }
    // The cell of the diamond's centre is off.
    if (n == 11) {
      EXPECT_FALSE(m.on[5 * 11 + 5]);
    }
  }
  // A loop along grid lines and through grid nodes, given clockwise.
  const std::vector<Loop> box = {{{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.75, 0.25}}};
  const std::vector<double> U = lines(5, 0.0, 1.0);
  Trimmesh m;
  ASSERT_EQ(trimbandmesh(U, U, box, m), trimok);
  expectsound(U, U, box, m);
}

TEST(Trimbandmesh, CrossingLoopsShortLoopsAndLoopsCuttingNothingAreRefused) {
  const std::vector<double> U = lines(4, 0.0, 1.0);
  Trimmesh m;
  // A bow tie, and a hole that crosses the outer loop.
  EXPECT_EQ(trimbandmesh(U, U, {{{0.1, 0.1}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.9}}}, m), trimcross);
  EXPECT_EQ(trimbandmesh(U, U, {{{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}, {{0.5, 0.5}, {1.0, 0.5}, {0.5, 0.6}}}, m),
            trimcross);
  EXPECT_EQ(trimbandmesh(U, U, {{{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.1}}}, m), trimbadloop);
  EXPECT_EQ(trimbandmesh(U, U, {{{0.1, 0.1}, {0.9, 0.1}, {0.5, NAN}}}, m), trimbadloop);
  // Points beyond the grid go onto its edge: a loop there collapses.
  EXPECT_EQ(trimbandmesh(U, U, {{{2.0, 0.1}, {3.0, 0.1}, {3.0, 0.9}}}, m), trimbadloop);
}

TEST(Trimbandmesh, ALoopCleanedOfItsCornerLoopsMeshesSoundly) {
  struct Case {
    Loop loop;        // closed by a repeat of its first point
    std::vector<hxint> secs;
    hxint flag;
    double area;
    std::size_t points;
    hxint mesh;       // the triangulation's status after the clean-up
  };
  const std::vector<Case> cases = {
      {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, {1, 2, 3, 4, 5}, 0, 4.0, 5, trimok},
      // A first curve that overshoots the second's start at (2, 0).
      {{{0, 0}, {1, 0}, {2, 0}, {2.2, 0}, {2, -0.2}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}},
       {1, 5, 7, 9, 11}, 1, 4.0, 9, trimok},
      // The last curve overshooting the first's start at (0, 0).
      {{{-0.2, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, -0.2}, {-0.2, 0}},
       {1, 3, 5, 7, 10}, 1, 4.0, 9, trimok},
      // A figure eight is no corner loop: it stays, and the mesher refuses it.
      {{{0, 0}, {4, 2}, {4, 0}, {0, 3}, {0, 0}}, {1, 2, 3, 4, 5}, 0, 0.0, 5, trimcross},
  };
  const std::vector<double> U = lines(5, -1.0, 5.0);
  for (std::size_t c = 0; c < cases.size(); ++c) {
    std::vector<double> x, y;
    std::vector<hxint> S = cases[c].secs;
    for (const Uvpt& p : cases[c].loop) x.push_back(p.u), y.push_back(p.v);
    hxint n = static_cast<hxint>(x.size()), ns = static_cast<hxint>(S.size()), flag = -1;
    bndcross2d(x, y, n, S, ns, flag);
    EXPECT_EQ(flag, cases[c].flag) << c;
    Loop l;
    for (hxint k = 0; k < n; ++k) l.push_back({x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)]});
    EXPECT_EQ(l.size(), cases[c].points) << c;
    Trimmesh m;
    ASSERT_EQ(trimbandmesh(U, U, {l}, m), cases[c].mesh) << c;
    if (cases[c].mesh != trimok) continue;
    l.pop_back();
    EXPECT_NEAR(loopareaof(l), cases[c].area, 1e-12) << c;
    expectsound(U, U, {l}, m);
  }
}

TEST(Trimbandmesh, TriringsLinksCornersAndEdges) {
  // Two triangles over the square 1-2-3-4, sharing 1-3.
  std::vector<std::array<hxint, 9>> rec = {{1, 2, 3}, {1, 3, 4}};
  std::vector<hxint> first;
  trirings(rec, first, 5);
  EXPECT_EQ(first, (std::vector<hxint>{1, 1, 1, 2, 0}));
  // Round vertex 1 from 1 to 2 and back; edge 3-1 of triangle 1 is shared.
  EXPECT_EQ(rec[0][3], 2);
  EXPECT_EQ(rec[1][3], 1);
  EXPECT_EQ(rec[0][4], 1);  // vertex 2 only in triangle 1
  EXPECT_EQ(rec[0][8], 2);  // edge 3-1
  EXPECT_EQ(rec[0][6], 1);  // edge 1-2 open
  EXPECT_EQ(rec[1][6], 1);  // edge 1-3 of triangle 2
}

struct Trimsurfs : hxtest::Srfsession {
  void SetUp() override {
    Srfsession::SetUp();
    igestablesreset();
    igesviewsreset();
    igessurfsreset();
    igesplanesreset();
    parmset(parm::igesltrim, 2000000);
  }
  void TearDown() override {
    igestablesreset();
    igesviewsreset();
    igesplanesreset();
    parmset(parm::igesltrim, 2000000);
  }
  // A curve of the curve table (a polyline in a file of its own): its number.
  static hxint addcurve(const std::vector<Vec3>& p) {
    hxtest::igesfileof("c.igs", [&] { (void)hxtest::igespolyline(p); });
    return igescount(igescurve);
  }
  // A trimming loop: its points in the surface's parameters (u, v, 0) or in
  // model space (either may be empty).
  struct Trimloop {
    std::vector<Vec3> par, model;
  };
  static hxint loopof(const Trimloop& l) {
    if (l.par.empty() && l.model.empty()) return 0;
    return hxtest::igescos(l.par.empty() ? 0 : hxtest::igespolyline(hxtest::closedpts(l.par)),
                           l.model.empty() ? 0 : hxtest::igespolyline(l.model));
  }
  // The bowl (lifted in its entity frame) trimmed by the loops, in a file
  // of its own: the bowl's entry, then the trimmed surface's, returned. An
  // inner loop repeated gives that many loops.
  static hxint addtrimmed(const Trimloop& outer, const std::vector<Trimloop>& inner, double lift = 0.0,
                          std::size_t repeat = 1) {
    hxtest::igesfileof("c.igs", [&] {
      const hxint base = hxtest::nrbentity(hxtest::bowldata(lift));
      const hxint o = loopof(outer);
      std::vector<hxint> in;
      for (const Trimloop& l : inner) in.push_back(loopof(l));
      if (repeat > 1 && !in.empty()) in.assign(repeat, in[0]);
      (void)hxtest::igestrimmed(base, o, in);
    });
    return igescount(igesnurbs);
  }
  // The bowl trimmed to the square [0.1, 0.9]^2 less a diamond round (0.5,
  // 0.5) of half-width 0.2.
  static const Trimloop& square() {
    static const Trimloop l{{{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.9, 0.9, 0}, {0.1, 0.9, 0}}, {}};
    return l;
  }
  static const Trimloop& diamond() {
    static const Trimloop l{{{0.5, 0.3, 0}, {0.7, 0.5, 0}, {0.5, 0.7, 0}, {0.3, 0.5, 0}}, {}};
    return l;
  }
  static hxint trimmedbowl() { return addtrimmed(square(), {diamond()}); }
  static Vec3 project(hxint n, Vec3 q, hxint& st) {
    Vec3 nrm;
    hxint nwarn = 100;
    st = projentry(q, nrm, srfentryof(n), projquiet, nwarn);
    return q;
  }
};

TEST_F(Trimsurfs, ATrimmedBowlKeepsItsRegionAndClampsTheHoleAndTheOutsideToTheirEdges) {
  ASSERT_EQ(trimmedbowl(), 2);
  const std::string out = file("sd 4 nurbs 2 ;\n");
  ASSERT_EQ(srftype(4), 27) << out;
  EXPECT_EQ(srfparm(4, 4), 4.0);
  EXPECT_EQ(srfentryword(4, srfword::igesentry), 2);
  const hxint pos = srfentryword(4, srfword::offset);
  const Masksizes ms = masksizesof(pos);
  EXPECT_GE(ms.ni, 3);
  EXPECT_GT(ms.f, 0);
  EXPECT_GT(ms.d, 0);
  // The grid spans the outer loop widened by 1%: u from 0.092 to 0.908.
  const hxint q = blkcount(pos, maskw::params);
  EXPECT_NEAR(blkreal(pos, q + 1), 0.092, 1e-12);
  EXPECT_NEAR(blkreal(pos, q + ms.ni), 0.908, 1e-12);
  hxint st = 0;
  // Just above a kept part: on the bowl, near below.
  Vec3 p = project(4, {0.2, 0.75, 0.6125}, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(p.z, p.x * p.x + p.y * p.y, 5e-3);
  EXPECT_NEAR(norm(p - Vec3{0.2, 0.75, 0.6025}), 0.0, 0.02);
  // Just above the hole: onto its edge |u - 0.5| + |v - 0.5| = 0.2.
  p = project(4, {0.5, 0.52, 0.5304}, st);
  EXPECT_NEAR(std::fabs(p.x - 0.5) + std::fabs(p.y - 0.5), 0.2, 1e-6) << p.x << " " << p.y;
  EXPECT_NEAR(p.z, p.x * p.x + p.y * p.y, 5e-3);
  // Beyond the outer square: onto its edge u = 0.9.
  p = project(4, {1.0, 0.5, 1.25}, st);
  EXPECT_NEAR(p.x, 0.9, 1e-6) << p.x << " " << p.y;
  EXPECT_LE(p.y, 0.9 + 1e-9);
  // At accuracy 2 a kept point is on the exact bowl.
  file("accuracy 2\n");
  p = project(4, {0.3, 0.8, 0.74}, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(p.z, p.x * p.x + p.y * p.y, 1e-9);
  setacclevel(1.0);
  // "trsd" moves it, the hole with it.
  file("trsd 4 mz 2 ;\n");
  p = project(4, {0.5, 0.52, 2.5304}, st);
  EXPECT_NEAR(std::fabs(p.x - 0.5) + std::fabs(p.y - 0.5), 0.2, 1e-6) << p.x << " " << p.y;
  EXPECT_NEAR(p.z - 2.0, p.x * p.x + p.y * p.y, 5e-3);
}

TEST_F(Trimsurfs, AFailingTrimTriesThreeTimesPutsTheToleranceBackAndTakesTheUntrimmedSurface) {
  // The hole crosses the outer loop: it cannot be resolved.
  // Entries 2, 4 and 6 (each over a bowl of its own).
  ASSERT_EQ(addtrimmed({{{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.1, 0.9, 0}}, {}},
                       {{{{0.5, 0.5, 0}, {0.6, 0.5, 0}, {0.5, 0.6, 0}}, {}}}),
            2);
  // Only a model-space curve for the outer loop, 0.1 off the surface.
  ASSERT_EQ(addtrimmed({{}, {{0.1, 0.1, 0.12}, {0.9, 0.1, 0.92}, {0.9, 0.9, 1.72}}}, {}), 4);
  // A hole that touches the outer loop's extent: not strictly inside.
  ASSERT_EQ(addtrimmed(square(), {{{{0.1, 0.4, 0}, {0.3, 0.5, 0}, {0.2, 0.6, 0}}, {}}}), 6);
  std::string out = file("getol 2\nsd 1 nurbs 2 ;\n");
  EXPECT_EQ(srftype(1), 16) << out;
  EXPECT_TRUE(has(out, " warning - cannot resolve trimmed surface\n   substituting the untrimmed surface\n")) << out;
  EXPECT_EQ(geomset().getol, 2.0);
  out = file("sd 2 nurbs 4 ;\n");
  EXPECT_EQ(srftype(2), 16);
  EXPECT_TRUE(has(out, " warning - cannot resolve trimmed surface\n   substituting the untrimmed surface\n")) << out;
  EXPECT_EQ(geomset().getol, 2.0);
  out = file("sd 3 nurbs 6 ;\n");
  EXPECT_EQ(srftype(3), 16);
  EXPECT_TRUE(has(out, "   substituting the untrimmed surface\n"));
  EXPECT_FALSE(has(out, " warning -")) << out;
  // In a range, the range's words; too little trimming space: its three
  // lines.
  out = file("nurbsd 2 2 10 ;\n");
  EXPECT_EQ(srftype(10), 16);
  EXPECT_TRUE(has(out, " warning - cannot resolve trimmed surface\n"
                       "   substituting the untrimmed surface for NURBS surface        2\n"))
      << out;
  ASSERT_EQ(trimmedbowl(), 8);
  out = file("ltrim 100\nnurbsd 8 8 11 ;\n");
  EXPECT_EQ(srftype(11), 16);
  EXPECT_TRUE(has(out, " warning - not enough work space to trim surface.\n"
                       " warning   try increasing the work space from      100\n"
                       " warning   by using the ltrim command.\n"
                       "   substituting the untrimmed surface for NURBS surface        8\n"))
      << out;
  out = file("ltrim 2000000\nnurbsd 8 8 12 ;\n");
  EXPECT_EQ(srftype(12), 27) << out;
  // More than 6000 inner loops: the untrimmed surface.
  ASSERT_EQ(addtrimmed(square(), {diamond()}, 0.0, 6001), 10);
  out = file("sd 5 nurbs 10 ;\n");
  EXPECT_EQ(srftype(5), 16);
  EXPECT_TRUE(has(out, " warning - trimmed surface       10 has more than 6000 inner loops\n"
                       "   substituting the untrimmed surface\n"))
      << out;
}

TEST_F(Trimsurfs, ATrimmedOtherSurfaceWithAHoleIsMeshedOnTheSurface) {
  // The plane x = 2u, y = 3v, z = 1 trimmed to the square [0.1, 0.9]^2 less
  // the diamond: every triangle turned up, the cells and triangles covering
  // the trimmed area, every loop point a vertex.
  const Trimloop& sq = square();
  const Trimloop& dm = diamond();
  hxtest::igesfileof("c.igs", [&] {
    const hxint r = hxtest::igesruledplane();
    (void)hxtest::igestrimmed(r, hxtest::igesploop(sq.par), {hxtest::igesploop(dm.par)});
  });
  const std::string out = file("sd 2 igess 2 ;\n");
  ASSERT_EQ(srftype(2), 28) << out;
  const hxint pos = srfentryword(2, srfword::offset);
  const Masksizes ms = masksizesof(pos);
  const Trimmesh t = maskcellsof(pos);
  const hxint L = ms.ngrid(), np = ms.npt();
  auto point = [&](hxint k) {
    return Vec3{blkreal(pos, ms.xw() - 1 + k), blkreal(pos, ms.xw() - 1 + np + k), blkreal(pos, ms.xw() - 1 + 2 * np + k)};
  };
  double area = 0.0;
  for (const auto& tr : t.tri) {
    const Vec3 a = point(L + tr[0]), b = point(L + tr[1]), c = point(L + tr[2]);
    const Vec3 n = cross(b - a, c - a);
    EXPECT_GT(n.z, 0.0);
    area += 0.5 * norm(n);
  }
  // A cell of the plane: 6 times its parameter area.
  const hxint q = blkcount(pos, maskw::params);
  auto pu = [&](hxint i) { return blkreal(pos, q + i); };
  auto pv = [&](hxint j) { return blkreal(pos, q + ms.ni + j); };
  for (hxint i = 1; i < ms.ni; ++i)
    for (hxint j = 1; j < ms.nj; ++j)
      if (t.on[static_cast<std::size_t>((ms.nj - 1) * (i - 1) + (j - 1))]) area += 6.0 * (pu(i + 1) - pu(i)) * (pv(j + 1) - pv(j));
  EXPECT_FALSE(t.tri.empty());
  EXPECT_NEAR(area, 6.0 * (0.64 - 0.08), 1e-3 * 6.0 * 0.56);
  for (const Trimloop* l : {&sq, &dm})
    for (const Vec3& p : l->par) {
      double best = 1e30;
      for (hxint k = L + 1; k <= np; ++k) best = std::min(best, norm(point(k) - Vec3{2 * p.x, 3 * p.y, 1.0}));
      EXPECT_LT(best, 1e-6) << p.x << " " << p.y;
    }
}

TEST_F(Trimsurfs, ATrimmedOtherSurfaceAndABoundedPlaneAreMaskedPatches) {
  // x = 2u, y = 3v, z = 1, trimmed to the triangle (0,0), (1,0), (0,1).
  // (A ruled surface between two lines; entry 2 the trimmed surface.)
  hxtest::igesfileof("c.igs", [] {
    const hxint r = hxtest::igesruledplane();
    (void)hxtest::igestrimmed(r, hxtest::igesploop({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {});
  });
  ASSERT_EQ(igescount(igessurf), 2);
  std::string out = file("sd 2 igess 2 ;\n");
  ASSERT_EQ(srftype(2), 28) << out;
  hxint st = 0;
  // Beyond the hypotenuse u + v = 1, i.e. x/2 + y/3 = 1: onto it.
  Vec3 p = project(2, {1.5, 1.5, 4.0}, st);
  EXPECT_NEAR(p.x / 2.0 + p.y / 3.0, 1.0, 1e-9) << p.x << " " << p.y;
  EXPECT_NEAR(p.z, 1.0, 1e-12);
  p = project(2, {0.3, 0.4, 4.0}, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(norm(p - Vec3{0.3, 0.4, 1.0}), 0.0, 1e-12);
  // A plane z = 0 bounded by a square of side 2, placed at z = 5 by its
  // entity: type 15, its own number in P4.
  Igesplane pl;
  pl.t[2] = 5.0;
  pl.bounded = true;
  pl.loops = {addcurve({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}})};
  igestabpush(igesplane, 7, 1);
  geometry::igesplanes[7] = pl;
  out = file("sd 3 igesp 1 ;\n");
  ASSERT_EQ(srftype(3), 15) << out;
  EXPECT_EQ(srfparm(3, 4), 3.0);
  EXPECT_EQ(masksizesof(srfentryword(3, srfword::offset)).ni, 7);
  p = project(3, {1.2, 0.7, 9.0}, st);
  EXPECT_NEAR(norm(p - Vec3{1.2, 0.7, 5.0}), 0.0, 1e-12);
  p = project(3, {3.0, 1.0, 6.0}, st);
  // Onto the edge x = 2 at its foot, as near as the edge's vertices allow.
  EXPECT_NEAR(norm(p - Vec3{2.0, 1.0, 5.0}), 0.0, 1e-8) << p.x << " " << p.y << " " << p.z;
  // At accuracy 2 the plane stays exact: it is not refined on the other
  // IGES surface of its entry number (z = 1).
  file("accuracy 2\n");
  p = project(3, {1.2, 0.7, 9.0}, st);
  EXPECT_NEAR(norm(p - Vec3{1.2, 0.7, 5.0}), 0.0, 1e-12);
  setacclevel(1.0);
  // A bounding curve whose ends overshoot each other at its corner (0, 0):
  // the warning, then the square without the little loop.
  Igesplane cusp = pl;
  cusp.loops = {addcurve({{-0.2, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, -0.2, 0}})};
  igestabpush(igesplane, 8, 1);
  geometry::igesplanes[8] = cusp;
  out = file("sd 4 igesp 2 ;\n");
  ASSERT_EQ(srftype(4), 15) << out;
  EXPECT_TRUE(has(out, " warning - trimming curves crosses itself near cusp of bounded plane      2\n \n")) << out;
  EXPECT_FALSE(has(out, "substituting")) << out;
  p = project(4, {1.2, 0.7, 9.0}, st);
  EXPECT_NEAR(norm(p - Vec3{1.2, 0.7, 5.0}), 0.0, 1e-12);
  p = project(4, {-0.1, -0.05, 6.0}, st);
  EXPECT_NEAR(norm(p - Vec3{0.0, 0.0, 5.0}), 0.0, 1e-8) << p.x << " " << p.y;
  // A hole crossing the outer loop cannot be resolved: the whole plane.
  Igesplane bad = pl;
  bad.trimmed = true, bad.bounded = false;
  bad.loops = {pl.loops[0], addcurve({{1, 1, 0}, {3, 1, 0}, {1, 1.5, 0}})};
  igestabpush(igesplane, 10, 1);
  geometry::igesplanes[10] = bad;
  out = file("sd 5 igesp 3 ;\n");
  EXPECT_EQ(srftype(5), stype::igesplane);
  EXPECT_TRUE(has(out, " warning - cannot resolve trimmed surface\n   substituting the untrimmed surface\n")) << out;
  // With "sfmxpled" 0.5 and an extent of 10 by 0.2 the grid is 21 x 3.
  Igesplane strip = pl;
  strip.loops = {addcurve({{0, 0, 0}, {10, 0, 0}, {10, 0.2, 0}, {0, 0.2, 0}})};
  igestabpush(igesplane, 9, 1);
  geometry::igesplanes[9] = strip;
  out = file("sfmxpled 0.5\nigespd 4 4 20 ;\n");
  ASSERT_EQ(srftype(20), 15) << out;
  EXPECT_EQ(srfparm(20, 4), 20.0);
  const Masksizes ms = masksizesof(srfentryword(20, srfword::offset));
  EXPECT_EQ(ms.ni, 21);
  EXPECT_EQ(ms.nj, 3);
  // A loop crossing itself away from its ends, as near them as the few
  // points of a short loop allow: cutting there would keep the little loop
  // and lose the plane, so nothing is cut and the plane cannot be trimmed.
  Igesplane mid = pl;
  mid.loops = {addcurve({{0, 0, 0}, {2, 0, 0}, {2, 2.2, 0}, {2.2, 2, 0}, {0, 2, 0}})};
  igestabpush(igesplane, 11, 1);
  geometry::igesplanes[11] = mid;
  out = file("sfmxpled -1.0\nsd 21 igesp 5 ;\n");
  EXPECT_FALSE(has(out, "near cusp")) << out;
  EXPECT_EQ(srftype(21), stype::igesplane) << out;
  EXPECT_TRUE(has(out, " warning - cannot resolve trimmed surface\n   substituting the untrimmed surface\n")) << out;
  // A hole whose ends overshoot at its corner (0.5, 0.5) loses the little
  // loop without a word.
  Igesplane holed = pl;
  holed.trimmed = true, holed.bounded = false;
  holed.loops = {pl.loops[0], addcurve({{0.4, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}, {0.5, 1.5, 0}, {0.5, 0.4, 0}})};
  igestabpush(igesplane, 12, 1);
  geometry::igesplanes[12] = holed;
  out = file("sd 22 igesp 6 ;\n");
  ASSERT_EQ(srftype(22), 15) << out;
  EXPECT_FALSE(has(out, " warning -")) << out;
  p = project(22, {0.45, 0.47, 6.0}, st);
  EXPECT_NEAR(norm(p - Vec3{0.45, 0.47, 5.0}), 0.0, 1e-9) << p.x << " " << p.y;
}

// The parameter-space curves of another IGES surface refer to a domain
// chosen by the surface's entity type and the options "proe", "catia" and
// "unigraf": each case's curve, read in its domain, is the triangle (0, 0),
// (1, 0), (0, 1) of the surface: x = 2u, y = 3v, z = 1 for the spline
// surface, the ruled surface and the tabulated cylinder (hypotenuse x/2 +
// y/3 = 1); for the surface of revolution the quarter annulus z = 1 of
// radius 1 + 2u at the angle v pi/2 (hypotenuse u + v = 1, on the chords
// of its image); or a domain that does not run upwards gives the
// untrimmed surface after the warning.
TEST_F(Trimsurfs, TheDomainOfOtherSurfacesCurvesFollowsTheEntityTypeAndTheCadOptions) {
  struct Case {
    hxint type;
    std::string options;
    double dom[4];
    std::vector<Vec3> curve;
    bool trims;
  };
  const std::vector<Case> cases = {
      // Any other type: the domain words.
      {114, "", {10, 20, 100, 200}, {{10, 100, 0}, {20, 100, 0}, {10, 200, 0}}, true},
      // Ruled with "proe" off, tabulated cylinder with "unigraf" 1: 0..1.
      {118, "", {10, 20, 100, 200}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true},
      {118, "proe 118\n", {10, 20, 100, 200}, {{10, 100, 0}, {20, 100, 0}, {10, 200, 0}}, true},
      {122, "unigraf 1\n", {10, 20, 100, 200}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true},
      {122, "", {10, 20, 100, 200}, {{10, 100, 0}, {20, 100, 0}, {10, 200, 0}}, true},
      // Of revolution with "proe" on: u on 0..1 scaled by 1 / (U1 - U0).
      {120, "proe on\n", {2, 4, 100, 200}, {{0, 100, 0}, {2, 100, 0}, {0, 200, 0}}, true},
      {120, "", {2, 4, 100, 200}, {{2, 100, 0}, {4, 100, 0}, {2, 200, 0}}, true},
      // "catia": 8 v on 0..1, 4 u on 0..1, 16 u and v swapped.
      {120, "catia 12\n", {2, 4, 100, 200}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true},
      {120, "catia 8\n", {2, 4, 100, 200}, {{2, 0, 0}, {4, 0, 0}, {2, 1, 0}}, true},
      {120, "catia 20\n", {2, 4, 100, 200}, {{100, 0, 0}, {100, 1, 0}, {200, 0, 0}}, true},
      // A reversed direction, or domain words that do not run upwards.
      {120, "catia 1\n", {2, 4, 100, 200}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false},
      {120, "catia 6\n", {2, 4, 100, 200}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false},
      {114, "", {20, 10, 100, 200}, {{10, 100, 0}, {20, 100, 0}, {10, 200, 0}}, false},
  };
  // The surface of a type in the file being staged.
  auto surface = [](hxint type) {
    auto seti = [](hxint e, hxint k, hxint v) { igesparsetint(igesrecof(e), k, v); };
    auto setr = [](hxint e, hxint k, double v) { igesparsetreal(igesrecof(e), k, v); };
    if (type == 118) return hxtest::igesruledplane();
    if (type == 122) {
      const hxint l = hxtest::igesline({0, 0, 1}, {2, 0, 1});
      const hxint t = hxtest::igesent(122, 0, "122,7,0.,3.,1.;");
      seti(t, 14, l), setr(t, 19, 0.0), setr(t, 20, 3.0), setr(t, 21, 0.0);
      return t;
    }
    if (type == 120) {
      const hxint axis = hxtest::igesline({0, 0, 0}, {0, 0, 1}), gen = hxtest::igesline({1, 0, 1}, {3, 0, 1});
      const hxint r = hxtest::igesent(120, 0, "120,1,3,0.,1.5707963267948966;");
      seti(r, 14, axis), seti(r, 15, gen);
      for (int k = 18; k <= 23; ++k) setr(r, k, k == 20 ? 1.0 : 0.0);
      return r;
    }
    // One bicubic patch on the breaks 0, 1 in u and v, with the zero patch
    // column and row behind it.
    std::string t = "114,3,0,1,1,0.,1.,0.,1.";
    for (int k = 0; k < 4 * 48; ++k) t += k == 1 ? ",2." : k == 20 ? ",3." : k == 32 ? ",1." : ",0.";
    return hxtest::igesent(114, 0, t + ";");
  };
  hxint n = 0;
  for (const Case& c : cases) {
    ++n;
    // Entry 2n: the surface of entry 2n - 1 trimmed.
    hxtest::igesfileof("c.igs", [&] {
      const hxint b = surface(c.type);
      (void)hxtest::igestrimmed(b, hxtest::igesploop(c.curve), {}, c.dom);
    });
    ASSERT_EQ(igescount(igessurf), 2 * n);
    const std::string out =
        file("proe off\ncatia 0\nunigraf 0\n" + c.options + "sd " + std::to_string(n) + " igess " +
             std::to_string(2 * n) + " ;\n");
    if (!c.trims) {
      EXPECT_EQ(srftype(n), 18) << n << out;
      EXPECT_TRUE(has(out, " warning - incorrect IGES trimming curve\n   substituting the untrimmed surface\n"))
          << n << out;
      continue;
    }
    ASSERT_EQ(srftype(n), 28) << n << out;
    EXPECT_FALSE(has(out, " warning -")) << n << out;
    hxint st = 0;
    if (c.type == 120) {
      // Beyond the hypotenuse, above (u, v) = (0.75, 0.75): onto it.
      const double a = 0.375 * M_PI;
      const Vec3 p = project(n, {2.5 * std::cos(a), 2.5 * std::sin(a), 4.0}, st);
      const double u = (std::hypot(p.x, p.y) - 1.0) / 2.0, v = std::atan2(p.y, p.x) / (0.5 * M_PI);
      EXPECT_NEAR(u + v, 1.0, 5e-3) << n << ": " << p.x << " " << p.y;
      EXPECT_NEAR(p.z, 1.0, 1e-12) << n;
      EXPECT_NEAR(project(n, {1.4 * std::cos(0.1 * M_PI), 1.4 * std::sin(0.1 * M_PI), 4.0}, st).z, 1.0, 1e-12) << n;
      continue;
    }
    const Vec3 p = project(n, {1.5, 1.5, 4.0}, st);
    EXPECT_NEAR(p.x / 2.0 + p.y / 3.0, 1.0, 1e-9) << n << ": " << p.x << " " << p.y;
    EXPECT_NEAR(project(n, {0.3, 0.4, 4.0}, st).z, 1.0, 1e-12) << n;
  }
  // In a range, the range's words.
  const std::string out = file("catia 1\nigessd 22 22 30 ;\n");
  EXPECT_EQ(srftype(30), 18) << out;
  EXPECT_TRUE(has(out, " warning - IGES trimming curve outside domain\n"
                       "   substituting the untrimmed surface for non-NURBS surface       22\n"))
      << out;
}

// A NURBS trimming loop whose ends overshoot each other at its corner (0.1,
// 0.1) is trimmed without the little loop; one that crosses itself widely
// cannot be resolved.
TEST_F(Trimsurfs, LittleCornerLoopsAreCutOffAndAWideCrossingGivesTheUntrimmedSurface) {
  ASSERT_EQ(addtrimmed({{{0.08, 0.1, 0}, {0.9, 0.1, 0}, {0.9, 0.9, 0}, {0.1, 0.9, 0}, {0.1, 0.08, 0}}, {}},
                       {diamond()}),
            2);
  ASSERT_EQ(addtrimmed({{{0.1, 0.1, 0}, {0.9, 0.9, 0}, {0.9, 0.1, 0}, {0.1, 0.9, 0}}, {}}, {}), 4);
  const std::string out = file("sd 1 nurbs 2 ;\nsd 2 nurbs 4 ;\n");
  ASSERT_EQ(srftype(1), 27) << out;
  EXPECT_EQ(srftype(2), 16) << out;
  EXPECT_EQ(out.find("substituting"), out.rfind("substituting")) << out;
  hxint st = 0;
  const Vec3 p = project(1, {0.09, 0.095, 0.0171}, st);
  EXPECT_GE(p.x, 0.1 - 1e-6) << p.x << " " << p.y;
  EXPECT_GE(p.y, 0.1 - 1e-6) << p.x << " " << p.y;
  EXPECT_NEAR(p.z, p.x * p.x + p.y * p.y, 5e-3);
}

TEST_F(Trimsurfs, ModelSpaceCurvesAreMappedOntoTheSurfaceAtARaisedToleranceWhenNeeded) {
  // The bowl lifted by 5 in its entity frame, trimmed by its closed
  // model-space triangle (0.1, 0.1), (0.9, 0.1), (0.1, 0.9) on the surface;
  // a second entity's triangle lies 0.001 off it and is projected onto it.
  const std::vector<Vec3> tri = {{0.1, 0.1, 0.02}, {0.9, 0.1, 0.82}, {0.1, 0.9, 0.82}, {0.1, 0.1, 0.02}};
  for (const double off : {0.0, 0.001}) {
    std::vector<Vec3> c = tri;
    for (Vec3& p : c) p.z += off;
    (void)addtrimmed({{}, c}, {}, 5.0);
  }
  std::string out = file("sd 1 nurbs 2 ;\nsd 2 nurbs 4 ;\n");
  ASSERT_EQ(srftype(1), 27) << out;
  ASSERT_EQ(srftype(2), 27) << out;
  EXPECT_FALSE(has(out, " warning -")) << out;
  EXPECT_EQ(geomset().getol, 1.0);
  hxint st = 0;
  for (const hxint n : {1, 2}) {
    // Beyond the hypotenuse u + v = 1: onto it, on the lifted bowl.
    const Vec3 p = project(n, {0.6, 0.6, 5.72}, st);
    EXPECT_NEAR(p.x + p.y, 1.0, n == 1 ? 1e-6 : 5e-3) << p.x << " " << p.y;
    EXPECT_NEAR(p.z - 5.0, p.x * p.x + p.y * p.y, 5e-3);
  }
}

TEST_F(Trimsurfs, InstancesAreFoundByEntityAndTheSizeTableKeepsTheLargestFifty) {
  for (const auto& [e, p] : {std::pair{5, 1}, {6, 1}, {5, 2}, {5, 3}}) igestabpush(igesnurbs, e, p);
  EXPECT_EQ(igesinstfind(1, igesnurbs, 3), 4);
  EXPECT_EQ(igesinstfind(4, igesnurbs, 2), 3);
  EXPECT_EQ(igesinstfind(2, igesnurbs, 2), -1);
  EXPECT_EQ(igesinstfind(9, igesnurbs, 1), -1);
  nrbsizereset();
  for (int k = 1; k <= 50; ++k) nrbsizeadd(k, 1, 1, 1, true);  // 12k + k + 3
  EXPECT_EQ(nrbsizetab().size.size(), 50u);
  nrbsizeadd(1, 1, 1, 1, true);  // smaller than every entry: no change
  EXPECT_EQ(*std::min_element(nrbsizetab().size.begin(), nrbsizetab().size.end()), 16);
  nrbsizeadd(3, 3, 4, 4, false);  // 108 + 6 + 8 + 18 = 140 replaces the smallest, 16
  EXPECT_EQ(nrbsizetab().size.size(), 50u);
  EXPECT_EQ(*std::min_element(nrbsizetab().size.begin(), nrbsizetab().size.end()), 29);
  EXPECT_EQ(std::count(nrbsizetab().size.begin(), nrbsizetab().size.end(), 140), 1);
}

// "intp" of the trimmed bowl towards the plane z = -1 (where the bowl's
// normals spread apart): type 62, the points along the bowl's normal, the cell mask, the triangles, the runs and the
// grid parameters of the parent kept, and itself a parent.
TEST_F(Trimsurfs, AnInterpolatedTrimmedSurfaceKeepsItsParentsTrimming) {
  ASSERT_EQ(trimmedbowl(), 2);
  const std::string out = file(
      "sd 4 nurbs 2 ;\nsd 5 plan 0 0 -1 0 0 1 ;\nsd 6 intp 4 5 0 ;\nsd 7 intp 4 5 1 ;\n"
      "sd 8 intp 6 5 1 ;\nsd 9 intp 4 5 0.5 ;\n");
  ASSERT_EQ(srftype(4), 27) << out;
  for (hxint n = 6; n <= 9; ++n) ASSERT_EQ(srftype(n), 62) << n << out;
  EXPECT_EQ(out.find("problems in surface construction"), std::string::npos) << out;
  EXPECT_EQ(srfparm(7, 6), 4.0);
  EXPECT_EQ(srfparm(7, 7), 5.0);
  EXPECT_EQ(srfparm(9, 8), 0.5);
  const hxint p0 = srfentryword(4, srfword::offset);
  const Masksizes m0 = masksizesof(p0);
  const hxint np = m0.npt();
  auto pt = [np](hxint pos, hxint k) {
    return Vec3{blkreal(pos, blockhead + k), blkreal(pos, blockhead + np + k), blkreal(pos, blockhead + 2 * np + k)};
  };
  for (hxint n = 6; n <= 9; ++n) {
    const hxint pos = srfentryword(n, srfword::offset);
    const Masksizes ms = masksizesof(pos);
    ASSERT_EQ(ms.ni, m0.ni);
    ASSERT_EQ(ms.nj, m0.nj);
    ASSERT_EQ(ms.f, m0.f);
    ASSERT_EQ(ms.d, m0.d);
    for (hxint w = 0; w < m0.bitwords(); ++w) EXPECT_EQ(blkint(pos, ms.bitw() + w), blkint(p0, m0.bitw() + w));
    for (hxint w = 0; w < maskw::triwords * m0.d + m0.f; ++w)
      EXPECT_EQ(blkint(pos, ms.triw() + w), blkint(p0, m0.triw() + w)) << n << " " << w;
    hxint w = 0;
    for (; blkint(p0, m0.runsw() + w) != 0 || w == 0; ++w)
      EXPECT_EQ(blkint(pos, ms.runsw() + w), blkint(p0, m0.runsw() + w));
    EXPECT_EQ(blkint(pos, ms.runsw() + w), 0);
    EXPECT_EQ(blkint(pos, maskw::runs), pos + ms.runsw() - 1);
    const hxint q = blkcount(pos, maskw::params), q0 = blkcount(p0, maskw::params);
    for (hxint k = 1; k <= m0.ni + m0.nj; ++k) EXPECT_EQ(blkreal(pos, q + k), blkreal(p0, q0 + k));
    for (hxint k = 1; k <= np; ++k) {
      const Vec3 a = pt(p0, k), b = pt(pos, k);
      if (n == 6) {
        EXPECT_EQ(norm(b - a), 0.0) << k;
      } else if (n == 9) {
        EXPECT_NEAR(b.z, 0.5 * a.z - 0.5, 1e-6) << k;
      } else {
        EXPECT_NEAR(b.z, -1.0, 1e-6) << n << " " << k;
        // Along the bowl's normal (-2x, -2y, 1), as the grid cells give it,
        // also at the vertices on the trimming boundary.
        const Vec3 nrm = unit(Vec3{-2.0 * a.x, -2.0 * a.y, 1.0});
        EXPECT_NEAR(norm(cross(unit(b - a), nrm)), 0.0, 0.2) << n << " " << k;
      }
    }
    if (n == 7 || n == 8) {
      EXPECT_LT(blkreal(pos, maskw::xmin + 4), -1.0);
      EXPECT_GT(blkreal(pos, maskw::xmin + 5), -1.0);
    }
  }
  // The copy projects like its parent: above the hole onto its edge.
  hxint st = 0;
  Vec3 p = project(6, {0.5, 0.52, 0.5304}, st);
  EXPECT_NEAR(std::fabs(p.x - 0.5) + std::fabs(p.y - 0.5), 0.2, 1e-6) << p.x << " " << p.y;
  // The surface on the plane: above a moved vertex onto it, and the moved
  // hole (the bowl's normal at (0.5, 0.5, 0.5) meets z = -1 at (2, 2), its
  // corners at (1.84, 1.104), (3.136, 2.24) and the mirror images) kept.
  const hxint p7 = srfentryword(7, srfword::offset);
  const Vec3 v = pt(p7, m0.ngrid() + 1);
  p = project(7, v + Vec3{0.0, 0.0, 0.3}, st);
  EXPECT_NEAR(norm(p - v), 0.0, 1e-6);
  p = project(7, {2.0, 2.0, -0.9}, st);
  EXPECT_NEAR(p.z, -1.0, 1e-9);
  EXPECT_GT(norm(p - Vec3{2.0, 2.0, -1.0}), 0.3) << p.x << " " << p.y;
}

// Every stored point of the trimmed bowl projected onto the bowl: the
// vertices of the fill triangles (on the outer loop and the hole's edge)
// stay where they are, and every answer, "on or beyond a boundary" too,
// has the bowl's normal (-2x, -2y, 1) at its foot, in one sense (thin fill
// triangles along the loops gave normals almost in the tangent plane, and
// the fill triangles the opposite sense to the cells).
TEST_F(Trimsurfs, PointsOnTheTrimmingBoundaryGetTheSurfacesNormal) {
  ASSERT_EQ(trimmedbowl(), 2);
  const std::string out = file("sd 4 nurbs 2 ;\n");
  ASSERT_EQ(srftype(4), 27) << out;
  const hxint pos = srfentryword(4, srfword::offset);
  const Masksizes ms = masksizesof(pos);
  const hxint np = ms.npt();
  int boundary = 0;
  double sense = 0.0;
  for (hxint k = 1; k <= np; ++k) {
    const Vec3 a{blkreal(pos, blockhead + k), blkreal(pos, blockhead + np + k), blkreal(pos, blockhead + 2 * np + k)};
    Vec3 q = a, nrm;
    hxint nwarn = 100;
    const hxint st = projentry(q, nrm, srfentryof(4), projquiet, nwarn);
    ASSERT_NE(st, 1) << k;
    if (k > ms.ngrid()) {
      EXPECT_NEAR(norm(q - a), 0.0, 1e-9) << k;
    }
    if (st == projclamped) ++boundary;
    const double c = dot(nrm, unit(Vec3{-2.0 * q.x, -2.0 * q.y, 1.0}));
    EXPECT_GT(std::fabs(c), 0.98) << k << " at " << q.x << " " << q.y << " status " << st;
    if (sense == 0.0) sense = c;
    EXPECT_GT(c * sense, 0.0) << k << " at " << q.x << " " << q.y << " status " << st;
  }
  EXPECT_GT(boundary, 8);
  // Points just above the fill triangles, answered from inside a triangle,
  // have the same sense as the cells and the boundary.
  int inner = 0;
  for (hxint t = 1; t <= ms.d; ++t) {
    Vec3 c;
    for (int k = 1; k <= 3; ++k) {
      const hxint v = ms.ngrid() + blkint(pos, ms.triw() + maskw::triwords * (t - 1) + k - 1);
      c = c + (1.0 / 3.0) * Vec3{blkreal(pos, blockhead + v), blkreal(pos, blockhead + np + v), blkreal(pos, blockhead + 2 * np + v)};
    }
    Vec3 q = c + Vec3{0.0, 0.0, 1e-4}, nrm;
    hxint nwarn = 100;
    if (projentry(q, nrm, srfentryof(4), projquiet, nwarn) != projok) continue;
    ++inner;
    const double s = dot(nrm, unit(Vec3{-2.0 * q.x, -2.0 * q.y, 1.0}));
    EXPECT_GT(s * sense, 0.9) << "triangle " << t;
  }
  EXPECT_GT(inner, 8);
}

}  // namespace

// The trimmed-surface mesher and its planar helpers: the index plane and
// its inverse, the inside test, the interior point, the clip at a box, the
// cell-border test, the triangles round each point and the hole tracing;
// then meshes of the bowl z = u^2 + v^2 over trimmed domains, checked as a
// whole (every triangle inside the domain and out of its holes, the
// triangles' parameter area that of the domain, every loop segment an edge
// of one triangle and every other edge of two, the points on the surface,
// the limits met), the same mesh after capacity restarts, the statuses of
// the checks, and the relaxation keeping the points on the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/sortrand.h"
#include "core/settings.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/loops2d.h"
#include "geometry/surfaces/surftable.h"
#include "geometry/iges/trimmesh.h"
#include "part/bitfield.h"
#include "tests/geometry/igesents.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

using Pts = std::vector<std::array<double, 2>>;

TEST(Loops2d, TheIndexPlaneStretchesEachIntervalToOneUnitAndExtendsTheEnds) {
  const std::vector<double> U = {0.0, 0.1, 0.5, 1.0};
  struct Case {
    double u, x;
  };
  for (const Case c : {Case{0.0, 1.0}, Case{0.05, 1.5}, Case{0.1, 2.0}, Case{0.3, 2.5}, Case{0.75, 3.5},
                       Case{1.0, 4.0}, Case{-0.1, 0.0}, Case{1.25, 4.5}}) {
    EXPECT_NEAR(axis2idx(c.u, U), c.x, 1e-12) << c.u;
    EXPECT_NEAR(idx2axis(c.x, U), c.u, 1e-12) << c.x;
  }
  double x = 0.0, y = 0.0, u = 0.0, v = 0.0;
  par2idx(0.3, 0.75, U, {0.0, 1.0}, x, y);
  EXPECT_NEAR(x, 2.5, 1e-12);
  EXPECT_NEAR(y, 1.75, 1e-12);
  idx2par(x, y, U, {0.0, 1.0}, u, v);
  EXPECT_NEAR(u, 0.3, 1e-12);
  EXPECT_NEAR(v, 0.75, 1e-12);
}

struct Loops {
  std::vector<double> u, v;
  std::vector<hxint> start{1};
  void add(const Pts& p) {
    for (const auto& q : p) u.push_back(q[0]), v.push_back(q[1]);
    u.push_back(p[0][0]), v.push_back(p[0][1]);
    start.push_back(static_cast<hxint>(u.size()) + 1);
  }
  Loopref loop(hxint l) const {
    return {u, v, start[static_cast<std::size_t>(l - 1)], start[static_cast<std::size_t>(l)] - start[static_cast<std::size_t>(l - 1)]};
  }
};

const Pts square = {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}};
const Pts diamond = {{0.5, 0.3}, {0.7, 0.5}, {0.5, 0.7}, {0.3, 0.5}};

TEST(Loops2d, InsideTestsInteriorPointClipAndCellBorders) {
  Loops L;
  L.add(square);
  L.add(diamond);
  // Inside, outside, in the hole, on a loop point (outside), either sense.
  EXPECT_EQ(loopwind(L.loop(1), 0.2, 0.2, 1e-12), 0);
  EXPECT_EQ(loopwind(L.loop(1), 0.95, 0.5, 1e-12), 1);
  EXPECT_EQ(loopwind(L.loop(2), 0.5, 0.5, 1e-12), 0);
  EXPECT_EQ(loopwind(L.loop(2), 0.2, 0.5, 1e-12), 1);
  EXPECT_EQ(loopwind(L.loop(1), 0.1, 0.1, 1e-12), 1);
  Loops R;
  R.add({{0.1, 0.9}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.1}});
  EXPECT_EQ(loopwind(R.loop(1), 0.2, 0.2, 1e-12), 0);
  // The interior point lies in the square, out of the diamond, on one of
  // the 39 lines, as far from the loop points as any candidate.
  double pu = 0.0, pv = 0.0;
  loopinterior(L.u, L.v, L.start, 2, pu, pv);
  EXPECT_EQ(loopwind(L.loop(1), pu, pv, 0.0), 0);
  EXPECT_EQ(loopwind(L.loop(2), pu, pv, 0.0), 1);
  EXPECT_NEAR(std::fmod((pv - 0.1) / 0.8 / 0.025 + 1e-9, 1.0), 0.0, 1e-6) << pv;
  EXPECT_GT(std::hypot(pu - 0.3, pv - 0.5), 0.1);
  // A segment cut back at the box, at 0.9995 of the fraction.
  double px = 0.0, py = 0.0;
  segclipbox(0.0, 0.0, 4.0, 1.0, -1.0, 2.0, -1.0, 2.0, px, py);
  EXPECT_NEAR(px, 0.9995 * 2.0, 1e-12);
  EXPECT_NEAR(py, 0.9995 * 0.5, 1e-12);
  segclipbox(0.0, 0.0, 1.0, 1.0, -1.0, 2.0, -1.0, 2.0, px, py);
  EXPECT_NEAR(px, 0.9995, 1e-12);
  // Cells 4 x 3 of a 5 x 4 grid, cell (2, 2) set: near its border with a
  // clear cell refused, away from it or between equal cells accepted.
  std::int64_t bits[1] = {0};
  bfput1(bits, (2 - 1) + (2 - 1) * 4, 1);
  EXPECT_EQ(cellnear(2.05, 2.5, 5, 4, bits, 0.1), 0);
  EXPECT_EQ(cellnear(2.5, 2.5, 5, 4, bits, 0.1), 1);
  EXPECT_EQ(cellnear(3.05, 2.5, 5, 4, bits, 0.1), 0);
  EXPECT_EQ(cellnear(3.5, 1.05, 5, 4, bits, 0.1), 1);
  EXPECT_EQ(cellnear(9.0, 2.5, 5, 4, bits, 0.1), 1);
}

TEST(Loops2d, TrianglesRoundEachPointAndTheHoleTrace) {
  // Active triangles 1 and 3 over points 1..4; triangle 2 deleted.
  std::vector<Dtri> tri = {{1, {1, 2, 3}, {}}, {0, {2, 3, 4}, {}}, {3, {1, 3, 4}, {}}};
  hxint offs[6] = {}, list[9] = {};
  vtxtrilist(tri, 3, 4, offs, list);
  const std::vector<std::vector<hxint>> want = {{1, 3}, {1}, {1, 3}, {3}};
  for (hxint k = 1; k <= 4; ++k) {
    std::vector<hxint> got(list + offs[k - 1] - 1, list + offs[k] - 1);
    EXPECT_EQ(got, want[static_cast<std::size_t>(k - 1)]) << k;
  }
  // A 6 x 6 grid over [0, 1]^2 with its ghost layer; a diamond of
  // half-width 0.25 marks the four nodes inside it.
  const hxint nu = 6, nv = 6;
  std::vector<double> gu(64), gv(64);
  for (hxint j = 0; j < 8; ++j)
    for (hxint i = 0; i < 8; ++i) gu[static_cast<std::size_t>(i + 8 * j)] = 0.2 * (i - 1), gv[static_cast<std::size_t>(i + 8 * j)] = 0.2 * (j - 1);
  Loops L;
  L.add({{0.5, 0.25}, {0.75, 0.5}, {0.5, 0.75}, {0.25, 0.5}});
  std::int64_t bits[1] = {0};
  std::vector<hxint> pairs(200);
  ASSERT_EQ(loopcellmark(1, gu, gv, nu, nv, L.loop(1), bits, pairs.data(), 100), loopmarked);
  for (hxint j = 1; j <= nv; ++j)
    for (hxint i = 1; i <= nu; ++i) {
      const double u = 0.2 * (i - 1), v = 0.2 * (j - 1);
      const bool inside = std::fabs(u - 0.5) + std::fabs(v - 0.5) < 0.25;
      EXPECT_EQ(bfget1(bits, (i - 1) + (j - 1) * nu), inside ? 1 : 0) << i << " " << j;
    }
  EXPECT_EQ(loopcellmark(1, gu, gv, nu, nv, L.loop(1), bits, pairs.data(), 2), looppairsfull);
  Loops D;
  D.add({{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}});
  EXPECT_EQ(loopcellmark(1, gu, gv, nu, nv, D.loop(1), bits, pairs.data(), 100), loopdegenerate);
}

// Meshes of the bowl z = u^2 + v^2 over [0, 1]^2.
struct Trimmeshes : hxtest::Igessession {
  Igesnurbs bowl = hxtest::bowl();
  void TearDown() override {
    Igessession::TearDown();
    setacclevel(1.0);
  }
  // The bowl as surface 4 of the table, for the relaxation.
  void definebowl() {
    hxtest::igesfileof("c.igs", [] { (void)hxtest::nrbentity(hxtest::bowldata()); });
    // At accuracy 2 the projection refines onto the exact bowl.
    const std::string out = file("sd 4 nurbs 1 ;\naccuracy 2\n");
    ASSERT_GE(srftype(4), 1) << out;
  }
  // The input for the loops over an n x n sample grid.
  Trimmeshin input(const Loops& L, int nsamp, double amax, double smax, double rmax) const {
    Trimmeshin in;
    in.amax = amax, in.smax = smax, in.rmax = rmax, in.amin = 1e-5, in.reldist = 0.05;
    for (int i = 0; i < nsamp; ++i) in.U.push_back(static_cast<double>(i) / (nsamp - 1));
    in.V = in.U;
    const hxint row = nsamp + 2;
    in.gu.assign(static_cast<std::size_t>(row * row), 0.0);
    in.gv = in.gu;
    for (hxint j = 0; j < row; ++j)
      for (hxint i = 0; i < row; ++i) {
        in.gu[static_cast<std::size_t>(i + row * j)] = static_cast<double>(i - 1) / (nsamp - 1);
        in.gv[static_cast<std::size_t>(i + row * j)] = static_cast<double>(j - 1) / (nsamp - 1);
      }
    in.bu = L.u, in.bv = L.v, in.lstart = L.start;
    for (std::size_t l = 1; l < L.start.size(); ++l) in.marks.push_back(L.start[l] - 1);
    in.surf = &bowl.def;
    in.srf = 4;
    return in;
  }
  static Trimmeshcaps large() { return {20000, 40000, 400000, 40000}; }
};

double area2(double ax, double ay, double bx, double by, double cx, double cy) {
  return 0.5 * ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
}

// Checks a complete mesh of the domain of L: the loops as the flat list
// says, every triangle inside, the parameter area, the edges.
void expectmesh(const Trimmeshin& in, const Trimmeshout& out, const Loops& L, double domainarea) {
  const hxint np = static_cast<hxint>(L.start.size()) - 1;
  ASSERT_EQ(static_cast<hxint>(in.lstart.size()), np + 1);
  EXPECT_EQ(in.lstart[0], 1);
  auto par = [&](hxint k) {
    double u = 0.0, v = 0.0;
    idx2par(out.x[static_cast<std::size_t>(k - 1)], out.y[static_cast<std::size_t>(k - 1)], in.U, in.V, u, v);
    return std::array<double, 2>{u, v};
  };
  std::vector<int> used(static_cast<std::size_t>(out.n + 1), 0);
  double area = 0.0;
  std::map<std::pair<hxint, hxint>, int> edges;
  for (hxint t = 1; t <= out.mesh.nt; ++t) {
    const auto& p = out.mesh.tri[static_cast<std::size_t>(t - 1)].p;
    for (const hxint k : p) {
      ASSERT_GE(k, 1);
      ASSERT_LE(k, out.n);
      used[static_cast<std::size_t>(k)] = 1;
    }
    const auto a = par(p[0]), b = par(p[1]), c = par(p[2]);
    area += std::fabs(area2(a[0], a[1], b[0], b[1], c[0], c[1]));
    const double cu = (a[0] + b[0] + c[0]) / 3.0, cv = (a[1] + b[1] + c[1]) / 3.0;
    EXPECT_EQ(loopwind(L.loop(1), cu, cv, 0.0), 0) << "triangle " << t << " at " << cu << " " << cv;
    for (hxint l = 2; l <= np; ++l) EXPECT_EQ(loopwind(L.loop(l), cu, cv, 0.0), 1) << "triangle " << t << " in a hole";
    for (int e = 0; e < 3; ++e) {
      const hxint u = p[static_cast<std::size_t>(e)], v = p[static_cast<std::size_t>((e + 1) % 3)];
      ++edges[{std::min(u, v), std::max(u, v)}];
    }
  }
  EXPECT_NEAR(area, domainarea, 1e-6);
  // The flat list: each loop's run closes with its first point; its
  // segments are edges of one triangle, every other edge of two.
  std::map<std::pair<hxint, hxint>, int> loopedges;
  for (hxint l = 1; l <= np; ++l) {
    const hxint s0 = in.lstart[static_cast<std::size_t>(l - 1)], s1 = in.lstart[static_cast<std::size_t>(l)];
    ASSERT_GT(s1 - s0, 3);
    EXPECT_EQ(out.work[static_cast<std::size_t>(s0 - 1)], out.work[static_cast<std::size_t>(s1 - 2)]);
    for (hxint q = s0; q < s1 - 1; ++q) {
      const hxint u = out.work[static_cast<std::size_t>(q - 1)], v = out.work[static_cast<std::size_t>(q)];
      ASSERT_TRUE(u >= 1 && u <= out.n && v >= 1 && v <= out.n) << q << ": " << u << " " << v;
      used[static_cast<std::size_t>(u)] = 1;
      ++loopedges[{std::min(u, v), std::max(u, v)}];
      // On the loop in the parameter plane.
      const auto a = par(u);
      EXPECT_EQ(loopwind(L.loop(l), a[0], a[1], 0.0) == 0 || loopwind(L.loop(l), a[0], a[1], 1e-12) == 1, true);
    }
  }
  for (const auto& [e, c] : edges) {
    const bool onloop = loopedges.count(e) > 0;
    EXPECT_EQ(c, onloop ? 1 : 2) << e.first << "-" << e.second;
  }
  for (const auto& [e, c] : loopedges) EXPECT_EQ(edges.count(e), 1u) << "loop segment " << e.first << "-" << e.second;
  for (hxint k = 1; k <= out.n; ++k) EXPECT_EQ(used[static_cast<std::size_t>(k)], 1) << k;
  // The points on the bowl.
  for (hxint k = 1; k <= out.n; ++k) {
    const auto kk = static_cast<std::size_t>(k - 1);
    EXPECT_NEAR(out.Z[kk], out.X[kk] * out.X[kk] + out.Y[kk] * out.Y[kk], 1e-9) << k;
  }
}

TEST_F(Trimmeshes, ASquareWithAHoleIsCoveredWithTrianglesThatMeetTheLimits) {
  Loops L;
  L.add(square);
  L.add(diamond);
  Trimmeshin in = input(L, 9, 0.004, 0.12, 2.0);
  in.reldist = 0.002;
  Trimmeshcaps caps = large();
  Trimmeshout out;
  out.size(caps);
  ASSERT_EQ(trimsurfmesh(in, caps, out), trimmeshdone);
  expectmesh(in, out, L, 0.64 - 0.08);
  EXPECT_GT(out.mesh.nt, 100);
  // The area limit is met on the surface (no relaxation moved the points)
  // away from the loops, where the recovery of the loop segments adds
  // triangles after the refinement.
  std::vector<int> onloop(static_cast<std::size_t>(out.n + 1), 0);
  for (hxint q = 1; q < in.lstart.back(); ++q) onloop[static_cast<std::size_t>(out.work[static_cast<std::size_t>(q - 1)])] = 1;
  int checked = 0;
  for (hxint t = 1; t <= out.mesh.nt; ++t) {
    const auto& p = out.mesh.tri[static_cast<std::size_t>(t - 1)].p;
    if (onloop[static_cast<std::size_t>(p[0])] + onloop[static_cast<std::size_t>(p[1])] + onloop[static_cast<std::size_t>(p[2])] > 0) continue;
    ++checked;
    Vec3 c[3];
    for (int k = 0; k < 3; ++k) {
      const auto q = static_cast<std::size_t>(p[static_cast<std::size_t>(k)] - 1);
      c[k] = {out.X[q], out.Y[q], out.Z[q]};
    }
    EXPECT_LE(0.5 * norm(cross(c[1] - c[0], c[2] - c[0])), 0.004 * (1 + 1e-9)) << t;
  }
  EXPECT_GT(checked, out.mesh.nt / 2);
  // The work list in use: the flat list and what lay before it.
  EXPECT_GT(caps.wcap, in.lstart.back() - 1);
}

TEST_F(Trimmeshes, CapacityRestartsReachTheMeshOfLargeArraysAndTwoRunsAgree) {
  Loops L;
  L.add(square);
  L.add(diamond);
  const Trimmeshin in0 = input(L, 9, 0.01, 0.2, 3.0);
  Trimmeshin a = in0, b = in0, c = in0;
  Trimmeshcaps ca = large(), cb = large();
  Trimmeshout oa, ob, oc;
  oa.size(ca);
  ob.size(cb);
  ASSERT_EQ(trimsurfmesh(a, ca, oa), trimmeshdone);
  ASSERT_EQ(trimsurfmesh(b, cb, ob), trimmeshdone);
  // Small capacities of every kind, grown by the statuses.
  Trimmeshcaps cc{10, 2, 2, 320};
  int calls = 0;
  hxint st = trimmeshdone;
  std::vector<hxint> seen;
  for (; calls < 60; ++calls) {
    oc.size(cc);
    c = in0;
    st = trimsurfmesh(c, cc, oc);
    if (st == trimmeshdone) break;
    seen.push_back(st);
  }
  ASSERT_EQ(st, trimmeshdone);
  EXPECT_NE(std::find(seen.begin(), seen.end(), trimmeshwork), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), trimmeshtris), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), trimmeshpoints), seen.end());
  for (const Trimmeshout* o : {&ob, &oc}) {
    ASSERT_EQ(o->n, oa.n);
    ASSERT_EQ(o->mesh.nt, oa.mesh.nt);
    for (std::size_t k = 0; k < static_cast<std::size_t>(oa.n); ++k) {
      EXPECT_EQ(o->X[k], oa.X[k]);
      EXPECT_EQ(o->Y[k], oa.Y[k]);
    }
    for (std::size_t t = 0; t < static_cast<std::size_t>(oa.mesh.nt); ++t) EXPECT_EQ(o->mesh.tri[t].p, oa.mesh.tri[t].p);
  }
  EXPECT_EQ(c.lstart, a.lstart);
  EXPECT_EQ(c.marks, a.marks);
  // trimmeshrun does the same.
  Trimmeshin d = in0;
  Trimmeshcaps cd{10, 2, 2, 320};
  Trimmeshout od;
  ASSERT_EQ(trimmeshrun(d, cd, od, 60), trimmeshdone);
  EXPECT_EQ(od.n, oa.n);
  EXPECT_EQ(od.mesh.nt, oa.mesh.nt);
}

TEST_F(Trimmeshes, TheChecksComeFirstAndTouchNothing) {
  Loops L;
  L.add(square);
  struct Case {
    int nsamp;
    Trimmeshcaps caps;
    hxint status;
  };
  for (const Case c : {Case{0, {100, 100, 100, 400}, trimmeshgrid}, Case{5, {100, 100, 1, 400}, trimmeshwork},
                       Case{5, {100, 1, 100, 400}, trimmeshtris}, Case{5, {100, 100, 100, 319}, trimmeshscratch}}) {
    Trimmeshin in = input(L, c.nsamp, 1, 1, 10);
    if (c.nsamp == 0) in.U.clear();
    Trimmeshcaps caps = c.caps;
    Trimmeshout out;
    out.size(caps);
    out.X.assign(out.X.size(), 7.0);
    EXPECT_EQ(trimsurfmesh(in, caps, out), c.status);
    EXPECT_EQ(caps.wcap, c.caps.wcap);
    EXPECT_EQ(caps.scap, c.caps.scap);
    for (const double v : out.X) EXPECT_EQ(v, 7.0);
  }
  // Loops that cannot be read: none, one of a single position, starts
  // beyond the points.
  for (const std::vector<hxint>& starts : {std::vector<hxint>{1}, std::vector<hxint>{1, 6, 6}, std::vector<hxint>{1, 9}}) {
    Trimmeshin in = input(L, 5, 1, 1, 10);
    in.lstart = starts;
    Trimmeshcaps caps{100, 100, 1000, 400};
    Trimmeshout out;
    out.size(caps);
    EXPECT_EQ(trimsurfmesh(in, caps, out), trimmeshshort) << starts.size();
  }
}

// An L-shaped domain with limits that the start mesh meets: no point is
// added inside the notch, and the triangle of three loop points that spans
// the notch is removed with the outside (it has no interior point).
TEST_F(Trimmeshes, AConcaveDomainKeepsNoTriangleOutsideItsLoop) {
  Loops L;
  L.add({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.5}, {0.5, 0.5}, {0.5, 0.9}, {0.1, 0.9}});
  Trimmeshin in = input(L, 5, 10.0, 10.0, 50.0);
  Trimmeshcaps caps = large();
  Trimmeshout out;
  out.size(caps);
  ASSERT_EQ(trimsurfmesh(in, caps, out), trimmeshdone);
  expectmesh(in, out, L, 0.64 - 0.16);
}

// With relaxation the free points move and stay on the surface, the loop
// points stay, the mesh stays sound.
TEST_F(Trimmeshes, RelaxationKeepsTheFreePointsOnTheSurface) {
  definebowl();
  Loops L;
  L.add(square);
  L.add(diamond);
  Trimmeshin in = input(L, 9, 0.006, 0.15, 2.0);
  Trimmeshin still = in;
  in.nrelax = 3, in.relstep = 0.5;
  Trimmeshcaps caps = large(), caps0 = large();
  Trimmeshout out, out0;
  out.size(caps);
  out0.size(caps0);
  ASSERT_EQ(trimsurfmesh(in, caps, out), trimmeshdone);
  ASSERT_EQ(trimsurfmesh(still, caps0, out0), trimmeshdone);
  ASSERT_EQ(out.n, out0.n);
  double moved = 0.0;
  std::vector<int> onloop(static_cast<std::size_t>(out.n + 1), 0);
  for (hxint q = 1; q < in.lstart.back(); ++q) onloop[static_cast<std::size_t>(out.work[static_cast<std::size_t>(q - 1)])] = 1;
  for (hxint k = 1; k <= out.n; ++k) {
    const auto kk = static_cast<std::size_t>(k - 1);
    const double d = std::hypot(out.X[kk] - out0.X[kk], out.Y[kk] - out0.Y[kk]);
    if (onloop[static_cast<std::size_t>(k)] != 0) {
      EXPECT_EQ(d, 0.0) << k;
    }
    moved = std::max(moved, d);
    EXPECT_NEAR(out.Z[kk], out.X[kk] * out.X[kk] + out.Y[kk] * out.Y[kk], 1e-8) << k;
  }
  EXPECT_GT(moved, 1e-4);
}

}  // namespace

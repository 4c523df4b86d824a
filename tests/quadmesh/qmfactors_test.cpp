// The output list of factor meshes and the factor code's resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "quadmesh/factors/factordrv.h"
#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/qmlimits.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/qmregion.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/support/session.h"


using namespace hx;

TEST(Qmfactors, OutputListAndResets) {
  qmfactorreset();
  Qmesh& m = quadmesh::qmesh;
  Qmbnode* b[6];
  for (auto& p : b) p = m.newbnode();
  m.bnodes = {b[0], b[1], b[2], b[3]};
  m.nb = 4, m.nq = 1, m.iparity = 1;
  qmaddfactorout(m);
  m.bnodes = {b[0], b[1], b[2], b[3], b[4], b[5]};
  m.nb = 6, m.nq = 2, m.iparity = 0;
  qmaddfactorout(m);
  ASSERT_EQ(m.nfactors, 2);
  const Qmfactor* f = m.factors;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->nb, 4);
  EXPECT_EQ(f->parity, 1);
  ASSERT_NE(f->next, nullptr);
  EXPECT_EQ(f->next, m.lastfactor);
  EXPECT_EQ(f->next->nb, 6);
  EXPECT_EQ(f->next->nq, 2);
  EXPECT_EQ(f->next->bnodes[5], b[5]);
  EXPECT_EQ(f->next->next, nullptr);
  // The list alone emptied keeps the records; the output's reset frees them.
  Qmfactor* head = m.factors;
  hxint count = m.nfactors;
  qmclearlist(head, count);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(m.bnodelist.size(), 6u);
  m.surface = &qmregion.current, m.lengthscale = 2.0;
  qmresetout();
  EXPECT_EQ(qmesh.factors, nullptr);
  EXPECT_EQ(qmesh.nfactors, 0);
  EXPECT_TRUE(qmesh.bnodelist.empty());
  EXPECT_EQ(qmesh.surface, &qmregion.current);
  // The reset between cells clears the rest; twice as once.
  m.npoly = 7, m.pparity = 1, m.fx = {0.0, 1.0};
  qmfactorreset();
  qmfactorreset();
  EXPECT_EQ(qmesh.surface, nullptr);
  EXPECT_EQ(qmesh.npoly, 0);
  EXPECT_EQ(qmesh.pparity, 0u);
  EXPECT_EQ(qmesh.nfactor(), 0);
  EXPECT_EQ(qmesh.lengthscale, 0.0);
}

// The factor loop's note is a line of its own after an empty one.
TEST(Qmfactors, GetnextNote) {
  // The message printer writes an empty message as a blank.
  EXPECT_EQ(hxtest::printed([] { qmgetnextnote(); }), " \nInvoke getnextfactor.\n");
}

// A factor from a holed disc whose cheapest template (a miter) keeps quads
// folded beside a hole's arc even when smoothed on its own: its other
// trials are built and smoothed in turn, and a sound one is kept.
TEST(Qmfactors, AFactorFoldedOnItsOwnTakesASoundTemplate) {
  qmlimitsreset();
  Qmfactorinput in;
  ASSERT_TRUE(hxtest::readfactor(hxtest::sourcedir() + "/tests/quadmesh/miterfold-factor.txt", in.pts, in.flags));
  ASSERT_EQ(in.pts.size(), 204u);
  Vec3 lo{1e300, 1e300, 0.0}, hi{-1e300, -1e300, 0.0};
  for (const Vec3& p : in.pts)
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0.0}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0.0};
  const double h = 0.05 * std::max(hi.x - lo.x, hi.y - lo.y);
  Qmpsurf s = hxtest::gridsurf(24, 24, false, h, {lo.x - 2.0 * h, lo.y - 2.0 * h, 0.0});
  ASSERT_TRUE(psurfsetup(s));
  std::deque<Qmfactormesh> f(1);
  ASSERT_TRUE(qmbuildfactor(f[0], 0, in, s, -1));
  const hxint first = f[0].f.trial;
  EXPECT_EQ(f[0].f.chosen, Dualcase::miter);
  ASSERT_GT(f[0].f.ranked.size(), 1u);
  EXPECT_EQ(f[0].f.ranked[0], first);
  EXPECT_TRUE(qmrefold(f, 0, in, s, 1e-4 * norm(hi - lo)));
  EXPECT_NE(f[0].f.trial, first);
  // The kept mesh: no quad folded, the factor covered.
  Qmjoined j = qmjoinfactors(f, {});
  EXPECT_TRUE(qmfoldedquads(j, std::vector<Vec3>(j.p.size(), Vec3{0.0, 0.0, 1.0})).empty());
  double area = 0.0, want = 0.0;
  for (const auto& q : j.quads)
    for (int k = 0; k < 4; ++k) {
      const Vec3 &a = j.p[static_cast<std::size_t>(q[static_cast<std::size_t>(k)])],
                 &b = j.p[static_cast<std::size_t>(q[static_cast<std::size_t>((k + 1) % 4)])];
      area += 0.5 * (a.x * b.y - b.x * a.y);
    }
  for (std::size_t i = 0; i < in.pts.size(); ++i) {
    const Vec3 &a = in.pts[i], &b = in.pts[(i + 1) % in.pts.size()];
    want += 0.5 * (a.x * b.y - b.x * a.y);
  }
  EXPECT_NEAR(area, want, 1e-9 * std::abs(want));
}

TEST(Qmfactors, OpenfanLaysACornersQuadsAtEvenTurns) {
  // A held node of the border at the origin of the plane z = 0 whose three
  // quads turn through 270 degrees, the last alone through 210 of them
  // (its corner at the node past 180): the nodes along the quads' sides
  // from the node go to even turns of the corner, 90 and 180 degrees, those
  // across each quad midway, 45, 135 and 225, each at its own distance;
  // the node and the corner's two ends stay.
  Qmpsurf s = hxtest::gridsurf(8, 8, false, 0.5, {-2.0, -2.0, 0.0});
  ASSERT_TRUE(psurfsetup(s));
  constexpr double deg = 3.14159265358979323846 / 180.0;
  const auto at = [&](double r, double a) { return Vec3{r * std::cos(a * deg), r * std::sin(a * deg), 0.0}; };
  // Nodes: 0 the corner, 1-4 along the sides at 0, 30, 60 and 270 degrees,
  // 5-7 across the quads.
  const double r[8] = {0.0, 1.0, 1.1, 0.9, 1.2, 1.5, 1.4, 1.3};
  const double a[8] = {0.0, 0.0, 30.0, 60.0, 270.0, 15.0, 45.0, 150.0};
  Qmjoined j;
  for (int k = 0; k < 8; ++k) j.p.push_back(at(r[k], a[k]));
  j.n.assign(8, Vec3{0.0, 0.0, 1.0});
  j.fixed.assign(8, 0);
  j.fixed[0] = 1;
  j.quads = {{0, 1, 5, 2}, {0, 2, 6, 3}, {0, 3, 7, 4}};
  j.quadfactor.assign(3, 0);
  std::vector<hxint> start, inc;
  qmnodequads(j, start, inc);
  const std::vector<Vec3> normals(8, Vec3{0.0, 0.0, 1.0});
  ASSERT_TRUE(openfan(s, j, start, inc, normals, qmmeshsense(j, normals), 0));
  const double want[8] = {0.0, 0.0, 90.0, 180.0, 270.0, 45.0, 135.0, 225.0};
  for (int k = 1; k < 8; ++k) {
    const Vec3 w = at(r[k], want[k]);
    EXPECT_NEAR(j.p[static_cast<std::size_t>(k)].x, w.x, 1e-12) << "node " << k;
    EXPECT_NEAR(j.p[static_cast<std::size_t>(k)].y, w.y, 1e-12) << "node " << k;
    EXPECT_NEAR(j.p[static_cast<std::size_t>(k)].z, 0.0, 1e-12) << "node " << k;
  }
  EXPECT_EQ(j.p[0].x, 0.0);
  // A corner whose quads turn on round it is left as it is.
  Qmjoined k = j;
  EXPECT_FALSE(openfan(s, k, start, inc, normals, qmmeshsense(k, normals), 0));
}

// Elliptic smoothing: the edge sources of "esmp" (their decay, their share
// across the edge, an edge of one node step) and the corner sources of a
// three-face vertex.
#include "meshgen/relax/ellsmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "part/partidx.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

struct Ctlgrid {
  hxint ni, nj, nk;
  std::vector<double> x, y, z, c;
  std::vector<std::int64_t> w;
  Nodegrid g;
  double* ctl[3];
  Ctlgrid(hxint a, hxint b, hxint k)
      : ni(a), nj(b), nk(k), x(a * b * k), y(a * b * k), z(a * b * k), c(3 * a * b * k),
        w(a * b * k, -4), g{{x.data(), y.data(), z.data()}, w.data(), a, b, k},
        ctl{c.data(), c.data() + a * b * k, c.data() + 2 * a * b * k} {}
  double at(int n, hxint i, hxint j, hxint k) const { return ctl[n][g.at(i, j, k) - 1]; }
};

double cubic(double m) { return 2.0 * m * m * m - 3.0 * m * m + 1.0; }

TEST(Ellsmooth, EdgeSources) {
  hxtest::setpartlists({1, 5, 9}, {1, 5, 9}, {1});
  Ctlgrid t(9, 9, 1);
  // The edge i = 1..5 at j = 1 (reduced interval 1-2), source at i = 1,
  // cubic decay, amplitude 1: M = 3, L = 3 (the interval above the edge).
  const hxint edge[6] = {1, 1, 1, 5, 1, 1};
  edgesrcapply(t.g, edge, 0, 2, 1.0, 0.0, t.ctl);
  // On the edge line: the full share, the control of i (C2 on a face of
  // constant k).
  EXPECT_NEAR(t.at(1, 2, 1, 1), cubic(1.0 / 3.0), 1e-15);
  EXPECT_NEAR(t.at(1, 3, 1, 1), cubic(2.0 / 3.0), 1e-15);
  EXPECT_EQ(t.at(1, 4, 1, 1), 0.0) << "m = 1 gets nothing";
  // Across the edge at 45 degrees: half the share, times sin(theta).
  const double m = std::sqrt(2.0) / 3.0;
  EXPECT_NEAR(t.at(1, 2, 2, 1), cubic(m) * std::sqrt(0.5) * 0.5, 1e-15);
  EXPECT_EQ(t.at(0, 2, 1, 1), 0.0);
  EXPECT_EQ(t.at(2, 2, 1, 1), 0.0);
  // The source at the second end points the other way.
  Ctlgrid u(9, 9, 1);
  edgesrcapply(u.g, edge, 1, 1, 2.0, 0.0, u.ctl);
  EXPECT_NEAR(u.at(1, 4, 1, 1), -2.0 * (1.0 - 1.0 / 3.0), 1e-15);
  // An edge of one node step has no interior node: nothing is added.
  Ctlgrid v(9, 9, 1);
  const hxint shortedge[6] = {1, 1, 1, 2, 1, 1};
  edgesrcapply(v.g, shortedge, 0, 4, 1.0, 1.0, v.ctl);
  for (double q : v.c) EXPECT_EQ(q, 0.0);
}

TEST(Ellsmooth, CornerSourcesOfAThreeFaceVertex) {
  hxtest::setpartlists({1, 5}, {1, 5}, {1, 5});
  Ctlgrid t(5, 5, 5);
  Jvrecord r;
  r.node[0] = r.node[1] = r.node[2] = 1;
  r.nwalk = 3;
  r.walk[0] = {1, 1, 1, 5, 5, 1};  // k = 1: a = i, b = j
  r.walk[1] = {1, 1, 1, 5, 1, 5};  // j = 1: a = k, b = i
  r.walk[2] = {1, 1, 1, 1, 5, 5};  // i = 1: a = j, b = k
  cornersrc(t.g, r, 1, 0.5, 0.0, t.ctl);
  // beta 0: magnitude alpha inside the ellipse (here the circle of radius
  // 4), nothing at the vertex or outside.
  EXPECT_EQ(t.at(1, 1, 1, 1), 0.0);
  EXPECT_NEAR(t.at(1, 3, 1, 1), 0.5, 1e-15);  // face k = 1, along i: C2
  EXPECT_NEAR(t.at(0, 1, 3, 1), 0.5, 1e-15);  // face k = 1, along j: C1
  EXPECT_NEAR(t.at(1, 3, 3, 1), 0.5 * std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(t.at(0, 3, 3, 1), 0.5 * std::sqrt(0.5), 1e-15);
  EXPECT_EQ(t.at(1, 5, 5, 1), 0.0) << "outside the ellipse";
  // The node (3, 1, 1) lies on the faces k = 1 and j = 1: the control of i
  // gets a share from each (C2 on k = 1, C3 on j = 1).
  EXPECT_NEAR(t.at(2, 3, 1, 1), 0.5, 1e-15);
}

}  // namespace

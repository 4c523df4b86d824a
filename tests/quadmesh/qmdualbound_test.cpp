// The preparation of a factor's boundary: frames and corners of outlines on
// a flat surface (a square, an L, a slight bend under two critical angles),
// the grouping of corners by turn and the reduction to six corners.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "quadmesh/dual/dualbound.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "tests/quadmesh/qmfixture.h"

namespace {

using namespace hx;
using hxtest::gridsurf;

// Records starting at the outline's points (counterclockwise about +z).
std::vector<Qmfnode> dualoutline(const std::vector<std::array<double, 2>>& pts) {
  std::vector<Qmfnode> b(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) b[i].node = hxint(i), b[i].start = {pts[i][0], pts[i][1], 0.0};
  return b;
}

TEST(Dualbound, CornersOfOutlines) {
  Qmpsurf s = gridsurf(4, 4);
  psurfbins(s);
  struct Case {
    const char* name;
    std::vector<std::array<double, 2>> pts;
    double critang;
    std::vector<hxint> corners;
  };
  // Entry i is point i+1; corners listed from entry 1 on, entry 0 last.
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 70.0, {1, 3, 5, 7}},
      {"L (its reflex point no corner)",
       {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
       70.0,
       {1, 3, 4, 5, 0}},
      // Turns of 60, 120, 90 and 90 degrees.
      {"a 60 degree bend at 70", {{0, 0}, {1, 0}, {2, 0}, {2.5, 0.8660254037844386}, {0, 0.8660254037844386}}, 70.0,
       {2, 3, 4}},
      {"a 60 degree bend at 45", {{0, 0}, {1, 0}, {2, 0}, {2.5, 0.8660254037844386}, {0, 0.8660254037844386}}, 45.0,
       {1, 2, 3, 4}},
      {"a 60 degree bend at 60.5", {{0, 0}, {1, 0}, {2, 0}, {2.5, 0.8660254037844386}, {0, 0.8660254037844386}},
       60.5, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    std::vector<Qmfnode> b = dualoutline(c.pts);
    std::vector<Dualpt> pts;
    qmbndframes(s, b, pts);
    ASSERT_EQ(pts.size(), c.pts.size()) << c.name;
    const Dualcorners k = qmcorners(pts, c.critang);
    EXPECT_EQ(k.corner, c.corners) << c.name;
    EXPECT_EQ(k.turn.size(), k.corner.size()) << c.name;
    for (const Dualpt& e : pts) EXPECT_NEAR(e.normal.z, 1.0, 1e-12) << c.name;
    if (k.corner.empty()) {
      EXPECT_EQ(k.weakturn, 180.0) << c.name;
    }
  }
  // The square's corners turn by 90 degrees, the straight points by none.
  std::vector<Qmfnode> b = dualoutline({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}});
  std::vector<Dualpt> pts;
  qmbndframes(s, b, pts);
  const Dualcorners k = qmcorners(pts, 70.0);
  EXPECT_NEAR(pts[1].turn[0], 90.0, 1e-9);
  EXPECT_NEAR(pts[0].turn[0], 0.0, 1e-9);
  EXPECT_NEAR(pts[1].tangent.x, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(pts[1].binorm.x, -std::sqrt(0.5), 1e-12);
}

TEST(Dualbound, CoincidentPointsGiveNoNaN) {
  Qmpsurf s = gridsurf(2, 2);
  psurfbins(s);
  std::vector<Qmfnode> b = dualoutline({{0, 0}, {1, 0}, {1, 0}, {1, 1}});
  std::vector<Dualpt> pts;
  qmbndframes(s, b, pts);
  for (const Dualpt& e : pts)
    for (double t : {e.tangent.x, e.tangent.y, e.binorm.x, e.binorm.y}) EXPECT_FALSE(std::isnan(t));
  const Dualcorners k = qmcorners(pts, 70.0);
  for (double t : k.turn) EXPECT_FALSE(std::isnan(t));
}

TEST(Dualbound, GroupsAndReduction) {
  const std::vector<double> chain = {78.0, 70.0, 74.0};
  const Dualgroups g = qmanglegroups(chain, 5.0);
  EXPECT_EQ(g.count(), 1) << "70 and 78 differ by 8 but chain through 74";
  EXPECT_EQ(g.size[0], 3);
  EXPECT_EQ(g.order, (std::vector<hxint>{1, 2, 0}));
  EXPECT_EQ(qmanglegroups(std::vector<double>{}, 5.0).count(), 0) << "no corners, no group: one trial";
  // Nine corners in groups of 2, 2 and 5 from the lowest turn up: the two
  // lowest groups go, the five of the highest stay in their order.
  Dualcorners c;
  c.corner = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  c.turn = {131, 80, 133, 100, 130, 82, 134, 103, 132};
  const Dualgroups r = qmcornerreduce(c, 5.0);
  EXPECT_EQ(c.corner, (std::vector<hxint>{0, 2, 4, 6, 8}));
  EXPECT_EQ(c.turn, (std::vector<double>{131, 133, 130, 134, 132}));
  EXPECT_EQ(r.count(), 1);
  EXPECT_EQ(r.size[0], 5);
  // Six or fewer: nothing dropped.
  Dualcorners six;
  six.corner = {1, 3, 5, 7, 9, 11};
  six.turn = {90, 120, 90, 150, 90, 95};
  const Dualgroups s6 = qmcornerreduce(six, 5.0);
  EXPECT_EQ(six.corner.size(), 6u);
  EXPECT_EQ(s6.count(), 3);
}

}  // namespace

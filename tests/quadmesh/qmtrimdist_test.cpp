// The trimming tolerance's measure: the largest distance of a closed
// trimming path from the flagged surfaces of its own program surface,
// sampled at the chord ends and more finely while each level finds more.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quadmesh/cut/trimdist.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmeval.h"
#include "tests/quadmesh/qmfixture.h"

namespace qmtrimdisttest {

using namespace hx;

double cylz(double x, double) { return std::sqrt(16.0 - x * x); }

// A closed path through pts (the last point joined back to the first).
std::vector<Cutpt> path(const std::vector<Vec3>& pts) {
  std::vector<Cutpt> c(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    c[i].p = pts[i];
    c[i].next = i + 1 < pts.size() ? &c[i + 1] : nullptr;
  }
  return c;
}

TEST(Trimdist, LargestDistanceOfTheOwnSurface) {
  Qmpsurflist list;
  list.push_back(hxtest::gridsurf(8, 8, false, 0.5, {-2.0, -2.0, 0.0}, 3, cylz));
  psurfbins(list[0]);
  list[0].cutflag = 1;
  // A path of surface nodes: its chords cut under the cylinder, the most
  // at their middles, which level 2 samples; no later level finds more.
  const Vec3 a{-1.0, -1.0, cylz(-1.0, 0.0)}, b{1.0, -1.0, cylz(1.0, 0.0)}, c{1.0, 1.0, cylz(1.0, 0.0)},
      d{-1.0, 1.0, cylz(-1.0, 0.0)};
  std::vector<Cutpt> p = path({a, b, c, d});
  const Vec3 mid = 0.5 * (a + b);
  const double expect = norm(mid - qmevalsrf(list[0], mid, 1e-9).p);
  EXPECT_GT(expect, 0.05);
  EXPECT_DOUBLE_EQ(qmtrimdist(list, &p[0], 3, 1e-9), expect);
  EXPECT_EQ(qmtrimdist(list, &p[0], 4, 1e-9), 0.0) << "nearest to another program surface";
  list[0].cutflag = 0;
  EXPECT_EQ(qmtrimdist(list, &p[0], 3, 1e-9), 0.0) << "no flagged surface";
  // A path in a plane surface lies on it.
  Qmpsurflist flat;
  flat.push_back(hxtest::gridsurf(4, 4, true, 1.0, {}, 3));
  psurfbins(flat[0]);
  flat[0].cutflag = 1;
  std::vector<Cutpt> q = path({{0.5, 0.5, 0.0}, {3.5, 0.7, 0.0}, {2.0, 3.1, 0.0}});
  EXPECT_LT(qmtrimdist(flat, &q[0], 3, 1e-9), 1e-12);
  // Lifted by 0.25 over the plane: every sample at that distance.
  for (Cutpt& x : q) x.p.z = 0.25;
  EXPECT_NEAR(qmtrimdist(flat, &q[0], 3, 1e-9), 0.25, 1e-12);
}

}  // namespace qmtrimdisttest

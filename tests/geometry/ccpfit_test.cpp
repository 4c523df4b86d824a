// The control points of a knot point ("ccp").
#include "geometry/curves/ccpfit.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/curves/crvspline.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// The basis functions of one order sum to 1 inside the knot range and
// vanish outside their spans.
TEST(Ccpfit, BasisIsAPartitionOfUnity) {
  const double t[] = {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1};
  double b[6];
  for (double u : {0.0, 0.1, 0.3, 0.45, 0.99, 1.0}) {
    ccpbasis(t, 10, 4, u, b);
    double sum = 0.0;
    for (double v : b) sum += v;
    EXPECT_NEAR(sum, 1.0, 1e-14) << u;
  }
  ccpbasis(t, 10, 4, 0.0, b);
  EXPECT_EQ(b[0], 1.0);
  ccpbasis(t, 10, 4, 1.0, b);
  EXPECT_EQ(b[5], 1.0);
}

// A linear B-spline on uniform knots has its knot points on its control
// points: the knot point's position is its control point's, the others 0.
TEST(Ccpfit, LinearSplinePrintsOneControlPoint) {
  Session s;
  geometry::splinedata.type = 2;
  geometry::splinedata.order = 2;
  geometry::splinedata.knots = {0.0, 0.25, 0.5, 0.75, 1.0};
  geometry::splinedata.weights.clear();
  s.run("", [] { ccpfit(2, 1.0, 2.0, 3.0); });
  EXPECT_EQ(s.out, " Control Point   2 is at  1.000000E+00  2.000000E+00  3.000000E+00\n");
  // The origin gives no control point; without a spline nothing happens.
  s.run("", [] { ccpfit(1, 0.0, 0.0, 0.0); });
  EXPECT_EQ(s.out, "");
  geometry::splinedata = Splinedata{};
  s.run("", [] { ccpfit(1, 1.0, 1.0, 1.0); });
  EXPECT_EQ(s.out, "");
}

}  // namespace

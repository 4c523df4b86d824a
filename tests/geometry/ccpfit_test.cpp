// The control points of a knot point ("ccp").
#include "geometry/curves/ccpfit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // The origin gives no control point; without a spline, or for a knot
  // point the spline has not, nothing is found and that is said.
  s.run("", [] { ccpfit(1, 0.0, 0.0, 0.0); });
  EXPECT_EQ(s.out, "");
  s.run("", [] { ccpfit(4, 1.0, 1.0, 1.0); });
  EXPECT_EQ(s.out, " warning - the last spline has knot points 1 to 3: knot point 4 is none of them\n");
  geometry::splinedata = Splinedata{};
  s.run("", [] { ccpfit(1, 1.0, 1.0, 1.0); });
  EXPECT_EQ(s.out, " warning - ccp takes the knot points of the last B-spline or NURBS curve (bsp3, nrb3): there is none\n");
}

// The knots are taken as given: a cubic spline on the uniform knots 0 to 7
// has the control points of the same knots over 0 to 1 (each knot point at
// its knot, none at the range's end); knots repeated at an end make knot
// points coincide, a singular system that is said and solves nothing (it
// wrote through the pivots of an unfinished decomposition before).
TEST(Ccpfit, KnotsAsGivenAndSingularSystemsSaid) {
  Session s;
  auto run = [&](std::vector<double> knots) {
    geometry::splinedata.type = 2;
    geometry::splinedata.order = 4;
    geometry::splinedata.knots = std::move(knots);
    geometry::splinedata.weights.clear();
    s.run("", [] { ccpfit(2, 1.0, 0.0, 0.0); });
    return s.out;
  };
  // The x of each control point printed (0 for one not printed).
  auto xs = [](const std::string& out) {
    std::vector<double> x(4, 0.0);
    for (std::size_t at = out.find(" Control Point "); at != std::string::npos; at = out.find(" Control Point ", at + 1))
      x[static_cast<std::size_t>(std::stoi(out.substr(at + 15, 3)) - 1)] = std::stod(out.substr(at + 24, 14));
    return x;
  };
  const std::string whole = run({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(whole,
            " Control Point   2 is at  6.000000E+00  0.000000E+00  0.000000E+00\n"
            " Control Point   3 is at -2.400000E+01  0.000000E+00  0.000000E+00\n"
            " Control Point   4 is at  9.000000E+01 -0.000000E+00 -0.000000E+00\n");
  std::vector<double> unit;
  for (int q = 0; q <= 7; ++q) unit.push_back(q / 7.0);
  const std::vector<double> a = xs(whole), b = xs(run(unit));
  for (std::size_t c = 0; c < 4; ++c) EXPECT_NEAR(a[c], b[c], 1e-9) << c;
  EXPECT_EQ(run({0, 0, 0, 0, 1, 1, 1, 1}),
            " warning - the knot points of the last spline give a singular system (knots repeated at them): no control "
            "point is found\n");
  geometry::splinedata = Splinedata{};
}

}  // namespace

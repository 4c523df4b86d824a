// The spline segments of the 3D curve command: "csp3" with free, given,
// continued and closed ends, "bsp3" and "nrb3" with their knot checks, and
// the record of the last spline that the expression language reads.
#include "geometry/curves/crvspline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/crvsession.h"

namespace {

using namespace hx;

struct Crvspline : ::testing::Test, hxtest::Crvsession {
  void SetUp() override {
    curves3dreset();
    crvsplinereset();
    geomsetreset();
    geometry::nsurf = 0;
  }
};

TEST_F(Crvspline, FreeEndsThroughTwoPointsGiveTheChord) {
  file("curd 1\ncsp3 00 0 0 0 4 2 0 ; ;\n");
  const hxint n = crv3dnpts(1);
  ASSERT_GE(n, 2);
  for (hxint j = 1; j <= n; ++j) EXPECT_NEAR(crv3dpoint(1, j).y, 0.5 * crv3dpoint(1, j).x, 1e-14);
  EXPECT_EQ(crv3dpoint(1, n).x, 4.0);
  EXPECT_EQ(crv3dsegword(1, 1, crvsegw::spline), 1);
  // The definition in array 183: codes, end data, the count and the points.
  const hxint off = crv3dsegword(1, 1, crvsegw::splinedef);
  EXPECT_EQ(wareal(wa::c3dparm, off + 1), 0.0);
  EXPECT_EQ(wareal(wa::c3dparm, off + 3), 1.0e30);
  EXPECT_EQ(wareal(wa::c3dparm, off + 9), 2.0);
  EXPECT_EQ(wareal(wa::c3dparm, off + 13), 4.0);
  EXPECT_EQ(splinedata.type, 1);
  EXPECT_EQ(splinedata.order, 4);
  EXPECT_EQ(splinedata.curve, 1);
  EXPECT_EQ(splinedata.knots, (std::vector<double>{0.0, 1.0}));
}

TEST_F(Crvspline, AnEndContinuesAnotherCurveAndRepeatsAreDropped) {
  // Curve 1 ends along +x at (1, 0, 0); curve 2 leaves it there along +x.
  file("curd 1\nlp3 0 0 0 1 0 0 ; ;\n"
       "curd 2\ncsp3 30 1 1.0 3 1 0 3 1 0 ; ;\n");
  const hxint n = crv3dnpts(2);
  ASSERT_GE(n, 3);
  const Vec3 a = crv3dpoint(2, 1), b = crv3dpoint(2, 2);
  EXPECT_EQ(a.x, 1.0);
  EXPECT_EQ(a.y, 0.0);
  EXPECT_NEAR((b.y - a.y) / (b.x - a.x), 0.0, 0.05);  // no kink at the joint
  EXPECT_EQ(crv3dpoint(2, n).x, 3.0);
  EXPECT_EQ(splinedata.knotpoints.size(), 6u);  // the typed points, the repeat too
  EXPECT_EQ(splinedata.knots.size(), 2u);       // (1, 0, 0) and one (3, 1, 0)
}

// Curve 1 runs from (0, 0, 0) to (1, 0, 0). An end of code 3 takes its
// last point, code 2 its first; a first end leaves the curve the way it
// runs out of that point, a last end comes in so as to run on into it: the
// end chord of the spline lies along the direction given.
TEST_F(Crvspline, EveryEndCodeJoinsTheOtherCurveWithoutAKink) {
  struct Case {
    const char* spline;
    bool last;  // the last end joins, else the first
    Vec3 joint, along;
  } cases[] = {
      {"csp3 30 1 1.0 3 1 0 ; ;\n", false, {1, 0, 0}, {1, 0, 0}},
      {"csp3 20 1 1.0 -2 1 0 ; ;\n", false, {0, 0, 0}, {-1, 0, 0}},
      {"csp3 03 1 1.0 3 1 0 ; ;\n", true, {1, 0, 0}, {-1, 0, 0}},
      {"csp3 02 1 1.0 -2 1 0 ; ;\n", true, {0, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    file("curd 1\nlp3 0 0 0 1 0 0 ; ;\n");
    file(std::string("curd 2\n") + c.spline);
    const hxint n = crv3dnpts(2);
    ASSERT_GE(n, 3) << c.spline;
    const Vec3 end = c.last ? crv3dpoint(2, n) : crv3dpoint(2, 1);
    const Vec3 chord = c.last ? end - crv3dpoint(2, n - 1) : crv3dpoint(2, 2) - end;
    EXPECT_EQ(end.x, c.joint.x) << c.spline;
    EXPECT_EQ(end.y, c.joint.y) << c.spline;
    EXPECT_GT(dot(unit(chord), c.along), 0.99) << c.spline;
  }
}

TEST_F(Crvspline, ALoopClosesSmoothly) {
  file("curd 1\ncsp3 loop 1 0 0 0 1 0 -1 0 0 0 -1 0 ; ;\n");
  const hxint n = crv3dnpts(1);
  ASSERT_GT(n, 8);
  const Vec3 f = crv3dpoint(1, 1), l = crv3dpoint(1, n);
  EXPECT_EQ(f.x, l.x);
  EXPECT_EQ(f.y, l.y);
  // The directions at the closing point agree, and the loop is round.
  const Vec3 d1 = unit(crv3dpoint(1, 2) - f), d2 = unit(l - crv3dpoint(1, n - 1));
  EXPECT_GT(dot(d1, d2), 0.999);
  for (hxint j = 1; j <= n; ++j) {
    const Vec3 p = crv3dpoint(1, j);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 0.03) << j;
  }
}

TEST_F(Crvspline, BsplineAndNurbsCurves) {
  // A clamped quadratic: its ends are the end control points, its middle
  // the mean of the middle control point and the chord middle.
  file("curd 1\nbsp3 0 0 0 1 1 1 ; 0 0 0 1 2 0 2 0 0 ; ;\n");
  const hxint n = crv3dnpts(1);
  ASSERT_GE(n, 3);
  EXPECT_EQ(crv3dpoint(1, n).x, 2.0);
  double ymax = 0.0;
  for (hxint j = 1; j <= n; ++j) ymax = std::max(ymax, crv3dpoint(1, j).y);
  EXPECT_NEAR(ymax, 1.0, 1e-9);
  EXPECT_EQ(splinedata.type, 2);
  EXPECT_EQ(splinedata.order, 3);
  EXPECT_EQ(splinedata.knotpoints.size(), 6u);  // the points at knots 0 and 1
  // Equal weights: the same curve.
  file("curd 2\nnrb3 0 0 0 1 1 1 ; 3 3 3 ; 0 0 0 1 2 0 2 0 0 ; ;\n");
  ASSERT_EQ(crv3dnpts(2), n);
  for (hxint j = 1; j <= n; ++j) EXPECT_NEAR(crv3dpoint(2, j).y, crv3dpoint(1, j).y, 1e-14);
  EXPECT_EQ(splinedata.type, 3);
  EXPECT_EQ(splinedata.weights.size(), 3u);
}

TEST_F(Crvspline, ExpressionCurves) {
  // x = u on [0, 1] (each expression ends at its ";"): the nine initial
  // samples lie on a line and stay.
  const std::string line = file("curd 1\n3dfunc 0 1 u ; 0 ; 0 ; ;\n");
  ASSERT_EQ(crv3dnpts(1), 9) << line;
  EXPECT_EQ(crv3dpoint(1, 2).x, 0.125);
  // A circle (the functions take degrees) is refined.
  file("curd 2\n3dfunc 0 360 cos(u) ; sin(u) ; 0 ; ;\n");
  EXPECT_GT(crv3dnpts(2), 100);
  const std::string out = file("curd 3\n3dfunc 0 1 u ; (u ; 0 ; ;\n");
  EXPECT_TRUE(has(out, " error - unbalanced parenthesis in expression")) << out;
  EXPECT_EQ(crv3dnpts(3), 0);
}

TEST_F(Crvspline, RefusedSplines) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"csp3 0x 0 0 0 1 1 1 ; ;\n", " error - illegal cubic spline option"},
      {"csp3 00 1 1 1 ; ;\n", " error - cubic spline requires at least 2 points"},
      {"csp3 20 0 1 0 0 0 1 1 1 ; ;\n", " error - curve definition number must be positive"},
      {"csp3 20 9 1 0 0 0 1 1 1 ; ;\n",
       " error - 3D curve number exceeds the number of defined 3D curves."},
      {"csp3 20 2 1 0 0 0 1 1 1 ; ;\n", " error - present curve can not be interpolated"},
      {"csp3 02 1 1 0 0 0 1 1 1 ; ;\n", " error - 3D curve number        1 is not defined"},
      {"bsp3 0 0 0 1 1 1 ; 0 0 0 1 2 0 2 0 0 3 3 3 4 4 4 ; ;\n",
       " error - the degree of the curve must be at least 1"},
      {"bsp3 0 0 1 1 1 1 ; 0 0 0 1 2 0 2 0 0 ; ;\n",
       " error - incorrect knot-multiplicty at left endpoint"},
      {"bsp3 0 0 0 1 1 2 ; 0 0 0 1 2 0 2 0 0 ; ;\n",
       " error - incorrect knot-multiplicty at right endpoint"},
      {"bsp3 0 0 0 .5 .4 1 1 1 ; 0 0 0 1 2 0 2 0 0 3 0 0 4 1 0 ; ;\n",
       " error - knot sequence is not monotone"},
      {"bsp3 0 0 0 .5 .5 .5 .5 1 1 1 ; 0 0 0 1 2 0 2 0 0 3 0 0 4 1 0 5 0 0 6 0 0 ; ;\n",
       " error - interior knot multiplicity too great"},
      {"nrb3 0 0 0 1 1 1 ; 1 0 1 ; 0 0 0 1 2 0 2 0 0 ; ;\n",
       " error - the weights must be non-negative"},
      {"nrb3 0 0 0 1 1 1 ; 1 1 ; 0 0 0 1 2 0 2 0 0 ; ;\n",
       " error - number of weights and control pts. do not match"},
  };
  for (const Case& c : cases) {
    SetUp();
    file("curd 1\nlp3pt ; ;\ncurd 2\n");
    const std::string out = file(c.text);
    EXPECT_TRUE(has(out, c.message)) << c.text << out;
    EXPECT_EQ(crv3dnpts(2), 0) << c.text;
  }
}

}  // namespace

// The surfaces of "sd" stored as structured grid records: the record's
// header, grids and buckets, the function and mesh surfaces, and the
// surfaces built from curves and spline tables.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/curvesurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "geometry/curves/polytools.h"
#include "tests/geometry/curvedefs.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

struct Gridsurf : hxtest::Srfsession {
  static Gridrec rec(hxint n) { return hxtest::gridrecof(n); }
  static double w(const Gridrec& r, hxint word) { return hxtest::gridword(r, word); }
  static Vec3 pt(const Gridrec& r, hxint i, hxint j) { return hxtest::gridpt(r, i, j); }
};

TEST_F(Gridsurf, AFlatFunctionKeepsTheThirteenStartLinesAndItsExpressionsBehindTheBuckets) {
  const std::string out = file("sd 4 function 0 1 0 1 u ; v ; 0 ; ;\n");
  ASSERT_EQ(srftype(4), stype::function) << out;
  EXPECT_EQ(srfparm(4, 4), 4.0);
  const Gridrec r = rec(4);
  // Every probe line passes on a flat surface: the 13 start lines stay.
  EXPECT_EQ(r.ni, 13);
  EXPECT_EQ(r.nj, 13);
  // Word 12 holds E; the box is widened by 0.005 of each extent.
  EXPECT_EQ(w(r, gridw::nb), static_cast<double>(r.E));
  EXPECT_NEAR(w(r, gridw::box), -0.005, 1e-15);
  EXPECT_NEAR(w(r, gridw::box + 1), 1.005, 1e-15);
  EXPECT_EQ(w(r, gridw::box + 4), 0.0);
  // The widest lines are a Gauss point of a coarse interval and its middle:
  // 0.25 - 0.5 0.2113247654 apart.
  EXPECT_NEAR(w(r, gridw::diag), std::sqrt(2.0) * (0.25 - 0.5 * 0.2113247654), 1e-9);
  // The bucket index starts with 1 and ends with E; every point is entered.
  EXPECT_EQ(waint(wa::surfaces, r.index()), 1);
  EXPECT_EQ(waint(wa::surfaces, r.index() + r.nb + 1), r.E);
  // u is the fast index: point (i, j) at x = u_i, y = v_j.
  EXPECT_NEAR(pt(r, 13, 1).x, 1.0, 1e-15);
  EXPECT_NEAR(pt(r, 1, 13).y, 1.0, 1e-15);
  // The tail: the three lengths, the u and v values, the programs.
  const hxint t = r.tail();
  EXPECT_EQ(wareal(wa::surfaces, t), 1.0);
  EXPECT_EQ(wareal(wa::surfaces, t + 3), 0.0);
  EXPECT_NEAR(wareal(wa::surfaces, t + 3 + 12), 1.0, 1e-15);
  EXPECT_EQ(walen(wa::surfaces), t + 3 + 26 + 6 - 1);
  // A surface that bends along u only: lines are added along u.
  file("sd 5 function 0 1 0 1 u ; v ; 2*u*u ; ;\n");
  const Gridrec b = rec(5);
  EXPECT_GT(b.ni, 13);
  EXPECT_NEAR(pt(b, b.ni, 1).z, 2.0, 1e-12);
}

TEST_F(Gridsurf, FunctionNeedsItsWholeKeywordAndAnExpressionErrorStoresNothing) {
  std::string out = file("sd 1 functio 0 1 0 1 u ; v ; 0 ; ;\n");
  EXPECT_TRUE(has(out, " error - unknown surface type: func")) << out;
  out = file("sd 1 function 0 1 0 1 u ; (v ; 0 ; ;\n");
  EXPECT_TRUE(has(out, " error - unbalanced parenthesis in expression")) << out;
  EXPECT_EQ(srftype(1), 0);
}

TEST_F(Gridsurf, AFunctionThatFailsToEvaluateIsReportedOnceAndDefinesNothing) {
  // The start pattern has six u lines below 0, of 13 points each: their
  // failures are counted, the first reported, and the sampling stops there.
  std::string out = file("sd 1 function -1 1 -1 1 u ; v ; sqrt(u) ; ;\n");
  const std::string sqrt = " error - square root of negative number in surface evaluation";
  EXPECT_TRUE(has(out, sqrt)) << out;
  EXPECT_EQ(out.find(sqrt), out.rfind(sqrt));
  EXPECT_TRUE(has(out, " warning - there were       78 surafce evaluation errors")) << out;
  EXPECT_EQ(srftype(1), 0);
  // A pole on a start line: one failure, no count, nothing defined.
  out = file("sd 2 function -1 1 -1 1 u ; v ; 1/(u*u+v*v) ; ;\n");
  EXPECT_TRUE(has(out, " error -  division by zero in surface evaluation")) << out;
  EXPECT_FALSE(has(out, "surafce evaluation errors")) << out;
  EXPECT_EQ(srftype(2), 0);
  // The same surface off the pole is sampled and defined.
  out = file("sd 3 function 1 2 1 2 u ; v ; 1/(u*u+v*v) ; ;\n");
  EXPECT_EQ(srftype(3), stype::function) << out;
}

TEST_F(Gridsurf, AFunctionTooSteepForItsBucketGridIsRefused) {
  // A spike 10^4 high over a square of 2: its quads cross thousands of
  // bucket cells each.
  const std::string out = file("sd 1 function -1 1 -1 1 u ; v ; 1/(u*u+v*v+1e-4) ; ;\n");
  EXPECT_TRUE(has(out, std::string(gridroomtext))) << out;
  EXPECT_EQ(srftype(1), 0);
  // A gentler hill of the same form is defined.
  EXPECT_FALSE(has(file("sd 2 function -1 1 -1 1 u ; v ; 1/(u*u+v*v+1) ; ;\n"), " error"));
  EXPECT_EQ(srftype(2), stype::function);
}

TEST_F(Gridsurf, AMeshTableLargerThanItsPointsEndsWithTheInput) {
  // 2 x 2^62 points are not counted, nor room made for them, before they
  // are read: the input ends after two.
  const hxint len = walen(wa::surfaces);
  const std::string out = file("sd 1 mesh 2 4611686018427387904 0 0 0 1 0 0\n");
  EXPECT_TRUE(has(out, " error - expecting a floating point number")) << out;
  EXPECT_EQ(srftype(1), 0);
  EXPECT_EQ(walen(wa::surfaces), len);
}

TEST_F(Gridsurf, AMeshTableIsReadByColumnsAndTransformed) {
  const std::string out =
      file("sd 2 mesh 3 2 0 0 0 1 0 0 2 0 0 0 1 0 1 1 0 2 1 0 mz 5 ;\n");
  ASSERT_EQ(srftype(2), stype::mesh) << out;
  const Gridrec r = rec(2);
  EXPECT_EQ(r.ni, 3);
  EXPECT_EQ(r.nj, 2);
  // The fourth point read is (1, 2); the translation moved every point.
  EXPECT_EQ(pt(r, 1, 2).y, 1.0);
  EXPECT_EQ(pt(r, 1, 2).z, 5.0);
  EXPECT_EQ(w(r, gridw::nb), static_cast<double>(r.nb));
  EXPECT_EQ(w(r, gridw::xform + 2), 5.0);
  EXPECT_EQ(srfparm(2, 3), 0.0);  // no transformation in the parameters
  EXPECT_NEAR(w(r, gridw::diag), std::sqrt(2.0), 1e-15);
  EXPECT_EQ(walen(wa::surfaces), r.tail() + 2);
}

TEST_F(Gridsurf, ANormalOffsetMovesATwoByTwoTableAlongItsNormal) {
  // The unit square in z = 0; rows along x, columns along y: the normal
  // (increasing r) x (increasing c) is +z.
  file("sd 3 mesh 2 2 0 0 0 1 0 0 0 1 0 1 1 0 normal 0.25 ;\n");
  ASSERT_EQ(srftype(3), stype::mesh);
  const Gridrec r = rec(3);
  for (hxint j = 1; j <= 2; ++j)
    for (hxint i = 1; i <= 2; ++i) EXPECT_NEAR(pt(r, i, j).z, 0.25, 1e-15) << i << j;
  // A 3 x 3 bump: the middle point moves along its own normal (+z), every
  // point by the distance.
  file("sd 5 mesh 3 3 0 0 0 1 0 0 2 0 0 0 1 0 1 1 1 2 1 0 0 2 0 1 2 0 2 2 0 normal 1 ;\n");
  const Gridrec b = rec(5);
  EXPECT_NEAR(norm(pt(b, 2, 2) - Vec3{1, 1, 1}), 1.0, 1e-12);
  EXPECT_NEAR(norm(pt(b, 1, 1) - Vec3{0, 0, 0}), 1.0, 1e-12);
  EXPECT_NEAR(norm(pt(b, 2, 1) - Vec3{1, 0, 0}), 1.0, 1e-12);
  EXPECT_TRUE(has(file("sd 6 mesh 1 3\n"), " error - dimension must exceed 1"));
  EXPECT_EQ(srftype(6), 0);
}

TEST(Gridrecord, XformnetSnapsACollapsedColumnAndGivesTheEmptyBoxForNoPoints) {
  double x[9] = {0, 1, 2, 1e-7, 1, 2, -1e-7, 1, 2}, y[9] = {0, 0, 0, 0, 1, 1, 0, 2, 2}, z[9] = {};
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  double box[6];
  hxint code = 0;
  xformnet(id, x, y, z, 3, 3, box, code);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(x[0], x[3]);
  EXPECT_EQ(x[3], x[6]);
  EXPECT_EQ(gridpoles(x, y, z, 3, 3), 4);
  xformnet(id, x, y, z, 3, 0, box, code);
  EXPECT_EQ(box[0], 3.16e18);
  EXPECT_EQ(box[1], -3.16e18);
}

TEST(Stationwalk, VerticesCloseInRelativeLengthMakeOneStation) {
  // Vertices at relative lengths 0.5 and 0.5004: one station at 0.5, the
  // curve ahead taken back along its segment.
  const Polyline a{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, b{{0, 1, 0}, {5.004, 1, 0}, {10, 1, 0}};
  const auto st = stationwalk(a, b);
  ASSERT_EQ(st.size(), 3u);
  EXPECT_NEAR(st[1].second.x, 5.0, 1e-12);
  // Within 0.0001 (0.50005) both stand at their own vertices.
  const Polyline c{{0, 1, 0}, {5.0005, 1, 0}, {10, 1, 0}};
  const auto s2 = stationwalk(a, c);
  ASSERT_EQ(s2.size(), 3u);
  EXPECT_EQ(s2[1].second.x, 5.0005);
  // A curve whose last two points coincide stops at its last point.
  const Polyline d{{0, 2, 0}, {10, 2, 0}, {10, 2, 0}};
  EXPECT_EQ(stationwalk(a, d).back().second.x, 10.0);
}

struct Curvesurf : Gridsurf {
  void SetUp() override {
    Gridsurf::SetUp();
    geometry::ncrv2d = 0;
    crv3dpurge();
    waensure(wa::c2ddef, 0);
  }
};

TEST_F(Curvesurf, Rule2dOfTwoLinesIsSevenByTwoAndFollowsTheTolerance) {
  hxtest::curve2d(1, {{0, 0}, {4, 0}});
  hxtest::curve2d(2, {{0, 1}, {4, 1}});
  const std::string out = file("sd 1 rule2d 0 -1 2 2 ;\n");
  ASSERT_EQ(srftype(1), 13) << out;
  Gridrec r = rec(1);
  EXPECT_EQ(r.ni, 7);
  EXPECT_EQ(r.nj, 2);
  EXPECT_EQ(srfparm(1, 14), -1.0);
  EXPECT_EQ(srfparm(1, 13), 0.0);
  EXPECT_EQ(srfparm(1, 15), 2.0);
  // Curve 1 reversed: its first point (4, 0) laid at y = 0, z = 0; the
  // second curve's first point at y = 2, z = 1.
  EXPECT_EQ(pt(r, 1, 1).x, 4.0);
  EXPECT_EQ(pt(r, 7, 1).y, 2.0);
  EXPECT_EQ(pt(r, 7, 1).z, 1.0);
  setgetol(2.0);
  file("sd 2 rule2d 0 1 2 2 ;\n");
  EXPECT_EQ(rec(2).ni, 3);
  setgetol(1.5);
  file("sd 3 rule2d 0 1 2 2 ;\n");
  EXPECT_EQ(rec(3).ni, 4);
  EXPECT_TRUE(has(file("sd 4 rule2d 0 0\n"), " error - 2D curve definition number must greater than 0"));
  EXPECT_TRUE(has(file("sd 4 rule2d 0 3\n"), " error - 2D curve definition number is too large"));
}

TEST_F(Curvesurf, SweptProfilesAreBlendedAlongTheCurveAndLeftMirrorsRight) {
  hxtest::curve2d(1, {{0, 0}, {10, 0}});           // the sweeping curve along x
  hxtest::curve2d(2, {{0, 0}, {1, 0}, {1, 1}});    // two profiles
  hxtest::curve2d(3, {{0, 0}, {2, 0}, {2, 2}});
  std::string out = file("sd 1 swept 1 left 2 0 3 1 ; ;\n");
  ASSERT_EQ(srftype(1), 17) << out;
  out = file("sd 2 swept 1 right 2 0 3 1 ; ;\n");
  ASSERT_EQ(srftype(2), 17) << out;
  const Gridrec a = rec(1), b = rec(2);
  ASSERT_EQ(a.ni, b.ni);
  ASSERT_EQ(a.nj, b.nj);
  EXPECT_EQ(a.ni, 2);  // stations 0 and 1 only on a straight curve
  for (hxint j = 1; j <= a.nj; ++j)
    for (hxint i = 1; i <= a.ni; ++i) {
      EXPECT_NEAR(pt(a, i, j).z, -pt(b, i, j).z, 1e-12);
      EXPECT_NEAR(pt(a, i, j).y, pt(b, i, j).y, 1e-12);
    }
  // At the end station the second profile: its corner (2, 2) at offset 2.
  EXPECT_NEAR(std::fabs(pt(a, 2, a.nj).z), 2.0, 1e-12);
  EXPECT_NEAR(pt(a, 2, a.nj).y, 2.0, 1e-12);
  EXPECT_TRUE(has(file("sd 3 swept 1 left 2 0 3 1 :\n"), " error - illegal swept surface option"));
  EXPECT_TRUE(has(file("sd 3 swept 1 up\n"), " error - illegal normal orientation"));
  EXPECT_TRUE(has(file("sd 3 swept 1 left 2 0.5 ; ;\n"), " error - there musyt be at least 2 swept curves"));
  EXPECT_TRUE(has(file("sd 3 swept 1 left 2 0.5 3 0.2 ; ;\n"), "monitonically increasing"));
  EXPECT_EQ(srftype(3), 0);
}

TEST_F(Curvesurf, RuledSurfacesOf3dCurvesStraightAndAboutTheAxis) {
  hxtest::curve3d(1, {{0, 0, 0}, {4, 0, 0}});
  hxtest::curve3d(2, {{0, 1, 2}, {4, 1, 2}});
  ASSERT_EQ(srftype(0), 0);
  std::string out = file("sd 1 rule3d 1 -2 ;\n");
  ASSERT_EQ(srftype(1), 22) << out;
  Gridrec r = rec(1);
  EXPECT_EQ(r.ni, 7);
  EXPECT_EQ(r.nj, 2);
  // A negative second number joins curve 1's first point with curve 2's last.
  EXPECT_NEAR(pt(r, 7, 1).x, 4.0, 1e-12);
  EXPECT_NEAR(pt(r, 7, 1).z, 2.0, 1e-12);
  // Arcs of 90 degrees about z, 45 degrees apart: about one point per 1.25.
  const double d = std::numbers::pi / 180.0;
  std::vector<Vec3> a1, a2;
  for (int k = 0; k <= 9; ++k) {
    a1.push_back({std::cos(10 * k * d), std::sin(10 * k * d), 0});
    a2.push_back({std::cos((45 + 10 * k) * d), std::sin((45 + 10 * k) * d), 1});
  }
  hxtest::curve3d(3, a1);
  hxtest::curve3d(4, a2);
  out = file("sd 2 crule3d 3 4 ;\n");
  ASSERT_EQ(srftype(2), 22) << out;
  EXPECT_EQ(rec(2).ni, 37);
  // 170 and -170 degrees: 20 degrees the short way.
  hxtest::curve3d(5, {{std::cos(170 * d), std::sin(170 * d), 0}, {std::cos(170 * d), std::sin(170 * d), 1}});
  hxtest::curve3d(6, {{std::cos(-170 * d), std::sin(-170 * d), 0}, {std::cos(-170 * d), std::sin(-170 * d), 1}});
  file("sd 3 crule3d 5 6 ;\n");
  r = rec(3);
  EXPECT_EQ(r.ni, 17);
  EXPECT_NEAR(std::atan2(pt(r, 9, 1).y, pt(r, 9, 1).x) / d, 180.0, 1e-9);
  EXPECT_TRUE(has(file("sd 4 rule3d 0\n"), " error - 3D curve number must be positive"));
  EXPECT_TRUE(has(file("sd 4 rule3d 9\n"), " error - 3D curve number out of range"));
}

TEST_F(Curvesurf, BlendsOrderTheirCurvesIntoALoopAndRefineLongSides) {
  // A rectangle 10 x 1: bottom, right, top, left.
  hxtest::curve3d(1, {{0, 0, 0}, {10, 0, 0}});
  hxtest::curve3d(2, {{10, 0, 0}, {10, 1, 0}});
  hxtest::curve3d(3, {{0, 1, 0}, {10, 1, 0}});
  hxtest::curve3d(4, {{0, 0, 0}, {0, 1, 0}});
  std::string out = file("sd 1 blend4 1 2 3 4 ;\n");
  ASSERT_EQ(srftype(1), 26) << out;
  EXPECT_EQ(srfparm(1, 17), 1.0);
  EXPECT_EQ(srfparm(1, 18), 2.0);
  EXPECT_EQ(srfparm(1, 19), 3.0);
  EXPECT_EQ(srfparm(1, 20), 4.0);
  const Gridrec r = rec(1);
  EXPECT_EQ(r.ni, 7);
  EXPECT_EQ(r.nj, 2);
  EXPECT_NEAR(pt(r, 4, 2).x, 5.0, 1e-12);
  EXPECT_NEAR(pt(r, 4, 2).y, 1.0, 1e-12);
  // The placement as every grid record keeps it: the translation, then the
  // matrix by rows.
  EXPECT_EQ(w(r, gridw::xform), 0.0);
  EXPECT_EQ(w(r, gridw::xform + 3), 1.0);
  EXPECT_EQ(w(r, gridw::xform + 4), 0.0);
  // Given bottom, top, right, left: curves 2 and 3 change places.
  file("sd 2 blend4 1 3 2 4 ;\n");
  EXPECT_EQ(srfparm(2, 18), 2.0);
  EXPECT_EQ(srfparm(2, 19), 3.0);
  // A longest edge of 0.5 makes the long sides at least 20 points.
  setsfmxpled(0.5);
  file("sd 3 blend4 1 2 3 4 ;\n");
  EXPECT_GE(rec(3).ni, 20);
  EXPECT_TRUE(has(file("sd 4 blend3 1 2 0\n"), " error - curve definition number must be positive"));
}

TEST_F(Curvesurf, AMovedBlendIsBuiltAgainWhereItsNetWasMoved) {
  // The rectangle 10 x 1 of four curves, placed when it is defined and then
  // moved by "trsd": the net built again from the curves and the placement
  // lies on the stored net, point by point, before the move and after it.
  hxtest::curve3d(1, {{0, 0, 0}, {10, 0, 0}});
  hxtest::curve3d(2, {{10, 0, 0}, {10, 1, 0}});
  hxtest::curve3d(3, {{0, 1, 0}, {10, 1, 0}});
  hxtest::curve3d(4, {{0, 0, 0}, {0, 1, 0}});
  struct Case {
    std::string placed, moved;
  } cases[] = {{"", "my 3"}, {"mx 5", "my 3"}, {"mx 5 mz 1", "rz 90 my 3"}, {"rx 30", "mz -2 ry 45"}};
  hxint n = 0;
  for (const Case& c : cases) {
    ++n;
    const std::string out = file("sd " + std::to_string(n) + " blend4 1 2 3 4 " + c.placed + " ;\n");
    ASSERT_EQ(srftype(n), 26) << out;
    for (const std::string& move : {std::string(), c.moved}) {
      if (!move.empty()) file("trsd " + std::to_string(n) + " " + move + " ;\n");
      Gridpts g;
      ASSERT_TRUE(srfnetbuild(n, g)) << c.placed << " / " << move;
      const Gridrec r = rec(n);
      ASSERT_EQ(g.ni, r.ni);
      ASSERT_EQ(g.nj, r.nj);
      double far = 0.0;
      for (hxint j = 1; j <= r.nj; ++j)
        for (hxint i = 1; i <= r.ni; ++i) {
          const std::size_t k = g.at(i, j);
          far = std::fmax(far, norm(Vec3{g.x[k], g.y[k], g.z[k]} - pt(r, i, j)));
        }
      EXPECT_LT(far, 1e-9) << "placed by \"" << c.placed << "\", moved by \"" << move << "\"";
    }
  }
}

TEST_F(Curvesurf, Revolved3dCurvesTakeTheirAngularStationsFromTheSpan) {
  std::vector<Vec3> line;
  for (int k = 0; k <= 10; ++k) line.push_back({1, 0, 0.1 * k});
  hxtest::curve3d(1, line);
  std::string out = file("sd 1 r3dc 0 0 0 0 0 1 1 0 360 ;\n");
  ASSERT_EQ(srftype(1), 70) << out;
  Gridrec r = rec(1);
  EXPECT_EQ(r.ni, 223);
  EXPECT_EQ(r.nj, 11);
  // The ring closes exactly.
  EXPECT_EQ(pt(r, 223, 5).x, pt(r, 1, 5).x);
  EXPECT_EQ(pt(r, 223, 5).y, pt(r, 1, 5).y);
  EXPECT_EQ(w(r, gridw::nb), static_cast<double>(r.E));
  EXPECT_EQ(wareal(wa::surfaces, r.tail() + 3 + 10), 1.0);  // the last station parameter
  file("sd 2 r3dc 0 0 0 0 0 1 1 0 10 ;\n");
  EXPECT_EQ(rec(2).ni, 7);
  file("sd 3 r3dc 0 0 0 0 0 1 1 30 30 ;\n");
  EXPECT_EQ(rec(3).ni, 2);
  EXPECT_TRUE(has(file("sd 4 r3dc 0 0 0 0 0 1 0\n"), " error - 3D curve definition number must greater than 0"));
}

TEST_F(Curvesurf, APipeOfOneRadiusIsACylinderWithRingsOf109Points) {
  hxtest::curve3d(1, {{0, 0, 0}, {0, 0, 10}});
  std::string out = file("sd 1 pipe 1 1 0 1 1 ; ;\n");
  ASSERT_EQ(srftype(1), 25) << out;
  const Gridrec r = rec(1);
  EXPECT_EQ(r.nj, 109);
  EXPECT_GE(r.ni, 2);
  for (hxint j = 1; j <= r.nj; j += 12) {
    const Vec3 p = pt(r, 1, j);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-12);
  }
  EXPECT_EQ(pt(r, r.ni, 1).z, 10.0);
  setgetol(10.0);
  file("sd 2 pipe 1 1 0 1 1 ; ;\n");
  EXPECT_EQ(rec(2).nj, 11);
  EXPECT_TRUE(has(file("sd 3 pipe 1 1 0 1 0.5 2 0.4\n"), "monitonically increasing"));
  EXPECT_TRUE(has(file("sd 3 pipe 1 1 0 ; ;\n"), " error - there musyt be at least 2 radii"));
  EXPECT_TRUE(has(file("sd 3 pipe 1 -1 0\n"), " error - radius must be non-negative"));
  EXPECT_EQ(srftype(3), 0);
}

}  // namespace

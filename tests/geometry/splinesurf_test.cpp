// Spline surfaces kept as grid records: the basis functions and their
// derivatives, "bsps" and "nrbs" with their knot, weight and control point
// checks, "csps" through a table of points, and "hermite" patches with
// their flags, closure and collapsed boundaries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/patchsrf.h"
#include "geometry/surfaces/bspsurf.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/splinesurf.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;
using hxtest::gridpt;
using hxtest::gridrecof;
using hxtest::gridword;

TEST(Bspbasis, ValuesSumToOneAndDerivativesMatchDifferences) {
  const std::vector<double> k{0, 0, 0, 0, 0.3, 0.7, 1, 1, 1, 1};  // cubic, 6 control points
  for (const double t : {0.0, 0.1, 0.3, 0.5, 0.99, 1.0}) {
    const hxint s = bspspan(k, 4, 6, t);
    std::vector<std::vector<double>> d, dh;
    bspbasis(k, 4, s, t, 2, d);
    double sum = 0.0, dsum = 0.0;
    for (const double v : d[0]) sum += v;
    for (const double v : d[1]) dsum += v;
    EXPECT_NEAR(sum, 1.0, 1e-14) << t;
    EXPECT_NEAR(dsum, 0.0, 1e-12) << t;
    if (t > 0.05 && t < 0.95 && t != 0.3) {
      const double h = 1e-6;
      bspbasis(k, 4, s, t + h, 0, dh);
      for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR((dh[0][j] - d[0][j]) / h, d[1][j], 1e-4) << t;
    }
  }
}

TEST(Bspcurveint, NaturalLinesAreStraightAndGivenEndsAreKept) {
  // Three collinear points at their chord parameters: a straight line.
  const std::vector<Vec3> pts{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  const std::vector<double> t{0, 1.0 / 3.0, 1.0};
  const std::vector<Vec3> c = bspcurveint(pts, t, nullptr, nullptr);
  ASSERT_EQ(c.size(), 5u);
  for (const Vec3& p : c) EXPECT_NEAR(p.y, 0.0, 1e-14);
  EXPECT_NEAR(c.front().x, 0.0, 1e-14);
  EXPECT_NEAR(c.back().x, 3.0, 1e-14);
  // A given derivative at the start: the second control point is the first
  // plus the derivative times the first span over 3.
  const Vec3 d{0, 6, 0};
  const std::vector<Vec3> e = bspcurveint(pts, t, &d, nullptr);
  EXPECT_NEAR(e[1].y, 6.0 * (1.0 / 3.0) / 3.0, 1e-13);
}

using Splinesurf = hxtest::Srfsession;

TEST_F(Splinesurf, ABilinearBsplineIsSampledAlongItsKnotsAndKeepsItsDefinition) {
  const std::string out = file(
      "sd 3 bsps 1 1 0 0 1 1 ; 0 0 1 1 ; 0 0 0 2 0 0 0 1 0 2 1 1 ; ;\n");
  ASSERT_EQ(srftype(3), 29) << out;
  const Gridrec r = gridrecof(3);
  // A ruled surface: no line is needed beyond the start grid's 7 lines at
  // 0, 0.1056623827, 0.3943376173, 0.5 ... of each range.
  EXPECT_EQ(r.ni, 7);
  EXPECT_EQ(r.nj, 7);
  // The bilinear patch: (0.5, 0.5) of the parameters is (1, 0.5, 0.25).
  const Vec3 m = gridpt(r, 4, 4);
  EXPECT_NEAR(m.x, 1.0, 1e-14);
  EXPECT_NEAR(m.y, 0.5, 1e-14);
  EXPECT_NEAR(m.z, 0.25, 1e-14);
  EXPECT_EQ(gridword(r, gridw::own27), static_cast<double>(r.E));
  // Behind the buckets: the 14 line parameters, then the definition block.
  const hxint blk = static_cast<hxint>(gridword(r, gridw::own28));
  EXPECT_EQ(blk, r.tail() + 14 - 1);
  EXPECT_NEAR(wareal(wa::surfaces, r.tail() + 1), 0.1056623827, 1e-15);
  auto b = [&](hxint k) { return wareal(wa::surfaces, blk + k); };
  EXPECT_EQ(b(1), 2.0);  // orders
  EXPECT_EQ(b(3), 2.0);  // control points
  EXPECT_EQ(b(5), 1.0);  // polynomial
  EXPECT_EQ(b(8), 0.0);  // first i-knot
  EXPECT_EQ(b(16), 1.0); // first weight
  EXPECT_EQ(b(20), 0.0); // first control point x
  EXPECT_EQ(b(23), 2.0); // second control point x
  EXPECT_EQ(srfparm(3, 1), 0.0);
  EXPECT_EQ(srfparm(3, 4), 3.0);
}

TEST_F(Splinesurf, ARationalQuarterCircleStaysOnTheCircle) {
  char w[32];
  std::snprintf(w, sizeof w, "%.17g", std::sqrt(0.5));
  const std::string out = file("sd 1 nrbs 2 1 0 0 0 1 1 1 ; 0 0 1 1 ; 1 " + std::string(w) +
                               " 1 1 " + std::string(w) +
                               " 1 ; 1 0 0 1 1 0 0 1 0 1 0 1 1 1 1 0 1 1 ; ;\n");
  ASSERT_EQ(srftype(1), 29) << out;
  const Gridrec r = gridrecof(1);
  for (hxint i = 1; i <= r.ni; ++i) {
    const Vec3 p = gridpt(r, i, 1);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-6) << i;
  }
  const hxint blk = static_cast<hxint>(gridword(r, gridw::own28));
  EXPECT_EQ(wareal(wa::surfaces, blk + 5), 0.0);  // rational
}

TEST_F(Splinesurf, TheKnotWeightAndPointChecksRefuseTheirInput) {
  struct {
    const char* cmd;
    const char* msg;
  } cases[] = {
      {"sd 1 bsps 0 1", " error - degree must be positive and < 50"},
      {"sd 1 bsps 51 1", " error - degree must be positive and < 50"},
      {"sd 1 bsps 2 1 0 0 1 1 2 2 2 ;", " error - bad multiplicity of i-knots at first endpoint"},
      {"sd 1 bsps 2 1 0 0 0 1 1 1 2 2 2 ;", " error - multiplicity greater than degree not supported"},
      {"sd 1 bsps 2 1 0 0 0 1 1 ;", " error - too few i-knots specified"},
      {"sd 1 bsps 2 1 0 0 0 1 1 1 1 ;", " error - multiplicity greater than degree not supported"},
      {"sd 1 bsps 2 1 0 0 0 2 1 ;", " error - knot sequence must be monotone non-decreasing"},
      {"sd 1 bsps 1 1 0 0 1 1 :", " error - improper delimiter for knot data"},
      {"sd 1 bsps 1 1 0 0 1 1 ; 0 0 1 2 ;", " error - bad multiplicity of j-knots at last endpoint"},
      {"sd 1 bsps 1 2 0 0 1 1 ; 0 0 0 1 1 1 2 2 2 ;", " error - multiplicity greater than degree not supported"},
      {"sd 1 nrbs 1 1 0 0 1 1 ; 0 0 1 1 ; 1 0", " error - weights must be non-negative"},
      {"sd 1 nrbs 1 1 0 0 1 1 ; 0 0 1 1 ; 1 1 1 1 1", " error - wrong number of weights"},
      {"sd 1 bsps 1 1 0 0 1 1 ; 0 0 1 1 ; 0 0 0 1 0 0 0 1 0 1 1 0 1", " error - wrong number of control points"},
  };
  for (const auto& c : cases) {
    geometry::nsurf = 0;
    const std::string out = file(std::string(c.cmd) + "\n");
    EXPECT_TRUE(has(out, c.msg)) << c.cmd << "\n" << out;
    EXPECT_EQ(srftype(1), 0) << c.cmd;
  }
  // Degree 50 is accepted (its knot list is what fails here).
  EXPECT_FALSE(has(file("sd 1 bsps 50 1 0 ;\n"), "degree must be"));
}

TEST_F(Splinesurf, APointTableSplineInterpolatesItsPointsAndCollapsesAPole) {
  // A 2 x 2 table: the bilinear patch.
  std::string out = file("sd 2 csps 2 2 0000 0 0 0 1 0 0 0 1 0 1 1 1 ;\n");
  ASSERT_EQ(srftype(2), 29) << out;
  Gridrec r = gridrecof(2);
  const Vec3 m = gridpt(r, (r.ni + 1) / 2, (r.nj + 1) / 2);
  EXPECT_NEAR(m.x, 0.5, 1e-12);
  EXPECT_NEAR(m.y, 0.5, 1e-12);
  EXPECT_NEAR(m.z, 0.25, 1e-12);
  // A 3 x 3 table of a paraboloid: the sampled grid passes through the table.
  std::string pts;
  for (int c = 0; c < 3; ++c)
    for (int rr = 0; rr < 3; ++rr)
      pts += std::to_string(rr) + " " + std::to_string(c) + " " + std::to_string(rr * rr + c) + " ";
  out = file("sd 3 csps 3 3 0000 " + pts + ";\n");
  ASSERT_EQ(srftype(3), 29) << out;
  r = gridrecof(3);
  EXPECT_NEAR(gridpt(r, r.ni, r.nj).z, 6.0, 1e-12);
  EXPECT_NEAR(gridpt(r, 1, 1).z, 0.0, 1e-12);
  // Curved along the rows only: lines are added there to the start grid's 7.
  EXPECT_EQ(std::min(r.ni, r.nj), 7);
  EXPECT_GT(std::max(r.ni, r.nj), 7);
  // Derivatives at r = 1 come first, one per column; the points at r = 1 all
  // equal give a collapsed boundary.
  out = file("sd 4 csps 2 2 1000 1 0 0 1 0 0 0 0 0 1 1 0 0 0 0 1 1 1 ;\n");
  EXPECT_GE(srftype(4), 87) << out;
  EXPECT_LE(srftype(4), 101);
  EXPECT_TRUE(has(file("sd 5 csps 1 2\n"), " error - must have more than 1 row of data"));
  EXPECT_TRUE(has(file("sd 5 csps 2 1\n"), " error - must have more than 1 column of data"));
  EXPECT_TRUE(has(file("sd 5 csps 2 2 0020\n"), " error - illegal boundary flag"));
}

TEST_F(Splinesurf, AHermitePatchHasItsCornersAndNoTwist) {
  const std::string out = file("sd 6 hermite 2 2 0000 0 0 0 1 0 0 0 1 0 1 1 0 ;\n");
  ASSERT_EQ(srftype(6), 71) << out;
  const hxint B = srfentryword(6, srfword::offset2);
  const Gridrec r = gridrecof(6);
  EXPECT_EQ(static_cast<hxint>(gridword(r, gridw::own28)), B);
  EXPECT_EQ(gridword(r, gridw::nb), static_cast<double>(r.E));
  EXPECT_EQ(gridword(r, gridw::xform + 3), 1.0);  // the identity
  auto blk = [&](hxint k) { return wareal(wa::surfaces, B + k); };
  EXPECT_EQ(blk(0), 2.0);
  EXPECT_EQ(blk(1), 2.0);
  // u = 0, 2 and v = 0, 2 (the sums of the two lines' lengths); x = s / 2:
  // a00 = 0, a10 = 0.5, the twist a11 = 0.
  EXPECT_EQ(blk(3), 2.0);
  EXPECT_EQ(blk(5), 2.0);
  const hxint co = B + 6;
  EXPECT_NEAR(wareal(wa::surfaces, co), 0.0, 1e-15);
  EXPECT_NEAR(wareal(wa::surfaces, co + 1), 0.5, 1e-15);
  EXPECT_EQ(wareal(wa::surfaces, co + 5), 0.0);
  EXPECT_EQ(srfparm(6, 20), 0.0);
  const Vec3 a = gridpt(r, 1, 1), b = gridpt(r, r.ni, 1), c = gridpt(r, r.ni, r.nj);
  EXPECT_NEAR(a.x, 0.0, 1e-14);
  EXPECT_NEAR(b.x, 1.0, 1e-14);
  EXPECT_NEAR(c.y, 1.0, 1e-14);
}

// A bump in the middle of a 3 x 3 table: the grid follows the surface,
// the middle of every chord between neighbouring lines within the
// sampling tolerance of the surface at the middle parameter.
TEST_F(Splinesurf, AHermiteSurfaceIsSampledToItsTolerance) {
  const std::string out =
      file("sd 9 hermite 3 3 0000 0 0 0 5 0 0 10 0 0 0 5 0 5 5 4 10 5 0 0 10 0 5 10 0 10 10 0 ;\n");
  ASSERT_GE(srftype(9), 71) << out;
  const Gridrec r = gridrecof(9);
  const hxint B = srfentryword(9, srfword::offset2);
  const hxint t = r.tail();
  auto pu = [&](hxint i) { return wareal(wa::surfaces, t + i - 1); };
  auto pv = [&](hxint j) { return wareal(wa::surfaces, t + r.ni + j - 1); };
  double worst = 0.0;
  for (hxint i = 1; i < r.ni; ++i)
    for (hxint j = 1; j <= r.nj; ++j) {
      Vec3 s, su, sv;
      ASSERT_EQ(patchsrfat(B, 0.5 * (pu(i) + pu(i + 1)), pv(j), s, su, sv), 0);
      worst = std::max(worst, norm(s - 0.5 * (gridpt(r, i, j) + gridpt(r, i + 1, j))));
    }
  // The box diagonal is about 14.7; the tolerance 1e-4 of it, ten times
  // that after a retry.
  EXPECT_LT(worst, 1.5e-2) << r.ni << " x " << r.nj;
  EXPECT_NEAR(gridpt(r, r.ni, r.nj).x, 10.0, 1e-12);
}

TEST_F(Splinesurf, HermiteFlagsClosureAndCollapse) {
  EXPECT_TRUE(has(file("sd 7 hermite 2 2 0200\n"), " error - illegal boundary flag"));
  EXPECT_TRUE(has(file("sd 7 hermite 2 2 2100\n"), " error - illegal boundary flag"));
  // Closed in the rows direction, the last row already the first: 3 rows stay.
  std::string out = file("sd 7 hermite 3 2 2000 1 0 0 0 1 0 1 0 0 1 0 1 0 1 1 1 0 1 ;\n");
  ASSERT_GE(srftype(7), 71) << out;
  EXPECT_EQ(wareal(wa::surfaces, srfentryword(7, srfword::offset2)), 3.0);
  // Not yet closed: a fourth row is added.
  out = file("sd 8 hermite 3 2 2000 1 0 0 0 1 0 -1 0 0 1 0 1 0 1 1 -1 0 1 ;\n");
  ASSERT_GE(srftype(8), 71) << out;
  EXPECT_EQ(wareal(wa::surfaces, srfentryword(8, srfword::offset2)), 4.0);
  // A boundary line within the point tolerance collapses: 71 + k.
  out = file("sd 9 hermite 2 2 0000 0 0 0 0 1e-9 0 0 0 1 1 0 1 ;\n");
  EXPECT_GT(srftype(9), 71) << out;
}

}  // namespace

// IGES curve evaluation: each curve type at its start, end and inside
// against its closed form, derivatives against finite differences, the
// record's transformation, composites, ranges and ends, and a record of a
// type without a rule.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "tests/geometry/igesrecs.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

constexpr double crvroot2h = 0.70710678118654752;

struct Igescrvs : hxtest::Igesrecs {
  // Curve n at t: point, then derivative.
  static std::array<double, 6> at(hxint n, double t) {
    std::array<double, 6> r{};
    EXPECT_EQ(igescurvder(n, t, r[0], r[1], r[2], r[3], r[4], r[5]), Status::ok);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(igescurveval(n, t, x, y, z), Status::ok);
    EXPECT_DOUBLE_EQ(x, r[0]);
    EXPECT_DOUBLE_EQ(y, r[1]);
    EXPECT_DOUBLE_EQ(z, r[2]);
    return r;
  }
  static void near(const std::array<double, 6>& got, std::array<double, 3> p, double tol = 1e-12) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p[c], tol) << c;
  }
  static void nearder(const std::array<double, 6>& got, std::array<double, 3> d, double tol = 1e-12) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[3 + c], d[c], tol) << c;
  }
};

// The curves of the test file, by their table number.
struct Igescrvset {
  hxint arc, full, ellipse, parabola, hyperbola, copious, spline, line, circle126, poly126, uniform126;
};

Igescrvset igesreadcurves(Igescrvs& f) {
  Igescrvset c{};
  // Quarter arc at z = 2 about the origin from (1, 0) to (0, 1); a full
  // circle of radius 2 whose start is its end.
  f.read(100, 0, {"100,2.,0.,0.,1.,0.,0.,1.;"});
  f.read(100, 0, {"100,0.,1.,1.,3.,1.,3.,1.;"});
  // x^2 / 4 + y^2 = 1 from (2, 0) to (0, 1); y = x^2 from (0, 0) to (2,
  // 4); x y = 1 from (1, 1) to (2, 0.5), a hyperbola in a turned frame.
  f.read(104, 0, {"104,.25,0.,1.,0.,0.,-1.,0.,2.,0.,0.,1.;"});
  f.read(104, 0, {"104,1.,0.,0.,0.,-1.,0.,0.,0.,0.,2.,4.;"});
  f.read(104, 0, {"104,0.,1.,0.,0.,0.,-1.,0.,1.,1.,2.,.5;"});
  // Copious data of three points in space.
  f.read(106, 12, {"106,2,3,0.,0.,0.,1.,0.,0.,1.,2.,2.;"});
  // x = s, y = s^2 on the break points 0, 1, 3, with a terminal z that
  // the cubics do not reach.
  f.read(112, 0, {"112,3,1,3,2,0.,1.,3.,", "0.,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,0.,", "1.,1.,0.,0.,1.,2.,1.,0.,0.,0.,0.,0.,",
                  "3.,1.,0.,0.,9.,6.,1.,0.,.25,0.,0.,0.;"});
  f.read(110, 0, {"110,1.,2.,3.,4.,6.,3.;"});
  // A rational quarter of the unit circle; a polynomial parabola whose
  // weights 2 are taken as 1; a uniform quadratic B-spline whose knots are
  // not clamped.
  f.read(126, 0, {"126,2,2,0,0,0,0,0.,0.,0.,1.,1.,1.,1.,.7071067811865476,1.,", "1.,0.,0.,1.,1.,0.,0.,1.,0.,0.,1.;"});
  f.read(126, 0, {"126,2,2,0,0,1,0,0.,0.,0.,1.,1.,1.,2.,2.,2.,", "0.,0.,0.,1.,2.,0.,2.,0.,0.,0.,1.;"});
  f.read(126, 0, {"126,3,2,0,0,1,0,0.,1.,2.,3.,4.,5.,6.,1.,1.,1.,1.,", "0.,0.,0.,2.,0.,0.,2.,2.,0.,4.,2.,0.,2.,4.;"});
  c = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  return c;
}

TEST_F(Igescrvs, EachTypeFollowsItsClosedFormFromStartToEnd) {
  const Igescrvset c = igesreadcurves(*this);
  commit();
  ASSERT_EQ(igescount(igescurve), 11);
  near(at(c.arc, 0.0), {1, 0, 2});
  near(at(c.arc, 0.5), {crvroot2h, crvroot2h, 2});
  nearder(at(c.arc, 0.5), {-crvroot2h * std::numbers::pi / 2, crvroot2h * std::numbers::pi / 2, 0});
  near(at(c.arc, 1.0), {0, 1, 2});
  near(at(c.full, 0.0), {3, 1, 0});
  near(at(c.full, 1.0), {3, 1, 0});
  near(at(c.full, 0.5), {-1, 1, 0});
  // The ellipse by its parametric angle, the parabola by x.
  near(at(c.ellipse, 0.0), {2, 0, 0});
  near(at(c.ellipse, 0.5), {2 * crvroot2h, crvroot2h, 0});
  near(at(c.ellipse, 1.0), {0, 1, 0});
  near(at(c.parabola, 0.5), {1, 1, 0});
  near(at(c.parabola, 1.0), {2, 4, 0});
  near(at(c.hyperbola, 0.0), {1, 1, 0}, 1e-9);
  near(at(c.hyperbola, 1.0), {2, 0.5, 0}, 1e-9);
  for (const double t : {0.25, 0.5, 0.75}) {
    const auto p = at(c.hyperbola, t);
    EXPECT_NEAR(p[0] * p[1], 1.0, 1e-9) << t;
    EXPECT_TRUE(p[0] > 1.0 && p[0] < 2.0) << t;
  }
  // Copious data: uniform in the point index.
  near(at(c.copious, 0.5), {1, 0, 0});
  near(at(c.copious, 0.75), {1, 1, 1});
  near(at(c.copious, 1.0), {1, 2, 2});
  // The spline: the break point 1 at t = 1/3, the terminal data at t = 1.
  near(at(c.spline, 0.5), {1.5, 2.25, 0});
  nearder(at(c.spline, 0.5), {3, 9, 0});
  near(at(c.spline, 1.0 / 3.0), {1, 1, 0});
  near(at(c.spline, 1.0), {3, 9, 0.25});
  near(at(c.line, 0.5), {2.5, 4, 3});
  nearder(at(c.line, 0.5), {3, 4, 0});
  // NURBS: on the unit circle, the midpoint at 45 degrees.
  near(at(c.circle126, 0.0), {1, 0, 0});
  near(at(c.circle126, 0.5), {crvroot2h, crvroot2h, 0}, 1e-15);
  near(at(c.circle126, 1.0), {0, 1, 0});
  for (const double t : {0.1, 0.3, 0.9}) {
    const auto p = at(c.circle126, t);
    EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 1.0, 1e-14) << t;
  }
  near(at(c.poly126, 0.5), {1, 1, 0});
  // The uniform B-spline starts halfway between its first two control
  // points, not at the first (its knots are not clamped).
  near(at(c.uniform126, 0.0), {1, 0, 0});
  near(at(c.uniform126, 0.5), {2, 1, 0});
  near(at(c.uniform126, 1.0), {3, 2, 0});
}

TEST_F(Igescrvs, DerivativesAreThoseOfThePointsInT) {
  const Igescrvset c = igesreadcurves(*this);
  commit();
  const double h = 1e-6;
  for (hxint n = c.arc; n <= c.uniform126; ++n)
    for (const double t : {0.13, 0.41, 0.62, 0.88}) {
      const auto d = at(n, t);
      double a[3], b[3];
      ASSERT_EQ(igescurveval(n, t - h, a[0], a[1], a[2]), Status::ok);
      ASSERT_EQ(igescurveval(n, t + h, b[0], b[1], b[2]), Status::ok);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(d[3 + static_cast<std::size_t>(k)], (b[k] - a[k]) / (2 * h), 1e-5 * (1 + std::fabs(d[3 + k])))
            << n << " " << t << " " << k;
    }
  // A reversed spline runs backwards, its derivative with it.
  igesparsetint(igesrecof(igesentry(igescurve, c.spline).dirptr), 15, 1);
  near(at(c.spline, 0.5), {1.5, 2.25, 0});
  nearder(at(c.spline, 0.5), {-3, -9, 0});
  near(at(c.spline, 0.0), {3, 9, 0.25});
  // Copious data: at an interior point the mean of its two segments, from
  // 0.001 on the segment's own.
  nearder(at(c.copious, 0.5), {1, 2, 2});
  nearder(at(c.copious, 0.5 + 0.001 / 2), {0, 4, 4}, 1e-9);
  nearder(at(c.copious, 0.5 - 0.0005 / 2), {1.5, 1, 1}, 1e-9);
}

TEST_F(Igescrvs, TheRecordsTransformationMapsPointAndDerivative) {
  igesreadcurves(*this);
  commit();
  // A quarter turn about z and a shift: (x, y, z) -> (-y + 10, x, z + 1).
  const hxint off = igesrecof(igesentry(igescurve, 8).dirptr);
  const double m[12] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 1};
  for (int k = 0; k < 12; ++k) igesparsetreal(off, igespw::matrix + k, m[k]);
  const auto p = at(8, 0.5);
  near(p, {6, 2.5, 4});
  nearder(p, {-4, 3, 0});
}

// An ellipse off the origin, (x - 3)^2 / 4 + (y - 1)^2 = 1 from (5, 1) to
// (3, 2): its centre and sense kept, not mirrored about an axis.
TEST_F(Igescrvs, AnEllipseOffTheOriginKeepsItsCentreAndSense) {
  const hxint d = read(104, 0, {"104,.25,0.,1.,-1.5,-2.,2.25,0.,5.,1.,3.,2.;"});
  commit();
  const hxint e = igesparint(igesrecof(d), igespw::kindnum);
  ASSERT_EQ(igesentry(igescurve, e).dirptr, d);
  near(at(e, 0.0), {5, 1, 0});
  near(at(e, 0.5), {3 + 2 * crvroot2h, 1 + crvroot2h, 0});
  near(at(e, 1.0), {3, 2, 0});
}

TEST_F(Igescrvs, ACompositeWalksItsMembersByLength) {
  const hxint l1 = read(110, 0, {"110,0.,0.,0.,1.,0.,0.;"});
  const hxint l2 = read(110, 0, {"110,1.,0.,0.,1.,2.,0.;"});
  const hxint l3 = read(110, 0, {"110,1.,2.,0.,3.,2.,0.;"});
  // A degenerate arc of sweep 0 between them is never chosen.
  const hxint a0 = read(100, 0, {"100,0.,1.,0.,2.,0.,2.,0.;"});
  igesparsetreal(igesrecof(a0), 22, 0.0);
  const hxint comp = composite({l1, a0, l2, l3});
  commit();
  const hxint n = igesparint(igesrecof(comp), igespw::kindnum);
  ASSERT_EQ(igesentry(igescurve, n).dirptr, comp);
  // Three lines of length 1 each in t: the midpoint of the second at 0.5,
  // its derivative three times the line's.
  near(at(n, 0.5), {1, 1, 0});
  nearder(at(n, 0.5), {0, 6, 0});
  near(at(n, 0.0), {0, 0, 0});
  near(at(n, 1.0), {3, 2, 0});
  near(at(n, 0.25), {0.75, 0, 0});
  // The chain reversal list runs the third member backwards.
  geometry::igesdirstate.chainvalid = 1;
  geometry::igesdirstate.chainrev.set(3);
  near(at(n, 0.9), {1.6, 2, 0});
  near(at(n, 0.75), {2.5, 2, 0});
  nearder(at(n, 0.75), {-6, 0, 0});
  geometry::igesdirstate.chainvalid = 0;
  hxint type = 0, level = 0;
  igescurvsel(n, type, level);
  EXPECT_EQ(type, 102);
  EXPECT_EQ(igesdirstate.crvmembers, 4);
  EXPECT_DOUBLE_EQ(igesparreal(0, igesdirstate.crvlenpos), 1.0);
  double range[2] = {-1, -1};
  igescurvends(n, range);
  EXPECT_DOUBLE_EQ(range[0], 0.0);
  EXPECT_DOUBLE_EQ(range[1], 3.0);
}

TEST_F(Igescrvs, RangesAndEndsAreTheCurvesOwnParameters) {
  const Igescrvset c = igesreadcurves(*this);
  commit();
  std::vector<double> knots;
  hxint count = -1;
  double s = -1, e = -1;
  igescurvrange(c.uniform126, knots, count, s, e);
  EXPECT_EQ(knots, (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(count, 5);
  EXPECT_EQ(s, 2.0);
  EXPECT_EQ(e, 4.0);
  igescurvrange(c.copious, knots, count, s, e);
  EXPECT_EQ(knots, (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(e, 1.0);
  igescurvrange(c.arc, knots, count, s, e);
  EXPECT_EQ(count, 0);
  struct Want {
    hxint n;
    double a, b;
  };
  const Want want[] = {{c.arc, 0, std::numbers::pi / 2}, {c.ellipse, 0, std::numbers::pi / 2}, {c.parabola, 0, 2},
                       {c.copious, 0, 1}, {c.spline, 0, 3}, {c.line, 0, 1}, {c.uniform126, 2, 4}};
  for (const Want& w : want) {
    double r[2] = {-7, -7};
    igescurvends(w.n, r);
    EXPECT_NEAR(r[0], w.a, 1e-15) << w.n;
    EXPECT_NEAR(r[1], w.b, 1e-15) << w.n;
  }
  std::vector<double> pts;
  igescurvpts(c.copious, pts, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(pts, (std::vector<double>{0, 1, 1, 0, 0, 2, 0, 0, 2}));
  // The current curve: a number of 0 evaluates what a caller made current.
  EXPECT_EQ(igescurvent(igesentry(igescurve, c.line).dirptr), c.line);
  double x = 0, y = 0, z = 0;
  ASSERT_EQ(igescurveval(0, 1.0, x, y, z), Status::ok);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(igesdirstate.crvnum, 0);
  igescurvinv();
  EXPECT_EQ(igesdirstate.crvnum, -1);
  const hxint le = igesentry(igescurve, c.line).dirptr;
  igesdirset(le, igesdw::referenced, 1);
  igesdirset(le, igesdw::level, 17);
  hxint flag = 0, dir = 0, dir2 = 0, type = 0, level = 0;
  igesentword(c.line, flag);
  EXPECT_EQ(flag, 1);
  igescurvdir(c.arc, dir, dir2);
  EXPECT_EQ(dir, igesdw::words * (igesentry(igescurve, c.arc).dirptr - 1));
  EXPECT_EQ(dir2, dir);
  igescurvsel(c.line, type, level);
  EXPECT_EQ(type, 110);
  EXPECT_EQ(level, 17);
  EXPECT_EQ(igesdirstate.crvmembers, 0);
  igespointxyz(c.line, x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, 3.0);
}

// A record that other data have overwritten: the derivative is refused
// with the report and zeros, the point ends the run after it.
TEST_F(Igescrvs, ARecordOfNoCurveTypeIsReported) {
  igesreadcurves(*this);
  commit();
  igesparsetint(igesrecof(igesentry(igescurve, 8).dirptr), igespw::type, 118);
  int status = 0;
  Status got = Status::ok;
  double v[6] = {9, 9, 9, 9, 9, 9};
  auto out = hxtest::capturefd(1, [&] { got = igescurvder(8, 0.5, v[0], v[1], v[2], v[3], v[4], v[5]); }, status);
  EXPECT_EQ(got, Status::failed);
  EXPECT_EQ(status, -1);
  for (const double d : v) EXPECT_EQ(d, 0.0);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Could not find object number   8 of type IGES curve (overwritten data?)");
  out = hxtest::capturefd(1, [&] { (void)igescurveval(8, 0.5, v[0], v[1], v[2]); }, status);
  EXPECT_EQ(status, 1);
}

}  // namespace

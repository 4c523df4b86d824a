// Placing the nodes of an edge on a polyline: the edge drag, the placement
// by arc length and chord length, and the choice of stretch and walk when a
// line of part nodes is zoned on a curve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves/polyproj.h"
#include "meshgen/attach/zonearc.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/distkernels.h"
#include "meshgen/interp/edgewalk.h"
#include "meshgen/interp/nodegrid.h"
#include "part/partidx.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// A part of ni x 1 x 1 nodes held in vectors.
struct Line {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  // The part's index lists are those of the line: 1 and ni, 1, 1.
  explicit Line(hxint ni) : x(ni), y(ni), z(ni), w(ni), g{{x.data(), y.data(), z.data()}, w.data(), ni, 1, 1} {
    hxtest::setpartlists({1, ni}, {1}, {1});
  }
};

TEST(Edgewalk, ZeroLengthLineAndShortLine) {
  setnodestep(1);
  Line l(4);
  std::vector<double> t(6, -1.0);
  edgewalk(l.g, t.data(), 1, 1, 1, 4, 1, 1, 1.0, 0.0, 0.0);
  EXPECT_EQ(t[0], 0.0);
  EXPECT_EQ(t[1], 0.5);
  EXPECT_EQ(t[2], 0.75);
  EXPECT_EQ(t[3], 1.0);
  EXPECT_EQ(l.x[0], 0.0);  // the moved node itself is the caller's
  EXPECT_EQ(l.x[1], 0.5);
  EXPECT_EQ(l.x[2], 0.25);
  EXPECT_EQ(l.x[3], 0.0);
  std::vector<double> u(3, -1.0);
  edgewalk(l.g, u.data(), 1, 1, 1, 2, 1, 1, 1.0, 0.0, 0.0);
  EXPECT_EQ(u[0], -1.0);  // no interior node: nothing written
}

TEST(Edgewalk, MidSideNodesTakeTheMeanWeight) {
  setnodestep(2);
  Line l(5);
  for (int i = 0; i < 5; ++i) l.x[static_cast<std::size_t>(i)] = i;
  std::vector<double> t(6);
  edgewalk(l.g, t.data(), 1, 1, 1, 5, 1, 1, 0.0, 4.0, 0.0);
  EXPECT_DOUBLE_EQ(l.y[2], 2.0);   // corner, halfway: 1 - 0.5
  EXPECT_DOUBLE_EQ(l.y[1], 3.0);   // between weights 1 and 0.5
  EXPECT_DOUBLE_EQ(l.y[3], 1.0);   // between 0.5 and 0
  setnodestep(1);
}

// Distance of a point to a polyline.
double offcurve(double x, double y, double z, const std::vector<double>& pts) {
  hxint seg = 0;
  double f = 0.0, d = 0.0;
  projpolyline(x, y, z, pts.data(), static_cast<hxint>(pts.size() / 3), seg, f, d);
  return d;
}

TEST(Zonearc, StraightStretchUniform) {
  setnodestep(1);
  const std::vector<double> pts{0, 0, 0, 1, 1, 1, 4, 4, 4};
  std::vector<double> xs(5), ys(5), zs(5), t(5);
  (void)ratiodist(t.data(), 1, 5, 1.0);
  hxint fb = -1;
  zonearc(xs.data(), ys.data(), zs.data(), 5, pts.data(), 1, 3, 3, t.data(), 1, Zonespec{}, fb);
  EXPECT_EQ(fb, 0);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(xs[static_cast<std::size_t>(k)], k, 1e-12) << k;
}

TEST(Zonearc, QuarterCircleFollowsTheRatioByChords) {
  setnodestep(1);
  std::vector<double> pts;
  for (int k = 0; k < 90; ++k) {
    const double a = (M_PI / 2) * k / 89.0;
    pts.insert(pts.end(), {std::cos(a), std::sin(a), 0.3 * a});
  }
  std::vector<double> t(11), xs(11), ys(11), zs(11);
  (void)ratiodist(t.data(), 1, 11, 1.2);
  hxint fb = 0;
  zonearc(xs.data(), ys.data(), zs.data(), 11, pts.data(), 1, 90, 90, t.data(), 1, Zonespec{}, fb);
  auto chord = [&](int k) {
    const auto a = static_cast<std::size_t>(k), b = a + 1;
    return std::hypot(xs[b] - xs[a], ys[b] - ys[a], zs[b] - zs[a]);
  };
  for (int k = 0; k + 1 < 10; ++k) EXPECT_NEAR(chord(k + 1) / chord(k), 1.2, 2e-3) << k;
  for (int k = 0; k < 11; ++k) {
    const auto a = static_cast<std::size_t>(k);
    EXPECT_LT(offcurve(xs[a], ys[a], zs[a], pts), 1e-12) << k;
  }
}

TEST(Zonearc, ThicknessThatDoesNotFitFallsBackToUniform) {
  setnodestep(1);
  const std::vector<double> pts{0, 0, 0, 2, 0, 0};
  std::vector<double> t(5), xs(5), ys(5), zs(5);
  Zonespec z;
  z.mode = 1;
  z.t1 = 2.0;  // the whole length
  hxint fb = 0;
  zonearc(xs.data(), ys.data(), zs.data(), 5, pts.data(), 1, 2, 2, t.data(), 1, z, fb);
  EXPECT_EQ(fb, 1);
  EXPECT_NEAR(xs[1], 0.5, 1e-12);
  // A first thickness that fits: the first element takes it.
  z.t1 = 0.2;
  zonearc(xs.data(), ys.data(), zs.data(), 5, pts.data(), 1, 2, 2, t.data(), 1, z, fb);
  EXPECT_EQ(fb, 0);
  EXPECT_NEAR(xs[1], 0.2, 1e-9);
  EXPECT_NEAR(xs[4], 2.0, 0.0);
}

// A line of four nodes zoned on a straight two-point polyline: its ends
// land on one segment, so the stretch runs between them.
TEST(Zoneedge, EndsOnOneSegment) {
  setnodestep(1);
  Line l(4);
  l.x = {0.5, 0, 0, 2.5};
  l.y = {0.1, 0, 0, -0.1};
  std::vector<double> pts{0, 0, 0, 3, 0, 0};
  std::vector<double> xs(8), ys(8), zs(8), t(4);
  (void)ratiodist(t.data(), 1, 4, 1.0);
  Zoneline line;
  line.a[0] = 1, line.a[1] = 1, line.a[2] = 1;
  line.b[0] = 4, line.b[1] = 1, line.b[2] = 1;
  hxint dir = 9;
  ASSERT_TRUE(zoneedge(l.g, pts.data(), 2, line, xs.data(), ys.data(), zs.data(), t.data(),
                       attkind::cur, Zonespec{}, dir));
  EXPECT_EQ(dir, 0);
  EXPECT_NEAR(xs[0], 0.5, 1e-12);
  EXPECT_NEAR(xs[1], 7.0 / 6, 1e-12);
  EXPECT_NEAR(xs[3], 2.5, 1e-12);
  EXPECT_EQ(l.y[0], 0.0);  // the end nodes were put on the curve
  EXPECT_EQ(pts[3], 3.0);  // and the polyline restored
  // The same line the other way round along the curve: positions from the
  // last node, the distribution reversed.
  l.x = {2.5, 0, 0, 0.5};
  (void)ratiodist(t.data(), 1, 4, 2.0);
  ASSERT_TRUE(zoneedge(l.g, pts.data(), 2, line, xs.data(), ys.data(), zs.data(), t.data(),
                       attkind::cur, Zonespec{}, dir));
  EXPECT_EQ(dir, -1);
  EXPECT_NEAR(t[1], 4.0 / 7, 1e-12);
  EXPECT_NEAR(xs[0], 0.5, 1e-12);
  EXPECT_NEAR(xs[3], 2.5, 1e-12);
  // A line of one node places nothing.
  line.b[0] = 1;
  EXPECT_FALSE(zoneedge(l.g, pts.data(), 2, line, xs.data(), ys.data(), zs.data(), t.data(),
                        attkind::cur, Zonespec{}, dir));
}

// On a closed curve the walk takes the shorter way between the ends.
TEST(Zoneedge, ClosedCurveTakesTheShorterWay) {
  setnodestep(1);
  std::vector<double> pts;
  for (int k = 0; k <= 40; ++k) {
    const double a = 2 * M_PI * k / 40.0;
    pts.insert(pts.end(), {std::cos(a), std::sin(a), 0.0});
  }
  Line l(3);
  // Ends at 30 and -30 degrees: the short way passes angle 0.
  l.x = {std::cos(M_PI / 6), 0, std::cos(-M_PI / 6)};
  l.y = {std::sin(M_PI / 6), 0, std::sin(-M_PI / 6)};
  std::vector<double> xs(6), ys(6), zs(6), t(3);
  (void)ratiodist(t.data(), 1, 3, 1.0);
  Zoneline line;
  line.a[0] = 1, line.a[1] = 1, line.a[2] = 1;
  line.b[0] = 3, line.b[1] = 1, line.b[2] = 1;
  hxint dir = 0;
  ASSERT_TRUE(zoneedge(l.g, pts.data(), 41, line, xs.data(), ys.data(), zs.data(), t.data(),
                       attkind::cur, Zonespec{}, dir));
  EXPECT_NEAR(xs[1], 1.0, 1e-2);
  EXPECT_NEAR(ys[1], 0.0, 1e-2);
}

}  // namespace

// The polar table splines "ctbc", "ctbo", "ftbc" and "ftbo": the table
// they update, the polar forms they store, their refusals, and the offset
// in place that a spline segment does not take.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/curves/splines.h"
#include "geometry/curves2d/crv2dspline.h"
#include "tests/geometry/crv2drun.h"

namespace crv2dtest {

using Polarsplines = Crv2drun;
constexpr double pi = std::numbers::pi;

TEST_F(Polarsplines, CubicThroughATable) {
  run("ld 1\nctbc 00 0 90 1 1 1 1 ;");
  const Crv2dstate& t = crv2dstate;
  EXPECT_EQ(t.ldtabn, 3);
  EXPECT_EQ(t.ldtab[2][1], 180.0);
  EXPECT_EQ(t.ldtabflag, 1);
  ASSERT_EQ(crv2dnseg(1), 1);
  EXPECT_EQ(type(1, 1), segtype::tabcspline);
  const double words[] = {0, 0, 0, 1e30, 1e30, 0, 0, 0, 1e30, 1e30, 3};
  for (hxint k = 0; k < 11; ++k) EXPECT_EQ(form(1, 1, 13 + k), words[k]) << 13 + k;
  // The triples (r, a, 0), then t = 0, 0.5, 1 from equal chords.
  EXPECT_EQ(form(1, 1, 24 + 3), 1.0);
  EXPECT_DOUBLE_EQ(form(1, 1, 24 + 4), pi / 2);
  EXPECT_DOUBLE_EQ(form(1, 1, 24 + 7), pi);
  EXPECT_DOUBLE_EQ(form(1, 1, 24 + 10), 0.5);
  // The samples lie on the unit circle from (1, 0) to (-1, 0).
  const hxint m = desc(1, lddesc::npts);
  EXPECT_EQ(crv2dseg(1, 1).npts, m);
  EXPECT_GT(m, 9);
  for (hxint j = 1; j <= m; ++j) EXPECT_NEAR(std::hypot(px(1, j), pz(1, j)), 1.0, 1e-15);
  EXPECT_EQ(ext(1, ldext::p0x), 1.0);
  EXPECT_EQ(ext(1, ldext::p1x), -1.0);
  EXPECT_NEAR(ext(1, ldext::t1z), -1.0, 1e-3);
  EXPECT_NEAR(ext(1, ldext::zmax), 1.0, 1e-15);
  // The offset in place does not write polyline points into a spline.
  const hxint before = walen(wa::seg2dalg);
  EXPECT_TRUE(has(run("ltbo 0.5 ;"), " error - use LTBC before using LTBO"));
  EXPECT_EQ(walen(wa::seg2dalg), before);
  EXPECT_EQ(t.ldtab[0][0], 1.0);
}

TEST_F(Polarsplines, OffsetsOfOneEntryRaiseTheTableButMakeNoCurve) {
  run("ld 1\nctbc 00 0 90 1 1 1 1 ;");
  const std::string out = run("ctbo 00 0.5 ;");
  EXPECT_TRUE(has(out, " error - spline requires at least 2 points")) << out;
  const Crv2dstate& t = crv2dstate;
  EXPECT_EQ(t.ldtabn, 3);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(t.ldtab[j][0], 1.5) << j;
  EXPECT_EQ(crv2dnseg(1), 1);
  // Two offsets: a spline of the first two entries, the third raised by
  // the last offset.
  run("ctbo 00 0.5 0 ;");
  EXPECT_EQ(t.ldtab[0][0], 2.0);
  EXPECT_EQ(t.ldtab[2][0], 1.5);
  ASSERT_EQ(crv2dnseg(1), 3);
  EXPECT_EQ(type(1, 2), segtype::connector);
  EXPECT_EQ(form(1, 3, 23), 2.0);
  EXPECT_EQ(ext(1, ldext::p0x), 1.0);
  EXPECT_NEAR(ext(1, ldext::p1z), 1.5, 1e-15);
}

TEST_F(Polarsplines, GivenDirectionsAreRatesOfRadiusAndAngle) {
  // Along the circle at both ends: the radius does not change, the angle
  // grows at the chord length S per unit of t.
  run("ld 1\nctbc 11 0 1 -1 0 0 90 1 1 1 ;");
  ASSERT_EQ(crv2dnseg(1), 1);
  const double S = std::sqrt(2.0);
  EXPECT_EQ(form(1, 1, 13), 1.0);
  EXPECT_NEAR(form(1, 1, 16), 0.0, 1e-15);
  EXPECT_EQ(form(1, 1, 17), 0.0);
  const hxint n = 2;
  std::vector<double> w(7 * n);
  for (hxint j = 0; j < 7 * n; ++j) w[j] = form(1, 1, 24 + j);
  Splinterval iv;
  double q[3], dq[3];
  splintderiv(iv, w.data() + 3 * n, w.data(), w.data() + 4 * n, n, 0.0, q, dq);
  EXPECT_NEAR(dq[0], 0.0, 1e-12);
  EXPECT_NEAR(dq[1], S, 1e-12);
  splintderiv(iv, w.data() + 3 * n, w.data(), w.data() + 4 * n, n, 1.0, q, dq);
  EXPECT_NEAR(dq[1], S, 1e-12);
  // Wilson-Fowler: the direction (0, 1) at angle 0 is the angle pi / 2 for
  // the fit, the typed values kept in the form.
  run("ld 2\nftbc 10 0 1 1e-4 20 50 0 45 2 1 1 1 ;");
  ASSERT_EQ(crv2dnseg(2), 1);
  EXPECT_EQ(type(2, 1), segtype::tabwfspline);
  const double words[] = {2, 0, 0, 1, 0, 0, 1e30, 1e30, 1e-4};
  for (hxint k = 0; k < 9; ++k) EXPECT_EQ(form(2, 1, 13 + k), words[k]) << 13 + k;
  EXPECT_EQ(form(2, 1, 24), 3.0);
  EXPECT_EQ(form(2, 1, 25), 2.0);
  EXPECT_DOUBLE_EQ(form(2, 1, 26 + 2), pi / 4);
  EXPECT_NEAR(form(2, 1, 25 + 6), pi / 2, 1e-8);
  EXPECT_NEAR(std::hypot(ext(2, ldext::p1x), ext(2, ldext::p1z)), 2.0, 1e-12);
  EXPECT_EQ(crv2dstate.ldtabflag, 1);
}

// Two table points at one place would give the cubic a parameter interval
// of no length: the second is dropped.
TEST_F(Polarsplines, PointsAtOnePlaceAreDropped) {
  // Offsets to an empty table: entries at angle 0, the same pair twice.
  for (const char* cmd : {"ctbo 00 1 1 ;", "ftbo 00 1e-4 10 10 1 1 ;"})
    EXPECT_TRUE(has(run(std::string("ld 2\nltbos 1\n") + cmd), " error - spline requires at least 2 points"))
        << cmd;
  EXPECT_EQ(crv2dnseg(2), 0);
  run("ld 1\nctbc 00 0 90 1 0 0 1 ;");
  ASSERT_EQ(crv2dnseg(1), 1);
  EXPECT_EQ(form(1, 1, 23), 2.0);
  EXPECT_DOUBLE_EQ(form(1, 1, 24 + 4), pi);
  for (hxint j = 1; j <= desc(1, lddesc::npts); ++j) EXPECT_FALSE(std::isnan(px(1, j)));
}

TEST_F(Polarsplines, Refusals) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"ctbc 00 0 90 1 1 1 ;", " error - no 2D curve initialized - use LD"},
      {"ftbc 00 1e-4 10 10 0 90 1 1 1 ;", " error - no 2D curve initialized - use LD"},
      {"ld 1\nctbc 02", " error - illegal spline option"},
      {"ld 1\nftbc loop", " error - illegal spline option"},
      {"ld 1\nctbc 00 90 1e-12", " error - anglular change must be non-zero"},
      {"ld 1\nftbc 00 0 10 10", " error - convergence criteria must be positive"},
      {"ld 1\nftbc 00 1e-4 0 10", " error - number of iterations must be positive"},
      {"ld 1\nftbo 00 1e-4 10 -1", " error - number of iterations must be positive"},
  };
  for (const Case& c : cases) {
    const std::string out = run(c.line);
    EXPECT_TRUE(has(out, c.message)) << c.line << "\n" << out;
    EXPECT_EQ(crv2dstate.ldtabn, 0) << c.line;
    EXPECT_EQ(walen(wa::seg2dalg), 0) << c.line;
  }
}

}  // namespace crv2dtest

// The curve where two surfaces meet, first form: planes only.
#include "geometry/srfsrfcurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfnames.h"
#include "geometry/surftable.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

class Srfsrfcurve : public ::testing::Test {
 protected:
  void SetUp() override {
    setguiflag(0);  // messages to the terminal output only
    ASSERT_TRUE(wainit(100000));
    geometry::nsurf = 0;
    srfgrow(4);
    srfsetplane(1, {0, 0, 2}, {0, 0, 3});    // z = 2
    srfsetplane(2, {1, 0, 0}, {1, 1, 0});    // x + y = 1
    srfsetplane(3, {0, 0, -5}, {0, 0, -1});  // z = -5, parallel to 1
    // Surface 4 stays undefined.
  }
  void TearDown() override { setguiflag(1); }
  std::vector<double> x = std::vector<double>(10), y = x, z = x;
  void put(std::size_t j, double a, double b, double c) { x[j] = a, y[j] = b, z[j] = c; }
};

TEST_F(Srfsrfcurve, TwoPlanesGiveTheEndsOnTheirLine) {
  // Start points near the line z = 2, x + y = 1; the middle ones do not
  // matter, the ends move to the nearest points of the line.
  put(0, 0, 0, 0);
  put(1, 5, 5, 5);
  put(2, 2, -1, 7);
  hxint n = 3, st = -1;
  srfsrfcurve(1, 2, x.data(), y.data(), z.data(), n, 10, st);
  EXPECT_EQ(st, srfcurvemade);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(x[0], 0.5, 1e-14);
  EXPECT_NEAR(y[0], 0.5, 1e-14);
  EXPECT_NEAR(z[0], 2.0, 1e-14);
  EXPECT_NEAR(x[1], 2.0, 1e-14);
  EXPECT_NEAR(y[1], -1.0, 1e-14);
  EXPECT_NEAR(z[1], 2.0, 1e-14);
}

TEST_F(Srfsrfcurve, FailuresLeaveTheListsAlone) {
  struct Case {
    hxint s1, s2, n, status;
  } cases[] = {
      {1, 2, 1, srfcurvefewpoints}, {1, 4, 2, srfcurvenosurface}, {9, 2, 2, srfcurvenosurface},
      {0, 2, 2, srfcurvenosurface}, {1, 3, 2, srfcurveirregular},
  };
  for (const Case& c : cases) {
    put(0, 7, 8, 9);
    put(1, 1, 2, 3);
    hxint n = c.n, st = -1;
    int status = 0;
    const auto out = hxtest::capturestdout(
        [&] {
          srfsrfcurve(c.s1, c.s2, x.data(), y.data(), z.data(), n, 10, st);
          (void)unitflush(termout);
        },
        status);
    EXPECT_EQ(st, c.status) << c.s1 << " " << c.s2;
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(x[0], 7.0);
    EXPECT_EQ(z[1], 3.0);
    EXPECT_TRUE(out.empty()) << out[0];
  }
}

// Other kinds of surface are refused with a message, not traced as planes.
TEST_F(Srfsrfcurve, OtherKindsAreRefused) {
  wasetint(wa::surfptr, srfentrywords * 3 + 1, 5);  // surface 4 as a sphere
  put(0, 7, 8, 9);
  put(1, 1, 2, 3);
  hxint n = 2, st = -1;
  int status = 0;
  const auto out = hxtest::capturestdout(
        [&] {
          srfsrfcurve(1, 4, x.data(), y.data(), z.data(), n, 10, st);
          (void)unitflush(termout);
        },
        status);
  EXPECT_EQ(st, srfcurvenotbuilt);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(x[0], 7.0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0],
            " error - the intersection with surface 4 cannot be traced yet: only planes are built");
}

}  // namespace

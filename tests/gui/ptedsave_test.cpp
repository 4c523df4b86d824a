// The point-set editor's fitted geometry as command text: the four
// boundaries as "curd" with "bsp3" segments and the fitted surface as
// "sd n bsps p q", knots five a line, points in portions of 50 that hold
// the command text, and a trailer that does not hold its blocks saving
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/listtools/ptedsave.h"
#include "gui/listtools/ptset.h"
#include "gui/tools/toolstate.h"
#include "gui/windows/builttext.h"

namespace ptedsavetest {

using namespace hx;

// The trailer of an empty point set, word by word.
struct Trailer {
  std::vector<std::pair<bool, double>> w;  // (integer, value)
  void i(hxint v) { w.push_back({true, static_cast<double>(v)}); }
  void r(double v) { w.push_back({false, v}); }
  void store() const {
    waensure(wa::surffit, 0);
    (void)ptedresize(0);
    const hxint base = ptedsize(0), t = static_cast<hxint>(w.size());
    waensure(wa::surffit, base + t);
    wasetint(wa::surffit, 1, t);
    for (hxint j = 1; j <= t; ++j) {
      const auto& [isint, v] = w[static_cast<std::size_t>(j - 1)];
      if (isint) wasetint(wa::surffit, base + j, static_cast<hxint>(v));
      else wasetreal(wa::surffit, base + j, v);
    }
  }
};

// Degree 1; boundaries of 3, 4, 1 and 120 control points (knot counts 5,
// 6, 3, 122); the starting surface 2 x 2 points, the fitted one 3 x 2.
Trailer fitted() {
  Trailer t;
  t.i(1);
  const hxint m[4] = {5, 6, 3, 122};
  for (hxint v : m) t.i(v);
  for (hxint c = 0; c < 4; ++c)
    for (hxint k = 0; k < m[c]; ++k) t.r(0.5 * static_cast<double>(k));
  for (hxint c = 0; c < 4; ++c)
    for (hxint k = 0; k < m[c] - 2; ++k) {
      t.r(static_cast<double>(c + 1));
      t.r(static_cast<double>(k));
      t.r(-1.5);
    }
  for (const auto& [a, b] : {std::pair<hxint, hxint>{4, 4}, {5, 4}}) {
    t.i(a);
    t.i(b);
    t.i(1);
    t.i(1);
    for (hxint k = 0; k < a + b; ++k) t.r(static_cast<double>(k));
    for (hxint k = 0; k < (a - 2) * (b - 2); ++k) {
      t.r(static_cast<double>(a));
      t.r(static_cast<double>(k));
      t.r(2e-3);
    }
  }
  return t;
}

std::vector<std::string> taken;  // the lines handed over so far
void takebuilt() {
  std::string cur;
  for (char c : builttextnow()) {
    if (c == '\n') {
      taken.push_back(cur);
      cur.clear();
    } else if (c != '\0') {
      cur += c;
    }
  }
  builttextreset();  // the reader took it
}

struct Ptedsave : ::testing::Test {
  void SetUp() override {
    builttextreset();
    toolstatereset();
    ptedsavereset();
    taken.clear();
  }
  void TearDown() override {
    builttextreset();
    toolstatereset();
    ptedsavereset();
    waensure(wa::surffit, 0);
  }
};

TEST_F(Ptedsave, BoundariesInPortions) {
  fitted().store();
  ASSERT_TRUE(ptedsavecurves(12));
  EXPECT_TRUE(ptedsaving());
  EXPECT_TRUE(cmdportionheld());
  EXPECT_FALSE(ptedsavecurves(13));  // one save at a time
  EXPECT_FALSE(cmdappend("r 10 u 0 rx 0 ;", false, true, false));
  takebuilt();
  int portions = 1;
  while ((toolrequests() & toolreq::ptedcurves) != 0) {
    ASSERT_TRUE(tooldeferred());
    takebuilt();
    ++portions;
  }
  EXPECT_EQ(portions, 3);
  EXPECT_FALSE(ptedsaving());
  EXPECT_FALSE(cmdportionheld());
  ASSERT_GE(taken.size(), 8u);
  EXPECT_EQ(taken[0], "curd 12");
  EXPECT_EQ(taken[1], "bsp3");
  EXPECT_EQ(taken[2], "0.000000E+00 5.000000E-01 1.000000E+00 1.500000E+00 2.000000E+00");
  EXPECT_EQ(taken[3], ";");
  EXPECT_EQ(taken[4], "1.000000E+00 0.000000E+00 -1.500000E+00");  // the fields kept apart
  EXPECT_EQ(taken[7], ";;;");
  EXPECT_EQ(taken[8], "bsp3");
  EXPECT_EQ(taken[9], "0.000000E+00 5.000000E-01 1.000000E+00 1.500000E+00 2.000000E+00");
  EXPECT_EQ(taken[10], "2.500000E+00");  // a sixth knot: a second line
  // Curve headers, segments and points: 4 bsp3, 4 ";", 4 ";;;", 128 points,
  // 1 + 2 + 1 + 25 knot lines.
  EXPECT_EQ(taken.size(), 1u + 4u + 29u + 4u + 128u + 4u);
  EXPECT_EQ(taken.back(), ";;;");
}

TEST_F(Ptedsave, TheFittedSurface) {
  fitted().store();
  ASSERT_TRUE(ptedsavesurf(7));
  takebuilt();
  while ((toolrequests() & toolreq::ptedsurf) != 0) {
    ASSERT_TRUE(tooldeferred());
    takebuilt();
  }
  const std::vector<std::string> want = {
      "sd 7 bsps 1 1",
      "0.000000E+00 1.000000E+00 2.000000E+00 3.000000E+00 4.000000E+00",
      ";",
      "5.000000E+00 6.000000E+00 7.000000E+00 8.000000E+00",
      ";",
      "5.000000E+00 0.000000E+00 2.000000E-03",
      "5.000000E+00 1.000000E+00 2.000000E-03",
      "5.000000E+00 2.000000E+00 2.000000E-03",
      "5.000000E+00 3.000000E+00 2.000000E-03",
      "5.000000E+00 4.000000E+00 2.000000E-03",
      "5.000000E+00 5.000000E+00 2.000000E-03",
      ";;"};
  EXPECT_EQ(taken, want);
}

TEST_F(Ptedsave, ATrailerThatDoesNotHoldItsBlocksSavesNothing) {
  Trailer t = fitted();
  t.w[4].second = 1e6;  // a knot count past the trailer
  t.store();
  EXPECT_FALSE(ptedsavecurves(1));
  EXPECT_FALSE(ptedsavesurf(1));
  EXPECT_TRUE(builttextnow().empty());
  EXPECT_FALSE(cmdportionheld());
  Trailer u = fitted();
  u.w.resize(u.w.size() - 10);  // the fitted surface cut short
  u.store();
  EXPECT_FALSE(ptedsavesurf(1));
  EXPECT_TRUE(ptedsavecurves(1));
  ptedsaveclose();  // the editor closing: the rest at once
  EXPECT_FALSE(ptedsaving());
  EXPECT_FALSE(cmdportionheld());
  takebuilt();
  EXPECT_EQ(taken.back(), ";;;");
}

}  // namespace ptedsavetest

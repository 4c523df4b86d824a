// The entry checks of the first group's face transitions: the ratio
// checks' statuses and warning in each one's order, the window box either
// way along a face, the strip cell a window lies in, and the fitted bounds
// of a face word.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "tests/support/session.h"
#include "transition/facegen/trfgwindow.h"

namespace trfgwindowtest {

using hx::hxint;
using hx::Trstatus;

TEST(Trfgwindow, RatioChecksGiveTheirStatusAndWarning) {
  struct Case {
    bool b;  // the 3 by 2 check
    hxint nf1, nf2, nk1, nk2;
    Trstatus want;
  };
  const Case cases[] = {
      {false, 7, 7, 3, 3, Trstatus::done},       {false, 8, 7, 3, 3, Trstatus::inexact},
      {false, 9, 7, 3, 3, Trstatus::wrongratio}, {false, 5, 7, 3, 3, Trstatus::wrongratio},
      {false, 8, 9, 3, 3, Trstatus::inexact},    {false, 7, 11, 3, 4, Trstatus::inexact},
      {false, 7, 7, 3, 1, Trstatus::wrongratio}, {false, 1, 7, 1, 3, Trstatus::wrongratio},
      {true, 10, 9, 4, 5, Trstatus::done},       {true, 11, 9, 4, 5, Trstatus::inexact},
      {true, 5, 9, 2, 5, Trstatus::wrongratio},  {true, 10, 7, 4, 4, Trstatus::wrongratio},
      {true, 10, 10, 4, 5, Trstatus::inexact},   {true, 10, 9, 4, 1, Trstatus::wrongratio},
      {true, 10, 13, 4, 5, Trstatus::wrongratio},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Trstatus got = Trstatus::done;
    s.run("", [&] {
      got = c.b ? hx::trratio1b(c.nf1, c.nf2, c.nk1, c.nk2, 12) : hx::trratio1a(c.nf1, c.nf2, c.nk1, c.nk2, 12);
    });
    EXPECT_EQ(got, c.want) << c.b << " " << c.nf1 << " " << c.nf2 << " " << c.nk1 << " " << c.nk2;
    const std::string line = " warning - illegal ratio of elements in transition     12\n";
    EXPECT_EQ(s.out, c.want == Trstatus::done ? "" : line);
  }
  // A transition number of seven digits is printed whole.
  hxtest::Session s;
  s.run("", [] { (void)hx::trratio1a(8, 7, 3, 3, 1234567); });
  EXPECT_EQ(s.out, " warning - illegal ratio of elements in transition 1234567\n");
}

TEST(Trfgwindow, WindowBoxRunsEitherWayFromItsFirstCorner) {
  // i along direction 1, j along direction 2, k constant at 4.
  const double w0[3] = {2, 5, 4}, w1[3] = {8, 5, 4}, w2[3] = {2, 9, 4};
  hx::Trwinbox box;
  ASSERT_TRUE(hx::trwindowbox(w0, w1, w2, 1, box));
  struct Probe {
    double c[3];
    bool in;
  };
  const Probe probes[] = {{{2, 5, 4}, true},     {{7.9, 8.9, 4}, true},  {{8, 6, 4}, false}, {{3, 9, 4}, false},
                          {{3, 6, 13.9}, true},  {{3, 6, -6}, true},     {{3, 6, 14}, false}, {{1.9, 6, 4}, false}};
  for (const Probe& p : probes) EXPECT_EQ(box.inside(p.c), p.in) << p.c[0] << " " << p.c[1] << " " << p.c[2];
  // Falling along direction 1 (k) and rising along direction 2 (i): the
  // first corner's value closed, the far one open, either way.
  const double v0[3] = {1, 3, 9}, v1[3] = {1, 3, 5}, v2[3] = {4, 3, 9};
  ASSERT_TRUE(hx::trwindowbox(v0, v1, v2, 1, box));
  EXPECT_TRUE(box.inside(std::array<double, 3>{1, 3, 9}.data()));
  EXPECT_TRUE(box.inside(std::array<double, 3>{3.9, 12.9, 5.1}.data()));
  EXPECT_FALSE(box.inside(std::array<double, 3>{2, 3, 5}.data()));
  EXPECT_FALSE(box.inside(std::array<double, 3>{2, 3, 9.1}.data()));
  // Direction 2 changing i most, as direction 1 does: it runs along the
  // index that changes most of the other two (j), the third (k) is the
  // depth, and nothing is said.
  const double skew[3] = {9, 7, 4};
  {
    hxtest::Session s;
    bool ok = false;
    s.run("", [&] { ok = hx::trwindowbox(w0, w1, skew, 7, box); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(s.out, "");
    EXPECT_TRUE(box.inside(std::array<double, 3>{7.9, 6.9, 13.9}.data()));
    EXPECT_FALSE(box.inside(std::array<double, 3>{7.9, 7, 4}.data()));
    EXPECT_FALSE(box.inside(std::array<double, 3>{8, 6, 4}.data()));
  }
  // Direction 2 changing only the index direction 1 runs along, or none,
  // or direction 1 none: refused.
  const double alongi[3] = {9, 5, 4};
  for (const auto& [far1, far2] : {std::pair{w1, alongi}, std::pair{w1, w0}, std::pair{w0, w2}}) {
    hxtest::Session s;
    bool ok = true;
    s.run("", [&] { ok = hx::trwindowbox(w0, far1, far2, 7, box); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.out, " warning - the window of transition 7 does not run along two indices\n");
  }
}

TEST(Trfgwindow, TwoByThreeAndTwoByTwoJudgeTheirOwnDirectionFirst) {
  // 2 by 3: the columns (ratio 3) first, then the rows (ratio 2, an odd
  // coarse count); 2 by 2: the rows first.
  struct Case {
    bool d;  // the 2 by 2 check
    hxint nf1, nf2, nk1, nk2;
    Trstatus want;
  };
  const Case cases[] = {
      {false, 9, 10, 5, 4, Trstatus::done},       {false, 9, 7, 5, 4, Trstatus::wrongratio},
      {false, 9, 11, 5, 4, Trstatus::inexact},    {false, 13, 11, 5, 4, Trstatus::inexact},
      {false, 7, 10, 4, 4, Trstatus::wrongratio}, {false, 10, 10, 5, 4, Trstatus::inexact},
      {false, 9, 10, 1, 4, Trstatus::wrongratio}, {false, 9, 10, 5, 1, Trstatus::wrongratio},
      {true, 9, 13, 5, 7, Trstatus::done},        {true, 13, 13, 5, 7, Trstatus::wrongratio},
      {true, 10, 13, 5, 7, Trstatus::inexact},    {true, 10, 7, 5, 7, Trstatus::inexact},
      {true, 9, 9, 5, 4, Trstatus::wrongratio},   {true, 9, 9, 5, 3, Trstatus::wrongratio},
      {true, 9, 9, 5, 1, Trstatus::wrongratio},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Trstatus got = Trstatus::done;
    s.run("", [&] {
      got = c.d ? hx::trratio1d(c.nf1, c.nf2, c.nk1, c.nk2, 7) : hx::trratio1c(c.nf1, c.nf2, c.nk1, c.nk2, 7);
    });
    EXPECT_EQ(got, c.want) << c.d << " " << c.nf1 << " " << c.nf2 << " " << c.nk1 << " " << c.nk2;
    EXPECT_EQ(s.out, c.want == Trstatus::done ? "" : " warning - illegal ratio of elements in transition      7\n");
  }
}

TEST(Trfgwindow, QuadraticTwoByThreeAndTwoByTwoAskWholeCells) {
  // Coarse and fine counts of points of quadratic faces. 2 by 3: the
  // columns (ratio 3, whole coarse elements) first, then the rows (ratio 2,
  // whole pairs); 2 by 2: the rows first. A half cell is the wrong ratio.
  struct Case {
    bool d;  // the 2 by 2 check
    hxint nf1, nf2, nk1, nk2;
    Trstatus want;
  };
  const Case cases[] = {
      {false, 9, 7, 5, 3, Trstatus::done},        {false, 10, 5, 5, 3, Trstatus::wrongratio},
      {false, 9, 8, 5, 3, Trstatus::inexact},     {false, 7, 7, 4, 3, Trstatus::wrongratio},
      {false, 5, 7, 3, 3, Trstatus::wrongratio},  {false, 9, 10, 5, 4, Trstatus::wrongratio},
      {false, 9, 7, 1, 3, Trstatus::wrongratio},  {false, 9, 7, 5, 1, Trstatus::wrongratio},
      {true, 9, 17, 5, 9, Trstatus::done},        {true, 7, 9, 4, 5, Trstatus::wrongratio},
      {true, 10, 9, 5, 5, Trstatus::inexact},     {true, 13, 9, 5, 5, Trstatus::wrongratio},
      {true, 13, 9, 7, 5, Trstatus::wrongratio},  {true, 10, 13, 5, 5, Trstatus::inexact},
      {true, 13, 10, 5, 5, Trstatus::wrongratio}, {true, 9, 13, 5, 7, Trstatus::wrongratio},
      {true, 9, 9, 1, 5, Trstatus::wrongratio},   {true, 9, 9, 5, 1, Trstatus::wrongratio},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Trstatus got = Trstatus::done;
    s.run("", [&] {
      got = c.d ? hx::trratio3d(c.nf1, c.nf2, c.nk1, c.nk2, 9) : hx::trratio4c(c.nf1, c.nf2, c.nk1, c.nk2, 9);
    });
    EXPECT_EQ(got, c.want) << c.d << " " << c.nf1 << " " << c.nf2 << " " << c.nk1 << " " << c.nk2;
    EXPECT_EQ(s.out, c.want == Trstatus::done ? "" : " warning - illegal ratio of elements in transition      9\n");
  }
}

TEST(Trfgwindow, TheStripCellOfAWindowHoldsItInsideTheFace) {
  // A face of 13 by 17 points, the window 3 .. 7 by 1 .. 3 of the cell
  // 1 .. 7 by 1 .. 9: the cell given, or the window where none is.
  const hxint window[4] = {3, 7, 1, 3};
  struct Case {
    std::array<hxint, 4> cell;
    bool ok;
    std::array<hxint, 4> want;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, true, {3, 7, 1, 3}},   {{1, 7, 1, 9}, true, {1, 7, 1, 9}},
      {{3, 7, 1, 3}, true, {3, 7, 1, 3}},   {{4, 7, 1, 9}, false, {}},
      {{1, 7, 1, 2}, false, {}},            {{1, 14, 1, 9}, false, {}},
      {{1, 7, 1, 18}, false, {}},           {{-1, 7, 1, 9}, false, {}},
  };
  for (const Case& c : cases) {
    hxint out[4] = {};
    const bool ok = hx::trwindowcell(window, c.cell.data(), 13, 17, out);
    EXPECT_EQ(ok, c.ok) << c.cell[0] << " " << c.cell[1] << " " << c.cell[2] << " " << c.cell[3];
    if (ok && c.ok) {
      for (int w = 0; w < 4; ++w) EXPECT_EQ(out[w], c.want[static_cast<std::size_t>(w)]) << w;
    }
  }
}

TEST(Trfgwindow, FittedBoundsTakeTheNearIntegerElseTruncate) {
  const double blended = 0.3 * 3 + 0.7 * 3;  // an ulp below 3
  struct Case {
    double v;
    hxint want;
  };
  const Case cases[] = {{blended, 3}, {3.0000004, 3}, {2.9999991, 3}, {2.99, 2}, {3.7, 3},
                        {-0.5, 0},    {-1.0000001, -1}, {std::nan(""), 0}, {1e300, 0}};
  for (const Case& c : cases) EXPECT_EQ(hx::trfitbound(c.v), c.want) << c.v;
}

}  // namespace trfgwindowtest

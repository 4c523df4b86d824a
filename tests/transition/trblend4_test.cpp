// The point blends of the quadratic second-pattern face transitions: the
// worked value inside a 3 by 3 super-cell, every blend reproducing a
// bilinear face, the positions each writes, the corner flag, and the
// refusal of a range that leaves its sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "transition/facegen/trblend4.h"

namespace trblend4test {

using hx::hxint;
using hx::Trblendrange;
using hx::Trblendsets;
using hx::Trgrid;

constexpr double unset = std::numeric_limits<double>::quiet_NaN();

// The arrays of one component for s1 by s2 super-cells of ratios r1 by r2,
// every word unset.
struct Arrays {
  int r1, r2;
  hxint s1, s2;
  std::vector<double> F, R, W1, W2, X3, X4, X5;
  hxint nf1, nf2, nr1, nr2, ni1, ni2;
  Arrays(int ra, int rb, hxint sa, hxint sb) : r1(ra), r2(rb), s1(sa), s2(sb) {
    const auto fine = [](int r, hxint s) { return (r == 2 ? 8 : 6) * s + 1; };
    const auto coarse = [](int r, hxint s) { return (r == 2 ? 4 : 2) * s + 1; };
    const auto inner = [](int r, hxint s) { return (r == 2 ? 5 : 3) * s; };
    nf1 = fine(r1, s1), nf2 = fine(r2, s2), nr1 = coarse(r1, s1), nr2 = coarse(r2, s2);
    ni1 = inner(r1, s1), ni2 = inner(r2, s2);
    for (auto* v : {&F, &X3}) v->assign(static_cast<std::size_t>(nf1 * nf2), unset);
    R.assign(static_cast<std::size_t>(nr1 * nr2), unset);
    for (auto* v : {&W1, &X5}) v->assign(static_cast<std::size_t>(nf1 * ni2), unset);
    for (auto* v : {&W2, &X4}) v->assign(static_cast<std::size_t>(ni1 * nr2), unset);
  }
  Trblendsets sets() {
    return {Trgrid{F, nf1, nf2}, Trgrid{R, nr1, nr2}, Trgrid{W1, nf1, ni2}, Trgrid{W2, ni1, nr2},
            Trgrid{X3, nf1, nf2}, Trgrid{X4, ni1, nr2}, Trgrid{X5, nf1, ni2}};
  }
  // Fine positions along the face: a fine index is one step, a coarse index
  // the ratio's share of a super-cell.
  void fill(double (*f)(double, double)) {
    const double c1 = r1 == 2 ? 2 : 3, c2 = r2 == 2 ? 2 : 3;
    for (hxint b = 1; b <= nf2; ++b)
      for (hxint a = 1; a <= nf1; ++a) F[static_cast<std::size_t>(a - 1 + nf1 * (b - 1))] = f(double(a - 1), double(b - 1));
    for (hxint b = 1; b <= nr2; ++b)
      for (hxint a = 1; a <= nr1; ++a)
        R[static_cast<std::size_t>(a - 1 + nr1 * (b - 1))] = f(c1 * double(a - 1), c2 * double(b - 1));
  }
  Trblendrange range1() const { return r1 == 2 ? Trblendrange{1, 2 * s1 + 1} : Trblendrange{1, s1 + 1}; }
  Trblendrange range2() const { return r2 == 2 ? Trblendrange{1, 2 * s2 + 1} : Trblendrange{1, s2 + 1}; }
};

// The position along a direction of an inner index (W1's second, W2's
// first): 2..w-2 of each super-cell.
double innerpos(int r, hxint idx) {
  const hxint per = r == 2 ? 5 : 3, w = r == 2 ? 8 : 6;
  const hxint n = (idx - 1) / per + 1;
  return double(w * (n - 1) + (idx - per * (n - 1)) + 1);
}

double bilinear(double x, double y) { return 1.0 + 0.5 * x - 0.25 * y + 0.125 * x * y; }

bool (*const blends[4])(const Trblendsets&, Trblendrange, Trblendrange, double, double, int) = {
    hx::trblend4a, hx::trblend4b, hx::trblend4c, hx::trblend4d};
constexpr int ratios[4][2] = {{3, 3}, {3, 2}, {2, 3}, {2, 2}};

TEST(Trblend4, TheWorkedValueInsideAThreeByThreeCoarseCell) {
  Arrays a(3, 3, 1, 1);
  for (std::size_t q = 0; q < a.F.size(); ++q) a.F[q] = std::sin(1.0 + 0.7 * double(q));
  for (std::size_t q = 0; q < a.R.size(); ++q) a.R[q] = std::cos(2.0 + 1.3 * double(q));
  const double ew = 0.3, iw = (1 + ew) / 2;
  ASSERT_TRUE(hx::trblend4a(a.sets(), a.range1(), a.range2(), ew, iw, 0));
  const auto F = [&](int p, int q) { return a.F[static_cast<std::size_t>(p - 1 + 7 * (q - 1))]; };
  const auto R = [&](int p, int q) { return a.R[static_cast<std::size_t>(p - 1 + 3 * (q - 1))]; };
  const double want = (1 - iw) * (4 * R(1, 1) + 2 * R(3, 1) + 2 * R(1, 3) + R(3, 3)) / 9 +
                      iw * (F(3, 3) - (2.0 / 3 * F(3, 1) + 1.0 / 3 * F(3, 7) + 2.0 / 3 * F(1, 3) + 1.0 / 3 * F(7, 3)) +
                            (8 * F(1, 1) + 4 * F(7, 1) + 4 * F(1, 7) + 2 * F(7, 7)) / 9);
  EXPECT_NEAR(a.W1[static_cast<std::size_t>(3 - 1 + 7 * (1 - 1))], want, 1e-14);
}

TEST(Trblend4, EveryBlendReproducesABilinearFace) {
  // Two by two super-cells, so that shared columns and rows are written by
  // both neighbours: W1, W2 and X3 lie on the face's field wherever written,
  // whatever the weights.
  for (int v = 0; v < 4; ++v) {
    Arrays a(ratios[v][0], ratios[v][1], 2, 2);
    a.fill(bilinear);
    ASSERT_TRUE(blends[v](a.sets(), a.range1(), a.range2(), 0.2, 0.7, 1)) << v;
    int written = 0;
    for (hxint b = 1; b <= a.ni2; ++b)
      for (hxint q = 1; q <= a.nf1; ++q) {
        const double w = a.W1[static_cast<std::size_t>(q - 1 + a.nf1 * (b - 1))];
        // Only the 3 by 2 blend fills the odd points of the rows between.
        if (std::isnan(w) && v != 1) continue;
        ASSERT_FALSE(std::isnan(w)) << v << " W1 " << q << " " << b;
        EXPECT_NEAR(w, bilinear(double(q - 1), innerpos(a.r2, b)), 1e-12) << v;
        ++written;
      }
    const double c2 = a.r2 == 2 ? 2 : 3;
    for (hxint b = 1; b <= a.nr2; ++b)
      for (hxint q = 1; q <= a.ni1; ++q) {
        const double w = a.W2[static_cast<std::size_t>(q - 1 + a.ni1 * (b - 1))];
        if (std::isnan(w)) continue;  // odd offsets of odd coarse rows
        EXPECT_NEAR(w, bilinear(innerpos(a.r1, q), c2 * double(b - 1)), 1e-12) << v;
      }
    for (hxint b = 1; b <= a.nf2; b += 2)
      for (hxint q = 1; q <= a.nf1; q += 2)
        EXPECT_NEAR(a.X3[static_cast<std::size_t>(q - 1 + a.nf1 * (b - 1))], bilinear(double(q - 1), double(b - 1)), 1e-12)
            << v;
    // Odd points of odd rows are left by all but the 3 by 2 blend.
    const hxint odd1 = (a.nf1 - 1) / 2, odd2 = a.r2 == 2 ? 2 * a.s2 : a.s2;
    EXPECT_EQ(written, v == 1 ? a.nf1 * a.ni2 : a.nf1 * a.ni2 - odd1 * odd2) << v;
  }
}

TEST(Trblend4, TheMidSetsAndTheCornerFlag) {
  // X4 and X5 are half way along skewed edges: from W2 to the coarse node
  // two inner steps back, from W1 to the coarse row two steps below. Only
  // the 3 by 2 blend fills X5 between its primary points; corner flag 0
  // leaves X3's super-cell corners.
  for (int v = 0; v < 4; ++v) {
    Arrays a(ratios[v][0], ratios[v][1], 1, 1);
    for (std::size_t q = 0; q < a.F.size(); ++q) a.F[q] = double(q % 7) + 0.1 * double(q);
    for (std::size_t q = 0; q < a.R.size(); ++q) a.R[q] = 10.0 + double(q * q % 5);
    ASSERT_TRUE(blends[v](a.sets(), a.range1(), a.range2(), 0.4, 0.7, 0)) << v;
    const hxint ni1 = a.ni1, nf1 = a.nf1, nr1 = a.nr1;
    const auto W2 = [&](hxint p, hxint q) { return a.W2[static_cast<std::size_t>(p - 1 + ni1 * (q - 1))]; };
    const auto W1 = [&](hxint p, hxint q) { return a.W1[static_cast<std::size_t>(p - 1 + nf1 * (q - 1))]; };
    const auto R = [&](hxint p, hxint q) { return a.R[static_cast<std::size_t>(p - 1 + nr1 * (q - 1))]; };
    // X4 at W2's first inner point, coarse row 1: paired with coarse (1, 1).
    EXPECT_DOUBLE_EQ(a.X4[0], (W2(1, 1) + R(1, 1)) / 2) << v;
    // X5 at W1 (1, 1) (the border): the coarse corner; at W1 (3, 1): W2 (1, 1).
    EXPECT_DOUBLE_EQ(a.X5[0], (W1(1, 1) + R(1, 1)) / 2) << v;
    EXPECT_DOUBLE_EQ(a.X5[2], (W1(3, 1) + W2(1, 1)) / 2) << v;
    EXPECT_TRUE(std::isnan(a.X3[0])) << v;
    EXPECT_TRUE(std::isnan(a.X3[static_cast<std::size_t>(a.nf1 * a.nf2 - 1)])) << v;
    int x5 = 0;
    for (const double x : a.X5) x5 += std::isnan(x) ? 0 : 1;
    const hxint w1 = a.r1 == 2 ? 5 : 4, w2 = a.r2 == 2 ? 3 : 2;  // even fine offsets, primary rows
    EXPECT_EQ(x5, v == 1 ? 7 * 5 : w1 * w2) << v;
  }
}

TEST(Trblend4, ARangeLeavingItsSetsIsRefusedAndAnEmptyOneWritesNothing) {
  Arrays a(2, 2, 1, 1);
  a.fill(bilinear);
  EXPECT_FALSE(hx::trblend4d(a.sets(), Trblendrange{1, 5}, Trblendrange{1, 3}, 0.5, 0.75, 1));
  EXPECT_FALSE(hx::trblend4d(a.sets(), Trblendrange{-1, 3}, Trblendrange{1, 3}, 0.5, 0.75, 1));
  EXPECT_TRUE(hx::trblend4d(a.sets(), Trblendrange{3, 3}, Trblendrange{1, 3}, 0.5, 0.75, 1));
  EXPECT_TRUE(hx::trblend4a(Arrays(3, 3, 1, 1).sets(), Trblendrange{2, 2}, Trblendrange{1, 2}, 0.5, 0.75, 1));
  for (const double w : a.W1) EXPECT_TRUE(std::isnan(w));
  // The range codes of a window: fine 1 .. 9 is one pair, 1 .. 13 two.
  EXPECT_EQ(hx::trblendrange(2, 1, 9).second, 3);
  EXPECT_EQ(hx::trblendrange(2, 1, 13).second, 5);
  EXPECT_EQ(hx::trblendrange(3, 1, 7).second, 2);
  EXPECT_EQ(hx::trblendrange(2, 9, 17).first, 3);
}

}  // namespace trblend4test

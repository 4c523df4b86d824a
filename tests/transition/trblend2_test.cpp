// The blend layers of the second-group linear transitions: on affine faces
// every point the straight blend of the fine and coarse values with its
// weight, the corrected inner points against their written-out stencils on
// a curved face, and empty or oversized ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "transition/facegen/trblend2.h"

namespace trblend2test {

using hx::hxint;
using Blend = bool (*)(const hx::Trgrid&, const hx::Trgrid&, const hx::Trgrid&, const hx::Trgrid&, hxint, hxint,
                       hxint, hxint, double, double);

// One component of the four sets of a face of n1 by n2 templates, ratios
// r1 by r2: f the fine steps and c the coarse elements of a template.
struct Face {
  int r1, r2;
  hxint f1, f2, c1, c2, n1, n2;
  std::vector<double> F, K, A, B;
  hx::Trgrid gF, gK, gA, gB;
  Face(int ra, int rb, hxint na, hxint nb)
      : r1(ra), r2(rb), f1(ra == 3 ? 3 : 4), f2(rb == 3 ? 3 : 4), c1(ra == 3 ? 1 : 2), c2(rb == 3 ? 1 : 2), n1(na),
        n2(nb) {
    const hxint nf1 = f1 * n1 + 1, nf2 = f2 * n2 + 1, nk1 = c1 * n1 + 1, nk2 = c2 * n2 + 1;
    F.assign(static_cast<std::size_t>(nf1 * nf2), 0.0);
    K.assign(static_cast<std::size_t>(nk1 * nk2), 0.0);
    A.assign(static_cast<std::size_t>(nf1 * (f2 - 1) * n2), -99.0);
    B.assign(static_cast<std::size_t>((f1 - 1) * n1 * nk2), -99.0);
    gF = {F, nf1, nf2};
    gK = {K, nk1, nk2};
    gA = {A, nf1, (f2 - 1) * n2};
    gB = {B, (f1 - 1) * n1, nk2};
  }
  // The range bounds of the whole face along a direction.
  hxint hi(int r, hxint n) const { return r == 3 ? n + 1 : 2 * n + 1; }
  bool run(Blend b, double t, double u) { return b(gF, gK, gA, gB, 1, hi(r1, n1), 1, hi(r2, n2), t, u); }
};

Blend blendof(int r1, int r2) {
  if (r1 == 3) return r2 == 3 ? hx::trblend2a : hx::trblend2b;
  return r2 == 3 ? hx::trblend2c : hx::trblend2d;
}

TEST(Trblend2, AnAffineFaceGivesTheStraightBlendWithEachPointsWeight) {
  // Fine and coarse values of two different affine fields over the plan
  // position (x, y) in fine steps: no correction may change a point.
  auto fine = [](double x, double y) { return 1 + 0.3 * x + 0.7 * y; };
  auto coarse = [](double x, double y) { return -2 + 0.5 * x - 0.2 * y; };
  const double t = 0.3, u = 0.65;
  for (const int r1 : {3, 2})
    for (const int r2 : {3, 2}) {
      Face f(r1, r2, 2, 2);
      for (hxint b = 1; b <= f.gF.n2; ++b)
        for (hxint a = 1; a <= f.gF.n1; ++a) f.gF(a, b) = fine(double(a - 1), double(b - 1));
      const double s1 = double(f.f1 / f.c1), s2 = double(f.f2 / f.c2);
      for (hxint b = 1; b <= f.gK.n2; ++b)
        for (hxint a = 1; a <= f.gK.n1; ++a) f.gK(a, b) = coarse(s1 * double(a - 1), s2 * double(b - 1));
      ASSERT_TRUE(f.run(blendof(r1, r2), t, u));
      for (hxint b = 1; b <= f.gA.n2; ++b)
        for (hxint a = 1; a <= f.gA.n1; ++a) {
          const hxint q = (b - 1) / (f.f2 - 1), off = (b - 1) % (f.f2 - 1) + 1;
          const double x = double(a - 1), y = double(q * f.f2 + off);
          const double w = (a - 1) % f.f1 == 0 ? t : u;
          EXPECT_NEAR(f.gA(a, b), w * fine(x, y) + (1 - w) * coarse(x, y), 1e-12) << r1 << r2 << " A " << a << b;
        }
      for (hxint b = 1; b <= f.gB.n2; ++b)
        for (hxint a = 1; a <= f.gB.n1; ++a) {
          const hxint p = (a - 1) / (f.f1 - 1), off = (a - 1) % (f.f1 - 1) + 1;
          const double x = double(p * f.f1 + off), y = s2 * double(b - 1);
          EXPECT_NEAR(f.gB(a, b), t * fine(x, y) + (1 - t) * coarse(x, y), 1e-12) << r1 << r2 << " B " << a << b;
        }
    }
}

TEST(Trblend2, InnerPointsOfACurvedFaceTakeTheirStencils) {
  // One template of each kind with fine and coarse values off any plane;
  // the first inner point of A (over F(2, 2)) against its written-out
  // stencil S and coarse value L: w S + (1 - w) L.
  const double t = 0.5, w = 0.75;
  for (const int r1 : {3, 2})
    for (const int r2 : {3, 2}) {
      Face f(r1, r2, 1, 1);
      for (std::size_t k = 0; k < f.F.size(); ++k) f.F[k] = std::sin(1.7 * double(k) + 0.3) + 0.01 * double(k * k);
      for (std::size_t k = 0; k < f.K.size(); ++k) f.K[k] = std::cos(2.3 * double(k));
      ASSERT_TRUE(f.run(blendof(r1, r2), t, w));
      auto F = [&](hxint a, hxint b) { return f.gF(a, b); };
      auto C = [&](hxint a, hxint b) { return f.gK(a, b); };
      double S = 0, L = 0;
      if (r1 == 3 && r2 == 3) {
        S = (8 * F(1, 1) + 9 * F(2, 2) + 2 * F(4, 4) + 4 * F(4, 1) + 4 * F(1, 4) - 6 * F(2, 1) - 6 * F(1, 2) -
             3 * F(4, 2) - 3 * F(2, 4)) / 9;
        L = (4 * C(1, 1) + 2 * C(1, 2) + 2 * C(2, 1) + C(2, 2)) / 9;
      } else if (r1 == 3) {
        S = (4 * (F(1, 1) - F(1, 2) + F(1, 3)) + 2 * (F(4, 1) - F(4, 2) + F(4, 3)) - 3 * (F(2, 1) + F(2, 3)) +
             6 * F(2, 2)) / 6;
        L = (2 * (C(1, 1) + C(1, 2)) + (C(2, 1) + C(2, 2))) / 6;
      } else if (r2 == 3) {
        S = (4 * (F(1, 1) - F(2, 1) + F(3, 1)) + 2 * (F(1, 4) - F(2, 4) + F(3, 4)) - 3 * (F(1, 2) + F(3, 2)) +
             6 * F(2, 2)) / 6;
        L = (2 * (C(1, 1) + C(2, 1)) + C(1, 2) + C(2, 2)) / 6;
      } else {
        S = (F(1, 1) - F(2, 1) + F(3, 1) - F(1, 2) + 2 * F(2, 2) - F(3, 2) + F(1, 3) - F(2, 3) + F(3, 3)) / 2;
        L = (C(1, 1) + C(1, 2) + C(2, 1) + C(2, 2)) / 4;
      }
      EXPECT_NEAR(f.gA(2, 1), w * S + (1 - w) * L, 1e-12) << r1 << r2;
      // A layer-B point: the plain blend of the fine point over it.
      EXPECT_NEAR(f.gB(1, 1), t * F(2, 1) + (1 - t) * (r1 == 3 ? (2 * C(1, 1) + C(2, 1)) / 3 : (C(1, 1) + C(2, 1)) / 2),
                  1e-12)
          << r1 << r2;
    }
}

TEST(Trblend2, EmptyRangesWriteNothingAndRangesPastTheSetsAreRefused) {
  for (const int r1 : {3, 2})
    for (const int r2 : {3, 2}) {
      Face f(r1, r2, 1, 1);
      const Blend b = blendof(r1, r2);
      // Upper bounds at the lower ones: no template.
      EXPECT_TRUE(b(f.gF, f.gK, f.gA, f.gB, 2, 2, 1, 3, 0.5, 0.75)) << r1 << r2;
      EXPECT_TRUE(b(f.gF, f.gK, f.gA, f.gB, 1, 3, 3, 1, 0.5, 0.75)) << r1 << r2;
      // One template too many along direction 1.
      EXPECT_FALSE(b(f.gF, f.gK, f.gA, f.gB, 1, r1 == 3 ? 3 : 5, 1, r2 == 3 ? 2 : 3, 0.5, 0.75)) << r1 << r2;
      for (const double v : f.A) EXPECT_EQ(v, -99.0);
      for (const double v : f.B) EXPECT_EQ(v, -99.0);
    }
}

}  // namespace trblend2test

// The blend sets of the first group's face transitions: on an affine face
// every blend point is the fine point at its place, whatever the weights;
// a single fine point moves the points its combination names, and a bent
// face gives the weights written out for each kind of point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "transition/facegen/trblend.h"

namespace trblendtest {

using hx::hxint;
using hx::Trgrid;

struct Sets {
  std::vector<double> f, k, a, b;
  Trgrid F, K, A, B;
  Sets(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint na1, hxint na2, hxint nb1, hxint nb2)
      : f(static_cast<std::size_t>(nf1 * nf2)), k(static_cast<std::size_t>(nk1 * nk2)),
        a(static_cast<std::size_t>(na1 * na2), -99.0), b(static_cast<std::size_t>(nb1 * nb2), -99.0),
        F{f, nf1, nf2}, K{k, nk1, nk2}, A{a, na1, na2}, B{b, nb1, nb2} {}
};

// An affine function of the fine position (a, b).
double affine(double a, double b) { return 2.5 * a - 0.75 * b + 4.0; }

TEST(Trblend, ThreeByThreeReproducesAnAffineFace) {
  // 3 by 2 coarse cells: nk 4 by 3, nf 10 by 7, A 6 by 7, B 4 by 4.
  for (const double t : {0.5, 0.2, 0.9}) {
    Sets s(10, 7, 4, 3, 6, 7, 4, 4);
    for (hxint b = 1; b <= 7; ++b)
      for (hxint a = 1; a <= 10; ++a) s.F(a, b) = affine(static_cast<double>(a), static_cast<double>(b));
    for (hxint I = 1; I <= 3; ++I)
      for (hxint J = 1; J <= 4; ++J) s.K(J, I) = affine(static_cast<double>(3 * J - 2), static_cast<double>(3 * I - 2));
    ASSERT_TRUE(hx::trblend1a(s.F, s.K, s.A, s.B, 1, 4, 1, 3, t, (1 + t) / 2));
    // A's columns 2J-1, 2J at fine columns 3J-1, 3J; B's rows 2I-1, 2I at 3I-1, 3I.
    for (hxint b = 1; b <= 7; ++b)
      for (hxint a = 1; a <= 6; ++a)
        EXPECT_NEAR(s.A(a, b), affine(static_cast<double>(3 * ((a + 1) / 2) - 1 + (a + 1) % 2), static_cast<double>(b)), 1e-12)
            << t << " A " << a << "," << b;
    for (hxint b = 1; b <= 4; ++b)
      for (hxint a = 1; a <= 4; ++a)
        EXPECT_NEAR(s.B(a, b), affine(static_cast<double>(3 * a - 2), static_cast<double>(3 * ((b + 1) / 2) - 1 + (b + 1) % 2)), 1e-12)
            << t << " B " << a << "," << b;
  }
}

TEST(Trblend, ThreeByThreeWeighsItsFinePoints) {
  // One cell, K 0, F 0 but f(1, 1) = 1: d f(1,1) nowhere on the edges, 9 c /
  // 9 in A(1, 2) alone among the inner points; f(3, 0) = 1 instead: 4c/9,
  // 8c/9, 2c/9 and 4c/9 in A(1, 2), A(2, 2), A(1, 3), A(2, 3).
  const double c = 0.8;
  {
    Sets s(4, 4, 2, 2, 2, 4, 2, 2);
    s.F(2, 2) = 1.0;
    ASSERT_TRUE(hx::trblend1a(s.F, s.K, s.A, s.B, 1, 2, 1, 2, 0.3, c));
    EXPECT_DOUBLE_EQ(s.A(1, 2), c);
    for (const auto& [a, b] : {std::pair{2, 2}, std::pair{1, 3}, std::pair{2, 3}, std::pair{1, 1}, std::pair{2, 4}})
      EXPECT_EQ(s.A(a, b), 0.0) << a << "," << b;
    for (const double v : s.b) EXPECT_EQ(v, 0.0);
  }
  {
    Sets s(4, 4, 2, 2, 2, 4, 2, 2);
    s.F(4, 1) = 1.0;
    ASSERT_TRUE(hx::trblend1a(s.F, s.K, s.A, s.B, 1, 2, 1, 2, 0.3, c));
    EXPECT_DOUBLE_EQ(s.A(1, 2), 4 * c / 9);
    EXPECT_DOUBLE_EQ(s.A(2, 2), 8 * c / 9);
    EXPECT_DOUBLE_EQ(s.A(1, 3), 2 * c / 9);
    EXPECT_DOUBLE_EQ(s.A(2, 3), 4 * c / 9);
    EXPECT_EQ(s.B(2, 1), 0.0);
  }
  // A range past the sets writes nothing.
  Sets s(4, 4, 2, 2, 2, 4, 2, 2);
  EXPECT_FALSE(hx::trblend1a(s.F, s.K, s.A, s.B, 1, 3, 1, 2, 0.5, 0.75));
  for (const double v : s.a) EXPECT_EQ(v, -99.0);
}

TEST(Trblend, ThreeByTwoReproducesAnAffineFace) {
  // 2 cells by 2 pairs: nk 3 by 5, nf 7 by 9, A 4 by 9, B 3 by 6.
  for (const double t : {0.5, 0.1}) {
    Sets s(7, 9, 3, 5, 4, 9, 3, 6);
    for (hxint b = 1; b <= 9; ++b)
      for (hxint a = 1; a <= 7; ++a) s.F(a, b) = affine(static_cast<double>(a), static_cast<double>(b));
    for (hxint d = 1; d <= 5; ++d)
      for (hxint c = 1; c <= 3; ++c) s.K(c, d) = affine(static_cast<double>(3 * c - 2), static_cast<double>(2 * d - 1));
    ASSERT_TRUE(hx::trblend1b(s.F, s.K, s.A, s.B, 1, 3, 1, 5, t, (1 + t) / 2));
    for (hxint b = 1; b <= 9; ++b)
      for (hxint a = 1; a <= 4; ++a)
        EXPECT_NEAR(s.A(a, b), affine(static_cast<double>(3 * ((a + 1) / 2) - 1 + (a + 1) % 2), static_cast<double>(b)), 1e-12)
            << t << " A " << a << "," << b;
    // B(c, 3P-2 .. 3P) at fine rows 4P-2 .. 4P.
    for (hxint b = 1; b <= 6; ++b)
      for (hxint a = 1; a <= 3; ++a)
        EXPECT_NEAR(s.B(a, b), affine(static_cast<double>(3 * a - 2), static_cast<double>(4 * ((b - 1) / 3 + 1) - 2 + (b - 1) % 3)), 1e-12)
            << t << " B " << a << "," << b;
  }
  // An empty pair range writes nothing; one past the sets is refused.
  Sets s(7, 9, 3, 5, 4, 9, 3, 6);
  ASSERT_TRUE(hx::trblend1b(s.F, s.K, s.A, s.B, 1, 3, 3, 3, 0.5, 0.75));
  for (const double v : s.a) EXPECT_EQ(v, -99.0);
  EXPECT_FALSE(hx::trblend1b(s.F, s.K, s.A, s.B, 1, 3, 1, 7, 0.5, 0.75));
  for (const double v : s.b) EXPECT_EQ(v, -99.0);
}

// A field with no affine part: the corrections of the inner points show.
double bent(hxint a, hxint b) { return std::sin(1.3 * double(a)) * std::cos(0.7 * double(b)) + 0.01 * double(a * a * b); }

// One unit's fine points on the bent field, its coarse points on another.
void bentunit(Sets& s) {
  for (hxint b = 1; b <= s.F.n2; ++b)
    for (hxint a = 1; a <= s.F.n1; ++a) s.F(a, b) = bent(a, b);
  for (hxint b = 1; b <= s.K.n2; ++b)
    for (hxint a = 1; a <= s.K.n1; ++a) s.K(a, b) = 3.0 * double(a) - double(b * b);
}

TEST(Trblend, TwoByThreeAndTwoByTwoReproduceAnAffineFace) {
  // Two pairs along direction 1; 2 by 3 over two coarse cells along
  // direction 2 (nk 5 by 3, nf 9 by 7, A 6 by 7, B 5 by 4), 2 by 2 over two
  // pairs (nk 5 by 5, nf 9 by 9, A 6 by 9, B 5 by 6).
  for (const bool d : {false, true})
    for (const double t : {0.5, 0.3, 0.9}) {
      const hxint nk2 = d ? 5 : 3, nf2 = d ? 9 : 7, r2 = d ? 2 : 3;
      Sets s(9, nf2, 5, nk2, 6, nf2, 5, d ? 6 : 4);
      for (hxint b = 1; b <= nf2; ++b)
        for (hxint a = 1; a <= 9; ++a) s.F(a, b) = affine(double(a), double(b));
      for (hxint b = 1; b <= nk2; ++b)
        for (hxint a = 1; a <= 5; ++a) s.K(a, b) = affine(double(2 * a - 1), double(r2 * (b - 1) + 1));
      const bool ok = d ? hx::trblend1d(s.F, s.K, s.A, s.B, 1, 5, 1, 5, t, (1 + t) / 2)
                        : hx::trblend1c(s.F, s.K, s.A, s.B, 1, 5, 1, 3, t, (1 + t) / 2);
      ASSERT_TRUE(ok);
      // A's rows 3J-3+m at fine rows 4J-3+m; B's columns at the inner fine columns.
      for (hxint b = 1; b <= nf2; ++b)
        for (hxint a = 1; a <= 6; ++a)
          EXPECT_NEAR(s.A(a, b), affine(double(4 * ((a - 1) / 3) + 1 + (a - 1) % 3 + 1), double(b)), 1e-12) << d << t;
      for (hxint b = 1; b <= s.B.n2; ++b)
        for (hxint a = 1; a <= 5; ++a) {
          const hxint per = r2 == 3 ? 2 : 3, fine = r2 == 3 ? 3 : 4;
          EXPECT_NEAR(s.B(a, b), affine(double(2 * a - 1), double(fine * ((b - 1) / per) + 1 + (b - 1) % per + 1)), 1e-12)
              << d << t;
        }
    }
}

TEST(Trblend, TwoByThreeAndTwoByTwoTakeTheirWorkedWeights) {
  // One unit of each on a bent field: the inner point of the first
  // element's middle row, the border and middle columns of A, and B, by
  // the rules as written out.
  const double t = 0.3, c = (1 + t) / 2;
  {
    Sets s(5, 4, 3, 2, 3, 4, 3, 2);
    bentunit(s);
    ASSERT_TRUE(hx::trblend1c(s.F, s.K, s.A, s.B, 1, 3, 1, 2, t, c));
    auto f = [&](int a, int b) { return s.F(1 + a, 1 + b); };
    auto g = [&](int a, int b) { return s.K(1 + a, 1 + b); };
    EXPECT_NEAR(s.A(1, 2),
                (1 - c) * (2 * (g(0, 0) + g(1, 0)) + g(0, 1) + g(1, 1)) / 6 +
                    c * (6 * f(1, 1) - 3 * (f(0, 1) + f(2, 1)) + 4 * (f(0, 0) - f(1, 0) + f(2, 0)) +
                         2 * (f(0, 3) - f(1, 3) + f(2, 3))) / 6,
                1e-13);
    EXPECT_NEAR(s.A(2, 3), (1 - c) * (g(1, 0) + 2 * g(1, 1)) / 3 + c * f(2, 2), 1e-13);  // on the middle node's row
    EXPECT_NEAR(s.A(3, 4), (1 - t) * (g(1, 1) + g(2, 1)) / 2 + t * f(3, 3), 1e-13);      // a border column
    EXPECT_NEAR(s.B(3, 1), (1 - t) * (2 * g(2, 0) + g(2, 1)) / 3 + t * f(4, 1), 1e-13);
    EXPECT_NEAR(s.B(2, 2), (1 - t) * (g(1, 0) + 2 * g(1, 1)) / 3 + t * f(2, 2), 1e-13);
  }
  {
    Sets s(5, 5, 3, 3, 3, 5, 3, 3);
    bentunit(s);
    ASSERT_TRUE(hx::trblend1d(s.F, s.K, s.A, s.B, 1, 3, 1, 3, t, c));
    auto f = [&](int a, int b) { return s.F(1 + a, 1 + b); };
    auto g = [&](int a, int b) { return s.K(1 + a, 1 + b); };
    EXPECT_NEAR(s.A(1, 2),
                (1 - c) * (g(0, 0) + g(1, 0) + g(0, 1) + g(1, 1)) / 4 +
                    c * (2 * f(1, 1) - f(1, 0) - f(0, 1) - f(2, 1) - f(1, 2) + f(0, 0) + f(2, 0) + f(0, 2) + f(2, 2)) / 2,
                1e-13);
    EXPECT_NEAR(s.A(3, 4),
                (1 - c) * (g(1, 1) + g(2, 1) + g(1, 2) + g(2, 2)) / 4 +
                    c * (2 * f(3, 3) - f(3, 2) - f(2, 3) - f(4, 3) - f(3, 4) + f(2, 2) + f(4, 2) + f(2, 4) + f(4, 4)) / 2,
                1e-13);
    EXPECT_NEAR(s.A(1, 3), (1 - c) * (g(0, 1) + g(1, 1)) / 2 + c * f(1, 2), 1e-13);  // the middle column
    EXPECT_NEAR(s.A(2, 2), (1 - c) * (g(1, 0) + g(1, 1)) / 2 + c * f(2, 1), 1e-13);  // the middle row
    EXPECT_NEAR(s.A(2, 5), (1 - t) * g(1, 2) + t * f(2, 4), 1e-13);                  // a border column on a node
    EXPECT_NEAR(s.B(1, 1), (1 - t) * (g(0, 0) + g(0, 1)) / 2 + t * f(0, 1), 1e-13);
    EXPECT_NEAR(s.B(3, 2), (1 - t) * g(2, 1) + t * f(4, 2), 1e-13);
  }
  // An empty pair range writes nothing; one past the sets is refused.
  Sets s(5, 5, 3, 3, 3, 5, 3, 3);
  ASSERT_TRUE(hx::trblend1d(s.F, s.K, s.A, s.B, 1, 3, 3, 3, 0.5, 0.75));
  ASSERT_TRUE(hx::trblend1c(s.F, s.K, s.A, s.B, 1, 3, 2, 2, 0.5, 0.75));
  EXPECT_FALSE(hx::trblend1d(s.F, s.K, s.A, s.B, 1, 5, 1, 3, 0.5, 0.75));
  EXPECT_FALSE(hx::trblend1c(s.F, s.K, s.A, s.B, 1, 3, 1, 3, 0.5, 0.75));
  for (const double v : s.a) EXPECT_EQ(v, -99.0);
  for (const double v : s.b) EXPECT_EQ(v, -99.0);
}

}  // namespace trblendtest

// The point blends of the quadratic first-pattern face transitions: the
// worked values of a 3 by 3 and a 2 by 2 block, the midpoints and mid-edge
// sets of those and of a 3 by 2 block at points worked by hand, the points
// each blend writes and what the corner switch changes, every point on its
// place of an affine face, the depths of the stages, and the windows of a
// pair direction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "transition/facegen/trblend3.h"

namespace trblend3test {

using hx::hxint;
using hx::Trblend3sets;
using hx::Trgrid;

constexpr double unset = std::numeric_limits<double>::quiet_NaN();

bool (*const blends[4])(const Trblend3sets&, hxint, hxint, hxint, hxint, double, double, int) = {
    hx::trblend3a, hx::trblend3b, hx::trblend3c, hx::trblend3d};
constexpr int ratios[4][2] = {{3, 3}, {3, 2}, {2, 3}, {2, 2}};

// The extents and positions of one direction of ratio r over nb blocks. A
// position counts half fine steps from the face's first point.
struct Axis {
  int r;
  hxint nb;
  hxint fine() const { return (r == 2 ? 8 : 6) * nb + 1; }
  hxint coarse() const { return (r == 2 ? 4 : 2) * nb + 1; }
  hxint stage() const { return (r == 2 ? 5 : 3) * nb; }
  hxint cells() const { return r == 2 ? 2 * nb : nb; }
  double finepos(hxint i) const { return double(i - 1); }
  double coarsepos(hxint i) const { return double((r == 2 ? 2 : 3) * (i - 1)); }
  double stagepos(hxint i) const {
    const hxint per = r == 2 ? 5 : 3, k = (i - 1) / per + 1;
    return double((r == 2 ? 8 : 6) * (k - 1) + (i - per * (k - 1)) + 1);
  }
  double vmpos(hxint i) const {
    const hxint per = r == 2 ? 5 : 3, k = (i - 1) / per + 1, o = i - per * (k - 1) - 1;
    const double three[3] = {1, 3, 5}, two[5] = {1, 2.5, 4, 5.5, 7};
    return double((r == 2 ? 8 : 6) * (k - 1)) + (r == 2 ? two[o] : three[o]);
  }
};

// One lattice of a component: its values and the position of each index.
struct Lat {
  std::vector<double> v;
  hxint n1 = 0, n2 = 0;
  double (Axis::*p1)(hxint) const = nullptr;
  double (Axis::*p2)(hxint) const = nullptr;
  Trgrid grid() { return Trgrid{v, n1, n2}; }
  double at(hxint a, hxint b) const { return v[static_cast<std::size_t>(a - 1 + n1 * (b - 1))]; }
  hxint written() const {
    hxint c = 0;
    for (const double x : v) c += std::isnan(x) ? 0 : 1;
    return c;
  }
};

// The seven lattices of a blend over nb1 by nb2 blocks, every word unset.
struct Arrays {
  Axis a1, a2;
  Lat F, CF, S, R, MF, MR, MS;
  Arrays(int r1, int r2, hxint nb1, hxint nb2) : a1{r1, nb1}, a2{r2, nb2} {
    auto make = [](Lat& l, hxint n1, hxint n2, double (Axis::*p1)(hxint) const, double (Axis::*p2)(hxint) const) {
      l.v.assign(static_cast<std::size_t>(n1 * n2), unset);
      l.n1 = n1, l.n2 = n2, l.p1 = p1, l.p2 = p2;
    };
    make(F, a1.fine(), a2.fine(), &Axis::finepos, &Axis::finepos);
    make(MF, a1.fine(), a2.fine(), &Axis::finepos, &Axis::finepos);
    make(CF, a1.coarse(), a2.coarse(), &Axis::coarsepos, &Axis::coarsepos);
    make(S, a1.stage(), a2.fine(), &Axis::stagepos, &Axis::finepos);
    make(R, a1.coarse(), a2.stage(), &Axis::coarsepos, &Axis::stagepos);
    make(MR, a1.coarse(), a2.stage(), &Axis::coarsepos, &Axis::vmpos);
    make(MS, a1.stage(), a2.fine(), &Axis::vmpos, &Axis::finepos);
  }
  Trblend3sets sets() { return {F.grid(), CF.grid(), S.grid(), R.grid(), MF.grid(), MR.grid(), MS.grid()}; }
  Lat* outputs[5] = {&S, &R, &MF, &MR, &MS};
  // The faces given by a field of the position: F on the fine face, CF at
  // its coarse corners (the mid-side points of CF stay unset: never read).
  void fill(double (*fine)(double, double), double (*coarse)(double, double)) {
    for (hxint b = 1; b <= F.n2; ++b)
      for (hxint a = 1; a <= F.n1; ++a) F.v[static_cast<std::size_t>(a - 1 + F.n1 * (b - 1))] = fine(a1.finepos(a), a2.finepos(b));
    const hxint s1 = a1.r == 2 ? 1 : 2, s2 = a2.r == 2 ? 1 : 2;
    for (hxint b = 1; b <= CF.n2; b += s2)
      for (hxint a = 1; a <= CF.n1; a += s1)
        CF.v[static_cast<std::size_t>(a - 1 + CF.n1 * (b - 1))] = coarse(a1.coarsepos(a), a2.coarsepos(b));
  }
  // F and CF from smooth functions of their word numbers.
  void wavy() {
    for (std::size_t q = 0; q < F.v.size(); ++q) F.v[q] = std::sin(1.0 + 0.7 * double(q));
    for (std::size_t q = 0; q < CF.v.size(); ++q) CF.v[q] = std::cos(2.0 + 1.3 * double(q));
  }
  bool run(int v, double g, double h, int corner) {
    return blends[v](sets(), 1, a1.cells() + 1, 1, a2.cells() + 1, g, h, corner);
  }
};

double affine(double x, double y) { return 2.0 + 0.5 * x - 0.25 * y; }

TEST(Trblend3, TheWorkedValuesOfAThreeByThreeAndATwoByTwoBlock) {
  {
    Arrays a(3, 3, 1, 1);
    a.wavy();
    const double g = 0.3, h = (1 + g) / 2;
    ASSERT_TRUE(a.run(0, g, h, 1));
    // Positions 0 .. 6 of the block: fine index a + 1, coarse index a/3 + 1.
    const auto F = [&](int x, int y) { return a.F.at(x + 1, y + 1); };
    const auto C = [&](int x, int y) { return a.CF.at(x / 3 + 1, y / 3 + 1); };
    EXPECT_NEAR(a.R.at(1, 1), (1 - g) * (2.0 / 3 * C(0, 0) + 1.0 / 3 * C(0, 6)) + g * F(0, 2), 1e-14);
    EXPECT_NEAR(a.S.at(1, 1), (1 - g) * (2.0 / 3 * C(0, 0) + 1.0 / 3 * C(6, 0)) + g * F(2, 0), 1e-14);
    const double bc = 4.0 / 9 * C(0, 0) + 2.0 / 9 * C(6, 0) + 2.0 / 9 * C(0, 6) + 1.0 / 9 * C(6, 6);
    const double dev = F(2, 2) - 2.0 / 3 * F(0, 2) - 1.0 / 3 * F(6, 2) - 2.0 / 3 * F(2, 0) - 1.0 / 3 * F(2, 6) +
                       8.0 / 9 * F(0, 0) + 4.0 / 9 * F(6, 0) + 4.0 / 9 * F(0, 6) + 2.0 / 9 * F(6, 6);
    const double s22 = (1 - h) * bc + h * dev;
    EXPECT_NEAR(a.S.at(1, 3), s22, 1e-14);
    // g = 0: the first stage on the coarse interpolation; h = 1: the second
    // inside the cell on the fine point less its boundary's deviation.
    ASSERT_TRUE(a.run(0, 0.0, 1.0, 1));
    EXPECT_NEAR(a.R.at(1, 1), 2.0 / 3 * C(0, 0) + 1.0 / 3 * C(0, 6), 1e-15);
    EXPECT_NEAR(a.S.at(1, 3), dev, 1e-14);
  }
  {
    Arrays a(2, 2, 1, 1);
    a.wavy();
    const double g = 0.4, h = (1 + g) / 2;
    ASSERT_TRUE(a.run(3, g, h, 0));
    const auto F = [&](int x, int y) { return a.F.at(x + 1, y + 1); };
    const auto C = [&](int x, int y) { return a.CF.at(x / 2 + 1, y / 2 + 1); };
    // Stage index a - 1 for positions 2 .. 6.
    EXPECT_NEAR(a.S.at(3, 5), (1 - h) * C(4, 4) + h * F(4, 4), 1e-14);
    {
      Arrays b(2, 2, 1, 1);
      b.wavy();
      ASSERT_TRUE(b.run(3, g, 1.0, 0));
      EXPECT_DOUBLE_EQ(b.S.at(3, 5), F(4, 4)) << "h = 1 on an inner coarse line: the fine point";
    }
    const double s22 = (1 - h) * 0.25 * (C(0, 0) + C(4, 0) + C(0, 4) + C(4, 4)) +
                       h * (F(2, 2) - 0.5 * (F(0, 2) + F(4, 2) + F(2, 0) + F(2, 4)) +
                            0.5 * (F(0, 0) + F(4, 0) + F(0, 4) + F(4, 4)));
    EXPECT_NEAR(a.S.at(1, 3), s22, 1e-14);
  }
}

// The midpoints of the stages and the mid-edge sets between the layers, at
// points worked by hand. The fine face is x^2 over the fine positions x, y
// of one block (x along direction 1), the coarse face x + 2y at its coarse
// corners (its bilinear blend Bc the same), so that a midpoint differs from
// the blend at its own place. A ratio-3 direction runs 0 .. 6, a ratio-2
// one 0 .. 8 with coarse corners at 0, 4 and 8. With g = 1/2 and h = 3/4
// (the 2 by 2 block: g = 0.4, h = 0.7):
// - first stage on a coarse line and the second on a block's end line:
//   (1 - g) Bc + g F, as R(0, 2) = 2, R(6, 2) = 5 + 18 = 23, S(2, 0) = 3;
// - second stage on a coarse line: (1 - h) Bc + h F, as S(4, 4) = 3.6 +
//   11.2 in the 2 by 2 block; inside a coarse cell the fine point less its
//   deviation from its cell's boundary, which for x^2 leaves (1 - h) Bc +
//   h Bf, Bf the fine corners' bilinear blend: 6x across a ratio-3 cell, so
//   S(2, 2) = 1.5 + 9 = 10.5;
// - the midpoints of the stages the means of their neighbours, R(3, 2) =
//   (2 + 23) / 2 where the blend there would give 8;
// - MR over a coarse corner c the mean of CF(c) and the first stage above
//   it, MS the mean of the second stage and the first (CF on the block's
//   end lines), MF the mean of the fine point and the stage below it (CF
//   over a coarse corner); between those, in the mixed blocks, the means of
//   their neighbours, and MS next to a block end the mean of the MR point
//   at the end and the second stage.
TEST(Trblend3, TheMidpointsAndTheMidEdgeSetsWorkedByHand) {
  struct Point {
    char set;  // R, S, r (MR), s (MS), f (MF)
    hxint i, j;
    double want;
  };
  const struct Case {
    int v;
    double g, h;
    int corner;
    std::vector<Point> points;
  } cases[] = {
      // 3 by 3: R(a, b) at R[1 + a/3, b - 1], S(a, b) at S[a - 1, b + 1],
      // MR(a, o) at MR[1 + a/3, 1 + o], MS(u, b) at MS[1 + u, b + 1], MF(a,
      // b) at MF[a + 1, b + 1].
      {0,
       0.5,
       0.75,
       1,
       {{'R', 1, 1, 2.0},        // R(0, 2)
        {'R', 3, 1, 23.0},       // R(6, 2) = 5 + 18
        {'R', 1, 2, 3.0},        // R(0, 3) = (2 + 4) / 2
        {'R', 2, 1, 12.5},       // R(3, 2) = (2 + 23) / 2
        {'R', 2, 3, 14.5},       // R(3, 4) = (4 + 25) / 2
        {'S', 1, 3, 10.5},       // S(2, 2) = 1.5 + 9
        {'S', 3, 5, 21.0},       // S(4, 4) = 3 + 18
        {'S', 2, 1, 6.5},        // S(3, 0) = (3 + 10) / 2
        {'S', 2, 3, 15.25},      // S(3, 2) = (10.5 + 20) / 2
        {'S', 1, 4, 11.0},       // S(2, 3) = (10.5 + 11.5) / 2
        {'r', 1, 1, 1.0},        // MR(0, 0) = (0 + 2) / 2
        {'r', 3, 3, 21.5},       // MR(6, 2) = (18 + 25) / 2
        {'s', 1, 1, 1.5},        // MS(0, 0) = (3 + 0) / 2
        {'s', 1, 3, 6.25},       // MS(0, 2) = (10.5 + 2) / 2
        {'s', 3, 7, 17.0},       // MS(2, 6) = (16 + 18) / 2
        {'f', 1, 1, 0.0},        // MF(0, 0) = (0 + 0) / 2
        {'f', 3, 3, 7.25},       // MF(2, 2) = (4 + 10.5) / 2
        {'f', 7, 3, 29.5}}},     // MF(6, 2) = (36 + 23) / 2
      // 2 by 2: R(a, b) at R[1 + a/2, b - 1], MR(a, o) at MR[1 + a/2, 1 + o].
      {3,
       0.4,
       0.7,
       0,
       {{'R', 3, 3, 13.6},       // R(4, 4) = 7.2 + 6.4
        {'R', 2, 1, 6.8},        // R(2, 2) = (2.4 + 11.2) / 2
        {'R', 4, 1, 22.0},       // R(6, 2) = (11.2 + 32.8) / 2
        {'R', 1, 2, 3.6},        // R(0, 3) = (2.4 + 4.8) / 2
        {'S', 3, 5, 14.8},       // S(4, 4) = 3.6 + 11.2
        {'S', 1, 3, 7.4},        // S(2, 2) = 1.8 + 0.7 * 8
        {'S', 5, 3, 31.0},       // S(6, 2) = 3 + 0.7 * 40
        {'S', 2, 3, 10.5},       // S(3, 2) = (7.4 + 13.6) / 2
        {'S', 1, 4, 6.6},        // S(2, 3) = (7.4 + 5.8) / 2
        {'r', 1, 1, 1.2},        // MR(0, 0) = (0 + 2.4) / 2
        {'r', 3, 3, 12.8},       // MR(4, 2) = (12 + 13.6) / 2
        {'r', 5, 5, 30.8},       // MR(8, 4) = (24 + 37.6) / 2
        {'s', 1, 3, 4.9},        // MS(0, 2) = (7.4 + 2.4) / 2
        {'s', 3, 5, 14.2},       // MS(2, 4) = (14.8 + 13.6) / 2
        {'f', 5, 5, 15.4},       // MF(4, 4) = (16 + 14.8) / 2
        {'f', 1, 5, 2.4}}},      // MF(0, 4) = (0 + 4.8) / 2
      // 3 by 2: along 1 as the 3 by 3, along 2 as the 2 by 2.
      {1,
       0.5,
       0.75,
       1,
       {{'R', 2, 3, 14.5},       // R(3, 4) = (4 + 25) / 2
        {'S', 1, 5, 5.5},        // S(2, 4) = 2.5 + 3, on the coarse line
        {'S', 1, 2, 6.75},       // S(2, 1) = (3 + 10.5) / 2
        {'r', 1, 2, 3.5},        // MR(0, 1) = (1 + 6) / 2
        {'r', 3, 4, 22.0},       // MR(6, 3) = (19.5 + 24.5) / 2
        {'r', 2, 3, 12.75},      // MR(3, 2) = (6 + 19.5) / 2
        {'s', 1, 5, 4.75},       // MS(0, 4) = (5.5 + 4) / 2
        {'s', 2, 5, 12.375},     // MS(1, 4) = (4.75 + 20) / 2
        {'s', 1, 2, 3.875},      // MS(0, 1) = (MR(0, 0) 1 + S(2, 1) 6.75) / 2
        {'s', 3, 8, 22.25},      // MS(2, 7) = (MR(6, 4) 24.5 + S(4, 7) 20) / 2
        {'s', 1, 4, 5.5},        // MS(0, 3) = (6.25 + 4.75) / 2
        {'f', 3, 1, 3.5},        // MF(2, 0) = (4 + 3) / 2
        {'f', 2, 1, 1.75},       // MF(1, 0) = (0 + 3.5) / 2
        {'f', 1, 2, 0.5}}},      // MF(0, 1) = (0 + 1) / 2
  };
  for (const Case& c : cases) {
    Arrays a(ratios[c.v][0], ratios[c.v][1], 1, 1);
    a.fill([](double x, double) { return x * x; }, [](double x, double y) { return x + 2 * y; });
    ASSERT_TRUE(a.run(c.v, c.g, c.h, c.corner)) << c.v;
    for (const Point& p : c.points) {
      const Lat& l = p.set == 'R' ? a.R : p.set == 'S' ? a.S : p.set == 'r' ? a.MR : p.set == 's' ? a.MS : a.MF;
      EXPECT_NEAR(l.at(p.i, p.j), p.want, 1e-12) << c.v << " " << p.set << "[" << p.i << ", " << p.j << "]";
    }
  }
}

TEST(Trblend3, ThePointsEachBlendWritesAndWhatTheCornerSwitchChanges) {
  const hxint total[4] = {54, 123, 135, 107};
  for (int v = 0; v < 4; ++v) {
    Arrays on(ratios[v][0], ratios[v][1], 1, 1), off(ratios[v][0], ratios[v][1], 1, 1);
    for (Arrays* a : {&on, &off}) {
      for (std::size_t q = 0; q < a->F.v.size(); ++q) a->F.v[q] = 1.0 + 0.1 * double(q);
      for (std::size_t q = 0; q < a->CF.v.size(); ++q) a->CF.v[q] = -2.0 + 0.3 * double(q);
    }
    ASSERT_TRUE(on.run(v, 0.5, 0.75, 1));
    ASSERT_TRUE(off.run(v, 0.5, 0.75, 0));
    hxint n1 = 0, n0 = 0;
    for (int l = 0; l < 5; ++l) n1 += on.outputs[l]->written(), n0 += off.outputs[l]->written();
    EXPECT_EQ(n1, total[v]) << v;
    // With switch 0 the mixed blends average the MF points next to a
    // block corner with what the corner holds (unset here).
    const bool mixed = v == 1 || v == 2;
    EXPECT_EQ(n0, total[v] - (mixed ? 12 : 4)) << v;
    for (int l = 0; l < 5; ++l)
      if (on.outputs[l] != &on.MF)
        for (std::size_t q = 0; q < on.outputs[l]->v.size(); ++q) {
          const double x = on.outputs[l]->v[q], y = off.outputs[l]->v[q];
          EXPECT_TRUE((std::isnan(x) && std::isnan(y)) || x == y) << v << " " << l << " " << q;
        }
    EXPECT_FALSE(std::isnan(on.MF.at(1, 1)));
    EXPECT_TRUE(std::isnan(off.MF.at(1, 1)));
    if (mixed) {
      off.MF.v[0] = 5.0;
      ASSERT_TRUE(off.run(v, 0.5, 0.75, 0));
      EXPECT_EQ(off.MF.at(1, 1), 5.0);
      EXPECT_DOUBLE_EQ(off.MF.at(2, 1), (5.0 + off.MF.at(3, 1)) / 2) << v;
      EXPECT_DOUBLE_EQ(on.MF.at(2, 1), (on.MF.at(1, 1) + on.MF.at(3, 1)) / 2) << v;
    }
  }
}

TEST(Trblend3, EveryPointLiesInPlaceOnAnAffineFaceAndTheStagesAtTheirDepths) {
  // Two by two blocks, so that border points are written from both sides.
  for (int v = 0; v < 4; ++v) {
    Arrays a(ratios[v][0], ratios[v][1], 2, 2);
    a.fill(affine, affine);
    ASSERT_TRUE(a.run(v, 0.2, 0.6, 1)) << v;
    for (Lat* l : a.outputs)
      for (hxint y = 1; y <= l->n2; ++y)
        for (hxint x = 1; x <= l->n1; ++x) {
          const double got = l->at(x, y);
          if (std::isnan(got)) continue;
          EXPECT_NEAR(got, affine((a.a1.*l->p1)(x), (a.a2.*l->p2)(y)), 1e-12) << v << " " << x << " " << y;
        }
    // The fine face one above the coarse: R at depth g, S at g on the
    // blocks' end lines and h elsewhere, MR half way up to R.
    Arrays d(ratios[v][0], ratios[v][1], 2, 2);
    d.fill([](double, double) { return 1.0; }, [](double, double) { return 0.0; });
    const double g = 0.2, h = 0.6;
    ASSERT_TRUE(d.run(v, g, h, 1)) << v;
    for (const double x : d.R.v) {
      if (std::isnan(x)) continue;
      EXPECT_NEAR(x, g, 1e-14) << v;
    }
    const double n = a.a2.r == 2 ? 8 : 6;
    for (hxint y = 1; y <= d.S.n2; ++y)
      for (hxint x = 1; x <= d.S.n1; ++x) {
        const double got = d.S.at(x, y), p = a.a2.finepos(y);
        if (std::isnan(got) || std::fmod(p, 2.0) != 0.0) continue;
        EXPECT_NEAR(got, std::fmod(p, n) == 0.0 ? g : h, 1e-14) << v << " " << x << " " << y;
      }
    for (const double x : d.MR.v) {
      if (std::isnan(x)) continue;
      EXPECT_NEAR(x, g / 2, 1e-14) << v;
    }
  }
}

TEST(Trblend3, TheWindowsOfAPairDirectionAndARefusedOne) {
  // Cells 2 .. 3 of a pair direction are pair 1; cells 3 .. 3 no pair.
  Arrays a(3, 2, 1, 2);
  a.fill(affine, affine);
  EXPECT_TRUE(hx::trblend3b(a.sets(), 1, 2, 3, 4, 0.5, 0.75, 1));
  for (Lat* l : a.outputs) EXPECT_EQ(l->written(), 0);
  EXPECT_TRUE(hx::trblend3b(a.sets(), 1, 2, 2, 4, 0.5, 0.75, 1));
  EXPECT_EQ(a.R.at(1, 1), a.R.at(1, 1));
  EXPECT_TRUE(std::isnan(a.R.at(1, 6)));
  // A window past the sets, or before them, writes nothing.
  Arrays b(3, 3, 1, 1);
  b.fill(affine, affine);
  EXPECT_FALSE(hx::trblend3a(b.sets(), 1, 3, 1, 2, 0.5, 0.75, 1));
  EXPECT_FALSE(hx::trblend3a(b.sets(), 0, 2, 1, 2, 0.5, 0.75, 1));
  for (Lat* l : b.outputs) EXPECT_EQ(l->written(), 0);
}

}  // namespace trblend3test

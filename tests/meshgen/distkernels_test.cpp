// The node distribution kernels: the lists their formulas give, the limits
// of their ratios, and inputs that would otherwise give NaN or infinite
// positions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "meshgen/interp/distkernels.h"

namespace {

using namespace hx;

void expectlist(const std::vector<double>& t, const std::vector<double>& want, double tol = 1e-14) {
  ASSERT_EQ(t.size(), want.size());
  for (std::size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], want[k], tol) << k;
}

bool finitelist(const std::vector<double>& t) {
  for (double v : t)
    if (!std::isfinite(v)) return false;
  return true;
}

TEST(Distkernels, RatioDistribution) {
  std::vector<double> t(5);
  EXPECT_EQ(ratiodist(t.data(), 1, 5, 1.00002), 1);
  expectlist(t, {0, 0.25, 0.5, 0.75, 1}, 0.0);
  EXPECT_EQ(ratiodist(t.data(), 1, 5, 1.0001), 1);
  EXPECT_GT(t[1], 0.0);
  EXPECT_LT(t[1], 0.25);
  // Ratio 0.5: the list of ratio 2, to be reversed by the caller.
  std::vector<double> u(4);
  EXPECT_EQ(ratiodist(u.data(), 1, 4, 0.5), -1);
  expectlist(u, {0, 1.0 / 7, 3.0 / 7, 1});
  revparam(u.data(), 4);
  expectlist(u, {0, 4.0 / 7, 6.0 / 7, 1});
  // A stride leaves the entries between alone.
  std::vector<double> w(7, -9.0);
  (void)ratiodist(w.data(), 2, 4, 2.0);
  expectlist(w, {0, -9, 1.0 / 7, -9, 3.0 / 7, -9, 1});
}

// Ratio 10 on 400 nodes: 10^399 is beyond the reals, and the positions stay
// finite and increasing.
TEST(Distkernels, RatioWhosePowerOverflows) {
  std::vector<double> t(400);
  EXPECT_EQ(ratiodist(t.data(), 1, 400, 10.0), 1);
  EXPECT_TRUE(finitelist(t));
  for (std::size_t k = 1; k < t.size(); ++k) EXPECT_GE(t[k], t[k - 1]) << k;
  EXPECT_NEAR(t[398], 0.1, 1e-12);  // the last interval is nine tenths
  EXPECT_EQ(ratiodist(t.data(), 1, 400, 0.1), -1);
  EXPECT_TRUE(finitelist(t));
}

TEST(Distkernels, TwoRatioDistribution) {
  std::vector<double> t(5);
  EXPECT_EQ(dratiodist(t.data(), 5, 1.0, 1.0), 0);
  expectlist(t, {0, 0.25, 0.5, 0.75, 1});
  std::vector<double> u(4);
  EXPECT_EQ(dratiodist(u.data(), 4, 2.0, 2.0), 0);
  expectlist(u, {0, 0.25, 0.75, 1});
  // The powers' guard: exponent 39 refused, 38 accepted.
  std::vector<double> v(81, -1.0);
  EXPECT_EQ(dratiodist(v.data(), 81, 10.0, 1.0), 1);
  EXPECT_EQ(v[40], -1.0);
  EXPECT_NE(dratiodist(v.data(), 79, 10.0, 1.0), 1);
  EXPECT_EQ(dratiodist(v.data(), 5, 0.0, 1.0), 1);
  EXPECT_EQ(dratiodist(v.data(), 1, 1.0, 1.0), 1);
  // Intervals that vanish are reported, the list still written.
  std::vector<double> w(41);
  EXPECT_EQ(dratiodist(w.data(), 41, 3.0, 1.0), -1);
  EXPECT_TRUE(finitelist(w));
}

struct Densityfixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(200000));
    geometry::ndfcount = 0;
  }
  void TearDown() override { geometry::ndfcount = 0; }
  // Function f given by points (x, y).
  static void define(hxint f, hxint kind, const std::vector<double>& pts) {
    geometry::ndfcount = std::max(ndfcount, f);
    waensure(wa::distrib54, ndfwords * f);
    const hxint off = walen(wa::distrib55);
    waensure(wa::distrib55, off + static_cast<hxint>(pts.size()));
    wasetint(wa::distrib54, ndfwords * (f - 1) + 1, kind);
    wasetint(wa::distrib54, ndfwords * (f - 1) + 2, off);
    wasetint(wa::distrib54, ndfwords * (f - 1) + 3, static_cast<hxint>(pts.size() / 2));
    for (std::size_t k = 0; k < pts.size(); ++k)
      wasetreal(wa::distrib55, off + static_cast<hxint>(k) + 1, pts[k]);
  }
};

TEST_F(Densityfixture, DensityDistribution) {
  define(1, 2, {0, 1, 2, 1});  // constant density
  define(2, 2, {0, 0, 1, 1});  // rising linearly from 0
  std::vector<double> t(5);
  EXPECT_EQ(densitydist(1, t.data(), 5), 0);
  expectlist(t, {0, 0.25, 0.5, 0.75, 1}, 1e-12);
  EXPECT_EQ(densitydist(2, t.data(), 5), 0);
  for (int j = 1; j < 4; ++j) EXPECT_NEAR(t[j], std::sqrt(j / 4.0), 1e-12) << j;
  // A number above the count, and an undefined one at or below it: that
  // one spaces the nodes evenly, whatever the list held (so does a density
  // of no area).
  EXPECT_EQ(densitydist(4, t.data(), 5), 1);
  define(3, 0, {});
  std::vector<double> u(5, 7.0);
  EXPECT_EQ(densitydist(3, u.data(), 5), 0);
  expectlist(u, {0, 0.25, 0.5, 0.75, 1}, 1e-15);
  define(5, 2, {0, 0, 1, 0});
  std::vector<double> v(5, 7.0);
  EXPECT_EQ(densitydist(5, v.data(), 5), 0);
  expectlist(v, {0, 0.25, 0.5, 0.75, 1}, 1e-15);
  define(4, 2, {1, 1});  // a single point
  EXPECT_EQ(densitydist(4, u.data(), 5), 1);
}

TEST(Distkernels, FittedRatios) {
  double r = 0.0;
  ASSERT_TRUE(fitratio(0.1, 1.0, 10, r));
  EXPECT_EQ(r, 1.0);
  ASSERT_TRUE(fitratio(0.05, 1.0, 10, r));
  EXPECT_GT(r, 1.0);
  double sum = 0.0, term = 0.05;
  for (int k = 0; k < 10; ++k, term *= r) sum += term;
  EXPECT_NEAR(sum, 1.0, 1e-13);
  ASSERT_TRUE(fitratio(0.2, 1.0, 10, r));
  EXPECT_LT(r, 1.0);
  r = -1.0;
  EXPECT_FALSE(fitratio(1.0, 1.0, 10, r));
  EXPECT_FALSE(fitratio(0.1, 1.0, 1, r));
  EXPECT_EQ(r, -1.0);

  double r1 = 0.0, r2 = 0.0;
  ASSERT_TRUE(fitratios(0.05, 0.1, 1.0, 10, r1, r2));
  std::vector<double> t(11);
  ASSERT_EQ(dratiodist(t.data(), 11, r1, r2), 0);
  EXPECT_NEAR(t[1] - t[0], 0.05, 1e-9);
  EXPECT_NEAR(t[10] - t[9], 0.1, 1e-9);
  EXPECT_NEAR(t[10], 1.0, 1e-9);
  // Two intervals leave nothing to fit: refused rather than a NaN ratio.
  r1 = r2 = -1.0;
  EXPECT_FALSE(fitratios(0.3, 0.3, 1.0, 2, r1, r2));
  EXPECT_FALSE(fitratios(0.5, 0.5, 1.0, 10, r1, r2));
  EXPECT_EQ(r1, -1.0);
  EXPECT_EQ(r2, -1.0);
}

}  // namespace

// The bicubic patch surfaces: the point and derivatives of a two-by-one
// patch surface against the polynomial it was made from, the last segment
// at u = 1, extrapolation below the range, and data that are not whole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/patchsrf.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// X = U, Y = V, Z = U^2 V + V^3 - U^3 over U in [0, 3] (breaks 0, 1, 3)
// and V in [0, 2]: the patches' coefficients are its Taylor coefficients at
// each patch's corner.
struct Patchpoly {
  std::vector<double> tu{0.0, 1.0, 3.0}, tv{0.0, 2.0}, c;
  Patchpoly() {
    for (hxint j = 1; j < 2; ++j)
      for (hxint i = 1; i < 3; ++i) {
        const double U = tu[static_cast<std::size_t>(i - 1)], V = tv[static_cast<std::size_t>(j - 1)];
        double p[48] = {};
        p[0] = U, p[1] = 1.0;                  // x = U + s
        p[16] = V, p[16 + 4] = 1.0;            // y = V + t
        double* z = p + 32;                    // z at (U + s, V + t)
        z[0] = U * U * V + V * V * V - U * U * U;
        z[1] = 2.0 * U * V - 3.0 * U * U;      // s
        z[2] = V - 3.0 * U;                    // s^2
        z[3] = -1.0;                           // s^3
        z[4] = U * U + 3.0 * V * V;            // t
        z[5] = 2.0 * U;                        // s t
        z[6] = 1.0;                            // s^2 t
        z[8] = 3.0 * V;                        // t^2
        z[12] = 1.0;                           // t^3
        c.insert(c.end(), p, p + 48);
      }
    // A patch past the last: u = 1 must not read it.
    c.insert(c.end(), 48, std::numeric_limits<double>::quiet_NaN());
  }
};

Vec3 patchexact(double U, double V) { return {U, V, U * U * V + V * V * V - U * U * U}; }

TEST(Patchsrf, PointAndDerivativesFollowThePolynomialOnEveryPatch) {
  const Patchpoly f;
  for (const double u : {0.0, 0.1, 1.0 / 3.0, 0.5, 0.9, 1.0})
    for (const double v : {0.0, 0.3, 1.0}) {
      Vec3 s, su, sv;
      ASSERT_EQ(patchsrfder(f.c.data(), f.tu.data(), f.tv.data(), 3, 2, u, v, s, su, sv), 0);
      const double U = 3.0 * u, V = 2.0 * v;
      EXPECT_LT(norm(s - patchexact(U, V)), 1e-12) << u << " " << v;
      // Along the normalised parameters: d/du = 3 d/dU, d/dv = 2 d/dV.
      EXPECT_LT(norm(su - 3.0 * Vec3{1.0, 0.0, 2.0 * U * V - 3.0 * U * U}), 1e-11) << u << " " << v;
      EXPECT_LT(norm(sv - 2.0 * Vec3{0.0, 1.0, U * U + 3.0 * V * V}), 1e-11) << u << " " << v;
    }
  // Below the range the first patch goes on.
  Vec3 s, su, sv;
  ASSERT_EQ(patchsrfder(f.c.data(), f.tu.data(), f.tv.data(), 3, 2, -0.1, 0.5, s, su, sv), 0);
  EXPECT_LT(norm(s - patchexact(-0.3, 1.0)), 1e-12);
}

TEST(Patchsrf, DataThatAreNotWholeGiveZeroAndAStatus) {
  const Patchpoly f;
  Vec3 s{1, 1, 1}, su{1, 1, 1}, sv{1, 1, 1};
  EXPECT_EQ(patchsrfder(f.c.data(), f.tu.data(), f.tv.data(), 1, 2, 0.5, 0.5, s, su, sv), 1);
  EXPECT_EQ(norm(s) + norm(su) + norm(sv), 0.0);
  // The same surface in array 46, then cut short by one word.
  hxtest::Session session;
  std::vector<double> d{3.4, 1.5};  // 3 and 2, rounded
  d.insert(d.end(), f.tu.begin(), f.tu.end());
  d.insert(d.end(), f.tv.begin(), f.tv.end());
  d.insert(d.end(), f.c.begin(), f.c.end() - 48);
  const hxint p = walen(wa::surfaces) + 1;
  waensure(wa::surfaces, p - 1 + static_cast<hxint>(d.size()));
  for (std::size_t k = 0; k < d.size(); ++k) wasetreal(wa::surfaces, p + static_cast<hxint>(k), d[k]);
  ASSERT_EQ(patchsrfat(p, 0.5, 0.25, s, su, sv), 0);
  EXPECT_LT(norm(s - patchexact(1.5, 0.5)), 1e-12);
  waensure(wa::surfaces, walen(wa::surfaces) - 1);
  EXPECT_EQ(patchsrfat(p, 0.5, 0.25, s, su, sv), 1);
  EXPECT_EQ(norm(s), 0.0);
  EXPECT_EQ(patchsrfat(0, 0.5, 0.25, s, su, sv), 1);
}

}  // namespace

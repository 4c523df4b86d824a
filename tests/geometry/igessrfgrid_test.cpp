// The sampling grid of an IGES surface of the tables: without an evaluator
// of its own it asks the IGES surface evaluation, so a tabulated cylinder
// read as an entity gives the grid of its closed form, and an offset moves
// every point along the surface normal.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/iges/igessrfproj.h"
#include "tests/geometry/igesrecs.h"

namespace {

using namespace hx;

struct Igessrfgrid : hxtest::Igesrecs {
  void SetUp() override {
    hxtest::Igesrecs::SetUp();
    // A quarter circle of radius 1 swept 5 along z: surface 1.
    const hxint arc = read(100, 0, {"100,0.,0.,0.,1.,0.,0.,1.;"});
    const hxint tab = read(122, 0, {"122,1,0.,0.,5.;"});
    seti(tab, 14, arc), setr(tab, 21, 5.0);
    commit();
  }
  struct Grid {
    hxint st = 0, nu = 3, nv = 3;
    std::vector<double> w = std::vector<double>(static_cast<std::size_t>(igesgridwords));
    Vec3 p(hxint i, hxint j) const {
      const std::size_t n = static_cast<std::size_t>(nu * nv);
      const std::size_t q = static_cast<std::size_t>(nu + nv + nv * (i - 1) + j - 1);
      return {w[q], w[q + n], w[q + 2 * n]};
    }
  };
  static Grid sample(const Igessrfpt& e, double d) {
    Grid g;
    g.st = igessrfproj(igesgridiges, 1, e, g.w, d, 0.0, 1.0, 0.0, 1.0, 3e-4, g.nv, g.nu);
    return g;
  }
};

TEST_F(Igessrfgrid, AnEntityIsSampledThroughTheSurfaceEvaluation) {
  const double h = std::numbers::pi / 2;
  const Grid e = sample({}, 0.0);
  const Grid c = sample([h](hxint, double, double u, double v) { return Vec3{std::cos(h * u), std::sin(h * u), 5.0 * v}; },
                        0.0);
  ASSERT_EQ(e.st, igesgridok);
  ASSERT_EQ(c.st, igesgridok);
  ASSERT_EQ(e.nu, c.nu);
  ASSERT_EQ(e.nv, c.nv);
  EXPECT_GT(e.nu, 13);
  for (hxint i = 1; i <= e.nu; ++i)
    for (hxint j = 1; j <= e.nv; ++j) ASSERT_LT(norm(e.p(i, j) - c.p(i, j)), 1e-12) << i << " " << j;
  // Half a unit outwards: every point at radius 1.5.
  const Grid o = sample({}, 0.5);
  ASSERT_EQ(o.st, igesgridok);
  for (hxint i = 1; i <= o.nu; ++i)
    for (hxint j = 1; j <= o.nv; ++j) ASSERT_NEAR(std::hypot(o.p(i, j).x, o.p(i, j).y), 1.5, 1e-12);
}

}  // namespace

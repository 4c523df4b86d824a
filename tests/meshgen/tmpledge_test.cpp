// The templates' and the tape's lines placed on a surface between two ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/attachpass.h"

namespace {

using namespace hx;

TEST(Tmpledge, PointsBetweenTheEndsOnTheSphere) {
  ASSERT_TRUE(wainit(100000));
  geometry::nsurf = 0;
  srfgrow(1);
  // A sphere of radius 2 about the origin.
  srfsetword(1, srfword::type, stype::sphere);
  const double sp[srfparmwords] = {0, 0, 0, 2};
  srfsetparms(1, sp);
  for (const bool cut : {false, true}) {
    std::vector<double> x(5, 0.0), y(5, 0.0), z(5, 0.0);
    x[0] = 2.0;
    y[4] = 2.0;
    if (cut) tmpledge2(1, {0, 0, 0}, {0, 0, 1}, x.data(), y.data(), z.data(), 5);
    else tmpledge1(1, 5, x.data(), y.data(), z.data());
    // The quarter circle of the equator, evenly.
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(std::hypot(x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)]), 2.0, 1e-6) << k;
      EXPECT_NEAR(z[static_cast<std::size_t>(k)], 0.0, 1e-9) << k;
      EXPECT_NEAR(std::atan2(y[static_cast<std::size_t>(k)], x[static_cast<std::size_t>(k)]),
                  k * 3.141592653589793 / 8.0, 2e-3)
          << k << cut;
    }
  }
}

}  // namespace

// The edge geometry of quadratic parts: the sphere fit and the "geop"
// records of the edges of a region.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "partphase/endsteps/geopconds.h"
#include "tests/support/partrun.h"

namespace geoptest {

using namespace hx;

TEST(Geopconds, SphereThroughFourPoints) {
  // Points of the sphere of centre (1, 2, 3) and radius 2.
  const double on[4][3] = {{3, 2, 3}, {1, 4, 3}, {1, 2, 5}, {1 - std::sqrt(2.0), 2 - std::sqrt(2.0), 3}};
  double c[3], r = 0.0;
  ASSERT_TRUE(spherefit(on, c, r));
  EXPECT_NEAR(c[0], 1.0, 1e-12);
  EXPECT_NEAR(c[1], 2.0, 1e-12);
  EXPECT_NEAR(c[2], 3.0, 1e-12);
  EXPECT_NEAR(r, 2.0, 1e-12);
  // Four points of a plane fix no sphere; nor does a point given twice.
  const double flat[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  EXPECT_FALSE(spherefit(flat, c, r));
  const double twice[4][3] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {1, 0, 1}};
  EXPECT_FALSE(spherefit(twice, c, r));
}

TEST(Geopconds, ArcEdgesOfAFaceRegion) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("quadratic\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\ngeop 1 1 1 2 2 1 i arc\nendpart\nmerge\n"), -1)
      << r.out;
  std::vector<std::vector<hxint>> recs;
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    std::vector<hxint> c(10);
    scrncgetn(n, c.data());
    if (c[6] == 71) recs.push_back(c);
  }
  // The face k = 1 of one quadratic element: its two edges along i (the
  // line of its mid-side nodes between them is no element edge).
  ASSERT_EQ(recs.size(), 2u) << r.out;
  for (const auto& c : recs) {
    EXPECT_EQ(c[2], 1);
    const auto a = static_cast<std::size_t>(c[0]), b = static_cast<std::size_t>(c[1]);
    EXPECT_EQ(r.x[a], 0.0);
    EXPECT_EQ(r.x[b], 1.0);
    EXPECT_EQ(r.y[a], r.y[b]);
    EXPECT_EQ(r.z[a], 0.0);
  }
}

}  // namespace geoptest

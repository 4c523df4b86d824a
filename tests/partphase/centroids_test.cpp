// The centroids of a unit hexahedron, of its bottom face and of a
// cylindrical hexahedron across a whole turn.
#include <gtest/gtest.h>

#include <vector>

#include "input/coordsys.h"
#include "partphase/endsteps/centroids.h"

namespace {

using namespace hx;

TEST(Centroids, HexahedronShellAndCylinder) {
  std::vector<double> x{0, 1, 1, 0, 0, 1, 1, 0}, y{0, 0, 1, 1, 0, 0, 1, 1}, z{0, 0, 0, 0, 1, 1, 1, 1};
  const hxint hex[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  double cx, cy, cz;
  hexcentroid(1, x.data(), y.data(), z.data(), hex, cx, cy, cz);
  EXPECT_NEAR(cx, 0.5, 1e-14);
  EXPECT_NEAR(cy, 0.5, 1e-14);
  EXPECT_NEAR(cz, 0.5, 1e-14);
  const hxint quad[4] = {1, 2, 3, 4};
  shellcentroid(1, x.data(), y.data(), z.data(), quad, cx, cy, cz);
  EXPECT_NEAR(cx, 0.5, 1e-12);
  EXPECT_NEAR(cy, 0.5, 1e-12);
  EXPECT_NEAR(cz, 0.0, 1e-12);
  // Cylindrical corners at 400 and 410 degrees: the centroid near 405.
  input::lcsys = Lcsys{};
  std::vector<double> r{1, 2, 2, 1, 1, 2, 2, 1}, t{400, 400, 410, 410, 400, 400, 410, 410};
  hexcentroid(2, r.data(), t.data(), z.data(), hex, cx, cy, cz);
  EXPECT_NEAR(cy, 405.0, 0.5);
  EXPECT_NEAR(cz, 0.5, 1e-12);
}

}  // namespace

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

namespace centroidstest {

using namespace hx;

// Corners at 400 and 412 degrees (reference 406): the centroid lies past
// the reference at about 407.3 degrees and keeps its turn; and a
// hexahedron flattened into the plane z = 0 (of volume 0 at any scale)
// has its corners' mean as its centroid, as has a flat one of size 1e-9.
TEST(Centroids, NearestTurnAndFlatSolid) {
  input::lcsys = Lcsys{};
  const hxint hex[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<double> r{1, 2, 3, 1, 1, 2, 3, 1}, t{400, 400, 412, 412, 400, 400, 412, 412},
      z{0, 0, 0, 0, 1, 1, 1, 1};
  double cx, cy, cz;
  hexcentroid(2, r.data(), t.data(), z.data(), hex, cx, cy, cz);
  EXPECT_GT(cy, 406.0);
  EXPECT_LT(cy, 409.0);
  for (const double h : {1.0, 1e-9}) {
    std::vector<double> x{0, h, h, 0, 0, h, h, 0}, y{0, 0, h, h, 0, 0, h, h}, flat(8, 0.0);
    x[6] = 3 * h;  // not symmetric: the mean is not the middle of the box
    hexcentroid(1, x.data(), y.data(), flat.data(), hex, cx, cy, cz);
    EXPECT_NEAR(cx, 0.75 * h, 1e-12 * h) << h;
    EXPECT_NEAR(cy, 0.5 * h, 1e-12 * h) << h;
    EXPECT_NEAR(cz, 0.0, 1e-12 * h) << h;
  }
}

}  // namespace centroidstest

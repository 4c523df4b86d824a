// A face of the part's index space as a grid surface: the face's grid
// directions, the cylindrical and spherical conversions (z = r sin phi),
// and the quadratic part's face centres placed in the grid only.
#include <gtest/gtest.h>

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/facesurf.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;
using hxtest::gridpt;
using hxtest::gridrecof;

struct Facesurf : hxtest::Srfsession {
  // An ni x nj x nk part whose node (i, j, k) holds f(i, j, k).
  template <class F>
  static void part(hxint ni, hxint nj, hxint nk, F f) {
    for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensure(a, ni * nj * nk);
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          const Vec3 p = f(i, j, k);
          const hxint n = i + (j - 1) * ni + (k - 1) * ni * nj;
          wasetreal(wa::xcoord, n, p.x);
          wasetreal(wa::ycoord, n, p.y);
          wasetreal(wa::zcoord, n, p.z);
        }
  }
};

TEST_F(Facesurf, AFaceOfConstantIIsAGridAlongJThenK) {
  part(5, 4, 3, [](hxint i, hxint j, hxint k) { return Vec3{double(i), 10.0 * j, 100.0 * k}; });
  const hxint region[6] = {2, 2, 1, 4, 1, 3};
  srfgrow(3);
  ASSERT_EQ(facesetsurf({5, 4, 3, 1, false}, region, 3), 0);
  EXPECT_EQ(srftype(3), stype::mesh);
  EXPECT_EQ(srfparm(3, 4), 3.0);
  const Gridrec r = gridrecof(3);
  EXPECT_EQ(r.ni, 4);
  EXPECT_EQ(r.nj, 3);
  const Vec3 p = gridpt(r, 4, 3);
  EXPECT_EQ(p.x, 2.0);
  EXPECT_EQ(p.y, 40.0);
  EXPECT_EQ(p.z, 300.0);
}

TEST_F(Facesurf, CylindricalAndSphericalPartsAreMadeCartesian) {
  // r = 1, theta 0 .. 90 on a face of constant z: a quarter circle.
  part(2, 4, 2, [](hxint i, hxint j, hxint k) { return Vec3{double(i), 30.0 * (j - 1), double(k)}; });
  const hxint region[6] = {1, 2, 1, 4, 1, 1};
  ASSERT_EQ(facesetsurf({2, 4, 2, 2, false}, region, 1), 0);
  Gridrec r = gridrecof(1);
  for (hxint j = 1; j <= 4; ++j) EXPECT_NEAR(std::hypot(gridpt(r, 1, j).x, gridpt(r, 1, j).y), 1.0, 1e-14);
  EXPECT_NEAR(gridpt(r, 1, 4).y, 1.0, 1e-14);
  // Spherical: r = 2, theta = 0, phi = 30 degrees: z = r sin phi = 1.
  part(2, 2, 2, [](hxint i, hxint, hxint k) { return Vec3{2.0 * i, 0.0, 30.0 * (k - 1)}; });
  const hxint face[6] = {1, 2, 1, 1, 1, 2};
  ASSERT_EQ(facesetsurf({2, 2, 2, 3, false}, face, 2), 0);
  r = gridrecof(2);
  EXPECT_NEAR(gridpt(r, 1, 2).z, 1.0, 1e-14);
  EXPECT_NEAR(gridpt(r, 1, 2).x, 2.0 * std::cos(M_PI / 6), 1e-14);
}

TEST_F(Facesurf, AQuadraticFaceCentreMovesInTheGridOnly) {
  part(3, 3, 1, [](hxint i, hxint j, hxint) { return Vec3{double(i), double(j), i == 2 && j == 2 ? 5.0 : 0.0}; });
  const hxint region[6] = {1, 3, 1, 3, 1, 1};
  ASSERT_EQ(facesetsurf({3, 3, 1, 1, true}, region, 1), 0);
  const Gridrec r = gridrecof(1);
  EXPECT_EQ(gridpt(r, 2, 2).z, 0.0);
  EXPECT_EQ(wareal(wa::zcoord, 5), 5.0);  // the part keeps its node
}

}  // namespace

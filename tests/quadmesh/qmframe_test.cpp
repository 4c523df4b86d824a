// The quad mesher's frame: a region and its copies scaled by powers of two
// are one region in the frame, to the bit; a region's width there lies
// within a factor of the root of two of 1, its width on a turned plane
// measured in the plane's own axes; a region far below the smallest normal
// number keeps finite coordinates.
#include "quadmesh/qmframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace hx;

// A comb of seven points on z = 0, 2 wide, its first chord along x.
std::vector<Vec3> comb(double s) {
  const double xy[][2] = {{-1, -1}, {1, -1}, {1, 1}, {0.6, 1}, {0.6, 0.1}, {-0.3, 0.1}, {-1, 1}};
  std::vector<Vec3> p;
  for (const auto& q : xy) p.push_back({s * q[0], s * q[1], 0.0});
  return p;
}

std::vector<Vec3> localof(const Qmframe& f, const std::vector<Vec3>& pts) {
  std::vector<Vec3> out;
  for (const Vec3& p : pts) out.push_back(f.local(p));
  return out;
}

TEST(Qmframe, CopiesScaledByPowersOfTwoAreOneRegion) {
  const Qmframe unit = qmframeof(comb(1.0));
  const std::vector<Vec3> ref = localof(unit, comb(1.0));
  for (const int k : {-1000, -40, -3, 1, 5, 60, 1000}) {
    const double s = std::ldexp(1.0, k);
    const Qmframe f = qmframeof(comb(s));
    EXPECT_EQ(f.scale, unit.scale * s) << k;
    EXPECT_EQ(f.width, unit.width) << k;
    const std::vector<Vec3> got = localof(f, comb(s));
    for (std::size_t i = 0; i < ref.size(); ++i) {
      EXPECT_EQ(got[i].x, ref[i].x) << k << " point " << i;
      EXPECT_EQ(got[i].y, ref[i].y) << k << " point " << i;
      EXPECT_EQ(got[i].z, ref[i].z) << k << " point " << i;
    }
  }
}

TEST(Qmframe, WidthWithinARootOfTwoOfOne) {
  struct Case {
    double scale;  // of the comb, 2 wide
    double width;  // in the frame
  };
  // 1.4 stays below the root of two, 1.42 goes to the octave above.
  const Case cases[] = {
      {0.5, 1.0}, {1.0, 1.0}, {0.7, 1.4}, {0.71, 0.71}, {3.0, 0.75}, {1e3, 2000.0 / 2048.0}, {1e-6, 1.048576},
  };
  for (const Case& c : cases) {
    const Qmframe f = qmframeof(comb(c.scale));
    EXPECT_NEAR(f.width, c.width, 1e-12 * c.width) << c.scale;
    EXPECT_GE(f.width, std::sqrt(0.5)) << c.scale;
    EXPECT_LT(f.width, std::sqrt(2.0)) << c.scale;
    EXPECT_EQ(f.scale, std::ldexp(1.0, std::ilogb(f.scale))) << c.scale << ": a power of two";
  }
}

TEST(Qmframe, TurnedPlaneTakesTheWidthInItsOwnAxes) {
  // The comb turned onto the plane of normal 1, 2, 3 through (5, -2, 7):
  // its box in space is wider than the comb, its box in the plane the
  // comb's, 2 but for rounding, which takes the frame of the comb on z = 0.
  const Vec3 n = unit(Vec3{1.0, 2.0, 3.0});
  const Vec3 e1 = unit(cross(n, Vec3{0.0, 0.0, 1.0})), e2 = cross(n, e1), o{5.0, -2.0, 7.0};
  std::vector<Vec3> turned;
  for (const Vec3& p : comb(1.0)) turned.push_back(o + p.x * e1 + p.y * e2);
  const Qmframe flat = qmframeof(comb(1.0)), f = qmframeof(turned, n);
  ASSERT_EQ(f.turn, 3);
  EXPECT_EQ(f.scale, flat.scale);
  EXPECT_NEAR(f.width, flat.width, 1e-12);
  const std::vector<Vec3> a = localof(flat, comb(1.0)), b = localof(f, turned);
  for (std::size_t i = 1; i < a.size(); ++i)
    EXPECT_NEAR(norm(b[i] - b[0]), norm(a[i] - a[0]), 1e-12) << "point " << i;
}

TEST(Qmframe, RegionBelowTheNormalNumbersKeepsFiniteCoordinates) {
  // 2^-1060 wide: the reciprocal of its scale is beyond the largest double.
  const double s = std::ldexp(1.0, -1060);
  const Qmframe f = qmframeof(comb(s));
  for (const Vec3& p : comb(s)) {
    const Vec3 q = f.local(p);
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_LE(maxabs(q), 1.0);
  }
}

}  // namespace

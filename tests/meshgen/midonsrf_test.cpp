// The mid-side nodes of a cylindrical part on surfaces: the middle of a
// straight edge that a plane across the axis makes of the part's line, an
// arc about the axis left as it is, and a failed projection leaving the
// node where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "meshgen/attach/midonsrf.h"
#include "meshgen/interp/nodegrid.h"

namespace {

using namespace hx;

// Three nodes along i of a cylindrical part: the two vertices given (radius,
// angle in degrees, z) and the mid-side node between them at their middle
// in those coordinates.
struct Cylrow {
  std::vector<double> r, t, z;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Cylrow(double r1, double t1, double r2, double t2)
      : r{r1, 0.5 * (r1 + r2), r2}, t{t1, 0.5 * (t1 + t2), t2}, z{0.0, 0.0, 0.0}, w(3, -4),
        g{{r.data(), t.data(), z.data()}, w.data(), 3, 1, 1} {}
  Vec3 mid() const { return cylcart(r[1], t[1], z[1]); }
};

TEST(Midonsrf, StraightEdgeOfAPlaneAcrossTheAxisIsHalved) {
  // The corners of the plane x = 10 at y = 0 and y = 2.5.
  const double t2 = std::atan2(2.5, 10.0) * 180.0 / std::acos(-1.0);
  Cylrow row(10.0, 0.0, std::hypot(10.0, 2.5), t2);
  int calls = 0;
  const auto onplane = [&](Vec3& q) {
    ++calls;
    q.x = 10.0;
    return true;
  };
  Vec3 p = row.mid();
  (void)onplane(p);
  // Projected from the middle of radius and angle it lies short of 1.25.
  ASSERT_GT(std::fabs(p.y - 1.25), 1e-3);
  const Vec3 m = cylmidonsrf(row.g, 1, 3, p, onplane);
  EXPECT_NEAR(m.x, 10.0, 1e-12);
  EXPECT_NEAR(m.y, 1.25, 1e-12);
  EXPECT_NEAR(m.z, 0.0, 1e-12);
  EXPECT_LT(calls, 20);
}

TEST(Midonsrf, ArcAboutTheAxisKeepsItsMiddle) {
  Cylrow row(5.0, 10.0, 5.0, 40.0);
  int calls = 0;
  const auto oncircle = [&](Vec3& q) {
    ++calls;
    const double s = 5.0 / std::hypot(q.x, q.y);
    q.x *= s;
    q.y *= s;
    return true;
  };
  Vec3 p = row.mid();
  (void)oncircle(p);
  const Vec3 m = cylmidonsrf(row.g, 1, 3, p, oncircle);
  EXPECT_EQ(m.x, p.x);
  EXPECT_EQ(m.y, p.y);
  EXPECT_EQ(calls, 1);
}

TEST(Midonsrf, FailedProjectionKeepsThePlace) {
  const double t2 = std::atan2(2.5, 10.0) * 180.0 / std::acos(-1.0);
  Cylrow row(10.0, 0.0, std::hypot(10.0, 2.5), t2);
  Vec3 p = row.mid();
  p.x = 10.0;
  const Vec3 m = cylmidonsrf(row.g, 1, 3, p, [](Vec3&) { return false; });
  EXPECT_EQ(m.x, p.x);
  EXPECT_EQ(m.y, p.y);
}

}  // namespace

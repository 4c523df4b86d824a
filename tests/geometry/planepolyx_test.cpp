// Plane crossings of polylines: the crossing nearest the plane's point on
// the forward side.
#include "geometry/facets/planepolyx.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace hx;

TEST(Planepolyx, NearestCrossingInFront) {
  // The plane x = 0 through the origin unless a case moves it.
  struct Case {
    const char* what;
    std::vector<double> pts;
    Vec3 x0, t;
    hxint status;
    Vec3 crossing;  // t afterwards
  } cases[] = {
      {"two crossings, the one behind is passed over",
       {-1, 2, 0, 1, 2, 0, 1, -3, 0, -1, -3, 0},
       {0, 0, 0},
       {0, -1, 0},
       0,
       {0, -3, 0}},
      {"the nearer of two in front",
       {-1, 2, 0, 1, 2, 0, 1, 5, 0, -1, 5, 0},
       {0, 0, 0},
       {0, 9, 0},
       0,
       {0, 2, 0}},
      {"no crossing in front leaves t", {-1, 2, 0, 1, 2, 0}, {0, 0, 0}, {0, -1, 0}, 1, {0, -1, 0}},
      {"a crossing on the plane's side line is not in front",
       {-1, 0, 3, 1, 0, 3},
       {0, 0, 0},
       {0, 1, 0},
       1,
       {0, 1, 0}},
      {"a vertex on the plane is a crossing",
       {-1, 1, 0, 0, 2, 0, 1, 1, 0},
       {0, 0, 0},
       {0, 1, 0},
       0,
       {0, 2, 0}},
      {"a segment in the plane gives none, its neighbours' ends do",
       {-1, 1, 0, 0, 1, 0, 0, 4, 0, 1, 4, 0},
       {0, 0, 0},
       {0, 5, 0},
       0,
       {0, 1, 0}},
      {"the crossing is interpolated", {-1, 0, 0, 3, 4, 0}, {0, 0, 0}, {0, 1, 0}, 0, {0, 1, 0}},
      {"a moved plane", {0, 0, 0, 4, 0, 0}, {2.5, 7, 0}, {2.5, -7, 0}, 0, {2.5, 0, 0}},
      {"of equal distances the first",
       {-1, 1, 1, 1, 1, 1, 1, -1, 1, -1, -1, 1},
       {0, 0, 0},
       {0, 0, 5},
       0,
       {0, 1, 1}},
      {"the same, the other way round",
       {-1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1, 1},
       {0, 0, 0},
       {0, 0, 5},
       0,
       {0, -1, 1}},
      {"one point is no polyline", {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, 1, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    Vec3 t = c.t;
    hxint status = -1;
    const auto n = static_cast<hxint>(c.pts.size() / 3);
    planepolyx(c.x0, {1, 0, 0}, t, c.pts.data(), n, status);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_DOUBLE_EQ(t.x, c.crossing.x) << c.what;
    EXPECT_DOUBLE_EQ(t.y, c.crossing.y) << c.what;
    EXPECT_DOUBLE_EQ(t.z, c.crossing.z) << c.what;
  }
}

// A normal of any length names the same plane; a zero normal names none.
TEST(Planepolyx, NormalLengthAndZeroNormal) {
  const std::vector<double> pts = {0, 0, 0, 0, 0, 4};
  Vec3 t{0, 0, 9};
  hxint status = -1;
  planepolyx({1, 0, 1}, {0, 0, 250}, t, pts.data(), 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(t.z, 1.0);
  t = {0, 0, 9};
  planepolyx({1, 0, 1}, {0, 0, 0}, t, pts.data(), 2, status);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(t.z, 9.0);
}

}  // namespace

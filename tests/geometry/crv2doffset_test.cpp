// The offsets of 2D curves and the fields of the edge file records, on small
// polylines whose offsets are known.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/curves/polyproj.h"
#include "geometry/curves2d/crv2dedgepts.h"
#include "geometry/curves2d/crv2doffset.h"

namespace {

using namespace hx;
using Pts = std::vector<double>;

void near(const Pts& got, const Pts& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t k = 0; k < got.size(); ++k)
    EXPECT_NEAR(got[k], want[k], 1e-9) << what << " " << k;
}

const Pts line{0, 0, 1, 0, 2, 0};
// A unit square, counterclockwise, closed in the middle of its lower side.
const Pts square{1.5, 0, 2, 0, 2, 1, 1, 1, 1, 0, 1.5, 0};

TEST(Crv2doffset, NormalOffsetKeepsItsSideFromEitherEnd) {
  struct Case {
    const char* what;
    Pts src;
    hxint dir;
    double t0x, t0z, t1x, t1z;
    Pts want;
  } cases[] = {
      {"forward", line, 1, 1, 0, 2, 0, {0, .5, 1, .5, 2, .5}},
      {"from the end", line, -1, 1, 0, 1, 0, {2, .5, 1, .5, 0, .5}},
      {"start tangent none", line, 1, 0, 0, 1, 0, {0, 0, 1, .5, 2, .5}},
      {"closed", square, 1, 1, 0, 1, 0,
       {1.5, .5, 2 - .5 / std::sqrt(2.0), .5 / std::sqrt(2.0), 2 - .5 / std::sqrt(2.0),
        1 - .5 / std::sqrt(2.0), 1 + .5 / std::sqrt(2.0), 1 - .5 / std::sqrt(2.0),
        1 + .5 / std::sqrt(2.0), .5 / std::sqrt(2.0), 1.5, .5}},
  };
  for (const Case& c : cases) {
    Pts out;
    Ext2d e;
    EXPECT_EQ(crv2dnoffset(c.src, 0.5, c.dir, c.t0x, c.t0z, c.t1x, c.t1z, out, e),
              static_cast<hxint>(c.want.size() / 2))
        << c.what;
    near(out, c.want, c.what);
  }
  Pts out{9, 9};
  Ext2d e;
  EXPECT_EQ(crv2dnoffset({1, 1, 1, 1}, 1.0, 1, 1, 0, 1, 0, out, e), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(e.xmin, Ext2d{}.xmin);
}

TEST(Crv2doffset, GeneralOffset) {
  struct Case {
    const char* what;
    Pts src;
    hxint code, dir;
    double d, x1, z1, x2, z2;
    Pts want;
  } cases[] = {
      {"constant, left", line, 1, 1, .5, 0, 0, 0, 0, {0, .5, 1, .5, 2, .5}},
      {"constant, right, from the end", line, 1, -1, .5, 0, 0, 0, 0, {2, -.5, 1, -.5, 0, -.5}},
      {"two points, linear", line, 2, 1, 0, 0, -1, 2, -2, {0, -1, 1, -1.5, 2, -2}},
      {"two points, from the second", line, 2, -1, 0, 0, -1, 2, -2, {2, -2, 1, -1.5, 0, -1}},
      // A source leaving the axis at 45 degrees: its offset starts on the axis.
      {"cut at the axis", {0, 0, 1, 1}, 1, 1, .5, 0, 0, 0, 0,
       {0, std::sqrt(.5), 1 - std::sqrt(.125), 1 + std::sqrt(.125)}},
  };
  for (const Case& c : cases) {
    Pts out;
    Ext2d e;
    double x1 = c.x1, z1 = c.z1, x2 = c.x2, z2 = c.z2;
    EXPECT_EQ(crv2doffset(c.src, c.code, c.d, x1, z1, x2, z2, c.dir, out, e), 0) << c.what;
    near(out, c.want, c.what);
  }
  // The whole closed loop: on its right at equal distances one shared
  // closing point; on its left the two given points stay its ends.
  Pts out;
  Ext2d e;
  double x1 = 1.5, z1 = -.25, x2 = 1.5, z2 = -.25;
  ASSERT_EQ(crv2doffset(square, 2, 0, x1, z1, x2, z2, 1, out, e), 0);
  ASSERT_EQ(out.size(), 12u);
  EXPECT_NEAR(out[0], 1.5, 1e-12);
  EXPECT_NEAR(out[1], -.25, 1e-12);
  EXPECT_EQ(out[10], out[0]);
  EXPECT_EQ(out[11], out[1]);
  EXPECT_GT(out[2], 2.0);  // outside
  x1 = 1.5, z1 = .25, x2 = 1.5, z2 = .25;
  ASSERT_EQ(crv2doffset(square, 2, 0, x1, z1, x2, z2, 1, out, e), 0);
  EXPECT_LT(out[2], 2.0);  // inside
  // "lod" on the closed loop: both ends beside the closure.
  e = Ext2d{};
  ASSERT_EQ(crv2doffset(square, 1, .25, x1, z1, x2, z2, 1, out, e), 0);
  EXPECT_NEAR(x1, 1.5, 1e-12);
  EXPECT_NEAR(z1, .25, 1e-12);
  EXPECT_EQ(x2, x1);
  EXPECT_EQ(z2, z1);
  EXPECT_NEAR(e.xmax, 2.0 - 0.25 / std::sqrt(2.0), 1e-9);
  // Degenerate sources give nothing.
  for (const Pts& bad : {Pts{}, Pts{1, 1}, Pts{1, 1, 1, 1, 1, 1}}) {
    EXPECT_EQ(crv2doffset(bad, 1, 1.0, x1, z1, x2, z2, 1, out, e), 1);
    EXPECT_TRUE(out.empty());
  }
}

TEST(Crv2doffset, ClosestPointOfAnOpenPolyline) {
  // Ends that meet do not close it: the segment is one of its own.
  double x = 1.4, z = 0.1;
  hxint seg = 0;
  double t = 0.0;
  polyclosest(x, z, square.data(), 6, seg, t);
  EXPECT_EQ(seg, 5);
  EXPECT_NEAR(t, 0.8, 1e-12);
  EXPECT_NEAR(x, 1.4, 1e-12);
  EXPECT_EQ(z, 0.0);
  x = 5, z = 5;
  polyclosest(x, z, square.data(), 1, seg, t);
  EXPECT_EQ(seg, 1);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(x, 1.5);
}

TEST(Crv2doffset, EdgeRecordFields) {
  struct Case {
    const char* rec;
    bool ok;
    hxint i[3];
    double r[4];
  } cases[] = {
      {"    3    1    2       2.5", true, {3, 1, 2}, {2.5, 0, 0, 0}},
      {"   -3", true, {-3, 0, 0}, {0, 0, 0, 0}},
      {"    1    0    0"
       "     1.5+3     1.0d1    -2.e-1         7",
       true, {1, 0, 0}, {1500, 10, -.2, 7}},
      {"  1 2", true, {12, 0, 0}, {0, 0, 0, 0}},
      {"    x", false, {}, {}},
      {"    1    0    0       1.5x", false, {}, {}},
  };
  for (const Case& c : cases) {
    hxint iv[3] = {9, 9, 9};
    double rv[4] = {9, 9, 9, 9};
    EXPECT_EQ(edgefields(c.rec, 3, 5, 4, 10, iv, rv), c.ok) << c.rec;
    if (!c.ok) continue;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(iv[k], c.i[k]) << c.rec;
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(rv[k], c.r[k]) << c.rec;
  }
}

}  // namespace

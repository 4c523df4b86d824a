// The kernels of the surface connection check: box gaps, the unit normal
// of a cell also with a degenerate corner, and the sense of closed loops.
#include "partphase/build/srfcheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/surfaces/surftable.h"
#include "partphase/build/srfconnect.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

TEST(Srfcheck, BoxGaps) {
  struct Case {
    Vec3 amin, amax, bmin, bmax;
    double d2;
  } cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {0.5, 0.5, 0.5}, {2, 2, 2}, 0.0},  // overlapping
      {{0, 0, 0}, {1, 1, 1}, {3, 0, 0}, {4, 1, 1}, 4.0},        // apart along x
      {{3, 4, 0}, {4, 5, 1}, {0, 0, 0}, {1, 1, 1}, 4.0 + 9.0},  // B below A in x and y
      {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {2, 2, 2}, 0.0},        // touching at a corner
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(boxgap2(c.amin, c.amax, c.bmin, c.bmax), c.d2);
}

TEST(Srfcheck, QuadUnitNormal) {
  // The unit square in z = 0 counterclockwise: (P1 - P0) x (P3 - P0) = +z,
  // the normal points the other way.
  const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1}, z[4] = {0, 0, 0, 0};
  const Vec3 n = quadunitnorm(x, y, z);
  EXPECT_DOUBLE_EQ(n.z, -1.0);
  // The first corner on the second: the normal from the opposite corner,
  // in the same sense.
  const double xd[4] = {1, 1, 1, 0}, yd[4] = {0, 0, 1, 1};
  const Vec3 m = quadunitnorm(xd, yd, z);
  EXPECT_DOUBLE_EQ(m.z, -1.0);
  EXPECT_DOUBLE_EQ(m.x, 0.0);
  // Every corner in one point: no normal.
  const double xo[4] = {1, 1, 1, 1}, yo[4] = {2, 2, 2, 2};
  const Vec3 o = quadunitnorm(xo, yo, z);
  EXPECT_EQ(o.x, 0.0);
  EXPECT_EQ(o.y, 0.0);
  EXPECT_EQ(o.z, 0.0);
}

TEST(Srfcheck, LoopSense) {
  // The unit square counterclockwise about +z seen from above; the
  // viewpoint inside it.
  std::vector<Vec3> ccw = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const Vec3 p{0.5, 0.2, 0.0}, r{0, 0, 1};
  EXPECT_FALSE(loopcw(ccw, p, r));
  std::vector<Vec3> keep = ccw;
  EXPECT_FALSE(looporient(keep, p, r));
  EXPECT_EQ(keep[1].x, 1.0);
  std::vector<Vec3> cw(ccw.rbegin(), ccw.rend());
  EXPECT_TRUE(loopcw(cw, p, r));
  EXPECT_TRUE(looporient(cw, p, r));
  for (std::size_t k = 0; k < cw.size(); ++k) {
    EXPECT_EQ(cw[k].x, ccw[k].x);
    EXPECT_EQ(cw[k].y, ccw[k].y);
  }
  // Seen from the other side it runs the other way.
  EXPECT_TRUE(loopcw(ccw, p, Vec3{0, 0, -1}));
  // An L-shaped loop seen from near its inner corner: the nearest point is
  // that vertex, and the tangent is taken across it.
  std::vector<Vec3> ell = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  EXPECT_FALSE(loopcw(ell, Vec3{0.8, 0.8, 0}, r));
  std::vector<Vec3> lle(ell.rbegin(), ell.rend());
  EXPECT_TRUE(loopcw(lle, Vec3{0.8, 0.8, 0}, r));
  // A loop lifted towards the viewpoint at the tip of a notch (a cap on a
  // sphere, seen from above its pole): the tip is nearest in space, but seen
  // along r the side beside the viewpoint is, and the loop is
  // counterclockwise.
  std::vector<Vec3> notch = {{-0.1, 0.1, 1}, {3, 1, -10}, {-3, 1, -10}, {-3, -1, -10}, {3, -1, -10}};
  EXPECT_FALSE(loopcw(notch, Vec3{0, 0, 2}, r));
  std::vector<Vec3> hctun(notch.rbegin(), notch.rend());
  EXPECT_TRUE(loopcw(hctun, Vec3{0, 0, 2}, r));
  // No edge of positive length: left alone.
  std::vector<Vec3> one = {{1, 1, 1}, {1, 1, 1}};
  EXPECT_FALSE(looporient(one, p, r));
  EXPECT_FALSE(loopcw(std::vector<Vec3>{}, p, r));
}

TEST(Srfcheck, ARepeatedPointLeavesTheSense) {
  // Loops seen from a point inside them near a vertex where they turn in,
  // each of their points given two or three times in turn: a repeated point
  // is no edge, and the tangent across a vertex runs between the points
  // before and after it that differ from it, so the answer stays.
  struct Case {
    std::vector<Vec3> pts;
    Vec3 p;
    bool cw;
  } cases[] = {
      {{{4.0, 4.4, 0}, {2.5, 3.3, 0}, {4.4, 0.9, 0}, {4.0, 2.8, 0}, {6.0, 2.8, 0}}, {4.0, 3.0, 0}, false},
      {{{3.5, 4.3, 0}, {2.1, 4.0, 0}, {0.0, 3.0, 0}, {2.3, 1.9, 0}, {2.1, 2.6, 0}, {3.4, 0.7, 0}}, {2.0, 3.0, 0}, false},
      {{{3.5, 3.6, 0}, {5.0, 3.9, 0}, {4.1, 4.7, 0}, {3.2, 4.8, 0}, {3.3, 4.5, 0}, {2.9, 5.5, 0}}, {3.5, 4.5, 0}, true},
  };
  const Vec3 r{0, 0, 1};
  for (const Case& c : cases) {
    EXPECT_EQ(loopcw(c.pts, c.p, r), c.cw);
    for (std::size_t j = 0; j < c.pts.size(); ++j)
      for (std::size_t times = 1; times <= 2; ++times) {
        std::vector<Vec3> d = c.pts;
        d.insert(d.begin() + static_cast<std::ptrdiff_t>(j), times, c.pts[j]);
        EXPECT_EQ(loopcw(d, c.p, r), c.cw) << "point " << j << " repeated " << times;
        EXPECT_EQ(looporient(d, c.p, r), c.cw) << "point " << j << " repeated " << times;
      }
  }
}

}  // namespace

// The search and the check over grid surfaces made from the faces of a
// part: two coplanar faces side by side join, the opposite face and one at
// right angles do not.
TEST(Srfconnect, CoplanarFacesJoinAndTheOthersDoNot) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("lsdyna keyword\nblock 1 3 5;1 3;1 3;0 1 2;0 1;0 1\n"
                  "sd 1 face 1 1 1 2 2 1\nsd 2 face 2 1 1 3 2 1\nsd 3 face 1 1 2 3 2 2\n"
                  "sd 4 face 1 1 1 1 2 2\nendpart\nmerge\n"),
            -1)
      << r.out;
  auto show = [](hxint first) {
    for (hxint s = 1; s <= 4; ++s) srfsetword(s, srfword::display, s == first ? 1 : 0);
  };
  const double cos5 = 0.9961946980917455;
  show(1);
  EXPECT_EQ(srfneighbours(1e-4, cos5, 0), 0);
  EXPECT_EQ(srfentryword(2, srfword::display), 0);
  EXPECT_EQ(srfneighbours(1e-4, cos5, 1), 1);
  EXPECT_EQ(srfentryword(1, srfword::display), 1);
  EXPECT_EQ(srfentryword(2, srfword::display), 2);
  EXPECT_EQ(srfentryword(3, srfword::display), 0);
  EXPECT_EQ(srfentryword(4, srfword::display), 0);
  // Surface 2 a source at step 2 only: nothing more to add from it.
  show(1);
  EXPECT_EQ(srfneighbours(1e-4, cos5, 2), 1);
  EXPECT_EQ(srfentryword(2, srfword::display), 2);
  EXPECT_EQ(gridsrftouch(1, 2, 1e-4, 0.99), 1);
  EXPECT_EQ(gridsrftouch(1, 3, 1e-4, 0.99), 0);
  std::vector<hxint> labels;
  const hxint list[] = {2, 1, 3};
  EXPECT_FALSE(srfconnect(list, 1e-4, labels));
  EXPECT_EQ(labels, (std::vector<hxint>{1, 1, 0}));
  const hxint one[] = {3};
  EXPECT_TRUE(srfconnect(one, 1e-4, labels));
  EXPECT_EQ(labels, (std::vector<hxint>{1}));
}

// Plane polygons: the interior point, the ear clipping and its blocker,
// and the winding angle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quadmesh/polygons/polyears.h"

namespace {

using namespace hx;

struct Poly {
  std::vector<double> x, y;
  hxint n() const { return static_cast<hxint>(x.size()); }
};

double triarea(const Poly& p, const std::array<hxint, 3>& t) {
  const auto X = [&](hxint i) { return p.x[static_cast<std::size_t>(i)]; };
  const auto Y = [&](hxint i) { return p.y[static_cast<std::size_t>(i)]; };
  return 0.5 * ((X(t[1]) - X(t[0])) * (Y(t[2]) - Y(t[0])) - (X(t[2]) - X(t[0])) * (Y(t[1]) - Y(t[0])));
}

}  // namespace

TEST(Qmpolyears, InteriorPoint) {
  struct Case {
    Poly p;
    hxint want;
  };
  const Case cases[] = {
      {{{0, 3, 0}, {0, 0, 3}}, 1},                        // a triangle: its centroid
      {{{0, 2, 2, 0}, {0, 0, 1, 1}}, 0},                  // a rectangle: parallel sides
      {{{0, 1, 1, 0.5, 0}, {0, 0, 1, 1, 1}}, 0},          // collinear top edges
      {{{0, 2, 2, 2, 0}, {0, 0, 1, 1, 1.5}}, 0},          // a vertex repeated
      {{{0, 0.3, 3, 2.5, 1}, {0, 2, 2.2, 0.4, -1}}, 1},   // clockwise, no parallel sides
  };
  for (const Case& c : cases) {
    double px = 9, py = 9;
    EXPECT_EQ(polyinpoint(c.p.x, c.p.y, c.p.n(), px, py), c.want) << c.p.n();
    if (c.want == 1) EXPECT_NEAR(std::fabs(polywinding(c.p.x, c.p.y, c.p.n(), px, py)), 2 * M_PI, 1e-9);
    else EXPECT_EQ(px, 9.0);
  }
  double px = 0, py = 0;
  ASSERT_EQ(polyinpoint(cases[0].p.x, cases[0].p.y, 3, px, py), 1);
  EXPECT_DOUBLE_EQ(px, 1.0);
  EXPECT_DOUBLE_EQ(py, 1.0);
}

TEST(Qmpolyears, EarsCoverANonConvexPolygon) {
  // A counter-clockwise arrow with two reflex corners.
  const Poly p{{0, 4, 4, 2, 4, 4, 0, 1}, {0, 0, 1, 2, 3, 4, 4, 2}};
  const auto tris = polyears(p.x, p.y, p.n(), 1);
  ASSERT_EQ(static_cast<hxint>(tris.size()), p.n() - 2);
  double sum = 0.0;
  for (const auto& t : tris) {
    EXPECT_GT(triarea(p, t), 0.0);
    sum += triarea(p, t);
  }
  double area = 0.0;
  for (hxint i = 0; i < p.n(); ++i) {
    const std::size_t a = std::size_t(i), b = std::size_t((i + 1) % p.n());
    area += 0.5 * (p.x[a] * p.y[b] - p.x[b] * p.y[a]);
  }
  EXPECT_NEAR(sum, area, 1e-12);
}

TEST(Qmpolyears, TheBlockerWithinReach) {
  // The ear 0-1-2 of a counter-clockwise triangle fan; vertex 3 inside it.
  Poly p{{0, 2, 0, 0.5}, {0, 0, 2, 0.5}};
  const std::vector<hxint> verts{0, 1, 2, 3};
  EXPECT_EQ(earblocker(p.x, p.y, 0, 1, 2, verts, 1.0), 3);
  // A vertex on the ear but not nearer the tip than the reach is not
  // seen: a copy of the far corner, as a split leaves one.
  p = {{0, 2, 0, 2}, {0, 0, 1, 0}};
  EXPECT_EQ(earblocker(p.x, p.y, 2, 0, 1, verts, 1.0), -1);
  // Inside and nearer, it blocks.
  p.x[3] = 0.1, p.y[3] = 0.1;
  EXPECT_EQ(earblocker(p.x, p.y, 2, 0, 1, verts, 1.0), 3);
}

TEST(Qmpolyears, Winding) {
  const Poly ccw{{0, 1, 1, 0}, {0, 0, 1, 1}}, cw{{0, 0, 1, 1}, {0, 1, 1, 0}};
  EXPECT_NEAR(polywinding(ccw.x, ccw.y, 4, 0.5, 0.5), 2 * M_PI, 1e-12);
  EXPECT_NEAR(polywinding(cw.x, cw.y, 4, 0.5, 0.5), -2 * M_PI, 1e-12);
  EXPECT_NEAR(polywinding(ccw.x, ccw.y, 4, 3.0, 0.5), 0.0, 1e-12);
}

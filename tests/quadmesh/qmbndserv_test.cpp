// The nearest boundary point of a polygon surface with its edge, element
// and weights: ties at a node to the earlier edge, edges of no length
// passed over, a triangle corner's weights whichever edge holds it, a
// quadrilateral's bilinear pair; and the planar line parameter.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "quadmesh/stitch/bndserv.h"
#include "tests/quadmesh/qmfixture.h"

namespace qmbndservtest {

using namespace hx;

TEST(Bndserv, ClosestBoundaryPointEdgeAndWeights) {
  // Triangle T0, T1, T2 = nodes 0, 1, 2: weights in the order T2, T0, T1.
  const Qmpsurf t = hxtest::mksurf({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {0, 1, 2}, {}, 3);
  struct Case {
    Vec3 p;
    hxint na, nb;
    double t;
    std::array<double, 3> w;
  };
  const std::vector<Case> cases = {
      {{1.0, -1.0, 0.0}, 0, 1, 0.5, {0.0, 0.5, 0.5}},
      {{3.0, -1.0, 0.0}, 0, 1, 1.0, {0.0, 0.0, 1.0}},   // node 1: the earlier edge, at its end
      {{-1.0, -1.0, 0.0}, 0, 1, 0.0, {0.0, 1.0, 0.0}},  // node 0: edge 0 before the closing edge
      {{-1.0, 3.0, 0.0}, 1, 2, 1.0, {1.0, 0.0, 0.0}},   // node 2 from edge 1
      {{-1.0, 1.5, 0.0}, 2, 0, 0.25, {0.75, 0.25, 0.0}},
  };
  for (const Case& c : cases) {
    const auto b = bndclosest(t, c.p);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->na, c.na) << c.p.x << " " << c.p.y;
    EXPECT_EQ(b->nb, c.nb);
    EXPECT_EQ(b->elem, 0);
    EXPECT_DOUBLE_EQ(b->t, c.t);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(b->w[k], c.w[std::size_t(k)]) << c.p.x << " " << c.p.y << " w" << k;
  }
  // A boundary edge of no length is never chosen.
  const Qmpsurf z = hxtest::mksurf({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {0, 2, 3, 0, 1, 2}, {}, 4);
  const auto b = bndclosest(z, {0.0, -0.1, 0.0});
  ASSERT_TRUE(b.has_value());
  EXPECT_NE(b->na, 0);
  EXPECT_FALSE(bndclosest(hxtest::mksurf({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 1, 2}, {}, 3), {0, 0, 0}).has_value());
  // A unit quadrilateral: (s, t) of the edge point, w3 always 0.5.
  const Qmpsurf q = hxtest::gridsurf(1, 1);
  for (const Vec3 p : {Vec3{0.25, -1, 0}, Vec3{2, 0.75, 0}, Vec3{0.4, 3, 0}, Vec3{-1, 0.1, 0}}) {
    const auto r = bndclosest(q, p);
    ASSERT_TRUE(r.has_value());
    const auto c = q.corners(r->elem);
    // The point in the quadrilateral's bilinear map gives it back.
    const Vec3 back = (1 - r->w[0]) * (1 - r->w[1]) * q.pos(c[0]) + r->w[0] * (1 - r->w[1]) * q.pos(c[1]) +
                      r->w[0] * r->w[1] * q.pos(c[2]) + (1 - r->w[0]) * r->w[1] * q.pos(c[3]);
    EXPECT_LT(norm(back - r->p), 1e-15) << p.x << " " << p.y;
    EXPECT_EQ(r->w[2], 0.5);
  }
}

TEST(Bndserv, LineParameter) {
  EXPECT_EQ(qmlineparm(0, 0, 2, 0, 3, 5), 1.5);
  EXPECT_EQ(qmlineparm(0, 0, 2, 0, -1, 1), -0.5);
  EXPECT_EQ(qmlineparm(1, 1, 1, 1, 3, 5), 100.0);
}

}  // namespace qmbndservtest

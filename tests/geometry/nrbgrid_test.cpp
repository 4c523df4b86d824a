// The NURBS grid evaluation against the single-point kernel, in either
// prepared direction and across knot spans; offset surfaces moved along
// their normal with the orientation found once; the collapsed-edge repair
// of the point with its normal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/nrbgrid.h"
#include "tests/geometry/nrbfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

// A rational surface of order 3 over u with two interior knots, a cubic
// Bezier over v.
hxtest::Nrbdata curved() {
  hxtest::Nrbdata d;
  // Orders 3 and 4 over 5 x 4 control points: u takes 5 + 3 = 8 knots and v 4 + 4 = 8, and the
  // next line holds both in one run of 16.
  d.s = {3, 4, 5, 4, false};
  d.knots = {0, 0, 0, 0.3, 0.6, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
  std::vector<double> pts;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i) {
      // Weights run through 1, 1.25 and 1.5: i = 1, j = 2 gives 1.5, while i = 3 gives 1 in each
      // row.
      d.wp.push_back(1.0 + 0.25 * ((i * j) % 3));
      pts.insert(pts.end(), {static_cast<double>(i), static_cast<double>(j), std::sin(i + 2.0 * j)});
    }
  // The weights go in before the points, the order nrbblock and nrbentity copy them in.
  d.wp.insert(d.wp.end(), pts.begin(), pts.end());
  return d;
}

// A quadratic patch whose v = 0 edge is one point (the tip of a cone).
hxtest::Nrbdata cone() {
  // With r = 0 at j = 0, three control points coincide. The patch is x = 2uv, y = 2v(1 - u), z =
  // 2v, so its normal xu x xv is (-4v, -4v, 4v): one direction everywhere, but of zero length at v
  // = 0.
  return hxtest::nrbpatch(3, 3, true, [](hxint i, hxint j, double p[4]) {
    const double r = 0.5 * static_cast<double>(j);
    p[0] = r * static_cast<double>(i), p[1] = r * (2.0 - static_cast<double>(i)), p[2] = static_cast<double>(j);
  });
}


Nrbpt single(const hxtest::Nrbdata& d, const std::vector<double>& b, double u, double v) {
  std::vector<double> scratch(static_cast<std::size_t>(nrbscratchwords(d.s)));
  // No span is cached, so each reference point is found without help from the one before.
  hxint cu = -1, cv = -1;
  Nrbpt p;
  nrbevalblk(u, v, d.s, b.data(), scratch.data(), cu, cv, p);
  return p;
}

struct Nrbgrids : hxtest::Igessession {
  void SetUp() override {
    hxtest::Igessession::SetUp();
    // The offset state is global; without this reset a test would start with the surface that an
    // earlier one left there.
    geometry::nrboffstate = Nrboffstate{};
  }
};

TEST_F(Nrbgrids, GridPointsAreTheKernelsInEitherDirection) {
  const hxtest::Nrbdata d = curved();
  const std::vector<double> b = hxtest::nrbblock(d);
  const double range[4] = {0, 1, 0, 1};
  // Equal values, several spans crossed, both ends.
  const std::vector<double> us = {0, 0.1, 0.1, 0.35, 0.7, 0.95, 1}, vs = {0, 0.5, 1};
  std::vector<double> a(8 * 4), bb(8 * 5);
  // The first pass evaluates a 7 x 3 grid, the second a 1 x 7 grid with the long list along v.
  for (const bool transpose : {false, true}) {
    // This conditional makes a temporary, a copy of us in the first pass; binding it to a const
    // reference keeps it alive for the whole loop body.
    const std::vector<double>& uu = transpose ? std::vector<double>{0.45} : us;
    const std::vector<double>& vv = transpose ? us : vs;
    const hxint q = static_cast<hxint>(uu.size()), r = static_cast<hxint>(vv.size());
    std::vector<double> X(static_cast<std::size_t>(q * r)), Y(X), Z(X);
    ASSERT_EQ(nrbsrfeval(uu.data(), vv.data(), q, r, X.data(), Y.data(), Z.data(), b.data(), a.data(),
                         bb.data(), d.s, range),
              Status::ok);
    for (hxint iv = 0; iv < r; ++iv)
      for (hxint iu = 0; iu < q; ++iu) {
        const Nrbpt p = single(d, b, uu[static_cast<std::size_t>(iu)], vv[static_cast<std::size_t>(iv)]);
        // The grid is stored with u fastest, q values to a row.
        const std::size_t k = static_cast<std::size_t>(iv * q + iu);
        EXPECT_NEAR(X[k], p.x, 1e-14);
        EXPECT_NEAR(Y[k], p.y, 1e-14);
        EXPECT_NEAR(Z[k], p.z, 1e-14);
      }
    if (!transpose) {
      EXPECT_EQ(X[1], X[2]);  // equal values, the same point
      // v at its end: the boundary curve of the last control row, y = 3.
      EXPECT_NEAR(Y[2 * 7 + 4], 3.0, 1e-14);
    }
  }
}

TEST_F(Nrbgrids, OffsetSurfacesMoveAlongTheNormalWithTheirOrientationFoundOnce) {
  igesfilebegin("o.igs");
  const hxint e1 = hxtest::nrbentity(curved());
  const double down[3] = {0, 0, -1};
  const hxint eo = hxtest::nrboffset(e1, 0.25, down);
  hxtest::nrbcommit();
  Nrbdesc base;
  ASSERT_EQ(igesnrbget(1, base), Status::ok);
  const std::vector<double> b = hxtest::nrbblock(curved());
  Nrbdesc d;
  // The argument is the NURBS number, given in order of creation: the 128 is 1 and the offset
  // surface over it 2. This lookup must precede the evaluation, as it turns on the shared offset
  // state.
  ASSERT_EQ(igesnrbget(2, d), Status::ok);
  ASSERT_EQ(nrboffstate.on, 1);
  const double range[4] = {d.u0, d.u1, d.v0, d.v1};
  const std::vector<double> us = {-0.5, 0.2, 0.5, 0.8}, vs = {0.4};
  std::vector<double> X(4), Y(4), Z(4), a(16), bb(16);
  // A null block makes the evaluator work from the base surface held in nrboffstate.
  ASSERT_EQ(nrbsrfeval(us.data(), vs.data(), 4, 1, X.data(), Y.data(), Z.data(), nullptr, a.data(), bb.data(),
                       d.s, range),
            Status::ok);
  EXPECT_EQ(nrboffstate.netstate, 1);
  // Word 20 is not filled by nrboffset; by now it must hold the orientation, 1 or -1.
  const double sign = igesparreal(igesrecof(eo), 20);
  EXPECT_EQ(std::abs(sign), 1.0);
  for (std::size_t k = 0; k < 4; ++k) {
    // The first u, -0.5, lies outside the range and is expected to give the point at u = 0.
    const Nrbpt p = single(curved(), b, std::max(us[k], 0.0), 0.4);
    double n[3] = {p.yu * p.zv - p.zu * p.yv, p.zu * p.xv - p.xu * p.zv, p.xu * p.yv - p.yu * p.xv};
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double m[3] = {X[k] - p.x, Y[k] - p.y, Z[k] - p.z};
    EXPECT_NEAR(std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), 0.25, 1e-12);
    // The move has length 0.25 and its component along the unit normal is 0.25 or -0.25, so
    // together the two checks prove it parallel to the normal.
    EXPECT_NEAR((m[0] * n[0] + m[1] * n[1] + m[2] * n[2]) / len, 0.25 * sign, 1e-12);
    EXPECT_LT(m[2], 0.0);  // towards the indicator
  }
  // This call starts with the nets built and the orientation stored, and must repeat the first
  // result to the last bit.
  std::vector<double> X2(4), Y2(4), Z2(4);
  ASSERT_EQ(nrbsrfeval(us.data(), vs.data(), 4, 1, X2.data(), Y2.data(), Z2.data(), nullptr, a.data(),
                       bb.data(), d.s, range),
            Status::ok);
  EXPECT_EQ(X, X2);
  EXPECT_EQ(Z, Z2);
  // Unreadable base data: failed, the points defined.
  geometry::nrboffstate.netstate = -1;
  geometry::nrboffstate.base.rec[2] = 999;
  EXPECT_EQ(nrbsrfeval(us.data(), vs.data(), 4, 1, X2.data(), Y2.data(), Z2.data(), nullptr, a.data(),
                       bb.data(), d.s, range),
            Status::failed);
  // X2 still held the previous call's points, so the zero is written by the failing call itself.
  EXPECT_EQ(X2[0], 0.0);
}

TEST_F(Nrbgrids, ACollapsedEdgeStaysInTheGridAndIsRepairedWithItsNormal) {
  igesfilebegin("c.igs");
  const hxint e1 = hxtest::nrbentity(cone());
  const double up[3] = {0, 0, 1};
  (void)hxtest::nrboffset(e1, 0.5, up);
  hxtest::nrbcommit();
  Nrbdesc d;
  ASSERT_EQ(igesnrbget(2, d), Status::ok);
  const double range[4] = {0, 1, 0, 1};
  const double us[1] = {0.5}, vs[1] = {0.0};
  double X = 0, Y = 0, Z = 0, a[8], bb[8];
  // At v = 0 the normal has no length, so the grid applies no offset and still returns ok.
  ASSERT_EQ(nrbsrfeval(us, vs, 1, 1, &X, &Y, &Z, nullptr, a, bb, d.s, range), Status::ok);
  EXPECT_EQ(X, 0.0);  // the tip, unmoved
  EXPECT_EQ(Z, 0.0);
  const std::vector<double> b = hxtest::nrbblock(cone());
  std::vector<double> scratch(static_cast<std::size_t>(nrbscratchwords(cone().s)));
  double x = 0, y = 0, z = 0;
  // The third argument is the offset distance. Unlike the grid, this evaluator finds a normal at
  // the tip; as the tip is the origin, the length of (x, y, z) is the distance moved.
  nrbevalnet(0.5, 0.0, 0.5, x, y, z, b.data(), scratch.data(), cone().s, range);
  EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 0.5, 1e-9);
  // With d = 0 the point of the kernel exactly.
  const Nrbpt p = single(cone(), b, 0.3, 0.7);
  nrbevalnet(0.3, 0.7, 0.0, x, y, z, b.data(), scratch.data(), cone().s, range);
  EXPECT_EQ(x, p.x);
  EXPECT_EQ(y, p.y);
  EXPECT_EQ(z, p.z);
}

}  // namespace

// IGES surface evaluation: ruled surfaces, surfaces of revolution,
// tabulated cylinders and spline surfaces against their closed forms, their
// derivatives against finite differences, the transformation only with an
// offset, offset surfaces with their sign, and types without a rule.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igessrfeval.h"
#include "tests/geometry/igesrecs.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

constexpr double srfhalfpi = std::numbers::pi / 2;

struct Igessrfevals : hxtest::Igesrecs {
  hxint ruled = 0, rev = 0, tab = 0, patch = 0, offs = 0, trim = 0;
  void SetUp() override {
    hxtest::Igesrecs::SetUp();
    const hxint l1 = read(110, 0, {"110,0.,0.,0.,1.,0.,0.;"});
    const hxint l2 = read(110, 0, {"110,0.,1.,0.,1.,1.,1.;"});
    const hxint gen = read(110, 0, {"110,1.,0.,0.,2.,0.,1.;"});
    const hxint arc = read(100, 0, {"100,0.,0.,0.,1.,0.,0.,1.;"});
    const hxint axis = read(110, 0, {"110,0.,0.,0.,0.,0.,1.;"});
    // (1 - v) L1(u) + v L2(1 - u).
    ruled = read(118, 0, {"118,1,3,1,0;"});
    seti(ruled, 14, l1), seti(ruled, 15, l2);
    // The line from (1, 0, 0) to (2, 0, 1) turned a quarter about z.
    rev = read(120, 0, {"120,9,5,0.,1.5707963267948966;"});
    seti(rev, 14, axis), seti(rev, 15, gen);
    setr(rev, 20, 1.0);
    // The quarter circle swept 5 along z.
    tab = read(122, 0, {"122,7,0.,0.,5.;"});
    seti(tab, 14, arc), setr(tab, 21, 5.0);
    // Two patches on the break points 0, 1, 2 in u and 0, 1 in v: x = s, y
    // = t, z = 0, then x = 1 + s, y = t, z = s.
    std::string p = "114,3,0,2,1,0.,1.,2.,0.,1.";
    for (int k = 0; k < 6 * 48; ++k) {
      const bool one = k == 1 || k == 20 || k == 96 || k == 97 || k == 96 + 20 || k == 96 + 33;
      p += one ? ",1." : ",0.";
    }
    patch = read(114, 0, {p + ";"});
    // 0.5 below the patches (their normal is +z, the indicator -z).
    offs = read(140, 0, {"140,0.,0.,-1.,.5,7;"});
    seti(offs, 18, patch), seti(offs, 19, 114), seti(offs, 1, igeskindnext(Igeskind::surf));
    setr(offs, 23, 1.0), setr(offs, 25, 1.0);
    trim = read(144, 0, {"144,7,1,0,0;"});
    seti(trim, 14, ruled), seti(trim, 22, 118), seti(trim, 1, igeskindnext(Igeskind::surf));
    commit();
  }
  static std::array<double, 3> pt(hxint n, double d, double u, double v) {
    std::array<double, 3> p{};
    EXPECT_EQ(igessrfeval(n, d, u, v, p[0], p[1], p[2]), Status::ok);
    return p;
  }
  static Nrbpt der(hxint n, double u, double v) {
    Nrbpt r;
    EXPECT_EQ(igessrfder(n, u, v, r), Status::ok);
    return r;
  }
  static void near(const std::array<double, 3>& a, const std::array<double, 3>& b, double tol = 1e-12) {
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tol) << c;
  }
};

TEST_F(Igessrfevals, EachTypeFollowsItsClosedForm) {
  struct Case {
    hxint n;
    double u, v;
    std::array<double, 3> p, su, sv;
  };
  const double c = std::cos(0.3 * srfhalfpi), s = std::sin(0.3 * srfhalfpi);
  const Case cases[] = {
      {1, 0.25, 0.0, {0.25, 0, 0}, {1, 0, 0}, {0.5, 1, 0.75}},
      {1, 0.25, 1.0, {0.75, 1, 0.75}, {-1, 0, -1}, {0.5, 1, 0.75}},
      {1, 0.5, 0.5, {0.5, 0.5, 0.25}, {0, 0, -0.5}, {0, 1, 0.5}},
      {2, 0.5, 0.0, {1.5, 0, 0.5}, {1, 0, 1}, {0, 1.5 * srfhalfpi, 0}},
      {2, 0.5, 1.0, {0, 1.5, 0.5}, {0, 1, 1}, {-1.5 * srfhalfpi, 0, 0}},
      {2, 0.0, 0.3, {c, s, 0}, {c, s, 1}, {-s * srfhalfpi, c * srfhalfpi, 0}},
      {3, 0.3, 0.4, {c, s, 2}, {-s * srfhalfpi, c * srfhalfpi, 0}, {0, 0, 5}},
      {4, 0.25, 0.5, {0.5, 0.5, 0}, {2, 0, 0}, {0, 1, 0}},
      {4, 0.0, 0.0, {0, 0, 0}, {2, 0, 0}, {0, 1, 0}},
      // The last segment at its end.
      {4, 1.0, 0.5, {2, 0.5, 1}, {2, 0, 2}, {0, 1, 0}},
      {4, 0.75, 1.0, {1.5, 1, 0.5}, {2, 0, 2}, {0, 1, 0}},
      // A trimmed surface is its base.
      {6, 0.5, 0.5, {0.5, 0.5, 0.25}, {0, 0, -0.5}, {0, 1, 0.5}},
  };
  for (const Case& k : cases) {
    near(pt(k.n, 0.0, k.u, k.v), k.p);
    const Nrbpt r = der(k.n, k.u, k.v);
    near({r.x, r.y, r.z}, k.p);
    near({r.xu, r.yu, r.zu}, k.su);
    near({r.xv, r.yv, r.zv}, k.sv);
    EXPECT_EQ(igesdirstate.srfnum, k.n);
  }
}

TEST_F(Igessrfevals, DerivativesAreThoseOfThePoints) {
  const double h = 1e-6;
  for (hxint n = 1; n <= 4; ++n)
    for (const auto& [u, v] : {std::pair{0.2, 0.3}, std::pair{0.7, 0.6}, std::pair{0.35, 0.9}}) {
      const Nrbpt r = der(n, u, v);
      const Nrbpt a = der(n, u - h, v), b = der(n, u + h, v), c = der(n, u, v - h), d = der(n, u, v + h);
      EXPECT_NEAR(r.xu, (b.x - a.x) / (2 * h), 1e-6) << n;
      EXPECT_NEAR(r.yu, (b.y - a.y) / (2 * h), 1e-6) << n;
      EXPECT_NEAR(r.zu, (b.z - a.z) / (2 * h), 1e-6) << n;
      EXPECT_NEAR(r.xv, (d.x - c.x) / (2 * h), 1e-6) << n;
      EXPECT_NEAR(r.yv, (d.y - c.y) / (2 * h), 1e-6) << n;
      EXPECT_NEAR(r.zv, (d.z - c.z) / (2 * h), 1e-6) << n;
    }
}

// The record's matrix: not applied to the point alone, applied to the
// derivatives' point and vectors and to a point moved along the normal.
TEST_F(Igessrfevals, TheTransformationGoesWithTheDerivativesAndTheOffset) {
  const double m[12] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0};
  for (int k = 0; k < 12; ++k) setr(tab, igespw::matrix + k, m[k]);
  near(pt(3, 0.0, 0.0, 0.0), {1, 0, 0});
  const Nrbpt r = der(3, 0.0, 0.0);
  near({r.x, r.y, r.z}, {10, 1, 0});
  near({r.xu, r.yu, r.zu}, {-srfhalfpi, 0, 0});
  near(pt(3, 1.0, 0.0, 0.0), {10, 2, 0});
}

TEST_F(Igessrfevals, AnOffsetSurfaceFindsItsSideOnceAndTakesAGivenDistanceInstead) {
  ASSERT_EQ(igesparint(igesrecof(offs), 20), 0);
  near(pt(5, 0.0, 0.25, 0.5), {0.5, 0.5, -0.5});
  EXPECT_EQ(igesparint(igesrecof(offs), 20), -1);
  EXPECT_EQ(igesdirstate.srfnum, 5);
  EXPECT_EQ(igesdirstate.srftype, 140);
  EXPECT_EQ(igesdirstate.srfpos, igesrecof(offs));
  // The sign is kept: the indicator is not read again.
  setr(offs, 16, 1.0);
  near(pt(5, 2.5, 0.25, 0.5), {0.5, 0.5, -2.5});
  // A 140 has no derivatives; one on a trimmed surface is not evaluated.
  int status = 0;
  Nrbpt r;
  Status got = Status::ok;
  auto out = hxtest::capturefd(1, [&] { got = igessrfder(5, 0.5, 0.5, r); }, status);
  EXPECT_EQ(got, Status::failed);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Could not find object number   5 of type IGES surface (overwritten data?)");
  seti(offs, 18, trim), seti(offs, 19, 144);
  std::array<double, 3> p{9, 9, 9};
  out = hxtest::capturefd(1, [&] { got = igessrfeval(5, 0.0, 0.5, 0.5, p[0], p[1], p[2]); }, status);
  EXPECT_EQ(got, Status::failed);
  EXPECT_EQ(p, (std::array<double, 3>{0, 0, 0}));
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Could not find object number  -1 of type IGES surface (overwritten data?)");
}

}  // namespace

// The projection kernels of the analytic surfaces, with the worked values of
// their definitions and the degenerate points.
#include "geometry/projection/projkernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace hx;

void expectnear(Vec3 a, Vec3 b, double tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct Case {
  const char* what;
  std::function<hxint(Vec3&, Vec3&)> kernel;
  Vec3 p;
  hxint status;
  Vec3 q, n;  // the projected point and the normal (status 0)
};

TEST(Projkernels, WorkedValuesAndDegeneratePoints) {
  const Vec3 z{0, 0, 1};
  const double s2 = std::sqrt(0.5);
  const Case cases[] = {
      {"sphere", [](Vec3& p, Vec3& n) { return sphereproj(p, 2.0, n); }, {0, 0, 3}, 0, {0, 0, 2}, {0, 0, 1}},
      {"sphere at its centre", [](Vec3& p, Vec3& n) { return sphereproj(p, 2.0, n); }, {0, 0, 0}, 1, {}, {}},
      {"sphere below the size limit", [](Vec3& p, Vec3& n) { return sphereproj(p, 2.0, n); }, {1e-19, 0, 0}, 1, {}, {}},
      {"cylinder on its axis", [&](Vec3& p, Vec3& n) { return cylproj(p, z, 1.0, n); }, {0, 0, 5}, 1, {}, {}},
      {"cylinder", [&](Vec3& p, Vec3& n) { return cylproj(p, z, 1.0, n); }, {3, 0, 5}, 0, {1, 0, 5}, {1, 0, 0}},
      {"cone, lower nappe", [&](Vec3& p, Vec3& n) { coneproj(p, z, 0.7853981633974483, n); return hxint{0}; },
       {1, 0, -1}, 0, {1, 0, -1}, {s2, 0, s2}},
      {"cone on its axis", [&](Vec3& p, Vec3& n) { coneproj(p, z, 0.5, n); return hxint{0}; },
       {0, 0, 4}, 0, {0, 0, 0}, {0, 0, 1}},
      {"cone of half-angle 0", [&](Vec3& p, Vec3& n) { coneproj(p, z, 0.0, n); return hxint{0}; },
       {2, 0, 4}, 0, {0, 0, 4}, {1, 0, 0}},
      {"spheroid pole", [&](Vec3& p, Vec3& n) { return spheroidproj(p, z, 2.0, 1.0, n); },
       {0, 0, -5}, 0, {0, 0, -2}, {0, 0, -1}},
      {"spheroid at its centre", [&](Vec3& p, Vec3& n) { return spheroidproj(p, z, 2.0, 1.0, n); },
       {0, 0, 0}, 1, {}, {}},
      // The sphere's limit: on the axis and off it, not sent to a pole.
      {"spheroid below the size limit, on its axis",
       [&](Vec3& p, Vec3& n) { return spheroidproj(p, z, 2.0, 1.0, n); }, {0, 0, 1e-19}, 1, {}, {}},
      {"spheroid below the size limit", [&](Vec3& p, Vec3& n) { return spheroidproj(p, z, 2.0, 1.0, n); },
       {1e-19, 0, -1e-19}, 1, {}, {}},
      // Along the ray (1, 0, 1), checked below.
      {"spheroid, unit normal", [&](Vec3& p, Vec3& n) { return spheroidproj(p, z, 2.0, 1.0, n); },
       {1, 0, 1}, 0, {}, {}},
      {"torus", [&](Vec3& p, Vec3& n) { return torusproj(p, z, 3.0, 0.0, 1.0, n); }, {5, 0, 0}, 0,
       {4, 0, 0}, {1, 0, 0}},
      {"torus on its centre circle", [&](Vec3& p, Vec3& n) { return torusproj(p, z, 3.0, 0.0, 1.0, n); },
       {3, 0, 0}, 1, {}, {}},
      {"torus on its axis", [&](Vec3& p, Vec3& n) { return torusproj(p, z, 3.0, 0.0, 1.0, n); },
       {0, 0, 2}, 1, {}, {}},
      // The centre circle one unit up the axis.
      {"torus moved along its axis", [&](Vec3& p, Vec3& n) { return torusproj(p, z, 3.0, 1.0, 1.0, n); },
       {5, 0, 1}, 0, {4, 0, 1}, {1, 0, 0}},
      {"torus moved along its axis, point above",
       [&](Vec3& p, Vec3& n) { return torusproj(p, z, 3.0, 1.0, 1.0, n); }, {3, 0, 4}, 0, {3, 0, 2}, {0, 0, 1}},
      {"torus moved along its axis, on its centre circle",
       [&](Vec3& p, Vec3& n) { return torusproj(p, z, 3.0, 1.0, 1.0, n); }, {0, 3, 1}, 1, {}, {}},
      {"iplane", [](Vec3& p, Vec3& n) { return iplaneproj(p, 0, 0, 2, 4, n); }, {1, 1, 0}, 0,
       {1, 1, 2}, {0, 0, 1}},
      {"iplane without a normal", [](Vec3& p, Vec3& n) { return iplaneproj(p, 0, 0, 0, 4, n); },
       {1, 1, 0}, 1, {}, {}},
      {"plane", [&](Vec3& p, Vec3& n) { planeproj(p, {s2, s2, 0}, n); return hxint{0}; }, {2, 0, 7},
       0, {1, -1, 7}, {s2, s2, 0}},
      // A paraboloid with c2 = c1 = 0, c0 = 1 is the cylinder of radius 1.
      {"paraboloid as a cylinder", [&](Vec3& p, Vec3& n) { parabrev(p, z, 0, 0, 1, n); return hxint{0}; },
       {0, 3, 2}, 0, {0, 1, 2}, {0, 1, 0}},
      // On the axis the radial direction is the coordinate axis least
      // aligned with the surface axis (x, ties first).
      {"paraboloid, point on the axis", [&](Vec3& p, Vec3& n) { parabrev(p, z, 0, 0, 1, n); return hxint{0}; },
       {0, 0, 2}, 0, {1, 0, 2}, {1, 0, 0}},
      // r = t: the cone of 45 degrees; (3, 0, 1) goes to (2, 0, 2).
      {"paraboloid as a cone", [&](Vec3& p, Vec3& n) { parabrev(p, z, 0, 1, 0, n); return hxint{0}; },
       {3, 0, 1}, 0, {2, 0, 2}, {s2, 0, -s2}},
  };
  for (const Case& c : cases) {
    const Vec3 sentinel{7, 8, 9};
    Vec3 p = c.p, n = sentinel;
    const hxint st = c.kernel(p, n);
    EXPECT_EQ(st, c.status) << c.what;
    if (c.status != 0) {
      // A failure leaves the point and the normal untouched.
      expectnear(p, c.p, 0.0, c.what);
      expectnear(n, sentinel, 0.0, c.what);
      continue;
    }
    EXPECT_NEAR(norm(n), 1.0, 1e-15) << c.what;
    if (std::string(c.what) == "spheroid, unit normal") {
      // On the ellipse x^2/1 + z^2/4 = 1, along the ray (1, 0, 1).
      EXPECT_NEAR(p.x * p.x + p.z * p.z / 4.0, 1.0, 1e-15);
      EXPECT_NEAR(p.x, p.z, 1e-15);
      EXPECT_NEAR(n.x / n.z, 4.0, 1e-14);  // the gradient (2x, z/2)
      continue;
    }
    expectnear(p, c.q, 1e-12, c.what);
    expectnear(n, c.n, 1e-12, c.what);
  }
}

}  // namespace

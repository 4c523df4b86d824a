// IGES NURBS surfaces for the tests: a bicubic Bezier patch from its
// control points, and the bowl z = u^2 + v^2 over x = u, y = v.
#pragma once

#include "core/vec3.h"
#include "geometry/iges/igesfirst.h"

namespace hxtest {

// A bicubic Bezier patch with control points f(i, j), i, j in 0..3.
template <class F>
hx::Igesnurbs bezier(F f) {
  hx::Igesnurbs s;
  hx::Nurbsdef& d = s.def;
  d.ku = d.kv = 4;
  d.cu = d.cv = 4;
  d.uknot = d.vknot = {0, 0, 0, 0, 1, 1, 1, 1};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      const hx::Vec3 p = f(i, j);
      d.ctl.insert(d.ctl.end(), {p.x, p.y, p.z});
    }
  return s;
}
// z = u^2 + v^2 over [0, 1]^2 (the Bernstein coefficients of u^2 are 0, 0,
// 1/3, 1).
inline hx::Igesnurbs bowl() {
  static constexpr double a[4] = {0.0, 0.0, 1.0 / 3.0, 1.0};
  return bezier([](int i, int j) { return hx::Vec3{i / 3.0, j / 3.0, a[i] + a[j]}; });
}

}  // namespace hxtest

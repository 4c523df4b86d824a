// Surface entries built from their defining points for the projection tests:
// a plane by a point and its normal, a sphere, a cylinder by a point on its
// axis, the axis and the radius.
#pragma once

#include "core/vec3.h"
#include "geometry/surfaces/surftable.h"

namespace hxtest {

inline hx::Srfentry plane(hx::Vec3 p, hx::Vec3 n) {
  hx::Srfentry e;
  e.type = hx::stype::plane;
  const hx::Vec3 u = hx::unit(n);
  const double v[6] = {p.x, p.y, p.z, u.x, u.y, u.z};
  for (int k = 0; k < 6; ++k) e.p[k] = v[k];
  return e;
}

inline hx::Srfentry sphere(hx::Vec3 c, double r) {
  hx::Srfentry e;
  e.type = hx::stype::sphere;
  e.p[0] = c.x, e.p[1] = c.y, e.p[2] = c.z, e.p[3] = r;
  return e;
}

inline hx::Srfentry cylinder(hx::Vec3 p, hx::Vec3 axis, double r) {
  hx::Srfentry e;
  e.type = hx::stype::cylinder;
  const hx::Vec3 a = hx::unit(axis);
  const double v[7] = {p.x, p.y, p.z, a.x, a.y, a.z, r};
  for (int k = 0; k < 7; ++k) e.p[k] = v[k];
  return e;
}

}  // namespace hxtest

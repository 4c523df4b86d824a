// Constrained placement on a surface: see srfplaneproj.h.
#include "quadmesh/srfplaneproj.h"

#include "geometry/projection/projisect.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

void srfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint s, Vec3& q) {
  Srfentry sphere;
  sphere.type = stype::sphere;
  sphere.p[0] = p.x, sphere.p[1] = p.y, sphere.p[2] = p.z;
  sphere.p[3] = d;
  Srfentry plane;
  plane.type = stype::plane;
  plane.p[0] = p.x, plane.p[1] = p.y, plane.p[2] = p.z;
  const Vec3 n = unit(cross(a, b));
  plane.p[3] = n.x, plane.p[4] = n.y, plane.p[5] = n.z;
  q = p + d * b;
  hxint nwarn = 0;
  projmulti(q, sphere, plane, srfentryof(s), 15, 0.001, {-1, 0, 0}, nwarn);
}

}  // namespace hx

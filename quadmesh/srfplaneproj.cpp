// Constrained placement on a surface: see srfplaneproj.h.
#include "quadmesh/srfplaneproj.h"

#include "geometry/projection/placeline.h"
#include "geometry/projection/projisect.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

bool sphplaneproj(Vec3 p, Vec3 n, Vec3 b, double d, hxint s, Vec3& q) {
  Srfentry sphere;
  sphere.type = stype::sphere;
  sphere.p[0] = p.x, sphere.p[1] = p.y, sphere.p[2] = p.z;
  sphere.p[3] = d;
  Srfentry plane;
  plane.type = stype::plane;
  plane.p[0] = p.x, plane.p[1] = p.y, plane.p[2] = p.z;
  plane.p[3] = n.x, plane.p[4] = n.y, plane.p[5] = n.z;
  // The start lies one step of d from p: an unscaled b would put it |b| d
  // away, where the search may find another branch of the circle.
  q = p + d * unit(b);
  hxint nwarn = 0;
  projmulti(q, sphere, plane, srfentryof(s), 15, 0.001, {-1, 0, 0}, nwarn);
  return nwarn > 0;
}

bool srfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint s, Vec3& q) {
  return sphplaneproj(p, unit(cross(a, b)), b, d, s, q);
}

void twoplaneproj(Vec3 p, Vec3 ps, Vec3 ns, Vec3 pu, Vec3 nu, hxint s, double tol, Vec3& q) {
  q = p;
  (void)projsurftol(q, Vec3{}, s, ps, ns, pu, nu, 15, tol);
}

void srftwoplaneproj(Vec3 p, Vec3 a, Vec3 b, hxint s, double tol, Vec3& q) { twoplaneproj(p, p, a, p, b, s, tol, q); }

}  // namespace hx

// Constrained placement on a surface, first form: see srfplaneproj.h.
#include "quadmesh/srfplaneproj.h"

#include <cmath>
#include <string>

#include "geometry/surftable.h"
#include "input/message.h"

namespace hx {

void srfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint s, Vec3& q) {
  const Vec3 start = p + d * b;
  q = start;
  const hxint type = srftype(s);
  if (type < 1) return;
  if (type != srfplanetype) {
    putmsgtext(" error - points cannot be placed on surface " + std::to_string(s) +
               " yet: only planes are built");
    return;
  }
  const Vec3 p0 = srfplanepoint(s);
  const Vec3 nrm = unit(srfplanenormal(s));
  const Vec3 m = unit(cross(a, b));
  const Vec3 dir = cross(nrm, m);
  if (norm2(dir) < 1e-14) {
    q = start - dot(start - p0, nrm) * nrm;
    return;
  }
  const Vec3 foot = planesmeet(p, p0, nrm, p, m);
  const double h2 = d * d - norm2(foot - p);
  if (h2 <= 0.0) {
    q = foot;
    return;
  }
  const Vec3 t = std::sqrt(h2) * unit(dir);
  const Vec3 q1 = foot + t, q2 = foot - t;
  q = norm2(q1 - start) <= norm2(q2 - start) ? q1 : q2;
}

}  // namespace hx

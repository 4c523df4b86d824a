// Projection onto one surface, first form: see projcurve.h.
#include "meshgen/projcurve.h"

#include <string>

#include "geometry/surftable.h"
#include "input/message.h"

namespace hx {

void projcurve(Vec3 p, hxint n, Vec3& q, Vec3& normal) {
  q = p;
  normal = {};
  const hxint type = srftype(n);
  if (type < 1) return;
  if (type != srfplanetype) {
    putmsgtext(" error - points cannot be projected onto surface " + std::to_string(n) +
               " yet: only planes are built");
    return;
  }
  normal = unit(srfplanenormal(n));
  q = p - dot(p - srfplanepoint(n), normal) * normal;
}

}  // namespace hx

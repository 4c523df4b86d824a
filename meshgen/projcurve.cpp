// Projection onto one surface by number: see projcurve.h.
#include "meshgen/projcurve.h"

#include "geometry/projsurf.h"
#include "geometry/surftable.h"

namespace hx {

void projcurve(Vec3 p, hxint n, Vec3& q, Vec3& normal) {
  q = p;
  normal = {};
  hxint nwarn = 0;
  Vec3 nrm;
  if (projentry(q, nrm, srfentryof(n), projquiet, nwarn) > 0) {
    q = p;
    return;
  }
  normal = unit(nrm);
}

}  // namespace hx

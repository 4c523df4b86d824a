// The curve along which two surfaces meet, first form: see srfsrfcurve.h.
#include "geometry/srfsrfcurve.h"

#include <string>

#include "core/vec3.h"
#include "geometry/surftable.h"
#include "input/message.h"

namespace hx {

void srfsrfcurve(hxint s1, hxint s2, double* x, double* y, double* z, hxint& n, hxint cap,
                 hxint& status) {
  if (n < 2 || cap < 2) {
    status = srfcurvefewpoints;
    return;
  }
  for (hxint s : {s1, s2}) {
    if (srftype(s) < 1) {
      status = srfcurvenosurface;
      return;
    }
  }
  for (hxint s : {s1, s2}) {
    if (srftype(s) != stype::plane) {
      putmsgtext(" error - the intersection with surface " + std::to_string(s) +
                 " cannot be traced yet: only planes are built");
      status = srfcurvenotbuilt;
      return;
    }
  }
  const Vec3 p1 = srfplanepoint(s1), n1 = unit(srfplanenormal(s1));
  const Vec3 p2 = srfplanepoint(s2), n2 = unit(srfplanenormal(s2));
  // Planes within about 1e-7 radians of parallel have no line to follow.
  if (norm2(cross(n1, n2)) < 1e-14) {
    status = srfcurveirregular;
    return;
  }
  // Every sample of a straight line lies on the chord of its neighbours, so
  // the curve keeps only its two ends.
  const hxint last = n - 1;
  const Vec3 a = planesmeet({x[0], y[0], z[0]}, p1, n1, p2, n2);
  const Vec3 b = planesmeet({x[last], y[last], z[last]}, p1, n1, p2, n2);
  x[0] = a.x, y[0] = a.y, z[0] = a.z;
  x[1] = b.x, y[1] = b.y, z[1] = b.z;
  n = 2;
  status = srfcurvemade;
}

}  // namespace hx

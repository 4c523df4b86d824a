// Plane crossings of polylines: see planepolyx.h.
#include "geometry/facets/planepolyx.h"

namespace hx {

void planepolyx(Vec3 x0, Vec3 nrm, Vec3& t, const double* pts, hxint n, hxint& status) {
  status = 1;
  const Vec3 fwd = t - x0;
  double best = 3.16e18;
  Vec3 found;
  for (hxint k = 1; k < n; ++k) {
    const double* p = pts + 3 * (k - 1);
    const Vec3 a{p[0], p[1], p[2]};
    const Vec3 b{p[3], p[4], p[5]};
    const double e = dot(a - x0, nrm);
    const double f = dot(b - x0, nrm);
    if (e == 0.0 && f == 0.0) continue;
    if (!(e == 0.0 || f == 0.0 || (e < 0.0) != (f < 0.0))) continue;
    const double s = e / (e - f);
    const Vec3 y = (1.0 - s) * a + s * b;
    if (dot(y - x0, fwd) <= 0.0) continue;
    const double d = norm(y - x0);
    if (d < best) {
      best = d;
      found = y;
      status = 0;
    }
  }
  if (status == 0) t = found;
}

}  // namespace hx

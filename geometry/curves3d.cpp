// 3D curves, first form: see curves3d.h.
#include "geometry/curves3d.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

void setcrv3dcurrent(hxint n) { geometry::crv3dtab.current = n; }

std::vector<double> crv3dpoints(hxint c) {
  std::vector<double> pts;
  // The record is read only once the number is in range and array 83 is long enough to hold it.
  if (c < 1 || c > geometry::crv3dtab.ncrv3d || walen(wa::c3dptr) < crv3dwords * c) return pts;
  const hxint rec = crv3dwords * (c - 1);
  const hxint n = waint(wa::c3dptr, rec + crv3dword::npoints);
  const hxint off = waint(wa::c3dptr, rec + crv3dword::ptoffset);
  // A count below 1 or a range that runs outside array 84 gives the empty result. Store words
  // count from 1: curve 2 has rec 13, so its count is word 16 and its offset word 17.
  if (n < 1 || off < 0 || off + 3 * n > walen(wa::c3ddata)) return pts;
  pts.resize(static_cast<std::size_t>(3 * n));
  for (hxint j = 0; j < 3 * n; ++j)
    pts[static_cast<std::size_t>(j)] = wareal(wa::c3ddata, off + j + 1);
  return pts;
}

hxint arc3pt(Vec3 p1, Vec3 p2, Vec3 p3, Vec3& centre, Vec3& normal, double& radius) {
  const Vec3 a = p2 - p1, b = p3 - p1;
  const Vec3 n = cross(a, b);
  const double n2 = norm2(n);
  const double scale = norm2(a) * norm2(b);
  // Both sides are squared lengths, hence 1e-20 for a relative 1e-10. The negated tests also turn
  // NaN input into status 1.
  if (!(n2 > 1e-20 * scale) || !(scale > 0.0)) return 1;
  // The centre in the plane: p1 + (|a|^2 (b x n) + |b|^2 (n x a)) / (2 |n|^2).
  const Vec3 c = p1 + (0.5 / n2) * (norm2(a) * cross(b, n) + norm2(b) * cross(n, a));
  centre = c;
  normal = (1.0 / std::sqrt(n2)) * n;
  radius = norm(c - p1);
  return 0;
}

void setncrv3d(hxint n) { geometry::crv3dtab.ncrv3d = n; }
void raisecrvmaxpts(hxint n) {
  if (n > geometry::crv3dtab.crvmaxpts) geometry::crv3dtab.crvmaxpts = n;
}

// Only these two records go back to their defaults; arrays 83 to 85 are not touched here.
void curves3dreset() {
  geometry::crv3dtab = Crv3dtab{};
  geometry::splrec = Splrec{};
}

}  // namespace hx

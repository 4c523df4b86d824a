// The bicubic patch surfaces of the surface data: see patchsrf.h.
#include "geometry/projection/patchsrf.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

double Warun::operator[](hxint k) const { return wareal(array, first + k); }

hxint patchsrfat(hxint p, double u, double v, Vec3& s, Vec3& su, Vec3& sv) {
  s = su = sv = {};
  const hxint len = walen(wa::surfaces);
  if (p < 1 || p + 1 > len) return 1;
  // The counts as the data hold them, rounded halves away from zero, and
  // held to what the array can give before they index it.
  const double cu = std::round(wareal(wa::surfaces, p)), cv = std::round(wareal(wa::surfaces, p + 1));
  if (!(cu >= 2.0 && cv >= 2.0 && cu <= static_cast<double>(len) && cv <= static_cast<double>(len))) return 1;
  const hxint nu = static_cast<hxint>(cu), nv = static_cast<hxint>(cv);
  if ((nu - 1) > (len / 48) / (nv - 1)) return 1;
  if (p + 1 + nu + nv + 48 * (nu - 1) * (nv - 1) > len) return 1;
  const Warun tu{wa::surfaces, p + 2}, tv{wa::surfaces, p + 2 + nu}, c{wa::surfaces, p + 2 + nu + nv};
  return patchsrfder(c, tu, tv, nu, nv, u, v, s, su, sv);
}

}  // namespace hx

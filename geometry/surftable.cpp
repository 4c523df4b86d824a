// The surface table, first form: see surftable.h.
#include "geometry/surftable.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfnames.h"

namespace hx {

hxint srftype(hxint n) {
  if (n < 1 || n > nsurf) return 0;
  // Array words count from 1, so surface 3 has its type at word 21.
  return waint(wa::surfptr, srfentrywords * (n - 1) + 1);
}

// No range check is made here, so n and k must be valid. Parameter 4 of surface 3 is word 44.
double srfparm(hxint n, hxint k) { return wareal(wa::surf, srfparmwords * (n - 1) + k); }

void srfgrow(hxint n) {
  // Never shrinks the table; a smaller n is ignored.
  if (n <= nsurf) return;
  nsurf = n;
  wasetlenmin(wa::surf, srfparmwords * n);
  wasetlenmin(wa::surfptr, srfentrywords * n);
  wacommit();
}

void srfdroplast() {
  if (nsurf < 1) return;
  // The count drops first, as both lengths are worked out from the new nsurf.
  --nsurf;
  waensure(wa::surf, srfparmwords * nsurf);
  waensure(wa::surfptr, srfentrywords * nsurf);
}

void srfsetplane(hxint n, Vec3 point, Vec3 normal) {
  const hxint e = srfentrywords * (n - 1);
  const hxint p = srfparmwords * (n - 1);
  // Both records are cleared first, so nothing of an earlier definition of n remains in the words
  // not set below.
  for (hxint k = 1; k <= srfentrywords; ++k) wasetint(wa::surfptr, e + k, 0);
  for (hxint k = 1; k <= srfparmwords; ++k) wasetreal(wa::surf, p + k, 0.0);
  wasetint(wa::surfptr, e + 1, srfplanetype);
  wasetint(wa::surfptr, e + 3, -1);  // no data in array 46
  wasetint(wa::surfptr, e + 5, -1);
  wasetint(wa::surfptr, e + 9, -1);
  const Vec3 u = unit(normal);
  const double v[6] = {point.x, point.y, point.z, u.x, u.y, u.z};
  for (hxint k = 0; k < 6; ++k) wasetreal(wa::surf, p + k + 1, v[k]);
  wasetreal(wa::surf, p + 8, 1.0);  // variant: point and normal
}

Vec3 srfplanepoint(hxint n) { return {srfparm(n, 1), srfparm(n, 2), srfparm(n, 3)}; }
Vec3 srfplanenormal(hxint n) { return {srfparm(n, 4), srfparm(n, 5), srfparm(n, 6)}; }

}  // namespace hx

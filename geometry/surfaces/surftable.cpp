// The surface table: see surftable.h.
#include "geometry/surfaces/surftable.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"

namespace hx {

namespace {
// Gives the offset before the surface's first word, as words count from 1: surface 3 has base 20,
// so its type is in word 21.
hxint ebase(hxint n) { return srfentrywords * (n - 1); }
// The same for the parameters: surface 3 has base 40, so its P1 is in word 41.
hxint pbase(hxint n) { return srfparmwords * (n - 1); }

hxint generation = 0;

}  // namespace

hxint srfgeneration() { return generation; }
void srftouch() { ++generation; }

// Unlike srfentryword, this checks the range, so it may be asked about any number, such as 0 or a
// failed lookup's -1.
hxint srftype(hxint n) {
  if (n < 1 || n > geometry::nsurf) return 0;
  return waint(wa::surfptr, ebase(n) + srfword::type);
}

double srfparm(hxint n, hxint k) { return wareal(wa::surf, pbase(n) + k); }

hxint srfentryword(hxint n, hxint w) { return waint(wa::surfptr, ebase(n) + w); }

void srfsetword(hxint n, hxint w, hxint v) {
  wasetint(wa::surfptr, ebase(n) + w, v);
  ++generation;
}

Srfentry srfentryof(hxint n) {
  Srfentry e;
  // A number outside the table gives type 0 and zero parameters instead of reading beyond the
  // arrays.
  if (n < 1 || n > geometry::nsurf) return e;
  e.type = srfentryword(n, srfword::type);
  const hxint p = pbase(n);
  for (hxint k = 0; k < srfparmwords; ++k) e.p[k] = wareal(wa::surf, p + k + 1);
  return e;
}

void srfsetparms(hxint n, const double* p) {
  const hxint b = pbase(n);
  for (hxint k = 0; k < srfparmwords; ++k) wasetreal(wa::surf, b + k + 1, p[k]);
  ++generation;
}

bool srfnumberok(hxint n) {
  if (n <= srfnumbermax) return true;
  inputerrtext(" error - surface definition number too large");
  return false;
}

void srfgrow(hxint n) {
  if (n <= geometry::nsurf) return;
  ++generation;
  wasetlenmin(wa::surf, wawords(srfparmwords, n));
  wasetlenmin(wa::surfptr, wawords(srfentrywords, n));
  wacommit();
  // nsurf is raised last, so the range checks admit the new numbers only once both arrays have
  // room for them.
  geometry::nsurf = n;
}

void surfclear(hxint n) {
  // The range is checked here because srfsetword and srfsetparms do not check it.
  if (n < 1 || n > geometry::nsurf) return;
  for (hxint w = 1; w <= srfentrywords; ++w) srfsetword(n, w, 0);
  const double zero[srfparmwords] = {};
  srfsetparms(n, zero);
}

void srfdroplast() {
  if (geometry::nsurf < 1) return;
  --geometry::nsurf;
  ++generation;
  waensure(wa::surf, srfparmwords * geometry::nsurf);
  waensure(wa::surfptr, srfentrywords * geometry::nsurf);
}

void ptsbox(const double* x, const double* y, const double* z, hxint n, double& xmin,
            double& ymin, double& zmin, double& xmax, double& ymax, double& zmax) {
  // The box starts reversed so that the first point replaces both limits. That is why the tests
  // below are separate and not joined by else: a single point must set the minimum and the
  // maximum.
  xmin = ymin = zmin = bigreal;
  xmax = ymax = zmax = -bigreal;
  for (hxint i = 0; i < n; ++i) {
    if (x[i] < xmin) xmin = x[i];
    if (x[i] > xmax) xmax = x[i];
    if (y[i] < ymin) ymin = y[i];
    if (y[i] > ymax) ymax = y[i];
    if (z[i] < zmin) zmin = z[i];
    if (z[i] > zmax) zmax = z[i];
  }
}

bool srfunboxed(hxint type) {
  switch (type) {
    case stype::parab:
    case stype::cyl2d:
    case stype::plane:
    case stype::composite:
    case stype::cylinder:
    case stype::cone:
    case stype::iplane:
    case stype::igesplane:
      return true;
    default:
      return false;
  }
}

bool srfboxsampled(hxint type) {
  return type == stype::sphere || type == stype::ellipsoid || type == stype::torus || type == stype::rev2d;
}

bool srfstoredbox(hxint n, double lo[3], double hi[3]) {
  if (n < 1 || n > nsurf) return false;
  const hxint type = srfentryword(n, srfword::type);
  if (type <= 0 || srfunboxed(type)) return false;
  const hxint d = srfentryword(n, srfword::offset);
  // The box ends at word d + 8, so an offset of 100 needs at least 108 words. The test for a
  // negative offset covers the -1 of a surface without data.
  if (d < 0 || d + 8 > walen(wa::surfaces)) return false;
  for (int a = 0; a < 3; ++a) {
    // Least and greatest values alternate by axis: x is in words d + 3 and d + 4, y in d + 5 and d
    // + 6, z in d + 7 and d + 8.
    lo[a] = wareal(wa::surfaces, d + 3 + 2 * a);
    hi[a] = wareal(wa::surfaces, d + 4 + 2 * a);
  }
  return true;
}

hxint srfmember(const Srfentry& e, hxint m) {
  const hxint w = srfint(e.parm(4)) + m;
  // A position outside the array gives 0, which is no surface number, so srftype of the result is
  // 0 too.
  if (w < 1 || w > walen(wa::compsurf)) return 0;
  return waint(wa::compsurf, w);
}

void srfsetplane(hxint n, Vec3 point, Vec3 normal) {
  // Clearing the whole entry first also removes an earlier name key, name state and display word.
  for (hxint w = 1; w <= srfentrywords; ++w) srfsetword(n, w, 0);
  srfsetword(n, srfword::type, stype::plane);
  srfsetword(n, srfword::offset, -1);  // no data in array 46
  srfsetword(n, srfword::igesdir, -1);
  srfsetword(n, srfword::offset2, -1);
  const Vec3 u = unit(normal);
  double p[srfparmwords] = {point.x, point.y, point.z, u.x, u.y, u.z};
  // The index counts from 0, so this is P8; P7 stays 0.
  p[7] = 1.0;  // variant: point and normal
  srfsetparms(n, p);
}

Vec3 srfplanepoint(hxint n) { return {srfparm(n, 1), srfparm(n, 2), srfparm(n, 3)}; }
Vec3 srfplanenormal(hxint n) { return {srfparm(n, 4), srfparm(n, 5), srfparm(n, 6)}; }

void setnsurf(hxint n) {
  // Only the count changes; arrays 12 and 13 keep their lengths, unlike in srfgrow.
  geometry::nsurf = n;
  ++generation;
}

void surftablereset() {
  geometry::nsurf = 0;
  // The count is raised and not set back to 0, so that a value kept from before the reset does not
  // match the emptied table.
  ++generation;
}

}  // namespace hx

// The frame of the shaded passes: see vwpass.h.
#include "graphics/shaded/vwpass.h"

#include <algorithm>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwquadfill.h"

namespace hx {

bool vwindexcolour(const Vwraster& r, hxint c, std::uint32_t t[8]) {
  std::uint32_t masks[4], out[4];
  for (int k = 0; k < 4; ++k) masks[k] = r.fieldmask[k];
  const bool shown = rastercolour(c, masks, out);
  // Only four entries come from the palette; the upper four are cleared so nothing of an earlier
  // colour stays in the table.
  for (int k = 0; k < 8; ++k) t[k] = k < 4 ? out[k] : 0;
  return shown;
}

bool vwculled(const Vwraster& r, const double* i, const double* j, int n) {
  // n must be at least 1, since the extremes are dereferenced. The test uses the box alone, so a
  // slanted segment that misses the raster can still pass.
  const auto [ilo, ihi] = std::minmax_element(i, i + n);
  const auto [jlo, jhi] = std::minmax_element(j, j + n);
  return *ihi <= 0.0 || *ilo >= static_cast<double>(r.nrow) || *jhi <= 0.0 || *jlo >= static_cast<double>(r.ncol);
}

int vwslicecut(const Vwraster& r, const double* i, const double* j, const double* z, int n) {
  int cut = 0;
  // A point exactly on the plane gives 0 and is kept.
  for (int k = 0; k < n; ++k)
    if (r.plane[0] * i[k] + r.plane[1] * j[k] + r.plane[2] * z[k] + r.plane[3] < 0.0) ++cut;
  return cut;
}

bool vwshading() { return lighting.visual != vwvisual::none; }

void vwidfill(Vwraster& r, hxint n) {
  if (vwshading()) {
    idcolor(r, -n, r.fillpix);  // the light's base colour with it
    return;
  }
  const hxint first = vwidindex(n);
  hxint k = first;
  // 63 tries visit each index once. Identity 62 starts at 63 and goes on to 1; if all match the
  // background, the call after the loop restores the first, as fillpix then holds the last one
  // tried.
  for (int tries = 0; tries < 63; ++tries) {
    if (vwindexcolour(r, -k, r.fillpix)) return;
    k = k == 63 ? 1 : k + 1;
  }
  (void)vwindexcolour(r, -first, r.fillpix);
}

void vwsurfoverride(hxint n, const double* table, hxint count) {
  if (table == nullptr || n < 1 || n > count) return;
  // Entries count from 1, so n = 2 reads values 3 to 5. Call this after vwidfill, which sets the
  // light's base colour itself when shading and would replace the override.
  const double* t = table + 3 * (n - 1);
  if (t[0] != -1.0) surfcolor(t[0], t[1], t[2]);
}

void vwlineindex(Vwraster& r, hxint c) { (void)vwindexcolour(r, c, r.linepix); }

void vwlineid(Vwraster& r, hxint id, hxint c) {
  if (vwshading()) idcolor(r, -id, r.linepix);
  else vwlineindex(r, c);
}

int vwpassclass(const Vwraster& r, const double* i, const double* j, const double* z, int n) {
  if (vwculled(r, i, j, n)) return 2;
  // With the plane off the cut count stays 0, so whatever is not culled is class 0.
  const int cut = grafpar.sliceon == 1 ? vwslicecut(r, i, j, z, n) : 0;
  return cut == n ? 2 : cut > 0 ? 1 : 0;
}

// When 2 is returned the fill has not run and e is left as the caller passed it.
int vwpassquad(Vwraster& r, double i[4], double j[4], double z[4], hxint mode, Vwquadedges& e) {
  const int cls = vwpassclass(r, i, j, z, 4);
  if (cls == 2) return 2;
  // The column range is taken before the fill, which may reorder the corners in the caller's
  // arrays.
  const double jmin = std::min({j[0], j[1], j[2], j[3]}), jmax = std::max({j[0], j[1], j[2], j[3]});
  if (cls == 1) vwquadfillcut(r, i, j, z, jmin, jmax, mode, e);
  else vwquadfill(r, i, j, z, jmin, jmax, mode, e);
  return cls;
}

int vwpassquad(Vwraster& r, double i[4], double j[4], double z[4], hxint mode) {
  Vwquadedges e;
  return vwpassquad(r, i, j, z, mode, e);
}

void vwpassseg(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2) {
  vwpasssegcut(r, i1, j1, z1, i2, j2, z2, grafpar.sliceon == 1);
}

// With slicing false, even ends behind the plane are drawn, which lets callers ignore the
// picture's switch.
void vwpasssegcut(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2, bool slicing) {
  const double i[2] = {i1, i2}, j[2] = {j1, j2}, z[2] = {z1, z2};
  if (vwculled(r, i, j, 2)) return;
  const int cut = slicing ? vwslicecut(r, i, j, z, 2) : 0;
  if (cut == 2) return;
  const int cls = cut > 0 ? 1 : 0;
  const Vwedge e = vwedgesetup(i1, j1, i2, j2);
  if (cls == 1) vwlinecut(r, i1, j1, z1, i2, j2, z2, e.kind, e.p, e.c, e.q);
  else vwline(r, i1, j1, z1, i2, j2, z2, e.kind, e.p, e.c, e.q);
}

}  // namespace hx

// 3D curves, first form: see curves3d.h.
#include "geometry/curves3d.h"

#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

std::vector<double> crv3dpoints(hxint c) {
  std::vector<double> pts;
  if (c < 1 || c > ncrv3d || walen(wa::c3dptr) < crv3dwords * c) return pts;
  const hxint rec = crv3dwords * (c - 1);
  const hxint n = waint(wa::c3dptr, rec + crv3dword::npoints);
  const hxint off = waint(wa::c3dptr, rec + crv3dword::ptoffset);
  if (n < 1 || off < 0 || off + 3 * n > walen(wa::c3ddata)) return pts;
  pts.resize(static_cast<std::size_t>(3 * n));
  for (hxint j = 0; j < 3 * n; ++j)
    pts[static_cast<std::size_t>(j)] = wareal(wa::c3ddata, off + j + 1);
  return pts;
}

}  // namespace hx

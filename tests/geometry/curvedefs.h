// 2D and 3D curves put straight into their tables (arrays 130 and 10, 83
// and 84) for the tests of the surfaces built from curves: the curve
// commands that define them are another subsystem's.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d.h"
#include "geometry/curves3d.h"

namespace hxtest {

// 2D curve c with the points (u, v), appended to array 10.
inline void curve2d(hx::hxint c, const std::vector<std::pair<double, double>>& pts) {
  const hx::hxint pos = hx::walen(hx::wa::c2ddef) + 1;
  hx::waensure(hx::wa::c2ddef, pos - 1 + 2 * static_cast<hx::hxint>(pts.size()));
  for (std::size_t k = 0; k < pts.size(); ++k) {
    hx::wasetreal(hx::wa::c2ddef, pos + 2 * static_cast<hx::hxint>(k), pts[k].first);
    hx::wasetreal(hx::wa::c2ddef, pos + 2 * static_cast<hx::hxint>(k) + 1, pts[k].second);
  }
  hx::waensuremin(hx::wa::c2d130, 5 * c);
  hx::wasetint(hx::wa::c2d130, 5 * (c - 1) + 1, pos);
  hx::wasetint(hx::wa::c2d130, 5 * (c - 1) + 2, static_cast<hx::hxint>(pts.size()));
  hx::geometry::ncrv2d = std::max(hx::geometry::ncrv2d, c);
}

// 3D curve c with the points, appended to array 84, its box in the descriptor.
inline void curve3d(hx::hxint c, const std::vector<hx::Vec3>& pts) {
  const hx::hxint off = hx::walen(hx::wa::c3ddata);
  hx::waensure(hx::wa::c3ddata, off + 3 * static_cast<hx::hxint>(pts.size()));
  double box[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
  for (std::size_t k = 0; k < pts.size(); ++k) {
    const double v[3] = {pts[k].x, pts[k].y, pts[k].z};
    for (int d = 0; d < 3; ++d) {
      hx::wasetreal(hx::wa::c3ddata, off + 3 * static_cast<hx::hxint>(k) + d + 1, v[d]);
      box[2 * d] = std::min(box[2 * d], v[d]);
      box[2 * d + 1] = std::max(box[2 * d + 1], v[d]);
    }
  }
  hx::waensuremin(hx::wa::c3dptr, hx::crv3dwords * c);
  const hx::hxint r = hx::crv3dwords * (c - 1);
  hx::wasetint(hx::wa::c3dptr, r + hx::crv3dword::npoints, static_cast<hx::hxint>(pts.size()));
  hx::wasetint(hx::wa::c3dptr, r + hx::crv3dword::ptoffset, off);
  for (int w = 0; w < 6; ++w) hx::wasetreal(hx::wa::c3dptr, r + hx::crv3dword::box + w, box[w]);
  if (c > hx::crv3dtab.ncrv3d) hx::setncrv3d(c);
}

}  // namespace hxtest

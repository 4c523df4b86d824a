// 2D curves put straight into their tables (arrays 130 and 10) and 3D
// curves added through the curve store, for the tests of the surfaces built
// from curves: the 2D curve commands are another subsystem's.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"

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

// 3D curve c with the points, one segment added through the curve store.
inline void curve3d(hx::hxint c, const std::vector<hx::Vec3>& pts) {
  std::vector<double> v;
  for (const hx::Vec3& p : pts) {
    v.push_back(p.x);
    v.push_back(p.y);
    v.push_back(p.z);
  }
  hx::crv3ddefine(c);
  hx::crv3daddseg(c, v, hx::Crvseg{}, hx::ptsbox3(v.data(), static_cast<hx::hxint>(pts.size())));
  hx::setcrv3dcur(0);
}

}  // namespace hxtest

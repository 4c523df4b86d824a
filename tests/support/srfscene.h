// Defined surfaces made straight in the work space for the picture tests: a
// surface of a type with its display data at the end of work array 46, the
// display data of a plain grid, and the plain parallel view they are seen in.
#pragma once

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/viewstate.h"

namespace hxtest {

// A parallel view that maps model x and y onto the window unchanged.
inline void plainview() {
  using namespace hx;
  graphics::viewstate = Viewstate{};
  graphics::depthset = Depthset{};
  graphics::viewstate.angle = 0.0;
  graphics::viewstate.scale = 1.0;
  graphics::viewstate.centre[0] = graphics::viewstate.centre[1] = 0.5;
  viewrefresh(graphics::viewstate);
}

// Surface s of the type with display data of D(1..) words at the end of
// work array 46, shown; the data's offset.
inline hx::hxint putsurface(hx::hxint s, hx::hxint type, const std::vector<double>& data) {
  using namespace hx;
  if (nsurf < s) srfgrow(s);
  const hxint p = walen(wa::surfaces);
  waensure(wa::surfaces, p + static_cast<hxint>(data.size()));
  for (std::size_t k = 0; k < data.size(); ++k) wasetreal(wa::surfaces, p + 1 + static_cast<hxint>(k), data[k]);
  srfsetword(s, srfword::type, type);
  srfsetword(s, srfword::display, 1);
  srfsetword(s, srfword::offset, p);
  return p;
}

// The display data of an m x n grid from (x0, y0) with steps dx, dy at
// depth z: the counts, then x, y and z of the points, i fastest.
inline std::vector<double> gridpoints(hx::hxint m, hx::hxint n, double x0, double y0, double dx, double dy,
                                      double z = 0.0) {
  std::vector<double> d(40, 0.0);
  d[0] = static_cast<double>(m);
  d[1] = static_cast<double>(n);
  for (int a = 0; a < 3; ++a)
    for (hx::hxint j = 0; j < n; ++j)
      for (hx::hxint i = 0; i < m; ++i)
        d.push_back(a == 0 ? x0 + dx * static_cast<double>(i) : a == 1 ? y0 + dy * static_cast<double>(j) : z);
  return d;
}

// An m x n grid of points from (x0, y0) with steps dx, dy at depth 0 in
// three blocks (x, y, z; i fastest) at the end of work array 46; the word
// before its first.
inline hx::hxint putgridblocks(hx::hxint m, hx::hxint n, double x0, double y0, double dx, double dy) {
  using namespace hx;
  const hxint h = walen(wa::surfaces), t = m * n;
  waensure(wa::surfaces, h + 3 * t);
  for (hxint j = 0; j < n; ++j)
    for (hxint i = 0; i < m; ++i) {
      wasetreal(wa::surfaces, h + 1 + i + m * j, x0 + dx * static_cast<double>(i));
      wasetreal(wa::surfaces, h + 1 + t + i + m * j, y0 + dy * static_cast<double>(j));
      wasetreal(wa::surfaces, h + 1 + 2 * t + i + m * j, 0.0);
    }
  return h;
}

// Block-boundary interface b drawn (flag 1) with the type code, an m x n
// grid whose points follow word h of work array 46.
inline void putinterface(hx::hxint b, hx::hxint code, hx::hxint m, hx::hxint n, hx::hxint h) {
  using namespace hx;
  if (walen(wa::bbifint) < 12 * b) waensure(wa::bbifint, 12 * b);
  const hxint rec[5] = {1, code, m, n, h};
  for (int k = 0; k < 5; ++k) wasetint(wa::bbifint, 12 * (b - 1) + 1 + k, rec[k]);
}

}  // namespace hxtest

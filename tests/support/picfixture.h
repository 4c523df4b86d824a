// The scenes of the picking and drawing tests: a part of 3 x 3 x 3 nodes
// over the cube [0, 2]^3 as the open part, a view turned so that no two of
// its nodes fall together, and shown grid surfaces written into the
// surface table; a model point's pixel and the command text handed over.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/view/viewstate.h"
#include "gui/pictures/physwin.h"
#include "gui/tools/transforms.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "partphase/commands/idxedit.h"
#include "tests/support/partfixture.h"

namespace hxtest {

// The open part: one index block of 3 x 3 x 3 nodes (one partition a
// side) over [0, 2]^3, shown in the part picture.
inline void cubepart() {
  using namespace hx;
  setpartlists({1, 3}, {1, 3}, {1, 3});
  emptystore();
  waensure(wa::delflags, bflayout());
  recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  bfbuild(0);
  regionedgemaps();
  const hxint np = 28;  // the node count rounded up to even: the projections follow
  for (const hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensure(a, 2 * np);
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) {
        const hxint q = i + 3 * ((j - 1) + 3 * (k - 1));
        wasetreal(wa::xcoord, q, static_cast<double>(i - 1));
        wasetreal(wa::ycoord, q, static_cast<double>(j - 1));
        wasetreal(wa::zcoord, q, static_cast<double>(k - 1));
      }
  graphics::redrawstate.meshflag = 1;
}

// The view of the cube: turned about the screen's x and y axes, the
// cube's diagonal about half the window; perspective unless parallel.
inline void cubeview(bool parallel = false) {
  using namespace hx;
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  rotview(v.rot, 1, 23.0);
  rotview(v.rot, 2, 37.0);
  v.scale = 0.5 / std::sqrt(12.0);
  for (double& c : v.centre) c = 1.0;
  if (parallel) v.angle = 0.0;
  viewrefresh(v);
}

// Surface n a shown plain grid of nu x nv points (first index fastest)
// whose data starts at word at + 1 of array 46: x, y and z of its points.
inline void gridsurface(hx::hxint n, hx::hxint at, hx::hxint nu, hx::hxint nv, const std::vector<double>& xyz) {
  using namespace hx;
  srfgrow(n);
  srfsetword(n, srfword::type, stype::mesh);
  srfsetword(n, srfword::display, 1);
  srfsetword(n, srfword::offset, at);
  std::vector<double> d(40, 0.0);
  d[0] = static_cast<double>(nu);
  d[1] = static_cast<double>(nv);
  d.insert(d.end(), xyz.begin(), xyz.end());
  waensuremin(wa::surfaces, at + static_cast<hxint>(d.size()));
  for (std::size_t k = 0; k < d.size(); ++k) wasetreal(wa::surfaces, at + 1 + static_cast<hxint>(k), d[k]);
}

// The window pixel (y upwards, unrounded) of model point (x, y, z) in the
// physical window's drawing area with the live view.
inline void modelpixel(double x, double y, double z, double& px, double& py) {
  using namespace hx;
  double sx = 0.0, sy = 0.0, d = 0.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, sx, sy, d, clipped);
  const Picarea& a = winareas.phys;
  const Physgeom& g = physgeomnow();
  px = (a.left + sx * (a.right - a.left)) / g.rx;
  py = (a.bottom + sy * (a.top - a.bottom)) / g.ry;
}

// The built command text handed over line by line.
inline std::vector<std::string> handovers() {
  using namespace hx;
  std::vector<std::string> out;
  for (int guard = 0; guard < 50 && guiresume() == resume::built; ++guard) {
    char line[linelen];
    hxint done = 0, n = 0;
    guiloop(done, line, n, 1, " block>");
    if (done == 1) out.emplace_back(line, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace hxtest

// The depth range of the part's hidden-line picture: the range of projected
// depth over everything the part picture shows (the part's present faces,
// its face lists, the outlines of the parts already built, the shown
// surfaces, block-boundary interfaces and 3D curves, the regions of the
// part's interface records, the point-set editor's fitted geometry), padded by half a percent, mapped onto the
// 16-bit depth raster (0 at the base, 32762 at the padded maximum; a flat
// or empty range gets 2000 raster units a unit of depth), and the depth
// cut in raster units. Nothing is drawn. The screen rectangle of what the
// part picture shows, for its fit.
#pragma once

#include <cstdint>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/scrext.h"
#include "graphics/view/zrange.h"

namespace hx {

struct Partraster {
  double depthbase = 0.0;   // the depth of raster value 0
  double depthscale = 0.0;  // raster units a unit of depth
  hxint rastercut = 0;      // the depth cut in raster units, at most 32762
};
namespace graphics {
inline Partraster partraster;  // the mutable instance: graphics/ only
}
inline const Partraster& partraster = graphics::partraster;

// The mapping of a depth range and the cut in it.
Partraster partrasterof(const Zrange& r, double cut);
// The range over the open part as the work space holds it, kept in
// partraster; answers the raster cut.
hxint partdepthrange();
// The screen rectangle of the same things, the part and its regions
// projected without perspective, for the fit of "center": false when
// nothing is shown.
bool partscreenext(Scrext& e);

// The model coordinates of the parts already built (the merged node
// table), when it is there: f(x, y, z, rows), by node number from 1.
template <class F>
void withbuiltnodes(F&& f) {
  const hxint rows = parmget(parm::nodesize);
  if (rows < 1 || walen(wa::work7) < nodecols * rows) return;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
  f(col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), rows);
}

// The outline chains of the parts already built (work array 102 over the
// merged node table), when both are there: f(list, x, y, z, rows).
template <class F>
void withoutlines(F&& f) {
  if (walen(wa::wirecoord) < 1) return;
  withbuiltnodes([&](Realarr x, Realarr y, Realarr z, hxint rows) { f(wordptr(wabase(wa::wirecoord)), x, y, z, rows); });
}

}  // namespace hx

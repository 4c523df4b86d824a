// The line passes of the view pictures: see vwlines.h.
#include "graphics/shaded/vwlines.h"

#include <cstdint>
#include <vector>

#include "core/realarr.h"
#include "geometry/curves/curves3d.h"
#include "graphics/view/partdepth.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/geomlabels.h"

namespace hx {

namespace {

// A polyline of window x, y, depth triples into vp's raster units.
void rasterline(Viewpic& vp, std::vector<double> t) {
  const auto n = static_cast<hxint>(t.size() / 3);
  if (n < 2) return;
  scalepts3(t.data(), vp.colorig, vp.roworig, vp.zorig, vp.colscale, vp.rowscale, vp.zscale, n);
  viewpolyline(vp.r, t.data(), n);
}

}  // namespace

void vwcurverange(Zrange& zr) {
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const std::vector<double> p = curvepoints(k);
    if (p.size() >= 3) zrpolyline(p.data(), static_cast<hxint>(p.size() / 3), Scrwin{}, zr);
  }
}

void vwcurves(Viewpic& vp) {
  // In the line colour of the image output, as every polyline.
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) rasterline(vp, curvepoints(k));
}

void vwoutlinerange(Zrange& zr) {
  const Viewstate& v = viewstate;
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint) {
    zroutlines(list, x, y, z, v.angle, v.zoom, Scrwin{}, zr);
  });
}

void vwoutlines(Viewpic& vp) {
  const Viewstate& v = viewstate;
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint rows) {
    foroutlines(list, [&](const std::int64_t* chain, hxint len) {
      // A chain is drawn in runs of nodes the table has.
      std::vector<double> t;
      for (hxint k = 0; k <= len; ++k) {
        const std::int64_t q = k < len ? chain[k] : 0;
        if (q < 1 || q > rows) {
          rasterline(vp, t);
          t.clear();
          continue;
        }
        double wx = 0.0, wy = 0.0, wd = 0.0;
        projpoint(wx, wy, wd, x(q), y(q), z(q), v.angle, v.zoom);
        t.insert(t.end(), {wx, wy, wd});
      }
    });
  });
}

}  // namespace hx

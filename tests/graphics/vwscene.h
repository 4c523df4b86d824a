// A merged mesh for the shaded item passes' tests: the nodes made straight
// in the work space (each node its own merged number and point), their
// points mapped 64 raster units a window unit and 1000 depth units a depth
// unit, and the item context over a raster with that transform.
#pragma once

#include <cstdint>
#include <vector>

#include "core/realarr.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/wireframe/mrgctx.h"
#include "tests/support/mrgscene.h"

namespace hxtest {

struct Vwscene {
  hx::Mrgctx mc;
  std::vector<std::int64_t> map;
  hx::Vwpoints pts;
  void make(const std::vector<Scenenode>& nodes) {
    mergedscene(nodes);
    const auto k = static_cast<hx::hxint>(nodes.size());
    map.clear();
    for (hx::hxint q = 1; q <= k; ++q) map.push_back(q);
    mc = hx::mrgctx();
    pts.wx = hx::Realarr(mc.proj), pts.wy = hx::Realarr(mc.proj + k), pts.wd = hx::Realarr(mc.proj + 2 * k);
    pts.npts = k, pts.map = map.data(), pts.nmap = k;
    pts.colscale = 64.0, pts.rowscale = 64.0, pts.zscale = 1000.0;
  }
  hx::Vwitemctx ctx(hx::Vwraster& r, double token = 1.0) const {
    hx::Vwitemctx x;
    x.r = &r, x.c = &mc, x.pts = &pts;
    x.t = hx::Vwxform{0.0, 0.0, 0.0, 64.0, 64.0, 1000.0};
    x.tokenscale = token;
    return x;
  }
};

}  // namespace hxtest

// The fitted geometry in the "view" pictures: see vwfit.h.
#include "graphics/shaded/vwfit.h"

#include <cstddef>
#include <vector>

#include "graphics/shaded/vwlitsurf.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwsurf.h"
#include "graphics/view/viewutil.h"

namespace hx {

namespace {

// The projected grid in raster rows, columns and depths.
void shadefitcells(const Viewpic& vp, const Fitview& f, std::vector<double>& i, std::vector<double>& j,
                   std::vector<double>& z) {
  const std::size_t n = f.wx.size();
  i.resize(n), j.resize(n), z.resize(n);
  for (std::size_t k = 0; k < n; ++k) viewmap(vp, f.wx[k], f.wy[k], f.depth[k], j[k], i[k], z[k]);
}

}  // namespace

void shadefitsurf(Viewpic& vp) {
  Fitview f;
  if (!fitview(f)) return;
  if (f.hasgrid()) {
    std::vector<double> i, j, z;
    shadefitcells(vp, f, i, j, z);
    vwgridsmooth(vp.r, vwfitid, Vwsurfcolours{}, i.data(), j.data(), z.data(), f.nu, f.nv);
  }
  shadefitcurves(vp, f);
}

void shadefitcurves(Viewpic& vp, const Fitview& f) {
  // The polyline takes the line colour of the image output.
  for (const std::vector<double>& c : f.curves) {
    std::vector<double> u = c;
    const auto n = static_cast<hxint>(u.size() / 3);
    scalepts3(u.data(), vp.colorig, vp.roworig, vp.zorig, vp.colscale, vp.rowscale, vp.zscale, n);
    viewpolyline(vp.r, u.data(), n);
  }
}

}  // namespace hx

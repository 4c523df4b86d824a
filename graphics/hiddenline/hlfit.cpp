// The fitted geometry in the "display" pictures: see hlfit.h.
#include "graphics/hiddenline/hlfit.h"

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlgrids.h"

namespace hx {

void hidefitsurf(hl::Visraster& r, double zmin, double s) {
  Fitview f;
  // Short-circuit order matters: the grid is looked at only once fitview has filled f, and without
  // one the raster stays untouched.
  if (fitview(f) && f.hasgrid()) hl::rasterfillgrid(r, f.points(), f.nu, f.nv, zmin, s);
}

void hidedrawfit(const hl::Visraster& r, double zmin, double s, hl::Hlsink& out) {
  Fitview f;
  if (!fitview(f)) return;
  pencolor(5);
  // A fit without a grid still gets its curves, in the pen set above.
  if (f.hasgrid()) hl::rasterdrawgrid(r, f.points(), f.nu, f.nv, zmin, s, false, out);
  hidefitcurves(f, r, zmin, s, out);
}

void hidefitcurves(const Fitview& f, const hl::Visraster& r, double zmin, double s, hl::Hlsink& out) {
  // Points are packed as x, y, z, so 12 values make 4 points.
  for (const std::vector<double>& c : f.curves)
    hl::rasterpolyline(c.data(), static_cast<hxint>(c.size() / 3), r, zmin, s, out);
}

}  // namespace hx

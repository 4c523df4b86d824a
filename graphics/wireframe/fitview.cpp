// The fitted geometry projected for the pictures: see fitview.h.
#include "graphics/wireframe/fitview.h"

#include <cstddef>

#include "graphics/view/viewstate.h"
#include "graphics/wireframe/mrgitems.h"

namespace hx {

Projpoints Fitview::points() const {
  Projpoints p;
  p.wy = Realarr(wy.data());
  p.wx = Realarr(wx.data());
  p.depth = Realarr(depth.data());
  p.n = nu * nv;
  return p;
}

// Clears out first, so a false return leaves an empty Fitview. True only means that the editor has
// a drawing: both the grid and the curves can still be empty.
bool fitview(Fitview& out) {
  out = Fitview{};
  Fitdrawing d;
  if (!fitdrawing(d)) return false;
  const Viewstate& v = viewstate;
  const auto project = [&v](const std::vector<double>& pts) {
    std::vector<double> t(pts.size());
    const auto n = static_cast<hxint>(pts.size() / 3);
    if (n > 0) projtriples(n, t.data(), pts.data(), v.axscale, v.zoom, v.angle);
    return t;
  };
  // The grid needs two points each way and exactly three values per point: a 3 x 4 grid holds 36.
  // Otherwise nu and nv stay 0 and hasgrid() is false.
  if (d.nu >= 2 && d.nv >= 2 && d.grid.size() == 3 * static_cast<std::size_t>(d.nu * d.nv)) {
    const std::vector<double> t = project(d.grid);
    const auto n = static_cast<std::size_t>(d.nu * d.nv);
    out.wx.resize(n), out.wy.resize(n), out.depth.resize(n);
    for (std::size_t k = 0; k < n; ++k) out.wx[k] = t[3 * k], out.wy[k] = t[3 * k + 1], out.depth[k] = t[3 * k + 2];
    out.nu = d.nu, out.nv = d.nv;
  }
  // A boundary needs two whole points. Others are dropped, so positions in out.curves can differ
  // from those in d.curves.
  for (const std::vector<double>& c : d.curves)
    if (c.size() >= 6 && c.size() % 3 == 0) out.curves.push_back(project(c));
  return true;
}

void zrfitcurves(const Fitview& f, Zrange& r) {
  for (const std::vector<double>& c : f.curves) zrpolyline(c.data(), static_cast<hxint>(c.size() / 3), Scrwin{}, r);
}

void zrpted(Zrange& r) {
  Fitview f;
  if (!fitview(f)) return;
  // The boundaries count only when there is no grid.
  if (f.hasgrid()) zrgrid(f.nu, f.nv, f.wx.data(), f.wy.data(), f.depth.data(), 0, Scrwin{}, r);
  else zrfitcurves(f, r);
}

}  // namespace hx

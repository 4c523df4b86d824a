// The point-set editor's fitted geometry for the pictures: see ptedpics.h.
#include "gui/listtools/ptedpics.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/bsplfit.h"
#include "graphics/devices/winsvc.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/fitview.h"
#include "gui/listtools/ptedfit.h"
#include "gui/listtools/ptedpoints.h"
#include "gui/listtools/ptedwin.h"
#include "gui/pictures/physwin.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/winslots.h"

namespace hx {

// Turns the editor's trailer words into curve polylines and a display grid, and widens the
// pictures' bounds by the editor's points. ptedfitdrawing reads the trailer once, takes a point
// count from the current view through fitsizescale and fitcurvepoints, then evaluates the four
// curves with evalfitcurve; the grid is copied as stored. An unknown picture size travels as scale
// 0, which selects the default step count. Both bounds functions take their points from
// forextentpoints, so the scene box and the projected rectangle cover the same set.
double fitsizescale() {
  if (winsel(9) == 0) return 0.0;
  const Viewstate& v = viewstate;
  double extent = 0.0;
  for (int a = 0; a < 3; ++a) extent = std::max(extent, v.scenemax[a] - v.scenemin[a]);
  const Picarea& area = winareas.phys;
  const Physgeom& g = physgeomnow();
  if (!(g.rx > 0.0) || !(g.ry > 0.0)) return 0.0;
  const double pixels = std::max((area.right - area.left) / g.rx, (area.top - area.bottom) / g.ry);
  const double s = extent * v.scale * v.zoom * pixels;
  return s > 0.0 && std::isfinite(s) ? s : 0.0;
}

// A scale of 10.1 gives ceil(50.5) = 51 segments, so 52 points; a tiny scale still gets one
// segment. NaN fails the first test and takes the default, 101 points.
hxint fitcurvepoints(double s) {
  if (!(s > 0.0)) return ptedcurvesteps + 1;
  // 1 / (0.2 / s) segments, compared in double before any conversion.
  const double segments = std::ceil(s / 0.2);
  if (!(segments < static_cast<double>(ptedcurvemax - 1))) return ptedcurvemax;
  return std::max<hxint>(static_cast<hxint>(segments), 1) + 1;
}

std::vector<double> evalfitcurve(const Bndcurve& b, hxint degree, hxint n) {
  Bspl s;
  s.k = degree + 1;
  s.t = b.knots;
  s.p = b.pts;
  // Raising n to 2 keeps the divisor below at least 1. The last parameter divides segments by
  // itself, which is why it is exactly 1.
  const hxint segments = std::max<hxint>(n, 2) - 1;
  std::vector<double> line;
  line.reserve(static_cast<std::size_t>(3 * (segments + 1)));
  for (hxint k = 0; k <= segments; ++k) {
    const Vec3 p = s.at(static_cast<double>(k) / static_cast<double>(segments));
    line.insert(line.end(), {p.x, p.y, p.z});
  }
  return line;
}

bool ptedfitdrawing(Fitdrawing& out) {
  // Cleared before any test, so a false return leaves no earlier drawing in out.
  out = Fitdrawing{};
  if (ptedpanel() == 0) return false;
  const std::vector<std::int64_t> w = ptedtrailerwords();
  Bndcurve c[4];
  hxint degree = 0;
  if (!ptedcurves(w, c, degree)) return false;
  const hxint n = fitcurvepoints(fitsizescale());
  for (const Bndcurve& b : c) out.curves.push_back(evalfitcurve(b, degree, n));
  Pteddisplay d;
  if (ptedgrid(w, d)) {
    out.nu = d.nu;
    out.nv = d.nv;
    for (const Vec3& p : d.pts) out.grid.insert(out.grid.end(), {p.x, p.y, p.z});
  }
  return true;
}

namespace {

// f(point) of the points that widen the scene while the editor is open:
// every point while the surface is edited without the filter, else only
// the points shown.
template <class F>
void forextentpoints(F&& f) {
  if (ptedpanel() == 0 || ptedtotal() == 0) return;
  const hxint k = std::max<hxint>(ptedobject(), 0);
  const bool all = k == 0 && !ptedfilter();
  for (hxint n = 1; n <= ptedtotal(); ++n) {
    hxint kind = 0;
    // With k at 0 this is reached only while the filter is on, so only members pass. For a
    // boundary the filter argument is false, and surface members off that boundary count too.
    if (!all && !ptedshown(n, k, k == 0, kind)) continue;
    Vec3 p;
    (void)ptedxyz(n, p);
    f(p);
  }
}

}  // namespace

void ptedextents(double lo[3], double hi[3]) {
  forextentpoints([&](const Vec3& p) {
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], c[a]);
      hi[a] = std::max(hi[a], c[a]);
    }
  });
}

void ptedmergepic(Scrext& e) {
  if (ptedpanel() == 0) return;
  const Viewstate& v = viewstate;
  forextentpoints([&](const Vec3& p) {
    double x = 0.0, y = 0.0, d = 0.0;
    projpoint(x, y, d, p.x, p.y, p.z, v.angle, v.zoom);
    scrextent(1, &x, &y, &d, e);
  });
  Fitview f;
  if (fitview(f) && f.hasgrid()) scrextent(f.nu * f.nv, f.wx.data(), f.wy.data(), f.depth.data(), e);
}

}  // namespace hx

// The point-set editor's fitted geometry for the pictures: see ptedpics.h.
#include "gui/listtools/ptedpics.h"

#include <algorithm>

#include "geometry/curves/bsplfit.h"
#include "gui/listtools/ptedfit.h"
#include "gui/listtools/ptedpoints.h"
#include "gui/listtools/ptedwin.h"
#include "gui/tools/toolwins.h"

namespace hx {

bool ptedfitdrawing(Fitdrawing& out) {
  out = Fitdrawing{};
  if (ptedpanel() == 0) return false;
  const std::vector<std::int64_t> w = ptedtrailerwords();
  Bndcurve c[4];
  hxint degree = 0;
  if (!ptedcurves(w, c, degree)) return false;
  for (const Bndcurve& b : c) {
    Bspl s;
    s.k = degree + 1;
    s.t = b.knots;
    s.p = b.pts;
    std::vector<double> line;
    for (hxint k = 0; k <= ptedcurvesteps; ++k) {
      const Vec3 p = s.at(static_cast<double>(k) / static_cast<double>(ptedcurvesteps));
      line.insert(line.end(), {p.x, p.y, p.z});
    }
    out.curves.push_back(std::move(line));
  }
  Pteddisplay d;
  if (ptedgrid(w, d)) {
    out.nu = d.nu;
    out.nv = d.nv;
    for (const Vec3& p : d.pts) out.grid.insert(out.grid.end(), {p.x, p.y, p.z});
  }
  return true;
}

void ptedextents(double lo[3], double hi[3]) {
  if (ptedpanel() == 0 || ptedtotal() == 0) return;
  const hxint k = std::max<hxint>(ptedobject(), 0);
  const bool all = k == 0 && !ptedfilter();
  for (hxint n = 1; n <= ptedtotal(); ++n) {
    hxint kind = 0;
    if (!all && !ptedshown(n, k, k == 0, kind)) continue;
    Vec3 p;
    (void)ptedxyz(n, p);
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], c[a]);
      hi[a] = std::max(hi[a], c[a]);
    }
  }
}

}  // namespace hx

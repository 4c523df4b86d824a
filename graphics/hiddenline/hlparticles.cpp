// The SPH and DEM particles of the "display" picture: see hlparticles.h.
#include "graphics/hiddenline/hlparticles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/scratchrec.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlpointitems.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/numlabel.h"
#include "graphics/wireframe/pointitems.h"

namespace hx::hl {

// Draws particles as three-axis stars against the raster, adds them to the depth range and labels
// them with their running counts. A star's centre is tested first, then its six arms are drawn,
// and only then is the centre written back, so an earlier particle can hide a later one in the
// same cell. SPH records (type 70) go before DEM records (type 72). The raster r must be the one x
// reads, because ends are scaled through x while cells are tested and written through r.
void dspparticles(Visraster& r, const Itemctx& x, Hlsink& out) {
  const bool sph = sphshown(), dem = demshown();
  if (!sph && !dem) return;
  pencolor(itemcolor(1));
  const Viewstate& vs = viewstate;
  const double L = r.limit;
  auto endof = [&](double mx, double my, double mz) {
    double wx = 0.0, wy = 0.0, wz = 0.0;
    projpoint(wx, wy, wz, mx, my, mz, vs.angle, vs.zoom);
    return rasterend(x, pointat(x, wx, wy, wz));
  };
  auto star = [&](const hxint* rec, hxint kind) {
    const hxint g = rec[Ncw::node];
    const double arm = particlearm(rec, kind, x.tokenscale);
    const double m[3] = {x.c->mx(g), x.c->my(g), x.c->mz(g)};
    const Hlend c = endof(m[0], m[1], m[2]);
    // Written as a negation so that a NaN depth is dropped too.
    if (!(c.d < L)) return;
    const double X = std::clamp(c.X, -1e9, 1e9), Y = std::clamp(c.Y, -1e9, 1e9);
    const hxint i = static_cast<hxint>(X), j = static_cast<hxint>(Y);
    // The sign is tested before truncation, which would turn -0.5 into cell 0.
    if (X < 0.0 || Y < 0.0 || i >= r.w || j >= r.h) return;
    // Larger depths are nearer, and a tie is visible: a centre at 812.9 truncates to 812 and
    // passes against 812 but not against 813.
    if (static_cast<hxint>(std::max(0.0, c.d)) < r.at(r.cell(i, j))) return;
    for (int a = 0; a < 3; ++a) {
      Hlend ends[2];
      for (int k = 0; k < 2; ++k) {
        double q[3] = {m[0], m[1], m[2]};
        q[a] += k == 0 ? arm : -arm;
        ends[k] = endof(q[0], q[1], q[2]);
        // An arm tip that reaches past the depth limit is held just below it, as the centre itself
        // had to be below the limit.
        ends[k].d = std::min(ends[k].d, L - 1.0);
      }
      for (Hlend& e : ends) {
        // Each arm starts from a fresh copy, leaving c intact for the next arm and the raster
        // write.
        Hlend from = c;
        hlseg(r, from, e, out);
      }
    }
    rastercellmax(r, c.X, c.Y, c.d);
  };
  if (x.c == nullptr) return;
  if (sph) forparticles(*x.c, 70, [&](const hxint* rec, hxint) { star(rec, 70); });
  if (dem) forparticles(*x.c, 72, [&](const hxint* rec, hxint) { star(rec, 72); });
}

void zrparticles(const Itemctx& x, Zrange& r) {
  if (x.c == nullptr || x.c->nproj < 1 || (!sphshown() && !demshown())) return;
  // The projection points into rows, so rows has to live until zrcondnodes is done.
  std::vector<std::int64_t> rows;
  zrcondnodes(sphshown(), demshown(), mergedprojection(*x.c, rows, false), Scrwin{}, r);
}

void dspsphdem(const Itemctx& x, const std::string& which) {
  const Itemframe f(x);
  // Only the first three characters are compared, because the name may carry trailing blanks.
  const bool sph = which.rfind("sph", 0) == 0, dem = which.rfind("dem", 0) == 0;
  if ((!(sph && sphshown()) && !(dem && demshown())) || x.c == nullptr || x.grid == nullptr) return;
  f.heading(sph ? "Hexmaker display of SPH element numbers" : "Hexmaker display of Discrete Element numbers");
  forparticles(*x.c, sph ? 70 : 72, [&](const hxint* rec, hxint count) {
    const hxint n = rec[Ncw::node];
    if (shownnode(x, n) == 0) return;
    const Nodeat p = nodeat(x, n);
    if (p.inside && p.code >= p.value) numlabel(count, p.x, p.y, p.z, x.grid->data(), f.w, f.h);
  });
}

}  // namespace hx::hl

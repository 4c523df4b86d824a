// The axis triad of the view pictures: see vwtriad.h.
#include "graphics/shaded/vwtriad.h"

#include "graphics/shaded/vwpass.h"
#include "graphics/wireframe/annotate.h"

namespace hx {

// Each axis becomes one segment: viewmap places both ends in the raster, vwedgesetup prepares the
// edge from them and vwsegnodepth draws it. The letters are a separate call because they go onto
// the picture after the raster is shown.
void vwtriad(Viewpic& vp, const double* rot, double cw, double ch) {
  Vwraster& r = vp.r;
  double ox = 0.0, oy = 0.0, ex[3], ey[3];
  triadplace(rot, cw, ch, ox, oy, ex, ey);
  static constexpr hxint colours[3] = {49, 21, 2};
  double oj = 0.0, oi = 0.0, oz = 0.0;
  viewmap(vp, ox, oy, 1.0, oj, oi, oz);
  for (int k = 0; k < 3; ++k) {
    vwlineindex(r, colours[k]);
    double j = 0.0, i = 0.0, z = 0.0;
    viewmap(vp, ex[k], ey[k], 1.0, j, i, z);
    const Vwedge e = vwedgesetup(oi, oj, i, j);
    vwsegnodepth(r, oi, oj, i, j, e.kind, e.p, e.c, e.q);
  }
}

void vwtriadlabels() { drwtriadletters("X", "Y", "Z"); }

}  // namespace hx

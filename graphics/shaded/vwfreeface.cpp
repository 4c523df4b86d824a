// The free and crack faces: see vwfreeface.h.
#include "graphics/shaded/vwfreeface.h"

#include <algorithm>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/wireframe/pointitems.h"

namespace hx {

// Fills and outlines the selected faces in one pass. vwfreefaces sets the line and fill colours
// once, then gathers each face's points and sends them to vwfreequad, directly for a 4-node face.
// A face of another node count first gets its centre point and is then split into four
// quadrilaterals.
void vwface8centre(double i[9], double j[9], double z[9]) {
  for (double* a : {i, j, z}) {
    double c = 0.0;
    for (int k = 0; k < 8; ++k) c += (k % 2 == 1 ? 0.5 : -0.25) * a[k];
    a[8] = c;
  }
}

void vwfreequad(Vwraster& r, double i[4], double j[4], double z[4], hxint mode) {
  if (vwculled(r, i, j, 4)) return;
  const double jmin = std::min({j[0], j[1], j[2], j[3]}), jmax = std::max({j[0], j[1], j[2], j[3]});
  Vwquadedges e;
  // The fill has to come before the strokes, as it hands back in e the edge results that vwline
  // reuses, entry s for the side from corner s to s + 1.
  vwquadfill(r, i, j, z, jmin, jmax, mode, e);
  for (int s = 0; s < 4; ++s) {
    const int t = (s + 1) % 4;
    vwline(r, i[s], j[s], z[s], i[t], j[t], z[t], e.kind[s], e.slope[s], e.intercept[s], e.invslope[s]);
  }
}

void vwfreefaces(const Vwitemctx& x) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr) return;
  Vwraster& r = *x.r;
  const Mrgctx& c = *x.c;
  vwlineindex(r, 15);
  if (vwshading()) {
    surfcolor(1.0, 0.0, 0.0);
    pixelvalue(r, 1.0, 0.0, 0.0, r.fillpix);
  } else (void)vwindexcolour(r, 23, r.fillpix);
  forfreefaces([&](const std::int64_t* w, int n) {
    double i[9], j[9], z[9];
    for (int k = 0; k < n; ++k) {
      hxint q = 0;
      // This return leaves only the lambda, so one missing point drops its own face and the rest
      // are still drawn.
      if (!x.pts->at(c.rowof(w[k]), i[k], j[k], z[k], q)) return;
    }
    if (n == 4) {
      // A repeated last corner marks a triangle.
      vwfreequad(r, i, j, z, w[2] == w[3] ? 1 : 0);
      return;
    }
    vwface8centre(i, j, z);
    for (const auto& s : vwface8quads) {
      double qi[4], qj[4], qz[4];
      for (int k = 0; k < 4; ++k) qi[k] = i[s[k]], qj[k] = j[s[k]], qz[k] = z[s[k]];
      vwfreequad(r, qi, qj, qz, 0);
    }
  });
}

}  // namespace hx

// The boundary velocity arrows: see vwarrows.h.
#include "graphics/shaded/vwarrows.h"

#include <cmath>

#include "graphics/hiddenline/hlitems.h"
#include "graphics/shaded/vwmarks.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/facecond.h"

namespace hx {

// Draws an arrow for each boundary velocity whose face is visible at all four corners, and returns
// the velocity scale. The field walk hands over the largest velocity, which sets scale and colour,
// and the single records, which are tested against the finished depth buffer. Without a raster,
// model or points it returns 1.0 and draws nothing.
double vwbvarrows(const Vwitemctx& x) {
  if (x.r == nullptr || x.c == nullptr || x.pts == nullptr) return 1.0;
  Vwraster& r = *x.r;
  const Mrgctx& c = *x.c;
  const Vwxform& t = x.t;
  double scale = 1.0;
  hl::Degencount dc;
  // A model point: its view point, and whether its pixel lies in the
  // raster with the depth buffer there not above it.
  auto place = [&](const double m[3], Vwvpoint& p) {
    const Viewstate& v = viewstate;
    double wx = 0.0, wy = 0.0, wd = 0.0;
    projpoint(wx, wy, wd, m[0], m[1], m[2], v.angle, v.zoom);
    unproject(wx, wy, wd, p.u, p.v, p.d);
    const hxint i = vwtrunc((wy - t.y0) * t.sy), j = vwtrunc((wx - t.x0) * t.sx);
    const double z = (wd - t.z0) * t.sz;
    return i >= 0 && i < r.nrow && j >= 0 && j < r.ncol && static_cast<double>(r.depth[r.at(i, j)]) <= z;
  };
  velocityfield(
      " warning - no boundary velocities found", x.tokenscale, [](auto&& f) { bvelrecords(f); },
      [&](double M) {
        scale = 1.0 / M;
        vwlineindex(r, 49);
      },
      [&](const double v[3], const hxint* rec, double g) {
        // Counted before the visibility tests, so hidden faces still reach the closing warning.
        dc.face(c, rec);
        double m[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < 4; ++k) {
          double i = 0.0, j = 0.0, d = 0.0;
          hxint q = 0;
          if (!x.pts->at(rec[k], i, j, d, q)) return;
          const hxint ri = vwtrunc(i), cj = vwtrunc(j);
          // One failing corner drops the whole arrow; depth 100.7 truncates to 100, so a stored
          // 101 passes and 102 fails.
          if (!(d < r.zlim) || ri < 0 || ri >= r.nrow || cj < 0 || cj >= r.ncol ||
              std::abs(vwtrunc(d) - r.depth[r.at(ri, cj)]) > 1)
            return;
          // A repeated corner weighs twice: x of 0, 3, 6, 6 gives 3.75.
          m[0] += 0.25 * c.mx(rec[k]), m[1] += 0.25 * c.my(rec[k]), m[2] += 0.25 * c.mz(rec[k]);
        }
        const double e1[3] = {m[0] + v[0] * g, m[1] + v[1] * g, m[2] + v[2] * g};
        const double e2[3] = {m[0] - v[0] * g, m[1] - v[1] * g, m[2] - v[2] * g};
        // The result can be ignored, since place fills the view point before testing the pixel.
        Vwvpoint pc, p1, p2;
        (void)place(m, pc);
        if (place(e1, p1)) vwarrow(r, t, pc, p1, x.tokenscale);
        else if (place(e2, p2)) vwarrow(r, t, pc, p2, x.tokenscale);
      });
  dc.warn(" degenerate shell elements in boundary velocities");
  return scale;
}

}  // namespace hx

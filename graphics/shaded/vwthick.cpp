// The shell thickness pass of the shaded pictures: see vwthick.h.
#include "graphics/shaded/vwthick.h"

#include <algorithm>

#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlthick.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwfacesets.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"

namespace hx {

namespace {

// The faces of a linear slab and the nine-point faces of a quadratic one
// (points from 1; the ninth the face's centre).
constexpr int box[6][4] = {{1, 2, 3, 4}, {5, 8, 7, 6}, {1, 4, 8, 5}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 8, 4}};
constexpr int rims[6][9] = {{17, 18, 19, 3, 11, 10, 9, 1, 2},   {21, 5, 13, 12, 11, 3, 19, 20, 4},
                            {23, 7, 15, 14, 13, 5, 21, 22, 6},  {23, 24, 17, 1, 9, 16, 15, 7, 8},
                            {9, 10, 11, 12, 13, 14, 15, 16, 26}, {17, 24, 23, 22, 21, 20, 19, 18, 25}};
// The cells of a nine-point face (its points from 1).
constexpr int cells[4][4] = {{8, 1, 2, 9}, {2, 3, 4, 9}, {4, 5, 6, 9}, {6, 7, 8, 9}};

void face(Vwraster& r, const double* i, const double* j, const double* z, const int* p, hxint style,
          unsigned edges) {
  const double a[4] = {i[p[0] - 1], i[p[1] - 1], i[p[2] - 1], i[p[3] - 1]};
  const double b[4] = {j[p[0] - 1], j[p[1] - 1], j[p[2] - 1], j[p[3] - 1]};
  const double c[4] = {z[p[0] - 1], z[p[1] - 1], z[p[2] - 1], z[p[3] - 1]};
  if (style == 0) {
    (void)vwquadlines(r, a, b, c, 0, edges);
    return;
  }
  if (vwculled(r, a, b, 4)) return;
  double ca[4] = {a[0], a[1], a[2], a[3]}, cb[4] = {b[0], b[1], b[2], b[3]}, cc[4] = {c[0], c[1], c[2], c[3]};
  rasterpoly(r, ca, cb, cc, *std::min_element(b, b + 4), *std::max_element(b, b + 4));
}

}  // namespace

void vwshellthickrange(const Mrgctx& c, Zrange& r) { hl::zrshellthick(c, r); }

void vwshellthick(const Vwitemctx& x, hxint style) {
  if (x.r == nullptr || x.c == nullptr) return;
  Vwraster& r = *x.r;
  vwlineindex(r, 15);
  vwredfill(r);
  hl::Degencount degen;
  const Viewstate& v = viewstate;
  hl::forthickslabs(*x.c, [&](const double (*p)[3], int n, const hxint* rec) {
    degen.face(*x.c, rec);
    double i[26], j[26], z[26];
    for (int k = 0; k < n; ++k) projpoint(j[k], i[k], z[k], p[k][0], p[k][1], p[k][2], v.angle, v.zoom);
    picnormpts(i, j, z, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz, n);
    for (int k = 0; k < n; ++k) z[k] = std::clamp(z[k], 0.0, static_cast<double>(r.izlim - 1));
    if (n == 8) {
      for (const auto& f : box) face(r, i, j, z, f, style, 0xFU);
      return;
    }
    // Over a face's four cells their sides 1-2 and 2-3 make its rim.
    for (const auto& f : rims)
      for (const auto& c : cells) {
        const int q[4] = {f[c[0] - 1], f[c[1] - 1], f[c[2] - 1], f[c[3] - 1]};
        face(r, i, j, z, q, style, 0x3U);
      }
  });
  degen.warn(" degenerate shell elements in shell thickness");
}

}  // namespace hx

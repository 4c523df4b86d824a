// The smooth-shaded polygon: see rasterpoly.h.
#include "graphics/shaded/rasterpoly.h"

#include <cmath>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwshade.h"

namespace hx {

namespace {

template <bool Cut>
void polygon(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax) {
  const Lighting& l = lighting;
  if (l.lighton == 0) {
    if (Cut) vwquadshadecut(r, i, j, z, jmin, jmax, nullptr, nullptr, nullptr);
    else vwquadshade(r, i, j, z, jmin, jmax, nullptr, nullptr, nullptr);
    return;
  }
  // The corners kept, each with its outgoing edge.
  double ki[4], kj[4], kz[4], E[4][3];
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    const int m = (k + 1) % 4;
    const double e[3] = {j[m] - j[k], l.orient * (i[m] - i[k]), l.sizefactor * (z[m] - z[k])};
    if (e[0] == 0.0 && e[1] == 0.0 && e[2] == 0.0) continue;
    ki[n] = i[k], kj[n] = j[k], kz[n] = z[k];
    for (int c = 0; c < 3; ++c) E[n][c] = e[c];
    ++n;
  }
  if (n < 3) return;
  double nx[4], ny[4], nz[4];
  for (int k = 0; k < n; ++k) {
    const double* a = E[(k + n - 1) % n];
    const double* b = E[k];
    double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], w = a[0] * b[1] - a[1] * b[0];
    const double len = std::sqrt(x * x + y * y + w * w);
    if (len != 0.0) x /= len, y /= len, w /= len;
    nx[k] = x, ny[k] = y, nz[k] = w;
  }
  double red[4] = {0, 0, 0, 0}, green[4] = {0, 0, 0, 0}, blue[4] = {0, 0, 0, 0};
  lightvertex(nx, ny, nz, n, red, green, blue);
  if (n == 3) {
    if (Cut) vwtrishadecut(r, ki, kj, kz, red, green, blue);
    else vwtrishade(r, ki, kj, kz, red, green, blue);
  } else {
    if (Cut) vwquadshadecut(r, ki, kj, kz, jmin, jmax, red, green, blue);
    else vwquadshade(r, ki, kj, kz, jmin, jmax, red, green, blue);
  }
}

}  // namespace

void rasterpoly(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax) {
  polygon<false>(r, i, j, z, jmin, jmax);
}
void rasterpolycut(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax) {
  polygon<true>(r, i, j, z, jmin, jmax);
}

void lightvertex(const double* nx, const double* ny, const double* nz, hxint n, double* red, double* green,
                 double* blue) {
  if (lighting.visual == vwvisual::none || lighting.lighton == 0) return;
  for (hxint k = 0; k < n; ++k) {
    const double v[3] = {nx[k], ny[k], nz[k]};
    double lv[3];
    lightlevels(v, lv);
    red[k] = lv[0], green[k] = lv[1], blue[k] = lv[2];
  }
}

}  // namespace hx

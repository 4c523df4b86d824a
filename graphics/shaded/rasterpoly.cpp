// The smooth-shaded polygon: see rasterpoly.h.
#include "graphics/shaded/rasterpoly.h"

#include <algorithm>
#include <cmath>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwshade.h"

namespace hx {

namespace {

// Fills one projected polygon, lit at its corners when lighting is on. It drops repeated corners,
// takes each normal from the cross product of the two edges that meet there, has lightvertex turn
// the normals into colour levels, and calls the triangle or quadrilateral fill. Cut picks the
// fills that keep to the slicing plane's side at compile time.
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
    // For corners A, B, C, C the edge from the first C to the second is zero, so that C is skipped
    // and the second, with its edge to A, is kept: n becomes 3.
    if (e[0] == 0.0 && e[1] == 0.0 && e[2] == 0.0) continue;
    ki[n] = i[k], kj[n] = j[k], kz[n] = z[k];
    for (int c = 0; c < 3; ++c) E[n][c] = e[c];
    ++n;
  }
  if (n < 3) return;
  double nx[4], ny[4], nz[4], len[4];
  for (int k = 0; k < n; ++k) {
    // Only zero edges were dropped, so the previous kept edge ends at this corner; adding n before
    // the remainder wraps corner 0 to the last one.
    const double* a = E[(k + n - 1) % n];
    const double* b = E[k];
    nx[k] = a[1] * b[2] - a[2] * b[1], ny[k] = a[2] * b[0] - a[0] * b[2], nz[k] = a[0] * b[1] - a[1] * b[0];
    len[k] = std::sqrt(nx[k] * nx[k] + ny[k] * ny[k] + nz[k] * nz[k]);
  }
  // A zero normal stays zero.
  for (int k = 0; k < n; ++k)
    if (len[k] != 0.0) nx[k] /= len[k], ny[k] /= len[k], nz[k] /= len[k];
  // lightvertex writes nothing when the visual type is none, so the levels need a defined start.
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
  double v[4 * 3], lv[4 * 3];
  // The buffers hold four normals, so ten corners go through as 4, 4 and 2.
  for (hxint s = 0; s < n; s += 4) {
    const hxint m = std::min<hxint>(4, n - s);
    for (hxint k = 0; k < m; ++k) v[3 * k] = nx[s + k], v[3 * k + 1] = ny[s + k], v[3 * k + 2] = nz[s + k];
    lightlevels(v, m, lv);
    for (hxint k = 0; k < m; ++k) red[s + k] = lv[3 * k], green[s + k] = lv[3 * k + 1], blue[s + k] = lv[3 * k + 2];
  }
}

}  // namespace hx

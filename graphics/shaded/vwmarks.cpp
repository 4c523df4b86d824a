// The marks of the display-list items: see vwmarks.h.
#include "graphics/shaded/vwmarks.h"

#include <algorithm>
#include <cmath>

#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/view/viewstate.h"

namespace hx {

namespace {

// One depth-tested stroke between raster points.
void stroke(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2) {
  const Vwedge e = vwedgesetup(i1, j1, i2, j2);
  vwline(r, i1, j1, z1, i2, j2, z2, e.kind, e.p, e.c, e.q);
}

// The arrow of both forms: the wings' depth given.
void arrow(Vwraster& r, const Vwxform& t, const Vwvpoint& p, const Vwvpoint& q, double size, double wingdepth) {
  const double D[3] = {q.v - p.v, q.u - p.u, q.d - p.d};
  const double L = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
  // Negated so that a NaN length is refused along with a zero one, before L is used as a divisor.
  if (!(L > 0.0)) return;
  const double a = 0.005 * size;
  // Only the screen part of the unit shaft counts here, so a shaft leaning along the depth sets
  // its wings back less than a.
  const double c1 = a * D[0] / L, c2 = a * D[1] / L;
  const double s = c1 * c1 + c2 * c2;
  Vwvpoint w1{p.v + a, p.u, wingdepth}, w2{p.v - a, p.u, wingdepth};
  if (s > 0.0) {
    // g restores the sideways vector to length a, whatever the foreshortening. With size 2 and D =
    // (0, 3, 4), a is 0.01, c2 is 0.006 and g is 1.667: the wings lie 0.006 along u and 0.01 to
    // either side in v.
    const double g = a / std::sqrt(s);
    w1.v = p.v + c1 - c2 * g, w1.u = p.u + c2 + c1 * g;
    w2.v = p.v + c1 + c2 * g, w2.u = p.u + c2 - c1 * g;
  }
  double i[4], j[4], z[4];
  const Vwvpoint* pts[4] = {&w1, &w2, &p, &q};
  for (int k = 0; k < 4; ++k) {
    vwviewmap(t, *pts[k], i[k], j[k], z[k]);
    z[k] = std::clamp(z[k], 0.0, r.zlim);
  }
  stroke(r, i[3], j[3], z[3], i[2], j[2], z[2]);
  stroke(r, i[0], j[0], z[0], i[2], j[2], z[2]);
  stroke(r, i[1], j[1], z[1], i[2], j[2], z[2]);
}

}  // namespace

void vwviewmap(const Vwxform& t, const Vwvpoint& p, double& row, double& col, double& depth) {
  double u = 0.0, v = 0.0, d = 0.0;
  // The horizontal value goes first here, while Vwvpoint and the outputs put the vertical first.
  perspective(p.u, p.v, p.d, u, v, d);
  col = (u - t.x0) * t.sx, row = (v - t.y0) * t.sy, depth = (d - t.z0) * t.sz;
}

void vwarrow(Vwraster& r, const Vwxform& t, const Vwvpoint& p, const Vwvpoint& q, double size) {
  arrow(r, t, p, q, size, q.d);
}

void vwmark2(Vwraster& r, const Vwxform& t, const Vwvpoint& p, const Vwvpoint& q, double size) {
  // A head at depth 0.2 and a far end at 0.6 put the wings at 0.3.
  arrow(r, t, p, q, size, p.d + 0.25 * (q.d - p.d));
}

void vwoctmark(Vwraster& r, const Vwxform& t, const Vwvpoint& c, hxint style, double size) {
  const double z = r.zlim - 2.0;
  // (horizontal, vertical) offsets of each stroke's two ends.
  auto draw = [&](double u1, double v1, double u2, double v2) {
    const Vwvpoint a{c.v + v1, c.u + u1, c.d}, b{c.v + v2, c.u + u2, c.d};
    for (const Vwvpoint* p : {&a, &b})
      if (std::fabs(p->v) > 0.5 || std::fabs(p->u) > 0.5) return;
    double i1 = 0.0, j1 = 0.0, z1 = 0.0, i2 = 0.0, j2 = 0.0, z2 = 0.0;
    vwviewmap(t, a, i1, j1, z1);
    vwviewmap(t, b, i2, j2, z2);
    // The mapped depths z1 and z2 are dropped for the fixed z, so the depth of c matters only
    // through the perspective.
    stroke(r, i1, j1, z, i2, j2, z);
  };
  const auto& o = hl::octmarkpts;
  // Points 0 to 8 are read, so the outline closes only if the table's ninth point repeats its
  // first.
  for (int k = 0; k < 8; ++k) draw(size * o[k][0], size * o[k][1], size * o[k + 1][0], size * o[k + 1][1]);
  const double h = hl::octmarkcross * size;
  if (style == 0) {
    draw(-h, -h, h, h);
    draw(-h, h, h, -h);
  } else {
    draw(-h, 0.0, h, 0.0);
    draw(0.0, -h, 0.0, h);
  }
}

}  // namespace hx

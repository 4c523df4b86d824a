// The symbols of the "display" pictures: see hlsymbols.h.
#include "graphics/hiddenline/hlsymbols.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/view/viewstate.h"

namespace hx::hl {

namespace {

// A view-space point projected: window x, y (times sv) and depth.
struct Wpt {
  double x = 0.0, y = 0.0, d = 0.0;
};
Wpt project(const Vpoint& p, double sv = 1.0) {
  Wpt w;
  perspective(p.x, p.y, p.z, w.x, w.y, w.d);
  w.x *= sv, w.y *= sv;
  return w;
}

// Turns window points into raster ends: columns grow with x, rows downward, hence 1 - y. On a
// raster of 1000 by 1000 the point (0.25, 0.9) falls at column 250, row 100. The window position
// travels along in the last two fields.
void stroke(const Visraster& r, const Wpt& a, const Wpt& b, double zmin, double scale, Hlsink& out) {
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h);
  const Hlend e1{a.x * W, (1.0 - a.y) * H, (a.d - zmin) * scale, a.x, a.y};
  const Hlend e2{b.x * W, (1.0 - b.y) * H, (b.d - zmin) * scale, b.x, b.y};
  hlsegclamp(r, e1, e2, out);
}

// A path of n vertices (units of size) about (x, y), stopping at its first
// vertex outside the window.
void path(double x, double y, double size, const double (*v)[2], int n) {
  double px = 0.0, py = 0.0;
  for (int k = 0; k < n; ++k) {
    const double qx = x + size * v[k][0], qy = y + size * v[k][1];
    // If the first vertex is already outside, nothing is drawn; later on, the strokes made so far
    // remain.
    if (qx < 0.0 || qx > 1.0 || qy < 0.0 || qy > 1.0) return;
    if (k > 0) drawline(px, py, qx, qy);
    px = qx, py = qy;
  }
}

}  // namespace

void hlarrow(const Visraster& r, Vpoint a, Vpoint b, double zmin, double scale, double kz, double size, Hlsink& out) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = (b.z - a.z) * kz;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A shaft without length has no direction to divide by; the negated test also turns away a
  // length that is not a number.
  if (!(L > 0.0)) return;
  const double h = 0.005 * size;
  const double ux = dx * h / L, uy = dy * h / L, lu = std::hypot(ux, uy);
  const double zb = a.z + 0.25 * (b.z - a.z);
  // Used when the shaft points straight along the depth axis and has no direction on screen: the
  // barbs then go to the left and right of the tip.
  Vpoint A{a.x + h, a.y, zb}, B{a.x - h, a.y, zb};
  if (lu > 0.0) {
    // v is the shaft's screen direction brought back to the full length h, so a foreshortened
    // arrow keeps its barbs' spread. For a shaft of (3, 0) with scaled depth 4 and h 0.005, u is
    // 0.003 long and the barbs end 0.003 along and 0.005 to either side.
    const double vx = ux * h / lu, vy = uy * h / lu;
    A = {a.x + ux - vy, a.y + uy + vx, zb};
    B = {a.x + ux + vy, a.y + uy - vx, zb};
  }
  const Wpt tip = project(a), tail = project(b), pa = project(A), pb = project(B);
  stroke(r, tip, tail, zmin, scale, out);
  stroke(r, tip, pa, zmin, scale, out);
  stroke(r, tip, pb, zmin, scale, out);
}

void hllinkglyph(const Visraster& r, Vpoint a, Vpoint b, double zmin, double scale, double sv, double size,
                 Hlsink& out) {
  const double lxy = std::hypot(a.x - b.x, a.y - b.y) * sv;
  Vpoint A = a, B = b;
  const bool cut = lxy > 0.05 * size;
  if (cut) {
    // f is the share of the distance taken by each straight end piece. With size 1 and a distance
    // of 0.2 it is 0.375, which leaves the middle 0.25 x 0.2 = 0.05. The cut test also keeps lxy
    // from being zero here.
    const double f = 0.5 - 0.025 * size / lxy;
    A = {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
    B = {b.x - f * (b.x - a.x), b.y - f * (b.y - a.y), b.z - f * (b.z - a.z)};
  }
  // n is at right angles to AB and as long as it. The zigzag's two corners stand half that length
  // off the axis, on opposite sides, at one and three quarters of the piece: from (0, 0) to (0.04,
  // 0) they are (0.01, 0.02) and (0.03, -0.02).
  const double nx = A.y - B.y, ny = B.x - A.x;
  const Vpoint S1{0.75 * A.x + 0.25 * B.x + 0.5 * nx, 0.75 * A.y + 0.25 * B.y + 0.5 * ny, 0.75 * A.z + 0.25 * B.z};
  const Vpoint S2{0.25 * A.x + 0.75 * B.x - 0.5 * nx, 0.25 * A.y + 0.75 * B.y - 0.5 * ny, 0.25 * A.z + 0.75 * B.z};
  const Wpt pA = project(A, sv), p1 = project(S1, sv), p2 = project(S2, sv), pB = project(B, sv);
  if (cut) {
    stroke(r, project(a, sv), pA, zmin, scale, out);
    stroke(r, pB, project(b, sv), zmin, scale, out);
  }
  stroke(r, pA, p1, zmin, scale, out);
  stroke(r, p2, p1, zmin, scale, out);
  stroke(r, p2, pB, zmin, scale, out);
}

void dspcurlmark(double x, double y, double size, hxint flag) {
  static constexpr double arc[6][2] = {{-0.002, 0.006}, {-0.006, 0.002}, {-0.006, -0.002},
                                       {-0.002, -0.006}, {0.002, -0.006}, {0.006, -0.002}};
  // The middle point of each head is the arc's end it sits on, so a change to the arc's first or
  // last vertex must be made here too.
  static constexpr double head1[3][2] = {{-0.006, 0.006}, {-0.002, 0.006}, {-0.002, 0.002}};
  static constexpr double head0[3][2] = {{0.002, -0.002}, {0.006, -0.002}, {0.006, -0.006}};
  path(x, y, size, arc, 6);
  path(x, y, size, flag == 1 ? head1 : head0, 3);
}

void drawsqmark(double x, double y, double size) {
  static constexpr double c[5][2] = {{0.01, 0.01}, {-0.01, 0.01}, {-0.01, -0.01}, {0.01, -0.01}, {0.01, 0.01}};
  for (int k = 0; k < 4; ++k)
    drawseg(x + size * c[k][0], y + size * c[k][1], x + size * c[k + 1][0], y + size * c[k + 1][1]);
}

void dspoctmark(double x, double y, double size, hxint flag) {
  const auto& v = octmarkpts;
  for (int k = 0; k < 8; ++k)
    drawseg(x + size * v[k][0], y + size * v[k][1], x + size * v[k + 1][0], y + size * v[k + 1][1]);
  if (flag != 1) return;
  // The strokes end at 0.004 along both axes, midway between (0.002, 0.006) and (0.006, 0.002).
  const double h = octmarkcross * size;
  drawseg(x - h, y - h, x + h, y + h);
  drawseg(x - h, y + h, x + h, y - h);
}

void halfhexmark(double x, double y, double size, hxint half) {
  // Needed because the side test below only asks whether half is 0: a value of 2 would otherwise
  // draw the even sides.
  if (half < -1 || half > 1) return;
  static constexpr double q[7][2] = {{0.0, 1.0}, {-1.0, 0.5}, {-1.0, -0.5}, {0.0, -1.0},
                                     {1.0, -0.5}, {1.0, 0.5},  {0.0, 1.0}};
  const double r = 0.01 * size;
  // Side j joins vertices j - 1 and j; half 0 keeps the odd sides, 1 the even.
  for (int j = 1; j <= 6; ++j)
    if (half == -1 || (j % 2 == 1) == (half == 0))
      drawline(x + r * q[j - 1][0], y + r * q[j - 1][1], x + r * q[j][0], y + r * q[j][1]);
}

void hlarrow2(const Visraster& r, Vpoint a, Vpoint b, double zmin, double scale, double size, double spread,
              Hlsink& out) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const double l2 = dx * dx + dy * dy + dz * dz;
  if (!(l2 > 0.0)) return;
  const double h = 0.005 * size, L = std::sqrt(l2);
  const double u = dx * h / L, v = dy * h / L;
  // The head is moved forward only when the tail is nearer the viewer than the tip: a rise of 0.04
  // puts it 0.05 in front, while a falling shaft leaves it at the tip's depth.
  const double zs = a.z + 1.25 * std::max(dz, 0.0);
  Vpoint A{a.x + h * spread, a.y, zs}, B{a.x - h * spread, a.y, zs};
  if (u * u + v * v > 0.0) {
    // o times (u, v), turned by a right angle, has length h however foreshortened the shaft is.
    // spread multiplies the whole barb, so at 0 both barbs shrink onto the tip.
    const double o = h / std::sqrt(u * u + v * v);
    A = {a.x + spread * (u - o * v), a.y + spread * (v + o * u), zs};
    B = {a.x + spread * (u + o * v), a.y + spread * (v - o * u), zs};
  }
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h);
  auto end = [&](const Vpoint& p, double lift) {
    const Wpt w = project(p);
    // The lift is added before clamping, so a raised barb near the limit still stays within the
    // raster's depths.
    const double d = std::clamp((w.d - zmin) * scale + lift, 0.0, r.limit);
    return Hlend{w.x * W, (1.0 - w.y) * H, d, w.x, w.y};
  };
  const Hlend head = end(a, 0.0), tail = end(b, 0.0), pa = end(A, 50.0), pb = end(B, 50.0);
  // The ends are set afresh for each stroke, so all three start from the same head whatever the
  // walker does with its arguments.
  Hlend e1 = head, e2 = tail;
  hlseg(r, e1, e2, out);
  e1 = head, e2 = pa;
  hlseg(r, e1, e2, out);
  e1 = head, e2 = pb;
  hlseg(r, e1, e2, out);
}

}  // namespace hx::hl

// The annotations of the draw pictures: see annotate.h.
#include "graphics/wireframe/annotate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The far corner's faces (a, f, c) and the edge of each axis on them.
constexpr int facetab[8][3][3] = {
    {{4, 1, 5}, {5, 1, 2}, {2, 1, 4}}, {{1, 2, 6}, {6, 2, 3}, {3, 2, 1}},
    {{2, 3, 7}, {7, 3, 4}, {4, 3, 2}}, {{3, 4, 8}, {8, 4, 1}, {1, 4, 3}},
    {{6, 5, 1}, {1, 5, 8}, {8, 5, 6}}, {{7, 6, 2}, {2, 6, 5}, {5, 6, 7}},
    {{8, 7, 3}, {3, 7, 6}, {6, 7, 8}}, {{5, 8, 4}, {4, 8, 7}, {7, 8, 5}}};
// Row far corner, then face, then axis: the number 1 to 4 of the box edge on which that axis could
// carry its values, 0 where the face offers that axis none. For far corner 1 the first face,
// through corners 4, 1 and 5, offers edge 3 to x and edge 1 to z. The numbers index the tick
// points, so the order must match the layout that drwaxisticks reads.
constexpr int edgetab[8][3][3] = {
    {{3, 0, 1}, {2, 1, 0}, {0, 4, 4}}, {{1, 1, 0}, {4, 0, 2}, {0, 4, 3}},
    {{2, 0, 2}, {3, 3, 0}, {0, 2, 3}}, {{4, 3, 0}, {1, 0, 1}, {0, 2, 4}},
    {{2, 2, 0}, {3, 0, 3}, {0, 3, 2}}, {{4, 0, 4}, {1, 2, 0}, {0, 3, 1}},
    {{3, 4, 0}, {2, 0, 4}, {0, 1, 1}}, {{1, 0, 3}, {4, 4, 0}, {0, 1, 2}}};
constexpr int boxedges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                 {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
// The ticks the table holds at most.
constexpr hxint tickroom = 30;

void text(double x, double y, const std::string& t) { picdrawtext(x, y, t, 0); }
void textc(double x, double y, const std::string& t) { picdrawtext(x, y, t, 1); }

// The result is cut at 63 characters, and f must hold exactly one conversion for a double.
std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

}  // namespace

// Draws box and ticks first in the caller's pen, then picks one edge per axis for the values and
// switches to pen 1 for all text. Pen 1 is still in force on return.
void drwaxisticks() {
  const Axisgeom& a = viewstate.axis;
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  // The far corner: the least depth (depth grows towards the viewer), the
  // first one on a tie.
  int far = 1;
  double best = 3.16e18;
  for (const auto& e : boxedges) drawseg(a.x[e[0]], a.y[e[0]], a.x[e[1]], a.y[e[1]]);
  for (int c = 1; c <= 8; ++c)
    if (a.z[c] < best) {
      best = a.z[c];
      far = c;
    }
  // Every later use of a tick number is checked against s, so no point beyond the table's room is
  // read even if the total is larger.
  const hxint s = std::clamp<hxint>(a.total, 0, std::min<hxint>(tickroom, axisticksmax));
  // Points 1 to 8 are the box corners; each tick then owns 16 points, two segments of two points
  // on each of four edges. With s = 2 the points run from 9 to 40, which gives 16 segments.
  for (hxint p = 9; p + 1 <= 16 * s + 8; p += 2) drawseg(a.x[p], a.y[p], a.x[p + 1], a.y[p + 1]);
  int edge[3] = {0, 0, 0};
  for (int j = 0; j < 3; ++j) {
    const int* f = facetab[far - 1][j];
    // u and v are the two sides of the face that leave its middle corner f[1].
    double u[3] = {a.x[f[0]] - a.x[f[1]], a.y[f[0]] - a.y[f[1]], a.z[f[0]] - a.z[f[1]]};
    double v[3] = {a.x[f[2]] - a.x[f[1]], a.y[f[2]] - a.y[f[1]], a.z[f[2]] - a.z[f[1]]};
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A side of no length, as in a box without extent in one direction, would divide by zero
    // below; such a face offers no edge.
    if (lu == 0.0 || lv == 0.0) continue;
    for (int k = 0; k < 3; ++k) {
      u[k] /= lu;
      v[k] /= lv;
    }
    // The cross product's depth component tells how far the face is turned to the viewer. For
    // perpendicular sides 0.07 leaves out faces within about 4 degrees of edge-on. The first face
    // that passes settles an axis, so the order of the faces in the tables matters.
    if (u[0] * v[1] - u[1] * v[0] > 0.07)
      for (int ax = 0; ax < 3; ++ax)
        if (edge[ax] == 0) edge[ax] = edgetab[far - 1][j][ax];
  }
  // The segment of each axis that carries the values, judged at its middle
  // tick; ticks are numbered over the axes in order.
  int which[3] = {0, 0, 0};
  // Number of ticks on the axes before this one. It is advanced before any skip, so an axis
  // without an edge still counts towards the next one's numbers.
  hxint first[3] = {0, 0, 0};
  hxint t0 = 0;
  for (int ax = 0; ax < 3; ++ax) {
    first[ax] = t0;
    const hxint n = a.ticks.count[ax];
    t0 += n;
    if (edge[ax] == 0 || n < 1) continue;
    // With 5 ticks on the first axis this is tick 3.
    const hxint t = first[ax] + n / 2 + 1;
    if (t > s) continue;
    // First of the four points of tick t on the chosen edge: t = 3 and edge 2 give 48 + 8 - 11 =
    // 45, inside that tick's points 41 to 56.
    const hxint p = 16 * t + 4 * edge[ax] - 11;
    const double l1 = std::hypot(a.x[p + 1] - a.x[p], a.y[p + 1] - a.y[p]);
    const double l2 = std::hypot(a.x[p + 3] - a.x[p + 2], a.y[p + 3] - a.y[p + 2]);
    // The offset to the longer of the two segments as seen in the window. One choice serves the
    // whole axis, so its values stay on the same side.
    which[ax] = l1 > l2 ? 0 : 2;
  }
  pencolor(1);
  for (int ax = 0; ax < 3; ++ax) {
    if (edge[ax] == 0) continue;
    for (hxint i = 0; i < a.ticks.count[ax]; ++i) {
      const hxint t = first[ax] + i + 1;
      if (t > s) break;
      const hxint p = 16 * t + 4 * edge[ax] - 11 + which[ax];
      const double x = a.x[p], y = a.y[p];
      const double dx = a.x[p + 1] - x, dy = a.y[p + 1] - y;
      // Written as a negated test so that a coordinate that is not a number is skipped as well.
      if (!(x >= 0.0 && x < 1.0 && y >= 0.0 && y < 1.0)) continue;
      const std::string v = std::to_string(a.ticks.ticks[ax][i]);
      const double n = static_cast<double>(v.size());
      double sx, sy;
      // The value goes on the side of the tick's start away from its other end: a tick running
      // down gets it above, one running up gets it below, one running left gets it on the right.
      // The last branch puts it on the left and also takes a tick of no length.
      if (dy < 0.0 && -dy >= std::fabs(dx)) {
        sx = x - 0.5 * n * cw;
        sy = y;
      } else if (dy > 0.0 && dy >= std::fabs(dx)) {
        sx = x - 0.5 * n * cw;
        sy = y - ch;
      } else if (dx < 0.0 && -dx > std::fabs(dy)) {
        sx = x;
        sy = y - 0.5 * ch;
      } else {
        sx = x - n * cw;
        sy = y - 0.5 * ch;
      }
      // The room to the right is reckoned as 0.01 a character: a value of 4 characters must start
      // at 0.96 or less.
      if (sx >= 0.0 && sy >= 0.0 && sx + 0.01 * n <= 1.0 && sy <= 0.99) text(sx, sy, v);
    }
  }
  const double* lo = viewstate.scenemin;
  const double* hi = viewstate.scenemax;
  const char* names[3] = {"x ", "y ", "z "};
  // The lines stack upwards from the scale line at 0.01: z one character height above it, y two, x
  // three.
  for (int k = 0; k < 3; ++k)
    text(0.01, 0.01 + (3 - k) * ch, names[k] + fmt("%10.3e", lo[k]) + " " + fmt("%10.3e", hi[k]));
  text(0.01, 0.01, "reference scale " + fmt("%7.1e", std::pow(10.0, a.ticks.exponent)));
}

// Here the corners are points 1 to 4 and each tick has four points, one segment on each of two
// sides; s = 2 reads points 5 to 12. The remainder in the first loop joins corner 4 back to corner
// 1.
void drwrectticks() {
  const Axisgeom& a = viewstate.axis;
  for (int k = 1; k <= 4; ++k) drawseg(a.x[k], a.y[k], a.x[k % 4 + 1], a.y[k % 4 + 1]);
  const hxint s = std::clamp<hxint>(a.total, 0, std::min<hxint>(tickroom, axisticksmax));
  for (hxint p = 5; p + 1 <= 4 * s + 4 && p + 1 < axispoints; p += 2) drawseg(a.x[p], a.y[p], a.x[p + 1], a.y[p + 1]);
}

// Places the triad around (0.9, 0.1) with arms of 0.08, then shifts it as a whole, so its shape is
// kept. With an unrotated view, cw = 0.01 and ch = 0.02, the x end moves from 0.98 to 0.988 and
// the origin lands at (0.908, 0.022).
void triadplace(const double* rot, double cw, double ch, double& ox, double& oy, double ex[3], double ey[3]) {
  for (int i = 0; i < 3; ++i) {
    ex[i] = 0.9 + 0.08 * rot[i];
    ey[i] = 0.1 + 0.08 * rot[3 + i];
  }
  // The rightmost point at 0.998 - cw, the lowest at 0.002 + ch: room for
  // a letter beside every end.
  const double sx = 0.998 - cw - std::max({0.9, ex[0], ex[1], ex[2]});
  const double sy = 0.002 + ch - std::min({0.1, ey[0], ey[1], ey[2]});
  for (int i = 0; i < 3; ++i) ex[i] += sx, ey[i] += sy;
  ox = 0.9 + sx, oy = 0.1 + sy;
}

namespace {

// Letters and lines both take their rotation from here, so that they meet at the same axis ends.
const double* triadrot() { return vptab.current == 2 ? compview.rot : viewstate.rot; }

}  // namespace

void drwtriadletters(const char* xname, const char* yname, const char* zname) {
  const double* r = triadrot();
  double cw = 0.0, ch = 0.0, ox = 0.0, oy = 0.0, ex[3], ey[3];
  piccharsize(cw, ch);
  triadplace(r, cw, ch, ox, oy, ex, ey);
  const char* names[3] = {xname, yname, zname};
  pencolor(1);
  // Only the first character of a name is used, so a name must have at least one. The direction
  // handed over points from the axis end back to the origin.
  for (int i = 2; i >= 0; --i) axislabel(ex[i], ey[i], -0.08 * r[i], -0.08 * r[3 + i], std::string(names[i], 1));
}

// The letters come first because they set pen 1; the axes then take their own pens, and pen 2 of
// the x axis is left in force.
void drwtriad(const char* xname, const char* yname, const char* zname) {
  drwtriadletters(xname, yname, zname);
  double cw = 0.0, ch = 0.0, ox = 0.0, oy = 0.0, ex[3], ey[3];
  piccharsize(cw, ch);
  triadplace(triadrot(), cw, ch, ox, oy, ex, ey);
  static constexpr hxint pens[3] = {2, 3, 4};
  for (int i = 2; i >= 0; --i) {
    pencolor(pens[i]);
    drawline(ox, oy, ex[i], ey[i]);
  }
}

// 7 gives "7" and 42 gives "42", but a negative number keeps the padded field, so -5 gives " -5".
// Numbers that do not fit three characters become stars.
std::string idxtext3(hxint n) {
  char b[16];
  if (n > 999 || n < -99) return "***";
  std::snprintf(b, sizeof b, "%3ld", static_cast<long>(n));
  const std::string f(b);
  if (n >= 0 && n < 10) return f.substr(2);
  if (n >= 0 && n < 100) return f.substr(1);
  return f;
}

void drwijklabels() {
  const Compframe& f = winareas.frame;
  const double b = f.border, u = f.unit;
  const double m = f.zone * grafpar.ibscale;
  pencolor(1);
  // Sets window bounds and picture area of viewport 2 together; the character size is asked for
  // only after this.
  auto area = [&](double l, double r, double bt, double tp) {
    vpdefine(l, r, bt, tp, 2, 8);
    setpicarea(8, {l, r, bt, tp});
    textmetrics(8);
  };
  area(f.left + b / 2 + 5 * u, f.right - b / 2 - 5 * u, f.bottom + b / 2 + 5 * u, f.top - b / 2 - 5 * u);
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  const double W = f.right - f.left - b, H = f.top - f.bottom - f.bar;
  const hxint imax = std::max<hxint>(idxtab.nred[0], 1), jmax = std::max<hxint>(idxtab.nred[1], 1);
  const hxint kmax = std::max<hxint>(idxtab.nred[2], 1);
  auto row = [&](hxint count, double step, const char* letter, auto place, double half) {
    // The step is cut to a whole number and kept at 1 or more, or the loop would not advance. For
    // imax = 50 and cw = 0.01 it is 3.12, so 1, 4, 7 and so on are labelled, with the letter in
    // place of 1.
    const hxint s = std::max<hxint>(1, static_cast<hxint>(step));
    for (hxint v = 1; v <= count; v += s) {
      double x = 0.0, y = 0.0;
      place(v, x, y);
      if (v == 1) {
        textc(x - half, y, letter);
      } else {
        const std::string t = idxtext3(v);
        textc(x - static_cast<double>(t.size()) * half, y, t);
      }
    }
  };
  // Both extents and both scales are divisors below; a frame too small for labels still gets its
  // final area.
  if (W > 0.0 && H > 0.0 && f.xs != 0.0 && f.ys != 0.0) {
    row(imax, static_cast<double>(imax + 2) * cw * 6.0, "I", [&](hxint i, double& x, double& y) {
      // Dividing by imax + 1 keeps the labels off both ends: with imax = 9, index 1 sits at one
      // tenth of the width and index 9 at nine tenths.
      x = (f.left + b / 2 + static_cast<double>(i) / static_cast<double>(imax + 1) * W - f.x0) / f.xs;
      y = 6.0 * u / H;
    }, cw / 2);
    row(jmax, static_cast<double>(jmax + 2) * cw * 3.0, "J", [&](hxint j, double& x, double& y) {
      x = 1.0 - 2.0 * b / W;
      y = (f.bottom + f.bar / 2 + static_cast<double>(j) / static_cast<double>(jmax + 1) * H - f.y0) / f.ys;
    }, ch / 2);
    row(kmax, static_cast<double>(kmax + 2) * cw * 6.0, "K", [&](hxint k, double& x, double& y) {
      x = (f.left + b / 2 + static_cast<double>(k) / static_cast<double>(kmax + 1) * W - f.x0) / f.xs;
      y = 1.0 - 0.5 * ch - 4.0 * u / H;
    }, cw / 2);
  }
  // Must come last: this narrower area, inset by the scaled zone as well, is the one the picture
  // itself is drawn in.
  area(f.left + b / 2 + u, f.right - b / 2 - u - m, f.bottom + b / 2 + u + m, f.top - b / 2 - u - m);
}

// Builds the head in projected coordinates, before perspective is applied, and then passes shaft
// and head through perspective together.
void drawarrow(double x1, double y1, double z1, double x2, double y2, double z2, double spread,
               double size) {
  const double zoom = viewstate.zoom;
  double p1[3], p2[3];
  projpoint(p1[0], p1[1], p1[2], x1, y1, z1, 0.0, zoom);
  projpoint(p2[0], p2[1], p2[2], x2, y2, z2, 0.0, zoom);
  for (double* p : {p1, p2}) {
    p[0] -= 0.5;
    p[1] -= 0.5;
  }
  const double d[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
  const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // Coinciding ends give no direction for the head, so nothing is drawn.
  if (len == 0.0) return;
  const double hl = 0.005 * size;
  const double u = d[0] * hl / len, v = d[1] * hl / len;
  double h1[3], h2[3];
  // (u, v) runs from the head towards the tail and shortens as the arrow tilts into the depth,
  // while o keeps the sideways part at the full length hl. For an arrow pointing right across the
  // window with size 2 and spread 1, the barbs end 0.01 behind the head and 0.01 to either side.
  if (u * u + v * v > 0.0) {
    const double o = hl / std::sqrt(u * u + v * v);
    h1[0] = p2[0] + spread * (u - v * o);
    h1[1] = p2[1] + spread * (v + u * o);
    h2[0] = p2[0] + spread * (u + v * o);
    h2[1] = p2[1] + spread * (v - u * o);
  } else {
    // An arrow seen exactly end-on has no direction in the window, so its barbs are laid out
    // level.
    h1[0] = p2[0] + hl * spread;
    h1[1] = p2[1];
    h2[0] = p2[0] - hl * spread;
    h2[1] = p2[1];
  }
  h1[2] = h2[2] = std::min(p2[2] + 1.25 * (p1[2] - p2[2]), depthset.cut);
  double w[4][3];
  const double* in[4] = {p1, p2, h1, h2};
  for (int k = 0; k < 4; ++k) perspective(in[k][0], in[k][1], in[k][2], w[k][0], w[k][1], w[k][2]);
  drawseg(w[0][0], w[0][1], w[1][0], w[1][1]);
  drawseg(w[1][0], w[1][1], w[2][0], w[2][1]);
  drawseg(w[1][0], w[1][1], w[3][0], w[3][1]);
}

}  // namespace hx

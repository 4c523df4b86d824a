// The axes and the triad of the "display" pictures: see hlaxes.h.
#include "graphics/hiddenline/hlaxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/wireframe/annotate.h"

namespace hx::hl {

namespace {


// For each nearest corner its three faces a-b-f (b the corner) and the
// label edge each gives the x, y and z axes (0: the axis is normal to it).
constexpr int faces[8][3][3] = {{{4, 1, 5}, {5, 1, 2}, {2, 1, 4}}, {{1, 2, 6}, {6, 2, 3}, {3, 2, 1}},
                                {{2, 3, 7}, {7, 3, 4}, {4, 3, 2}}, {{3, 4, 8}, {8, 4, 1}, {1, 4, 3}},
                                {{6, 5, 1}, {1, 5, 8}, {8, 5, 6}}, {{7, 6, 2}, {2, 6, 5}, {5, 6, 7}},
                                {{8, 7, 3}, {3, 7, 6}, {6, 7, 8}}, {{5, 8, 4}, {4, 8, 7}, {7, 8, 5}}};
// Indexed by corner, face and axis in step with the table of faces, so rows must be changed
// together. For corner 1, face 4-1-5 gives x edge 3, z edge 1 and no y edge.
constexpr int edges[8][3][3] = {{{3, 0, 1}, {2, 1, 0}, {0, 4, 4}}, {{1, 1, 0}, {4, 0, 2}, {0, 4, 3}},
                                {{2, 0, 2}, {3, 3, 0}, {0, 2, 3}}, {{4, 3, 0}, {1, 0, 1}, {0, 2, 4}},
                                {{2, 2, 0}, {3, 0, 3}, {0, 3, 2}}, {{4, 0, 4}, {1, 2, 0}, {0, 3, 1}},
                                {{3, 4, 0}, {2, 0, 4}, {0, 1, 1}}, {{1, 0, 3}, {4, 4, 0}, {0, 1, 2}}};

// Window y runs up and raster rows run down, hence 1 - y: y = 0.25 on 512 rows gives row 384. The
// unscaled window position travels along in the last two fields.
Hlend point(const Visraster& r, const Axisgeom& a, int p, double zmin, double s) {
  return {a.x[p] * static_cast<double>(r.w), (1.0 - a.y[p]) * static_cast<double>(r.h), (a.z[p] - zmin) * s, a.x[p],
          a.y[p]};
}

void segment(const Visraster& r, const Axisgeom& a, int p, int q, double zmin, double s, Hlsink& out) {
  Hlend e1 = point(r, a, p, zmin, s), e2 = point(r, a, q, zmin, s);
  hlseg(r, e1, e2, out);
}

}  // namespace

// Picks the corner with the largest z as the nearest, then takes label edges from those of its
// three faces that are turned enough to the viewer. An axis keeps the first edge found, so the
// order of the faces matters; an axis without one keeps edge 0 and gets no labels.
Axislabels axislabels(const Axisgeom& a, double dscale, double xs, double ys) {
  Axislabels l;
  const hxint nt = std::clamp<hxint>(a.total, 0, axisticksmax);
  for (int c = 2; c <= 8; ++c)
    if (a.z[c] > a.z[l.near]) l.near = c;
  // The depths carry the factor dscale, which is divided out so that the side lengths and angles
  // below are true ones.
  const double ds = dscale != 0.0 ? dscale : 1.0;
  for (int f = 0; f < 3; ++f) {
    const int* t = faces[l.near - 1][f];
    double u[3] = {a.x[t[0]] - a.x[t[1]], a.y[t[0]] - a.y[t[1]], (a.z[t[0]] - a.z[t[1]]) / ds};
    double v[3] = {a.x[t[2]] - a.x[t[1]], a.y[t[2]] - a.y[t[1]], (a.z[t[2]] - a.z[t[1]]) / ds};
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A side of no length would make the division below meaningless.
    if (!(lu > 0.0) || !(lv > 0.0)) continue;
    // The z part of the normal over the side lengths. For perpendicular sides this is the cosine
    // of the tilt, so faces turned away or beyond about 86 degrees give no edge.
    if ((u[0] * v[1] - u[1] * v[0]) / (lu * lv) <= 0.07) continue;
    for (int ax = 0; ax < 3; ++ax)
      if (l.edge[ax] == 0) l.edge[ax] = edges[l.near - 1][f][ax];
  }
  for (hxint ax = 0, t0 = 0; ax < 3; ++ax) {
    l.first[ax] = t0;
    // The axes share one run of ticks, and each takes at most what is left: with nt = 10, counts
    // 6, 6, 3 become 6, 4, 0.
    l.count[ax] = std::clamp<hxint>(a.ticks.count[ax], 0, std::max<hxint>(nt - t0, 0));
    t0 += l.count[ax];
    if (l.edge[ax] == 0 || l.count[ax] < 1) continue;
    // Points 1 to 8 are the corners; then each tick has 16 points, four for each of four edges.
    // Edge 1 of tick 0 starts at point 9. The middle tick of the axis is the sample.
    const hxint p = 16 * (l.first[ax] + l.count[ax] / 2) + 4 * l.edge[ax] + 5;
    const double l1 = std::hypot((a.x[p + 1] - a.x[p]) * xs, (a.y[p + 1] - a.y[p]) * ys);
    const double l2 = std::hypot((a.x[p + 3] - a.x[p + 2]) * xs, (a.y[p + 3] - a.y[p + 2]) * ys);
    // Each edge has two strokes at a tick; the longer one on screen carries the labels, the second
    // on a tie.
    l.which[ax] = l1 > l2 ? 0 : 2;
  }
  return l;
}

bool tickplace(double x, double y, double dx, double dy, double n, double cw, double ch, double& tx, double& ty) {
  // The text goes on the side away from the stroke, by default to the left. A stroke straight down
  // from (0.5, 0.5) with n = 3 and cw = 0.01 puts the text above, at tx = 0.485, ty = 0.5. On an
  // exact diagonal the vertical placement wins.
  tx = x - n * cw, ty = y - 0.5 * ch;
  if (dy < 0.0 && -dy >= std::fabs(dx)) tx = x - 0.5 * n * cw, ty = y;
  else if (dy > 0.0 && dy >= std::fabs(dx)) tx = x - 0.5 * n * cw, ty = y - ch;
  else if (dx < 0.0 && -dx > std::fabs(dy)) tx = x, ty = y - 0.5 * ch;
  // A label that would enter the 0.01 margin of the window is refused whole; tx and ty are set all
  // the same.
  return tx >= 0.01 && ty >= 0.01 && tx + n * cw <= 0.99 && ty + ch <= 0.99;
}

std::string axisrange(char axis, double lo, double hi) {
  return std::string(1, axis) + " " + fmtpe(lo, 10, 3) + " " + fmtpe(hi, 10, 3);
}

std::string axisscale(double e) { return "reference scale " + fmtpe(std::pow(10.0, e), 7, 1); }

void dspaxisticks(const Visraster& r, const Axisgeom& a, double zmin, double s, double dscale,
                  const double boxmin[3], const double boxmax[3], Hlsink& out) {
  // The box, then the tick strokes, in the pen current at entry.
  for (const auto& e : axisboxedges) segment(r, a, e[0], e[1], zmin, s, out);
  const hxint nt = std::clamp<hxint>(a.total, 0, axisticksmax);
  // Points are taken in pairs, eight strokes a tick: nt = 2 covers points 9 to 40.
  for (hxint i = 9; i + 1 <= 16 * nt + 8; i += 2) segment(r, a, static_cast<int>(i), static_cast<int>(i + 1), zmin, s, out);
  const Axislabels l = axislabels(a, dscale);
  pencolor(1);
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  for (int ax = 0; ax < 3; ++ax) {
    if (l.edge[ax] == 0) continue;
    for (hxint i = 0; i < l.count[ax]; ++i) {
      const hxint p = l.point(ax, i);
      const double x = a.x[p], y = a.y[p];
      // Only a tick whose anchor is not behind what its cell holds.
      const double dz = std::trunc((a.z[p] - zmin) * s);
      // The bounds are tested before the cast, because a double outside the integer's range must
      // not be converted; the negated comparison also catches a NaN.
      const hxint D = dz > static_cast<double>(depthtop) || !(dz >= -1.0e15) ? depthnone : static_cast<hxint>(dz);
      // Adding 1 before truncating sends a position just left of the raster to -1 and not to 0, so
      // the test below rejects it.
      const double cx = std::trunc(x * static_cast<double>(r.w) + 1.0) - 1.0;
      const double cy = std::trunc((1.0 - y) * static_cast<double>(r.h) + 1.0) - 1.0;
      if (!(cx >= 0.0 && cx < static_cast<double>(r.w) && cy >= 0.0 && cy < static_cast<double>(r.h))) continue;
      // Larger values are nearer, so a greater one in the cell hides the tick's anchor.
      if (r.at(r.cell(static_cast<hxint>(cx), static_cast<hxint>(cy))) > D) continue;
      const hxint v = a.ticks.ticks[ax][i];
      const std::string text = std::to_string(v);
      const double n = static_cast<double>(intwidth(v));
      double tx = 0.0, ty = 0.0;
      if (tickplace(x, y, a.x[p + 1] - x, a.y[p + 1] - y, n, cw, ch, tx, ty)) picdrawtext(tx, ty, text, 0);
    }
  }
  axislegend(ch, boxmin, boxmax, a.ticks.exponent);
}

void axislegend(double ch, const double lo[3], const double hi[3], double exponent) {
  const char names[3] = {'x', 'y', 'z'};
  // The lines stack upward from the scale at 0.01: z one character height higher, then y, with x
  // on top.
  for (int ax = 0; ax < 3; ++ax) picdrawtext(0.01, 0.01 + (3 - ax) * ch, axisrange(names[ax], lo[ax], hi[ax]), 0);
  picdrawtext(0.01, 0.01, axisscale(exponent), 0);
}

void dsptriad(Visraster& r, const char* xname, const char* yname, const char* zname) {
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  const auto from = [](double f, hxint n) {
    return static_cast<hxint>(std::trunc(std::clamp(f, -1.0, 1.0) * static_cast<double>(n - 1)));
  };
  // Fills the lower right corner of the raster, since rows run down. With 512 columns and cw =
  // 0.01 it starts at column 439, which is 0.86 of 511 cut to a whole number.
  rasterfillrect(r, depthreserved, from(0.88 - 2.0 * cw, r.w), r.w - 1, from(0.88 - 2.0 * ch, r.h), r.h - 1);
  drwtriad(xname, yname, zname);
}

}  // namespace hx::hl

// The fill of one projected quadrilateral face: see quadfill.h.
#include "graphics/hiddenline/quadfill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/hiddenline/facefill.h"
#include "graphics/hiddenline/quadfold.h"
#include "graphics/hiddenline/segscan.h"

namespace hx::hl {

namespace {

// trunc(v) as a count, clamped far outside any raster.
hxint itrunc(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<hxint>(std::trunc(std::clamp(v, -4.0e15, 4.0e15)));
}

double side(double px, double py, double ax, double ay, double bx, double by) {
  return px * (by - ay) - py * (bx - ax) + bx * ay - ax * by;
}

// Whether v lies between the end values a and b, the open interval when
// a < b and the closed one otherwise.
bool between(double v, double a, double b) { return a < b ? a < v && v < b : b <= v && v <= a; }

// The face's depth at a cell, written when nearer than the stored depth and
// within the depth limit.
void facewrite(Visraster& r, hxint n, hxint row, double z) {
  const double d = std::trunc(z);
  if (!(d <= r.limit)) return;
  const hxint c = r.cell(n, row);
  if (static_cast<double>(r.at(c)) < d) {
    r.depth[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(d);
    r.clearbit(c);
  }
}

}  // namespace

void quadrows(const Visraster& r, double ymin, double ymax, hxint& first, hxint& last) {
  first = std::max<hxint>(itrunc(ymin + 1.0), 0);
  last = std::min(itrunc(ymax) - 1, r.h - 1);
}

void quadnormalise(Quad& q) {
  int best = 0;
  for (int c = 1; c < 4; ++c)
    if (q.Y[c] < q.Y[best] || (q.Y[c] == q.Y[best] && q.X[c] < q.X[best])) best = c;
  if (best != 0) {
    // Corner best first, the others in turn (a rotation of four, written
    // out: the fill of every face asks it).
    const Quad o = q;
    for (int c = 0; c < 4; ++c) {
      const int f = (c + best) & 3;
      q.X[c] = o.X[f], q.Y[c] = o.Y[f], q.Z[c] = o.Z[f];
    }
  }
  if (q.Y[1] > q.Y[3] || (q.Y[1] == q.Y[3] && q.X[1] > q.X[3])) {
    std::swap(q.X[1], q.X[3]);
    std::swap(q.Y[1], q.Y[3]);
    std::swap(q.Z[1], q.Z[3]);
  }
}

hxint segcross(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd) {
  const double den = (xb - xa) * (yd - yc) - (yb - ya) * (xd - xc);
  const double num = (xc - xa) * (yd - yc) - (yc - ya) * (xd - xc);
  if (std::fabs(num) * smallreal >= std::fabs(den)) return 0;
  const double u = num / den;
  const double x = xa + u * (xb - xa);
  // y from the segment of the wider x extent.
  double y = 0.0;
  if (std::fabs(xb - xa) >= std::fabs(xd - xc)) {
    y = ya + u * (yb - ya);
  } else {
    const double v = ((xa - xc) * (yb - ya) - (ya - yc) * (xb - xa)) / -den;
    y = yc + v * (yd - yc);
  }
  return between(x, xa, xb) && between(x, xc, xd) && between(y, ya, yb) && between(y, yc, yd) ? 1 : 0;
}

Quadkind quadclass(const Quad& q, hxint& code) {
  const double *X = q.X, *Y = q.Y;
  code = 0;
  if (segcross(X[0], Y[0], X[1], Y[1], X[2], Y[2], X[3], Y[3]) != 0 ||
      segcross(X[0], Y[0], X[3], Y[3], X[2], Y[2], X[1], Y[1]) != 0) {
    if (!(Y[2] < Y[1])) return Quadkind::convex;
    const Faceedges e(q);
    const double g1 = e.g(0), g3 = e.g(2), g4 = e.g(3);
    code = g1 <= g4 ? (g3 <= g4 ? 3 : 1) : (g3 <= g4 ? 2 : 4);
    return Quadkind::twist;
  }
  const double d1 = side(X[0], Y[0], X[1], Y[1], X[3], Y[3]), d3 = side(X[2], Y[2], X[1], Y[1], X[3], Y[3]);
  const double d2 = side(X[1], Y[1], X[0], Y[0], X[2], Y[2]), d4 = side(X[3], Y[3], X[0], Y[0], X[2], Y[2]);
  constexpr double tiny = 1e-5;
  if ((std::fabs(d1) < tiny && std::fabs(d3) < tiny) || (std::fabs(d2) < tiny && std::fabs(d4) < tiny))
    return Quadkind::nothing;
  if (std::fabs(d1) < tiny || std::fabs(d2) < tiny || std::fabs(d3) < tiny || std::fabs(d4) < tiny)
    return Quadkind::convex;
  if ((d1 > 0) == (d3 > 0)) {
    if (Y[2] < Y[1]) return Quadkind::foldlow;
    code = 3;
    return Quadkind::foldfill;
  }
  if ((d2 > 0) == (d4 > 0)) {
    if (Y[2] < Y[1]) return Quadkind::foldside;
    if (Y[3] < Y[2]) {
      code = (X[1] <= X[2]) == (X[1] < X[3]) ? 2 : 1;
    } else {
      code = 4;
    }
    return Quadkind::foldfill;
  }
  return Quadkind::convex;
}

namespace {

// The spans of a convex face with edge set-up e written, with bilinear
// depth or (planar) the plane of unit normal n through corner 1.
void convexfill(Visraster& r, const Quad& q, const Faceedges& e, hxint first, hxint last, bool planar, double nx,
                double ny, double nz) {
  const double *X = q.X, *Y = q.Y, *Z = q.Z;
  forconvexspans(q, e, r.w, first, last,
                 [&](hxint row, hxint cl, hxint cr, hxint, hxint, double, double, double s, double t, double ds,
                     double dt) {
                   const double y = static_cast<double>(row);
                   if (planar) {
                     for (hxint n = cl; n <= cr; ++n)
                       facewrite(r, n, row, Z[0] - ((static_cast<double>(n) - X[0]) * nx + (y - Y[0]) * ny) / nz);
                     return;
                   }
                   for (hxint n = cl; n <= cr; ++n, s += ds, t += dt) facewrite(r, n, row, bilindepth(q, s, t));
                 });
}

// The fill of a face: with sizetest a face with an edge of almost no size
// is degenerate (flag -1, planar depth); without classify a face is taken
// as convex. With edges, q is normalised already and they are its edge
// set-up; without, the convex path sets them up.
void fillquad(Visraster& r, Quad& q, hxint& flag, double ymin, double ymax, bool planar, bool sizetest,
              bool classify, const Faceedges* edges) {
  if (edges == nullptr) quadnormalise(q);
  const double *X = q.X, *Y = q.Y, *Z = q.Z;
  if (!planar && sizetest) {
    double lo = bigreal, hi = 0.0;
    for (int k = 0; k < 4; ++k) {
      const int e = (k + 1) % 4;
      const double size = std::max(std::fabs(X[e] - X[k]), std::fabs(Y[e] - Y[k]));
      lo = std::min(lo, size), hi = std::max(hi, size);
    }
    if (lo < 0.05 && lo < 0.001 * hi) flag = -1, planar = true;
  }
  hxint first = 0, last = 0;
  quadrows(r, ymin, ymax, first, last);
  if (!planar && classify) {
    hxint code = 0;
    switch (quadclass(q, code)) {
      case Quadkind::convex: break;
      case Quadkind::nothing: return;
      case Quadkind::twist: quadtwistfill(r, q, code, first, last); return;
      case Quadkind::foldlow: quadfoldlow(r, q, first, last); return;
      case Quadkind::foldfill: quadfoldfill(r, q, code, first, last); return;
      case Quadkind::foldside: quadfoldside(r, q, first, last); return;
    }
  }
  // Depth models: bilinear Z(s, t), or the plane through corner 1 and two more.
  double nx = 0.0, ny = 0.0, nz = 1.0;
  if (planar) {
    double len[4];
    for (int k = 0; k < 4; ++k) {
      const int f = (k + 1) % 4;
      len[k] = (X[f] - X[k]) * (X[f] - X[k]) + (Y[f] - Y[k]) * (Y[f] - Y[k]) + (Z[f] - Z[k]) * (Z[f] - Z[k]);
    }
    int a = 1, b = 2;
    if (len[0] <= std::min({len[1], len[2], len[3]}))
      a = 2, b = 3;
    else if (std::min(len[1], len[2]) <= len[3])
      a = 1, b = 3;
    const double ax = X[a] - X[0], ay = Y[a] - Y[0], az = Z[a] - Z[0];
    const double bx = X[b] - X[0], by = Y[b] - Y[0], bz = Z[b] - Z[0];
    nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(l > 0.0)) return;
    nx /= l, ny /= l, nz /= l;
    if (std::fabs(nz) <= smallreal * std::fabs(nx) || std::fabs(nz) <= smallreal * std::fabs(ny)) return;
  }
  if (edges != nullptr) {
    convexfill(r, q, *edges, first, last, planar, nx, ny, nz);
  } else {
    const Faceedges e(q);
    convexfill(r, q, e, first, last, planar, nx, ny, nz);
  }
}

}  // namespace

void quadfill(Visraster& r, Quad& q, hxint& flag, double ymin, double ymax) {
  fillquad(r, q, flag, ymin, ymax, (flag & 1) != 0, true, true, nullptr);
}

void quadfill(Visraster& r, Quad& q, hxint& flag, double ymin, double ymax, const Faceedges& edges) {
  fillquad(r, q, flag, ymin, ymax, (flag & 1) != 0, true, true, &edges);
}

void quadfillidx(Visraster& r, Quad& q, bool degenerate, double ymin, double ymax) {
  hxint flag = 0;
  fillquad(r, q, flag, ymin, ymax, false, false, !degenerate, nullptr);
}

}  // namespace hx::hl

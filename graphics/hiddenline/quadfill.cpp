// The fill of one projected quadrilateral face: see quadfill.h.
#include "graphics/hiddenline/quadfill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "graphics/hiddenline/segscan.h"

namespace hx::hl {

namespace {

// trunc(v) as a count, clamped far outside any raster.
hxint itrunc(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<hxint>(std::trunc(std::clamp(v, -4.0e15, 4.0e15)));
}

// The edge set-up of a normalised face: edge k (0..3) runs from corner k
// to corner k + 1; its scan record, its ends' abscissae as segsetup ordered
// them, and its inverse height in corner order.
struct Edges {
  std::array<Scanrec, 4> rec;
  double x1[4] = {0, 0, 0, 0}, x2[4] = {0, 0, 0, 0}, y1[4] = {0, 0, 0, 0}, y2[4] = {0, 0, 0, 0};
  double g(int k) const { return rec[static_cast<std::size_t>(k)].mi; }  // dx/dy
  double hinv(int k) const { return rec[static_cast<std::size_t>(k)].hinv; }
  explicit Edges(const Quad& q) {
    for (int k = 0; k < 4; ++k) {
      const int e = (k + 1) % 4;
      SegEnd a{q.X[k], q.Y[k], q.Z[k], 0, 0}, b{q.X[e], q.Y[e], q.Z[e], 0, 0};
      rec[static_cast<std::size_t>(k)] = segsetup(a, b);
      x1[k] = a.X, x2[k] = b.X, y1[k] = a.Y, y2[k] = b.Y;
    }
  }
  // Where edge k's line meets the row line y; x (the span end's position)
  // for an edge of no height.
  double cross(int k, double y, double x) const {
    const double dy = y2[k] - y1[k];
    return std::fabs(dy) > smallreal ? x1[k] + (y - y1[k]) * (x2[k] - x1[k]) / dy : x;
  }
  void left(int k, hxint row, hxint& c, double& x) const {
    segrun1(rec[static_cast<std::size_t>(k)], x1[k], x2[k], row, c, x);
  }
  void right(int k, hxint row, hxint& c, double& x) const {
    segrun2(rec[static_cast<std::size_t>(k)], x1[k], x2[k], row, c, x);
  }
};

// The patch parameters (s, t) where edge k (0..3) meets row y.
void edgeparams(const Quad& q, const Edges& e, int k, double y, double& s, double& t) {
  switch (k) {
    case 0: s = (y - q.Y[0]) * e.hinv(0), t = 0.0; break;
    case 1: s = 1.0, t = (y - q.Y[1]) * e.hinv(1); break;
    case 2: s = (q.Y[3] - y) * e.hinv(2), t = 1.0; break;
    default: s = 0.0, t = (q.Y[0] - y) * e.hinv(3); break;
  }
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

void quadnormalise(Quad& q) {
  int best = 0;
  for (int c = 1; c < 4; ++c)
    if (q.Y[c] < q.Y[best] || (q.Y[c] == q.Y[best] && q.X[c] < q.X[best])) best = c;
  std::rotate(q.X, q.X + best, q.X + 4);
  std::rotate(q.Y, q.Y + best, q.Y + 4);
  std::rotate(q.Z, q.Z + best, q.Z + 4);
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
    const Edges e(q);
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

void quadfill(Visraster& r, Quad& q, hxint& flag, double ymin, double ymax) {
  quadnormalise(q);
  const double *X = q.X, *Y = q.Y, *Z = q.Z;
  bool planar = (flag & 1) != 0;
  if (!planar) {
    double lo = bigreal, hi = 0.0;
    for (int k = 0; k < 4; ++k) {
      const int e = (k + 1) % 4;
      const double size = std::max(std::fabs(X[e] - X[k]), std::fabs(Y[e] - Y[k]));
      lo = std::min(lo, size), hi = std::max(hi, size);
    }
    if (lo < 0.05 && lo < 0.001 * hi) flag = -1, planar = true;
  }
  if (!planar) {
    hxint code = 0;
    const Quadkind kind = quadclass(q, code);
    // The fold-aware fills are not built: such faces fill nothing yet.
    if (kind != Quadkind::convex) return;
  }
  const hxint first = std::max<hxint>(itrunc(ymin + 1.0), 0);
  const hxint last = std::min(itrunc(ymax) - 1, r.h - 1);
  const Edges e(q);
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
  auto Zst = [&](double s, double t) { return (Z[2] * t + Z[1] * (1 - t)) * s + (Z[3] * t + Z[0] * (1 - t)) * (1 - s); };
  // Initial phase and edges (0-based edge numbers) at the first row.
  const double y0 = static_cast<double>(first);
  int phase = 0, L = 0, R = 0;
  if (y0 <= Y[1] && y0 <= Y[2] && y0 <= Y[3]) {
    phase = 1, L = e.g(0) < e.g(3) ? 0 : 3, R = L == 0 ? 3 : 0;
  } else if (y0 > Y[2]) {
    phase = 3, L = e.g(3) < e.g(2) ? 2 : 3, R = L == 2 ? 3 : 2;
  } else if (y0 <= Y[3]) {
    phase = 2, L = e.g(1) < e.g(3) ? 1 : 3, R = L == 1 ? 3 : 1;
  } else {
    phase = 4, L = e.g(1) < e.g(2) ? 2 : 1, R = L == 2 ? 1 : 2;
  }
  for (hxint row = first; row <= last; ++row) {
    const double y = static_cast<double>(row);
    hxint cl = 0, cr = 0;
    double xl = 0.0, xr = 0.0;
    e.left(L, row, cl, xl);
    e.right(R, row, cr, xr);
    if (xl - xr > std::max(std::fabs(xl), std::fabs(xr)) * 1.110223e-16) {
      std::swap(L, R);  // for good; the ends once again
      e.left(L, row, cl, xl);
      e.right(R, row, cr, xr);
    }
    if (xr < xl) xl = xr = 0.5 * (xl + xr);
    double sl = 0, tl = 0, sr = 0, tr = 0;
    const int L0 = L, R0 = R;
    edgeparams(q, e, L, y, sl, tl);
    edgeparams(q, e, R, y, sr, tr);
    // Phase advance at the next row: an edge that ends at a corner passed
    // gives way to the next; its end on this row narrows the span.
    auto replace = [&](int from, int to) {
      if (L == from) {
        L = to;
        hxint c = 0;
        double x = 0.0;
        e.left(L, row, c, x);
        cl = std::max(cl, c);
      } else if (R == from) {
        R = to;
        hxint c = 0;
        double x = 0.0;
        e.right(R, row, c, x);
        cr = std::min(cr, c);
      }
    };
    const double yn = y + 1.0;
    if (phase == 1) {
      if (yn > Y[3]) {
        phase = 4, replace(0, 1), replace(3, 2);
      } else if (yn > Y[2]) {
        phase = 3, replace(0, 2);
      } else if (yn > Y[1]) {
        phase = 2, replace(0, 1);
      }
    } else if (phase == 2) {
      if (yn > Y[3]) {
        phase = 4, replace(3, 2);
      } else if (yn > Y[2]) {
        phase = 3, replace(1, 2);
      }
    }
    if (row < 0) continue;
    cl = std::max<hxint>(cl, 0), cr = std::min(cr, r.w - 1);
    if (cl > cr) continue;
    if (planar) {
      for (hxint n = cl; n <= cr; ++n)
        facewrite(r, n, row, Z[0] - ((static_cast<double>(n) - X[0]) * nx + (y - Y[0]) * ny) / nz);
      continue;
    }
    // (s, t) of the ends are those where the edges meet the row line, so
    // they are stepped between those points: on the row of a corner the
    // span end's position is the corner's, which lies off the line.
    const double pl = e.cross(L0, y, xl), pr = e.cross(R0, y, xr);
    double s = sl, t = tl, ds = sr - sl, dt = tr - tl;
    if (pr - pl > 0.5) {
      const double f = std::clamp((pr - static_cast<double>(cl)) / (pr - pl), 0.0, 1.0);
      s = f * sl + (1 - f) * sr, t = f * tl + (1 - f) * tr;
      ds /= pr - pl, dt /= pr - pl;
    }
    // The depth evaluated at every column (stepping it would drift on a
    // twisted face by 2 Kst ds dt a column).
    for (hxint n = cl; n <= cr; ++n, s += ds, t += dt) facewrite(r, n, row, Zst(s, t));
  }
}

}  // namespace hx::hl

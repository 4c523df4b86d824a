// The fold-aware fills of quadrilateral faces: see quadfold.h.
#include "graphics/hiddenline/quadfold.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/hiddenline/facefill.h"

namespace hx::hl {

namespace {

// A bound of a span on one row: an edge (its crossing, by the exclusive
// rule of the side it bounds) or a fold point.
struct Bound {
  int edge = -1;  // 0..3, or -1 for a fold point
  Foldpoint f;
};
Bound edgeb(int k) { return {k, {}}; }
Bound foldb(const Foldpoint& p) { return {-1, p}; }

// Fills one raster row: each span call writes one sheet of the folded face, and where sheets
// overlap the greater depth wins, whatever the order of the calls. It holds references to the
// raster, the face and its edges, so it must not outlive them.
struct Rowfill {
  Visraster& r;
  const Quad& q;
  const Faceedges& e;
  hxint row;
  hxint lo;    // least depth written
  bool upper;  // the depth limit bounds the depths written
  // The column, position and parameters of a bound on its side.
  void at(const Bound& b, bool left, hxint& c, double& x, double& s, double& t) const {
    const double y = static_cast<double>(row);
    if (b.edge < 0) {
      // Clamped first because converting a double outside the range of hxint is undefined.
      c = static_cast<hxint>(std::trunc(std::clamp(b.f.x, -4.0e15, 4.0e15)));
      x = b.f.x, s = b.f.s, t = b.f.t;
      return;
    }
    if (left)
      e.left(b.edge, row, c, x);
    else
      e.right(b.edge, row, c, x);
    edgeparams(q, e, b.edge, y, s, t);
    x = e.cross(b.edge, y, x);
  }
  // The span from bound a (its left) to bound b (its right), the depth
  // evaluated exactly at every column; equal depths keep the first value.
  void span(const Bound& a, const Bound& b) const {
    hxint cl = 0, cr = 0;
    double xl = 0, xr = 0, sl = 0, tl = 0, sr = 0, tr = 0;
    at(a, true, cl, xl, sl, tl);
    at(b, false, cr, xr, sr, tr);
    double s0 = 0, t0 = 0, ds = 0, dt = 0;
    spanparams(xl, xr, cl, sl, tl, sr, tr, s0, t0, ds, dt);
    // Steps count from the unclipped start: a span starting at column -5 reaches column 0 with k =
    // 5, so cutting it at the raster's border does not shift its depths. A span whose ends come
    // out reversed (cl > cr) writes nothing.
    const hxint c0 = cl;
    cl = std::max<hxint>(cl, 0), cr = std::min(cr, r.w - 1);
    for (hxint n = cl; n <= cr; ++n) {
      const double k = static_cast<double>(n - c0);
      const double d = std::trunc(bilindepth(q, s0 + k * ds, t0 + k * dt));
      // The negated comparison also drops a NaN depth, and 32767 is the most a 16-bit cell can
      // hold.
      if (!(d >= static_cast<double>(lo)) || d > 32767.0 || (upper && d > r.limit)) continue;
      const hxint idx = r.cell(n, row);
      if (static_cast<double>(r.at(idx)) < d) {
        r.depth[static_cast<std::size_t>(idx)] = static_cast<std::int16_t>(d);
        r.clearbit(idx);
      }
    }
  }
};

constexpr Bound e1{0, {}}, e2{1, {}}, e3{2, {}}, e4{3, {}};

// What the variants along the fold line start from.
struct Foldface {
  Foldline f;
  Faceedges e;
  bool left4;  // edge 4 left of edge 1 below corner 1
  explicit Foldface(const Quad& q) : f(foldline(q)), e(q), left4(e.g(3) <= e.g(0)) {}
};

// Fold points outside the unit square belong to the map's continuation beyond the face.
bool insquare(const Foldpoint& p) { return p.s >= 0.0 && p.s <= 1.0 && p.t >= 0.0 && p.t <= 1.0; }

}  // namespace

// Writes the map as P1 + A s + B t + C s t. Its Jacobian is zero where (C x B) t = (C x A) s - A x
// B, which gives m and c. Corners (0,0), (4,0), (1,1), (0,4) give A = (4,0), B = (0,4), C =
// (-3,-3), so m = 12/-12 = -1 and c = -16/-12 = 4/3.
Foldline foldline(const Quad& q) {
  const double *X = q.X, *Y = q.Y;
  const double Ax = X[1] - X[0], Bx = X[3] - X[0], Cx = X[0] - X[1] + X[2] - X[3];
  const double Ay = Y[1] - Y[0], By = Y[3] - Y[0], Cy = Y[0] - Y[1] + Y[2] - Y[3];
  const double den = Cx * By - Cy * Bx, mn = Cx * Ay - Cy * Ax, cn = Ay * Bx - By * Ax;
  Foldline f;
  // Also taken when den is 0, as for a parallelogram, where C vanishes, so the divisions below do
  // not meet a zero.
  if (std::fabs(mn) * smallreal >= std::fabs(den) || std::fabs(cn) * smallreal >= std::fabs(den)) return f;
  f.m = mn / den, f.c = cn / den;
  // The row coordinate with t = m s + c put in; the face traced above gives 3 s^2 - 8 s + 16/3.
  f.qa = f.m * Cy;
  f.qb = (f.c - 1 - f.m) * Y[0] + (1 - f.c) * Y[1] + f.c * Y[2] + (f.m - f.c) * Y[3];
  f.qc = (1 - f.c) * Y[0] + f.c * Y[3];
  f.ok = true;
  return f;
}

hxint foldcross(const Quad& q, const Foldline& f, double y, Foldpoint& a, Foldpoint& b) {
  const double D = f.qb * f.qb - 4.0 * f.qa * (f.qc - y);
  auto point = [&](double s) {
    const double t = f.m * s + f.c;
    const double x = (q.X[2] * t + q.X[1] * (1 - t)) * s + (q.X[3] * t + q.X[0] * (1 - t)) * (1 - s);
    return Foldpoint{x, s, t};
  };
  if (D < 0.0) {
    // This placeholder lies in the unit square, so callers must look at the count before they test
    // the points.
    a = b = Foldpoint{q.X[0], 0.0, 0.0};
    return 0;
  }
  if (D == 0.0) {
    // Keeps the root within |s| < 2 and turns away qa = 0 before the division.
    if (!(std::fabs(f.qa) > 0.25 * std::fabs(f.qb))) return -1;
    const Foldpoint p = point(-f.qb / (2.0 * f.qa));
    if (!insquare(p)) return 0;
    a = b = p;
    return 2;
  }
  const double sq = std::sqrt(D), n1 = sq - f.qb, n2 = -f.qb - sq;
  // Keeps both roots within |s| < 50; an almost linear equation, with qa near 0, counts as
  // unreliable.
  if (!(std::fabs(f.qa) > 0.01 * std::fabs(n1) && std::fabs(f.qa) > 0.01 * std::fabs(n2))) return -1;
  a = point(n1 / (2.0 * f.qa)), b = point(n2 / (2.0 * f.qa));
  if (b.x < a.x) std::swap(a, b);
  return 2;
}

// Where a row has a usable fold point, the face runs from one edge to the fold and back to the
// other edge, so two spans share that point; other rows take one span. Only the lower row bound is
// clipped here: last must already lie in the raster, as quadrows ensures.
void quadfoldfill(Visraster& r, const Quad& q, hxint config, hxint first, hxint last) {
  const Foldface ff(q);
  const Foldline& f = ff.f;
  const Faceedges& e = ff.e;
  if (!f.ok) return;
  const double* Y = q.Y;
  const bool fourleft = ff.left4;
  for (hxint row = std::max<hxint>(first, 0); row <= last; ++row) {
    const double y = static_cast<double>(row);
    Foldpoint a, b;
    const hxint count = foldcross(q, f, y, a, b);
    if (count < 0) return;
    const Rowfill fill{r, q, e, row, 0, false};
    int two = 0, four = 3;
    if (config <= 2) {
      two = y < Y[1] ? 0 : 1;
      four = y < Y[3] ? 3 : 2;
    } else {
      // Edge 4 bounds the other side on every row, while this side passes through edges 1, 2 and 3
      // in turn.
      two = y < Y[1] ? 0 : y < Y[2] ? 1 : 2;
    }
    const Bound L = edgeb(fourleft ? four : two), R = edgeb(fourleft ? two : four);
    bool usable = count == 2 && (insquare(a) || insquare(b));
    if ((config == 3 && y < Y[1]) || (config == 4 && y >= Y[2])) usable = false;
    if (!usable) {
      fill.span(L, R);
      continue;
    }
    const Bound F = foldb(insquare(a) ? a : b);
    // Configuration 2 mirrors the others.
    if ((config != 2) == fourleft) {
      // Row 1 of the face traced in foldline (configuration 3) runs from edge 4 at x = 0 to the
      // fold at 1.71 and back to edge 3 at x = 1.
      fill.span(L, F), fill.span(R, F);
    } else {
      fill.span(F, L), fill.span(F, R);
    }
  }
}

// Corner 3 lies above corners 2 and 4, so the rows form three bands: edges 1 and 4 alone down to
// corner 3, all four edges down to corner 2, then edges 3 and 4.
void quadfoldlow(Visraster& r, const Quad& q, hxint first, hxint last) {
  const Foldface ff(q);
  if (!ff.f.ok) return;
  for (hxint row = std::max<hxint>(first, 0); row <= last; ++row) {
    const double y = static_cast<double>(row);
    const Rowfill fill{r, q, ff.e, row, 1, false};
    if (y <= q.Y[2]) {
      ff.left4 ? fill.span(e4, e1) : fill.span(e1, e4);
      continue;
    }
    Foldpoint F5, F6;
    const hxint count = foldcross(q, ff.f, y, F5, F6);
    if (count < 0) return;
    if (y <= q.Y[1]) {
      if (count == 0) {
        ff.left4 ? (fill.span(e4, e1), fill.span(e3, e2)) : (fill.span(e1, e4), fill.span(e2, e3));
      } else if (ff.left4) {
        // Edge 3 is t = 1 and edge 2 is s = 1. A fold point at or past that value lies beyond the
        // edge, so the span stops at the edge; otherwise the sheet turns back at the fold and a
        // second span covers the return.
        fill.span(e4, F5.t >= 1 ? e3 : foldb(F5));
        if (F5.t < 1) fill.span(e3, foldb(F5));
        if (F6.s < 1) fill.span(foldb(F6), e2);
        fill.span(F6.s >= 1 ? e2 : foldb(F6), e1);
      } else {
        // The mirror image: edge 2 is now met from the left, so s is tested on F5 and t on F6.
        fill.span(e1, F5.s >= 1 ? e2 : foldb(F5));
        if (F5.s < 1) fill.span(e2, foldb(F5));
        if (F6.t < 1) fill.span(foldb(F6), e3);
        fill.span(F6.t >= 1 ? e3 : foldb(F6), e4);
      }
      continue;
    }
    // Below corner 2: a row without a fold crossing is the plain band.
    if (count == 0) {
      ff.left4 ? fill.span(e4, e3) : fill.span(e3, e4);
    } else if (ff.left4) {
      fill.span(e4, F5.t >= 1 ? e3 : foldb(F5));
      if (F5.t < 1) fill.span(e3, foldb(F5));
    } else {
      // Edge 4 is on the right here, so the crossing of greater x is the one that counts.
      if (F6.t < 1) fill.span(foldb(F6), e3);
      fill.span(F6.t >= 1 ? e3 : foldb(F6), e4);
    }
  }
}

void quadfoldside(Visraster& r, const Quad& q, hxint first, hxint last) {
  const Foldface ff(q);
  if (!ff.f.ok) return;
  for (hxint row = std::max<hxint>(first, 0); row <= last; ++row) {
    const double y = static_cast<double>(row);
    const Rowfill fill{r, q, ff.e, row, 0, true};
    if (y >= q.Y[1]) {
      ff.left4 ? fill.span(e4, e3) : fill.span(e3, e4);
      continue;
    }
    Foldpoint F5, F6;
    const hxint count = foldcross(q, ff.f, y, F5, F6);
    if (count < 0) return;
    const bool in5 = count == 2 && insquare(F5), in6 = count == 2 && insquare(F6);
    if (y < q.Y[2]) {
      if (ff.left4) {
        in5 ? (fill.span(e4, foldb(F5)), fill.span(e1, foldb(F5))) : fill.span(e4, e1);
      } else {
        in6 ? (fill.span(foldb(F6), e4), fill.span(foldb(F6), e1)) : fill.span(e1, e4);
      }
      continue;
    }
    if (count == 0) {
      // No fold crossing in the middle band: the two plain spans.
      ff.left4 ? (fill.span(e4, e3), fill.span(e1, e2)) : (fill.span(e3, e4), fill.span(e2, e1));
    } else if (ff.left4) {
      // Two crossings, even outside the face, split the row into a sheet between edges 4 and 1 and
      // one between edges 2 and 3. Each is extended to its fold point when that lies in the face,
      // and a further span returns from there to the edge.
      fill.span(e4, in5 ? foldb(F5) : e1);
      in6 ? fill.span(foldb(F6), e3) : fill.span(e2, e3);
      if (in5) fill.span(e1, foldb(F5));
      if (in6) fill.span(foldb(F6), e2);
    } else {
      fill.span(e3, in5 ? foldb(F5) : e2);
      in6 ? fill.span(foldb(F6), e4) : fill.span(e1, e4);
      if (in5) fill.span(e2, foldb(F5));
      if (in6) fill.span(foldb(F6), e1);
    }
  }
}

void quadtwistfill(Visraster& r, const Quad& q, hxint code, hxint first, hxint last) {
  const Faceedges e(q);
  const double* Y = q.Y;
  int A = 2, B = 0;  // the inner pair of the middle band
  switch (code) {
    case 1: A = 2, B = 0; break;
    case 2: A = 0, B = 2; break;
    case 3: A = 3, B = 1; break;
    default: A = 1, B = 3; break;
  }
  for (hxint row = std::max<hxint>(first, 0); row <= last; ++row) {
    const double y = static_cast<double>(row);
    const Rowfill fill{r, q, e, row, 0, false};
    if (y <= Y[2]) {
      // quadclass gives codes 1 and 3 when edge 1 has the lesser slope or an equal one, which
      // makes it the left bound.
      code == 1 || code == 3 ? fill.span(e1, e4) : fill.span(e4, e1);
    } else if (y <= Y[1]) {
      hxint ca = 0, cb = 0;
      double xa = 0, xb = 0;
      e.right(A, row, ca, xa);
      e.left(B, row, cb, xb);
      // The inner edges cross within this band: with A at x = 7 and B at x = 5 the two spans would
      // overlap, so the edges trade roles.
      if (xb < xa) std::swap(A, B);  // for the remaining rows
      const Bound a = edgeb(A), b = edgeb(B);
      switch (code) {
        case 1: fill.span(e2, a), fill.span(b, e4); break;
        case 2: fill.span(e4, a), fill.span(b, e2); break;
        case 3: fill.span(e1, a), fill.span(b, e3); break;
        default: fill.span(e3, a), fill.span(b, e1); break;
      }
    } else {
      // Edges 3 and 4 meet below, at corner 4, so above it the one of lesser slope (edge 3 for
      // codes 2 and 3) is on the right.
      code == 2 || code == 3 ? fill.span(e4, e3) : fill.span(e3, e4);
    }
  }
}

}  // namespace hx::hl

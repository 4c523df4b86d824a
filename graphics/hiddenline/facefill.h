// What the face fills share: the edge set-up of a normalised face, the ends
// of its span on a raster row (the exclusive rules of the scanner for the
// face's boundary edges, the edge's own crossing for inner edges of a
// block), the patch parameters where an edge meets a row, and the phases
// by which a convex face's span passes from edge to edge at its corners.
#pragma once

#include <array>
#include <cmath>

#include "core/types.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// Edge k (0..3) runs from corner k to corner k + 1; its scan record, its
// ends (and their depths) as segsetup ordered them, and whether it is an
// inner edge.
struct Faceedges {
  // Every record and end is set by the constructor (each face's fill makes
  // one: nothing is set twice).
  std::array<Scanrec, 4> rec;
  double x1[4], x2[4], y1[4], y2[4];
  double z1[4], z2[4];
  bool inner[4] = {false, false, false, false};
  explicit Faceedges(const Quad& q) : rec{edge(q, 0), edge(q, 1), edge(q, 2), edge(q, 3)} {}
  double g(int k) const { return rec[static_cast<std::size_t>(k)].mi; }  // dx/dy
  double hinv(int k) const { return rec[static_cast<std::size_t>(k)].hinv; }
  // The left and right ends of a span bounded by edge k on row r.
  void left(int k, hxint r, hxint& c, double& x) const;
  void right(int k, hxint r, hxint& c, double& x) const;
  // Where edge k's line meets the row line y; x for an edge of no height.
  double cross(int k, double y, double x) const;

 private:
  // Edge k set up: its ends as ordered kept, its record returned.
  Scanrec edge(const Quad& q, int k);
};

// Edge k written into the raster as a scanned line. The cells and depths
// of a line do not depend on the way round its ends are given, nor the
// raster on the order in which lines are written, so the edges of a face's
// fill write its sides.
void edgewrite(Visraster& r, const Faceedges& e, int k);

// The patch parameters (s, t) where edge k meets row y.
void edgeparams(const Quad& q, const Faceedges& e, int k, double y, double& s, double& t);

// The span of a convex face row by row: the phase (1 above corners 2, 3,
// 4; 2 past corner 2; 3 past 2 and 3; 4 past 2 and 4) and the edges on
// the left and the right.
struct Facespan {
  const Quad& q;
  const Faceedges& e;
  int phase = 0, L = 0, R = 0;
  // At the first row y0; in phase 2 the grid cells take the left edge by
  // the corners' columns (cellrule), single faces by the edges' slopes.
  Facespan(const Quad& face, const Faceedges& edges, double y0, bool cellrule);
  // The ends on row r, the edges exchanged (for good) once when they cross.
  void ends(hxint r, hxint& cl, double& xl, hxint& cr, double& xr);
  // The phase advance judged at r + 1: an edge ending at a corner passed
  // gives way to the next, whose end on row r narrows the span.
  void advance(hxint r, hxint& cl, hxint& cr);
};

// The parameters at column c of a span from (xl; sl, tl) to (xr; sr, tr)
// and their steps per column: the ends' positions where the edges meet the
// row line, spans of at most half a cell stepped by the whole difference
// a column.
void spanparams(double xl, double xr, hxint c, double sl, double tl, double sr, double tr, double& s, double& t,
                double& ds, double& dt);

// Inline, as every row of every fill asks them.
inline Scanrec Faceedges::edge(const Quad& q, int k) {
  const int f = (k + 1) & 3;
  SegEnd a{q.X[k], q.Y[k], q.Z[k], 0, 0}, b{q.X[f], q.Y[f], q.Z[f], 0, 0};
  const Scanrec s = segsetup(a, b);
  x1[k] = a.X, x2[k] = b.X, y1[k] = a.Y, y2[k] = b.Y;
  z1[k] = a.a, z2[k] = b.a;
  return s;
}

inline double Faceedges::cross(int k, double y, double x) const {
  const double dy = y2[k] - y1[k];
  return std::fabs(dy) > smallreal ? x1[k] + (y - y1[k]) * (x2[k] - x1[k]) / dy : x;
}

inline void edgeparams(const Quad& q, const Faceedges& e, int k, double y, double& s, double& t) {
  switch (k) {
    case 0: s = (y - q.Y[0]) * e.hinv(0), t = 0.0; break;
    case 1: s = 1.0, t = (y - q.Y[1]) * e.hinv(1); break;
    case 2: s = (q.Y[3] - y) * e.hinv(2), t = 1.0; break;
    default: s = 0.0, t = (q.Y[0] - y) * e.hinv(3); break;
  }
}

inline void spanparams(double xl, double xr, hxint c, double sl, double tl, double sr, double tr, double& s, double& t,
                double& ds, double& dt) {
  s = sl, t = tl, ds = sr - sl, dt = tr - tl;
  if (xr - xl > 0.5) {
    // Not clamped: a column whose left line lies before the span's left
    // end (an inner edge of a block) takes the parameters of its own line,
    // or every later column would be sampled off by the difference.
    const double f = (xr - static_cast<double>(c)) / (xr - xl);
    s = f * sl + (1 - f) * sr, t = f * tl + (1 - f) * tr;
    ds /= xr - xl, dt /= xr - xl;
  }
}

// The spans of a convex face on rows first..last: f(row, cl, cr, c0, c1,
// xl, xr, s, t, ds, dt) with the span's columns cl..cr clipped to 0..w - 1
// (c0, c1 as the edges gave them), its exact ends xl, xr, and the patch
// parameters at column cl with their steps a column. (s, t) are stepped
// between the points where the edges meet the row line (on a corner's row
// the span end lies at the corner, off the line), so that the depth is
// evaluated at every column: stepping the depth itself would drift on a
// twisted face by 2 Kst ds dt a column. Rows above the raster and empty
// spans are passed over.
// The edges e are those of q.
template <class F>
void forconvexspans(const Quad& q, const Faceedges& e, hxint w, hxint first, hxint last, F&& f) {
  Facespan span(q, e, static_cast<double>(first), false);
  for (hxint row = first; row <= last; ++row) {
    const double y = static_cast<double>(row);
    hxint cl = 0, cr = 0;
    double xl = 0.0, xr = 0.0;
    span.ends(row, cl, xl, cr, xr);
    if (xr < xl) xl = xr = 0.5 * (xl + xr);
    double sl = 0, tl = 0, sr = 0, tr = 0;
    const int L = span.L, R = span.R;
    edgeparams(q, e, L, y, sl, tl);
    edgeparams(q, e, R, y, sr, tr);
    span.advance(row, cl, cr);
    if (row < 0) continue;
    const hxint c0 = cl, c1 = cr;
    cl = cl < 0 ? 0 : cl, cr = cr > w - 1 ? w - 1 : cr;
    if (cl > cr) continue;
    double s = 0, t = 0, ds = 0, dt = 0;
    spanparams(e.cross(L, y, xl), e.cross(R, y, xr), cl, sl, tl, sr, tr, s, t, ds, dt);
    f(row, cl, cr, c0, c1, xl, xr, s, t, ds, dt);
  }
}

template <class F>
void forconvexspans(const Quad& q, hxint w, hxint first, hxint last, F&& f) {
  forconvexspans(q, Faceedges(q), w, first, last, f);
}

// The bilinear depth of the face at (s, t).
inline double bilindepth(const Quad& q, double s, double t) {
  return (q.Z[2] * t + q.Z[1] * (1 - t)) * s + (q.Z[3] * t + q.Z[0] * (1 - t)) * (1 - s);
}

}  // namespace hx::hl

// What the face fills share: the edge set-up of a normalised face, the ends
// of its span on a raster row (the exclusive rules of the scanner for the
// face's boundary edges, the edge's own crossing for inner edges of a
// block), the patch parameters where an edge meets a row, and the phases
// by which a convex face's span passes from edge to edge at its corners.
#pragma once

#include <array>

#include "core/types.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"

namespace hx::hl {

// Edge k (0..3) runs from corner k to corner k + 1; its scan record, its
// ends as segsetup ordered them, and whether it is an inner edge.
struct Faceedges {
  std::array<Scanrec, 4> rec;
  double x1[4] = {0, 0, 0, 0}, x2[4] = {0, 0, 0, 0}, y1[4] = {0, 0, 0, 0}, y2[4] = {0, 0, 0, 0};
  bool inner[4] = {false, false, false, false};
  explicit Faceedges(const Quad& q);
  double g(int k) const { return rec[static_cast<std::size_t>(k)].mi; }  // dx/dy
  double hinv(int k) const { return rec[static_cast<std::size_t>(k)].hinv; }
  // The left and right ends of a span bounded by edge k on row r.
  void left(int k, hxint r, hxint& c, double& x) const;
  void right(int k, hxint r, hxint& c, double& x) const;
  // Where edge k's line meets the row line y; x for an edge of no height.
  double cross(int k, double y, double x) const;
};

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

// The bilinear depth of the face at (s, t).
inline double bilindepth(const Quad& q, double s, double t) {
  return (q.Z[2] * t + q.Z[1] * (1 - t)) * s + (q.Z[3] * t + q.Z[0] * (1 - t)) * (1 - s);
}

}  // namespace hx::hl

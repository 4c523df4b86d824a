// Segment scanning: the scan record of a projected segment (the cells of
// its ends, its slopes and the axis it is walked along), and the ends of an
// edge's run of cells on one raster row for the span rules of the fills.
#pragma once

#include <cmath>
#include <utility>

#include "core/types.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// One end of a segment to scan: raster position X, Y and three companion
// values that travel with it when the ends are exchanged (the walkers pass
// depth and window x, y).
struct SegEnd {
  double X = 0.0, Y = 0.0;
  double a = 0.0, b = 0.0, c = 0.0;
};

// Scan cases: 1 one cell, 2 steep, 3 flat, 4 x-major, 5 y-major.
enum Scancase : hxint { scanone = 1, scansteep = 2, scanflat = 3, scanxmajor = 4, scanymajor = 5 };

// The scan record. m, mi and hinv come from the ends in the order passed;
// the cells, c and r from the ends as ordered.
struct Scanrec {
  double c = 0.0;   // intercept: Y at X = 0 (case 4), X at Y = 0 (case 5), else the ends' mean
  double m = 0.0;   // dY/dX, 0 when 1e-10 |dY| >= |dX|
  double mi = 0.0;  // dX/dY, +-bigreal when 1e-10 |dX| >= |dY|
  hxint kase = scanone;
  hxint i1 = 0, i2 = 0, j1 = 0, j2 = 0;
  double r = 0.0;     // 1 / (major extent), 0 in case 1
  double hinv = 0.0;  // 1 / (Y2 - Y1) as passed, 0 when |dY| <= smallreal
  bool rowmajor() const { return kase == scansteep || kase == scanymajor; }
  // The walk row of column k (case 4) and the walk column of row k (case 5);
  // inline, as every walk step asks them.
  hxint walkrow(hxint k) const { return rastercell(m * static_cast<double>(k) + c); }
  hxint walkcol(hxint k) const { return rastercell(mi * static_cast<double>(k) + c); }
};

// The scan record of the segment e1-e2. The ends are exchanged IN THE
// CALLER'S STORAGE (position and companions) when the walk must run the
// other way: afterwards the walk runs from e1 to e2 with the index rising.
// With Slopes::walk only what a walk along the segment reads is set: m in
// case 4, mi in case 5, no hinv (the others stay 0).
enum class Slopes { all, walk };
Scanrec segsetup(SegEnd& e1inout, SegEnd& e2inout, Slopes slopes = Slopes::all);

// On row j of an edge with scan record s and ordered end abscissae X1, X2:
// segrun1 gives the first column right of the edge's run of cells (the left
// end of a span beginning at the edge), segrun2 the last column left of it
// (the right end of a span ending there); x is the edge's abscissa on the
// row's line Y = j.
void segrun1(const Scanrec& s, double X1, double X2, hxint j, hxint& k, double& x);
void segrun2(const Scanrec& s, double X1, double X2, hxint j, hxint& k, double& x);

// The four-case slope record of the shaded pictures' scan conversion and
// the pictures' depth-range passes (the ends are not exchanged). An output
// is left as it was when the case does not set it. segslopeb differs only
// in taking case 1 for a segment of no height, not for one within a row.
void segslope(double X1, double Y1, double X2, double Y2, double& mi, double& hinv, hxint& kase,
              double& m, double& c);
void segslopeb(double X1, double Y1, double X2, double Y2, double& mi, double& hinv, hxint& kase,
               double& m, double& c);

// Inline: every fill and walk sets up each edge it touches, and a
// face's edges are a few cells long.
inline Scanrec segsetup(SegEnd& e1, SegEnd& e2, Slopes slopes) {
  Scanrec s;
  const double dX = e2.X - e1.X, dY = e2.Y - e1.Y;
  const bool all = slopes == Slopes::all;
  if (all) {
    s.m = 1e-10 * std::fabs(dY) >= std::fabs(dX) ? 0.0 : dY / dX;
    if (1e-10 * std::fabs(dX) >= std::fabs(dY))
      s.mi = (dX >= 0.0) == (dY >= 0.0) ? bigreal : -bigreal;
    else
      s.mi = dX / dY;
    s.hinv = std::fabs(dY) <= smallreal ? 0.0 : 1.0 / dY;
  }
  auto cells = [&] {
    s.i1 = rastercell(e1.X), s.i2 = rastercell(e2.X);
    s.j1 = rastercell(e1.Y), s.j2 = rastercell(e2.Y);
  };
  cells();
  // The ends' cells go with the ends when they are exchanged.
  auto swapcells = [&] { std::swap(s.i1, s.i2), std::swap(s.j1, s.j2); };
  if (s.i1 == s.i2 && s.j1 == s.j2) {
    s.kase = scanone;
    s.c = 0.5 * (e1.X + e2.X);
    s.r = 0.0;
  } else if (1e-10 * std::fabs(dY) >= std::fabs(dX)) {
    s.kase = scansteep;
    if (e1.Y > e2.Y) std::swap(e1, e2), swapcells();
    s.r = 1.0 / (e2.Y - e1.Y);
    s.c = 0.5 * (e1.X + e2.X);
  } else if (1e-10 * std::fabs(dX) >= std::fabs(dY)) {
    s.kase = scanflat;
    if (e1.X > e2.X) std::swap(e1, e2), swapcells();
    s.r = 1.0 / (e2.X - e1.X);
    s.c = 0.5 * (e1.Y + e2.Y);
  } else if (std::fabs(dX) >= std::fabs(dY)) {
    s.kase = scanxmajor;
    if (!all) s.m = dY / dX;  // as above: this case has 1e-10 |dY| < |dX|
    if (e1.X > e2.X) std::swap(e1, e2), swapcells();
    s.c = e1.Y - s.m * e1.X;
    s.r = 1.0 / (e2.X - e1.X);
  } else {
    s.kase = scanymajor;
    if (!all) s.mi = dX / dY;  // and 1e-10 |dX| < |dY|
    if (e1.Y > e2.Y) std::swap(e1, e2), swapcells();
    s.c = e1.X - s.mi * e1.Y;
    s.r = 1.0 / (e2.Y - e1.Y);
  }
  return s;
}

}  // namespace hx::hl

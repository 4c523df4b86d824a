// What the face and line passes of the "display" pictures share: the
// points of a face or an element in raster units with their window
// positions, the window test, the fill of a face and of a second-order face
// as 2 x 2 cells with their edges written, the drawing of a face's sides and
// of a special polygon's dashed sides, and the line width of a draw pass.
#pragma once

#include "core/types.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// Up to nine points of one record in raster units (X, Y, Z), with their
// window positions and depths; id the point's node (after renumbering when
// there is one) for the degenerate test.
struct Pts {
  double X[9], Y[9], Z[9], x[9], y[9], d[9];
  hxint id[9];
  // Point k from window x, y and depth d on the raster and the depth scale.
  void set(const Visraster& r, double zoff, double zscale, int k, double wx, double wy, double wd) {
    x[k] = wx, y[k] = wy, d[k] = wd;
    X[k] = wx * static_cast<double>(r.w);
    Y[k] = (1.0 - wy) * static_cast<double>(r.h);
    Z[k] = (wd - zoff) * zscale;
  }
  Hlend end(int k) const { return {X[k], Y[k], Z[k], x[k], y[k]}; }
  // Whether two neighbouring corners of the four are the same node.
  bool degenerate() const {
    bool same = false;
    for (int k = 0; k < 4; ++k) same = same || id[k] == id[(k + 1) % 4];
    return same;
  }
};

// The line width of a draw pass while it lives, and back to the width it
// found on every way out.
struct Width {
  hxint saved;
  explicit Width(hxint w) : saved(xlinewidthnow()) { xsetlinewidth(w); }
  ~Width() { xsetlinewidth(saved); }
  Width(const Width&) = delete;
  Width& operator=(const Width&) = delete;
};

// The first n points all left of column 1, right of column w, ...
bool outside(const Visraster& r, const Pts& c, int n);
// Side k-n of the points written into the raster as a line.
void writeseg(Visraster& r, const Pts& c, int k, int n);
// The fill of one face and the writing of its edges (all four, or only
// those whose ends both lie below the depth limit).
void fillface(Visraster& r, const Pts& c, bool alledges);
// The same for a face given as its four corners (X, Y and depth d), filled
// with planar depth when degenerate (two corners the same node).
void fillface(Visraster& r, const Hlend* corners, bool degenerate, bool alledges);
// The four sides of a face drawn against the raster by ownership (its
// corners as points, or as the four ends of its sides).
void drawedges(const Visraster& r, const Pts& c, Hlsink& out);
void drawedges(const Visraster& r, const Hlend* corners, Hlsink& out);
// The dash tolerance of a special polygon of n points: from the first point
// of least and the first of greatest depth, the depth change per cell along
// the longer screen extent, at least 5, plus 20.
hxint dashtol(const Pts& c, int n);
// Side k-n drawn with its hidden pieces dashed, tolerance t.
void dashseg(const Visraster& r, const Pts& c, int k, int n, hxint t, Hlsink& out);
// The second-order face grid: node (row, column) of the 3 x 3 grid, 8 the
// centre, and the border nodes in order.
constexpr int gridnode[3][3] = {{0, 1, 2}, {7, 8, 3}, {6, 5, 4}};

// The centre of a second-order face from its eight points: 0.5 the sum of
// the mid-side ones less 0.25 the sum of the corners.
inline double centreof(const double* v) { return 0.5 * (v[1] + v[3] + v[5] + v[7]) - 0.25 * (v[0] + v[2] + v[4] + v[6]); }

// The 2 x 2 cells of a face whose nine grid points are ready, filled, and
// its border written.
void fillgrid(Visraster& r, const Pts& c);

}  // namespace hx::hl

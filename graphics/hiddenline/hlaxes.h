// The coordinate furniture of the "display" pictures drawn against the
// visibility raster: the coordinate box around the scene with its tick
// marks and tick values, hidden where the picture's faces cover them, with
// the coordinate ranges and the reference scale in the lower left corner;
// and the triad in the lower right corner, whose part of the raster is
// reserved so that no hidden line is drawn over it.
#pragma once

#include <string>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/viewstate.h"

namespace hx::hl {

// The box, ticks and values of a (projected: window x, y, depth) axis
// geometry: box corners 1-8, then 16 points a tick; zmin, s the picture's
// depth mapping; dscale divides depths to compare them with window units;
// boxmin, boxmax the scene's ranges for the text lines.
void dspaxisticks(const Visraster& r, const Axisgeom& a, double zmin, double s, double dscale,
                  const double boxmin[3], const double boxmax[3], Hlsink& out);
// The lower right corner of the raster reserved (depth 32766, bit clear)
// and the triad of the current view drawn there with the three labels.
void dsptriad(Visraster& r, const char* xname, const char* yname, const char* zname);

// The twelve edges of the box of an axis geometry (corners 1 to 8).
inline constexpr int axisboxedges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                            {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};

// The tick values an axis geometry shows (window x, y; depths divided by
// dscale): the nearest corner (the greatest depth, the first of equal
// ones), each axis's label edge (0: none) from the three faces at that
// corner that turn toward the viewer by more than 0.07, and which of the
// label edge's two tick strokes carries the values (judged at the axis's
// middle tick: the longer, lengths with x times xs and y times ys).
struct Axislabels {
  int near = 1;
  int edge[3] = {0, 0, 0};
  hxint first[3] = {0, 0, 0}, count[3] = {0, 0, 0};
  int which[3] = {0, 0, 0};
  // The anchor point of tick i of axis ax (its stroke's far end follows it).
  hxint point(int ax, hxint i) const { return 16 * (first[ax] + i) + 4 * edge[ax] + 5 + which[ax]; }
};
Axislabels axislabels(const Axisgeom& a, double dscale, double xs = 1.0, double ys = 1.0);
// The place (tx, ty) of a tick value of n characters (cw, ch a character)
// at window point (x, y) whose stroke runs (dx, dy): below it when the
// stroke runs mostly down, a character lower when mostly up, to its right
// when mostly left, else to its left; false when the text would leave
// 0.01 .. 0.99.
bool tickplace(double x, double y, double dx, double dy, double n, double cw, double ch, double& tx, double& ty);

// The text lines of the axes: "x ", the least and the greatest x (each
// d.dddE+xx in 10 characters), ... and "reference scale " with 10^e
// (d.dE+xx in 7 characters): 23 characters each.
std::string axisrange(char axis, double lo, double hi);
std::string axisscale(double e);
// The four lines as picture text at x = 0.01, the reference scale at
// y = 0.01 and the z, y, x ranges one character height (ch) above another.
void axislegend(double ch, const double lo[3], const double hi[3], double exponent);

}  // namespace hx::hl

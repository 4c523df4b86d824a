// The computational window's frame and index scales (slot 8): a bevelled
// frame with three bands, along the bottom the i scale, along the right
// side the j scale and along the top the k scale, one tick for each
// reduced index position and a span between neighbouring ticks; ticks and
// spans show the selection of compsel.h (selected ones in the selection
// colour). The index picture is drawn inside, in viewport 2. The pointer
// over a band marks the tick under it; a click on a tick flips its line, a
// drag along a scale flips the spans it passes. While a PostScript picture
// is open the ticks, spans and borders take the pens that stand for their
// colours there.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint compwinslot = 8;

// The geometry of the window in its pixels (y upwards).
struct Compgeom {
  double w = 0.0, h = 0.0;          // the window's size
  double b = 3.0;                   // the frame width
  double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;  // the frame's corners
  double v = 30.0;                  // the width of a scale band
  double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;  // the index picture's area
};
// The geometry as the frame was last drawn.
const Compgeom& compwingeom();
// The geometry of a window of w x h pixels with scale factor f.
Compgeom compgeom(double w, double h, double f);

// The tick of position p of direction d (0 i, 1 j, 2 k) for n positions.
void comptick(const Compgeom& g, int d, hxint p, hxint n, double& x, double& y);
// The position (1..n) of direction d's scale nearest a point.
hxint scalepos(const Compgeom& g, int d, double x, double y, hxint n);
// The band and the position under a point: the direction (0 i, 1 j, 2 k;
// -1 outside every band) and p (1..n of that direction).
int compband(const Compgeom& g, double x, double y, const hxint n[3], hxint& p);

// The geometry from the window's size, its drawing area for the index
// picture (viewport 2), the frame around that area filled with the
// background colour and the bands' borders. Nothing when slot 8 holds no window.
void compwinframe();
// The scales: 0 erased, 1 the selection cleared and then as 2, 2 drawn
// with the selection, 3 as 2 and the outline of the index area.
void compwinredraw(hxint mode, hxint unused);
// The pointer at window pixel (x, y): mode 0 a press of button 1 (a drag
// along its scale follows until the release; boxstart is set to 1 when the
// press is outside every band), 1 and 3 a motion, 2 the pointer left (the
// caller draws the picture again). A motion onto another tick marks it and
// highlights its index line in the part's pictures; off the bands that
// highlight is taken away.
void comphover(hxint mode, hxint x, hxint y, hxint& boxstart);
// The pictures' hover highlight followed or not (Control-P flips it; the
// marks on the scales stay).
void comphoverflip();
// True while the hover highlight is off.
bool comphoveroff();
// The index line highlighted in the pictures: its position in its direction,
// 0 in the other two (all 0: none).
void complit(hxint& i, hxint& j, hxint& k);

// The per-run reset.
void compwinreset();

}  // namespace hx

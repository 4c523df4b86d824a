// The highlights of selected objects over the physical window's picture:
// a 3D curve's polyline, a surface's display lines (a plain grid by its
// thinned lines, a masked grid by its lines inside the mask and its extra
// triangles, a facet surface by its segments), a block-boundary
// interface's grid and a part's wire frame, projected with the live view
// and drawn through the clipping buffer in whatever mode and colour the
// caller set. The selection's highlight (selhilite) draws them in XOR, so
// the same call erases what it drew. The part-phase block-boundary regions
// are not highlighted yet.
#pragma once

#include "core/types.h"
#include "gui/tools/selbitmap.h"

namespace hx {

// The line stride of a grid of n lines: n / (3 n^0.4), at least 1 (1 below 2).
hxint hilitestride(hxint n);

// One object of the physical window; nothing without the window or for an
// object that is not shown or has no data.
void hilitecurve(hxint c);
void hilitesurf(hxint s);
void hilitebb(hxint v);
void hilitepart(hxint p);
// Edge q of surface s in the current line style; hiliteedge dashed at
// width 3; every surface edge whose global number the bitmap holds.
void hilitesrfedge(hxint s, hxint q);
void hiliteedge(hxint s, hxint q);
void hiliteedgeset(const Selbitmap& set);

// The highlight of every selected object in XOR, in the colour of the
// selection's kind; sign -1 erases what sign 1 drew (the colour is the
// same). Nothing for an empty selection.
void selhilite(hxint sign);

}  // namespace hx

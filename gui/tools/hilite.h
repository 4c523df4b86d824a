// The highlights of selected objects over the physical window's picture:
// a 3D curve's polyline, a surface's display lines (a plain grid by its
// thinned lines, a masked grid by its lines inside the mask and its extra
// triangles, a facet surface by its segments), a block-boundary
// interface's grid and a part's wire frame, projected with the live view
// and drawn through the clipping buffer in whatever mode and colour the
// caller set. The selection's highlight (selhilite) draws them in XOR, so
// the same call erases what it drew. In the part phase an interface without
// a stored grid is highlighted by the open part's region that names it.
#pragma once

#include <functional>

#include "core/types.h"
#include "graphics/wireframe/bbwire.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/selbitmap.h"

namespace hx {

// The line stride of a grid of n lines: n / (3 n^0.4), at least 1 (1 below 2).
hxint hilitestride(hxint n);

// One object of the physical window; nothing without the window or for an
// object that is not shown or has no data.
void hilitecurve(hxint c);
void hilitesurf(hxint s);
// Interface v: its stored grid by the thinned lines, else (part phase) the
// first face or line region of the open part's records that names it.
void hilitebb(hxint v);
// In the part phase, f(interface, the open part's grid, the record's
// transformation, region) for the open part's first-side records whose
// interface is shown, in record order, until f answers true.
void forpartbbregions(const std::function<bool(hxint b, const Partgrid& g, const Bbxform& f, const hxint reg[6])>& f);
// A face region's cells as closed quadrilaterals, a line region's segments,
// in the area's pixels; a region with an entity not present draws nothing.
void hilibbregion(const Fastarea& a, const Partgrid& g, const Bbxform& f, const hxint reg[6]);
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

// Box selection in the physical window: a rectangle dragged with button 1
// in XOR, and every shown object of the kind asked for (3D curves,
// surfaces, surface edges by their global numbers, block-boundary
// interfaces, by their stored grids or the part phase's regions) whose
// projected picture touches it becomes the selection. A box over parts
// selects nothing.
#pragma once

#include "core/types.h"
#include "graphics/wireframe/bbwire.h"
#include "gui/tools/selbitmap.h"

namespace hx {

// A box in window fractions of the physical drawing area (bounds included).
struct Selbox {
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};

// The segment (n 2) or triangle (n 3) through the points (x[k], y[k])
// touches the box.
bool boxtouch(const double* x, const double* y, hxint n, const Selbox& b);

// The per-kind tests: the bitmap's words cleared, then the objects that
// touch the box set; their number.
hxint boxselcurves(const Selbox& b, Selbitmap& s);
hxint boxselsurfs(const Selbox& b, Selbitmap& s);
// The surface edges by their global numbers (gui/tools/envselect): an
// edge is taken when a segment of its polyline (a grid's side, a boundary
// polyline of a masked or facet surface) touches the box.
hxint boxseledges(const Selbox& b, Selbitmap& s);
hxint boxselparts(const Selbox& b, Selbitmap& s);
// The interfaces of a stored grid, and in the part phase those that the
// open part's regions name.
hxint boxselbb(const Selbox& b, Selbitmap& s);
// A face region (each present cell as two triangles) or a line region (its
// segments) of the open part touches the box, the points projected without
// the offsets of a fixed picture; a region with an entity not present does
// not.
bool boxbbregion(const Partgrid& g, const Bbxform& f, const hxint reg[6], const Selbox& b);

// The drag of button 1 from screen pixel (x, y) until the event endcode
// is released, and the selection of kind (selobj::) it makes: the number
// of objects selected, or -1 when nothing was done (no window, a press
// outside the drawing area, a release outside it, another kind).
hxint boxselect(hxint button, hxint x, hxint y, hxint endcode, hxint kind);

}  // namespace hx

// What the label passes of the shaded pictures' display-list items share:
// a point against the raster and its depth buffer, a node's point, a
// window point in picture units, the small cross at a labelled point, the
// label map's test that also keeps off reserved boxes, and a label
// registered for picking before it is drawn.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// A point in raster units against the raster: truncated row, column and
// depth (-1 beyond the depth limit), whether it lies in the raster, and
// the depth buffer's value there (0 outside).
struct Vwat {
  double i = 0.0, j = 0.0, d = 0.0;
  hxint row = 0, col = 0, depth = -1, stored = 0;
  bool inside = false;
};
Vwat vwat(const Vwraster& r, double i, double j, double d);
// The point of stored node g: its merged group's projected row in raster
// units; false for a node outside the table or a group not projected.
bool vwnodepoint(const Vwitemctx& x, hxint g, Vwat& p);
// Window point (u, v, z) in picture units.
Vwat vwwindowpt(const Vwitemctx& x, double u, double v, double z);
// The cross at window point (u, v) of depth z, arms a to either side, in
// the line colour without depth test.
void vwcross(const Vwitemctx& x, double u, double v, double z, double a);
// The cells of an n-character label at window point (u, v) (column
// int(511 u), row int(511 (1 - v)) of the label map) claimed through
// labelfreez, the depth under a cell read where the picture transform
// puts it: true when they were free.
bool vwroom(const Vwitemctx& x, double u, double v, hxint n);
// The same at label cell (col, row).
bool vwroomat(const Vwitemctx& x, hxint col, hxint row, hxint n);
// The label registered for picking at window (u, v) with the line-offset
// flag and kind: true when the registry took it.
bool vwregister(double u, double v, std::string_view text, hxint offset, hxint kind);
// Text in palette colour c at picture row and column, upright.
void vwtextin(const Vwitemctx& x, std::string_view text, hxint c, double row, double col);

}  // namespace hx

// The point-set editor's fitted geometry for the pictures: the fitted
// surface's display grid and its four boundaries evaluated as polylines,
// handed to the wire-frame pictures while the editor is open.
#pragma once

#include "graphics/wireframe/mrgitems.h"

namespace hx {

// The geometry the editor shows: false while it is closed or holds no
// fit; after a boundary fit alone the boundaries without a grid.
bool ptedfitdrawing(Fitdrawing& out);
// The scene's box (lo, hi) widened by the editor's points while it is open
// and holds any: every point while the surface is edited without the
// filter, else only the points shown.
void ptedextents(double lo[3], double hi[3]);
// The segments each boundary is drawn with.
inline constexpr hxint ptedcurvesteps = 100;

}  // namespace hx

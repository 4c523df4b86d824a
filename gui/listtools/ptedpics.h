// The point-set editor's fitted geometry for the pictures: the fitted
// surface's display grid and its four boundaries evaluated as polylines,
// handed to the pictures while the editor is open.
#pragma once

#include <vector>

#include "core/types.h"
#include "graphics/view/scrext.h"
#include "graphics/wireframe/mrgitems.h"
#include "gui/tools/fitsurf.h"

namespace hx {

// The geometry the editor shows: false while it is closed or holds no
// fit; after a boundary fit alone the boundaries without a grid.
bool ptedfitdrawing(Fitdrawing& out);
// The scene's box (lo, hi) widened by the editor's points while it is open
// and holds any: every point while the surface is edited without the
// filter, else only the points shown.
void ptedextents(double lo[3], double hi[3]);
// The merge picture's "center" rectangle widened by the same points and
// the fitted grid, projected with the view, while the editor is open.
void ptedmergepic(Scrext& e);
// The segments each boundary is drawn with.
inline constexpr hxint ptedcurvesteps = 100;
// One boundary of the given degree evaluated at ptedcurvesteps + 1 evenly
// spaced parameters: x, y, z a point.
std::vector<double> evalfitcurve(const Bndcurve& b, hxint degree);

}  // namespace hx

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
// The segments each boundary is drawn with while the picture's size is
// not known (no physical window, or no view fitted yet).
inline constexpr hxint ptedcurvesteps = 100;
// The most points a boundary is evaluated at, whatever the picture's size
// (4 curves of 3 coordinates: under 400 KB).
inline constexpr hxint ptedcurvemax = 4097;
// The picture's size scale: the scene's largest extent times the view's
// scale and zoom, in pixels of the physical window's drawing area (its
// larger side); 0 while it is not known.
double fitsizescale();
// The points a boundary is evaluated at in a picture of size scale s: its
// parameter (0 to 1) stepped by at most 0.2 / s, at least 2 points and at
// most ptedcurvemax; ptedcurvesteps + 1 for a scale that is not positive.
hxint fitcurvepoints(double s);
// One boundary of the given degree evaluated at n evenly spaced
// parameters (at least 2), the last exactly 1: x, y, z a point.
std::vector<double> evalfitcurve(const Bndcurve& b, hxint degree, hxint n);

}  // namespace hx

// The point-set editor's fitted geometry as the hidden-line and shaded
// pictures see it: its display grid and boundaries projected with the
// current view, and what they add to a picture's depth range.
#pragma once

#include <vector>

#include "core/types.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/grids.h"

namespace hx {

// The projected geometry: the nu x nv grid (window x, y and depth, the
// first index fastest; nu and nv 0 without a surface) and each boundary as
// (x, y, depth) triples in window units.
struct Fitview {
  hxint nu = 0, nv = 0;
  std::vector<double> wx, wy, depth;
  std::vector<std::vector<double>> curves;
  bool hasgrid() const { return nu >= 2 && nv >= 2; }
  Projpoints points() const;
};

// The geometry the editor shows, projected as the pictures project the
// mesh; false when it shows none (the editor closed, nothing fitted).
bool fitview(Fitview& out);
// The depth range widened by the projected boundaries (their segments).
void zrfitcurves(const Fitview& f, Zrange& r);
// The depth range widened by the fitted surface's projected grid, or
// without a surface by its boundaries; unchanged while the editor shows
// nothing.
void zrpted(Zrange& r);

}  // namespace hx

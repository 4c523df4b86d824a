// The lasso of the point-set editor: a free-hand outline gathered from the
// pointer in the physical window's pixels, its interior filled into a bit
// raster of the window, and what a point inside it does to its object's
// membership by the editor's selection mode. The point-set editor that
// runs the lasso and owns the points is gui/listtools/ptedpoints.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// The most vertices an outline holds, and the count below which a motion
// still adds one (the closing vertex needs room).
inline constexpr hxint lassomax = 2500, lassogrow = 2498;

// The words of a raster of width x height pixels with the scan-line room of
// k vertices: 5 k + ((width + 63) / 64) height.
hxint rasterwords(hxint width, hxint height, hxint k);

// One bit a pixel, rows of (width + 63) / 64 words from the bottom row;
// pixel (row, column) at bit 63 - column % 64 of its row's word column / 64.
struct Lassoraster {
  hxint width = 0, height = 0;
  std::vector<std::uint64_t> bits;
  [[nodiscard]] bool get(hxint row, hxint column) const;
};

// The raster of width x height cleared and the interior of the closed
// polygon (x[k], y[k]), k < count, filled: a pixel is inside when its
// centre is, by the even-odd rule. Sizes below 1 give an empty raster.
void rasterpolygon(Lassoraster& r, hxint width, hxint height, const double* x, const double* y, hxint count);

// The set pixel runs drawn in XOR in the current window, row r at window
// pixel y0 + r from x0 (drawing them again erases them).
void rasterflash(const Lassoraster& r, hxint x0, hxint y0);

// The outline as the pointer gives it.
struct Lasso {
  bool active = false;
  std::vector<double> x, y;  // window pixels from the lower left corner
  hxint width = 0, height = 0;
};
// One event: the opening press (first) starts the outline at (px, py); a
// motion (event 32 or 64) while active adds the point clamped into the
// window unless it repeats the last one or the outline is full; a closing
// press ends it with its first vertex again. True when a vertex was added:
// the segment from the previous one is to be drawn.
bool lassoevent(Lasso& l, hxint event, bool first, double px, double py);

// The selection modes of the editor and what a point inside the lasso
// does: its membership afterwards, the node markers to draw in XOR in
// order (kinds: 7 a member, 1 a point, negative the same kind erased; 0
// ends the list), and whether it counts as changed.
namespace lassomode {
inline constexpr hxint add = 1, remove = 2, toggle = 3;
}
struct Lassomark {
  bool member = false;
  hxint draws[2] = {0, 0};
  bool counted = false;
};
Lassomark lassomark(hxint mode, bool filter, bool member);

}  // namespace hx

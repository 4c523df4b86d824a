// The set editor's lasso: the pointer's path recorded as a polygon in the
// window's pixels (clamped to the window, points closer than a pixel
// dropped, at most setlassomax points), and the closed polygon filled by the
// even-odd rule into a pixel bit map of the window.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// The pixel bit map of a window: rows of (w - 1) / 64 + 1 words, pixel
// column c of a row at bit c % 64 of its word c / 64, the lowest bit the
// leftmost pixel (unlike the membership's bit maps).
struct Lassomap {
  hxint w = 0, h = 0, rowwords = 0;
  std::vector<std::uint64_t> bits;
  bool get(hxint col, hxint row) const {
    if (col < 0 || col >= w || row < 0 || row >= h) return false;
    return (bits[static_cast<std::size_t>(row * rowwords + col / 64)] >> (col % 64) & 1u) != 0;
  }
};
// A cleared map of w x h pixels (none for a size below 1).
Lassomap lassomap(hxint w, hxint h);

// The closed polygon of n points (x, y pairs in pts; point n equal to
// point 1) filled into map by the even-odd rule: the bands between
// successive distinct y of the points, in each band the edges that span
// it, the rows of the band (at least one more than its height) cut at the
// edges and the pixels between the first and second crossing, the third
// and fourth ... set, both ends included. An edge flatter than 1e-4 counts
// as vertical within its band. Crossings outside the map are held to it.
void scanfill(Lassomap& map, const std::vector<double>& pts);

// The most points a lasso records: a longer drag closes the polygon there.
inline constexpr hxint setlassomax = 100000;

// A lasso being drawn: the window's origin and size at the press, the
// points in window pixels.
struct Setlasso {
  bool tracking = false;
  hxint ox = 0, oy = 0, w = 0, h = 0;
  std::vector<double> pts;  // x, y of each point
  hxint count() const { return static_cast<hxint>(pts.size() / 2); }
};
// The press at (x, y) of a window at (ox, oy) of w x h pixels: point 1,
// held to the window.
void setlassopress(Setlasso& l, hxint x, hxint y, hxint ox, hxint oy, hxint w, hxint h);
// A pointer move to (x, y): the point clamped to the window is added when
// it lies more than a pixel from the last one (true: the segment from the
// point before it to it is to be drawn). At setlassomax points nothing more
// is added.
bool setlassomove(Setlasso& l, hxint x, hxint y);
// Whether the lasso is full (it then ends as at a release).
inline bool setlassofull(const Setlasso& l) { return l.count() >= setlassomax; }
// The release: tracking off, the polygon closed by point 1 again. True
// when it has 3 points or more (two recorded points and the closing one),
// so that it is filled; fewer select nothing.
bool lassorelease(Setlasso& l);
// The lasso ended without a selection (Escape, the window gone): tracking
// off, the points dropped.
void lassocancel(Setlasso& l);

}  // namespace hx

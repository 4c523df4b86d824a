// The label grid of the "display" and "view" pictures and the placement
// tests the pictures share: a 512 x 512 occupancy grid of its own (never
// words of a raster), the rectangle tests that claim a label's cells in it,
// the test against the visibility raster, the cell in the middle of a
// projected face, the texts of labels and the small placement helpers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/types.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

// 512 x 512 cells in the layout of the label map (graphics/wireframe/labelmap.h):
// cell (c, r), row 0 at the top, is bit 63 - b mod 64 of word b / 64, b =
// 512 r + c. Owned by the picture; every label routine clears it first.
struct Labelgrid {
  std::array<std::int64_t, labelmapwords> words{};
  void clear() { words.fill(0); }
  std::int64_t* data() { return words.data(); }
  const std::int64_t* data() const { return words.data(); }
  // c and r within 0..511.
  bool at(hxint c, hxint r) const { return labelcell(words.data(), c, r); }
};

// The grid cell of a window coordinate: int(512 v + 1) - 1 (the column of x,
// the row of 1 - y).
hxint gridcell(double v);
// The character size in grid cells: width 512 cw (a real), height
// int(512 ch) + 1.
void gridchars(double cw, double ch, double& w, hxint& h);

// A label of n characters with its lower-left cell (c, r), w cells a
// character and h high: 1 when c < 0, r > 511, r - h < 3 or c + int(n w) >
// 509, or when a cell of rows max(r - h - 4, 0)..r x columns c..min(c +
// int(n w) + 4, 511) is taken; else those cells are taken and 0.
hxint labelfree(hxint c, hxint r, std::int64_t* map, double w, hxint h, hxint n);

// The same for the hidden-line pictures: 1 when c < 0, r > 511, r - h < 3
// or c + int(n w) > 507, or when a cell of rows max(r - h - 2, 0)..r - 1 x
// columns c + 1..min(c + 1 + int(n w + 3), 511) is taken in the grid or
// holds a raster depth above the raster's depth limit; else those cells are
// taken and 0. Grid cell (k, j) reads raster cell (k W / 512, j H / 512),
// truncated, so the two coincide on a 512 x 512 raster; a cell the raster
// does not have counts as empty.
hxint labelfreez(const hl::Visraster& r, hxint c, hxint row, Labelgrid& g, double w, hxint h, hxint n);
// The same test over any depth buffer and label map: under(k, j) the depth
// under grid cell (k, j) (0 where the buffer has none), ilimit the
// buffer's integer depth limit.
hxint labelfreez(hxint c, hxint row, std::int64_t* map, double w, hxint h, hxint n, hxint ilimit,
                 const std::function<hxint(hxint k, hxint j)>& under);

// The cell in the middle of a projected face and the face's depth there,
// each as a real and as an integer (depth -1 beyond the depth limit).
struct Midcell {
  double colr = 0.0, rowr = 0.0, depthr = 0.0;
  hxint col = 0, row = 0, depth = 0;
};
// X, Y the corners in raster cells (rows downwards), Z their raster depths,
// limit the raster's depth limit. flag bit 0: a triangle; on return -1 when
// the quadrilateral proved degenerate. A triangle drops the corner of its
// shortest side: its corner 2 or 3 becomes corner 4 in X, Y and Z.
Midcell facemidcell(hxint& flag, double X[4], double Y[4], double Z[4], hxint limit);

// The characters of an integer: its digits (at most 10 counted) and a sign.
hxint intwidth(hxint n);
// The text of a number label: right-aligned in 8 columns, shown from its
// first digit; a number wider than 8 shows "********".
std::string numlabeltext(hxint n);
// Any other label's text: at most 16 characters.
inline constexpr std::size_t labeltextmax = 16;
std::string labeltext(const std::string& s);

// The one-character axis name ch beside (x, y), (dx, dy) pointing from it
// back towards the axis's origin: above an axis pointing up, below one
// pointing down, right of one pointing right, left of one pointing left.
void axislabel(double x, double y, double dx, double dy, const std::string& label);

}  // namespace hx

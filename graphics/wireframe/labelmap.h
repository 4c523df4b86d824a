// The label occupancy map of the pictures and the degenerate element faces
// of the quality and shaded displays. The map is 512 by 512 cells of one
// bit in 4096 64-bit words, cell (x, y) bit f = x + 512 y: word f / 64, bit
// 63 - f mod 64 (the most significant first), so that labels never overlap.
// The caller owns the map and clears it before a picture; the draw
// pictures keep theirs (and the second map of the located items after it)
// at the start of the window's stored picture data (labelmaps).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

inline constexpr hxint labelmapcells = 512;
inline constexpr hxint labelmapwords = 4096;

bool labelcell(const std::int64_t* map, hxint x, hxint y);
// Marks every cell of the rectangle, each range cut to 0..511 (an empty
// range marks nothing).
void labelmark(std::int64_t* map, hxint x1, hxint y1, hxint x2, hxint y2);
// The number label of n characters anchored at cell (c, r), w cells a
// character (a real) and h cells high: refused (1) when c < 0, r > 511,
// r - h < 3 or c + trunc(n w) > 509; its rectangle is rows max(r - h - 2, 0)
// to r - 1 and columns c + 1 to min(c + 1 + trunc(1 + n w), 511). 0 and the
// rectangle marked when every cell of it is free; 1 otherwise (nothing
// marked).
hxint labelclash(hxint c, hxint r, std::int64_t* map, double w, hxint h, hxint n);
// The cell of a window point: the column, the row counted from the bottom
// and from the top.
hxint labelcol(double x);
hxint labelrowup(double y);
hxint labelrowdown(double y);

// The two label maps of the current picture window (8192 words, the
// stored picture data grown to hold them), cleared; nullptr when the work
// space cannot hold them.
std::int64_t* labelmaps();
// The stored picture data grown to hold the label maps now, so that a
// picture that keeps views of the work space (the merged mesh's context)
// takes its maps later without moving an array under them.
void labelmaproom();

// A 4-node face with a repeated neighbour pair: rotated so that the pair
// stands at positions 3 and 4. degenerate -1 for such a face (else 0 and the
// face unchanged), collapsed 1 when fewer than 3 distinct nodes remain.
void degenface4(hxint face[4], hxint& degenerate, hxint& collapsed);
// An 8-node face (corners at 1, 3, 5, 7) with a collapsed edge: the triangle
// of the three other edges, starting at its smallest corner, positions 7
// and 8 the first node again.
void degenface8(hxint face[8], hxint& degenerate, hxint& collapsed);

}  // namespace hx

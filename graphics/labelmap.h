// The label occupancy map of the pictures and the degenerate element faces
// of the quality and shaded displays. The map is 512 by 512 cells of one
// bit in 4096 64-bit words, cell (x, y) bit f = x + 512 y: word f / 64, bit
// 63 - f mod 64 (the most significant first). The caller owns the map and
// clears it before a picture.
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
// The label of n characters at cell (x, y), w cells a character and h cells
// high (x .. x + n w - 1, y .. y + h - 1): 0 and its cells marked when all
// are free; 1 when one is taken or the label leaves the map.
hxint labelclash(hxint x, hxint y, std::int64_t* map, hxint w, hxint h, hxint n);

// A 4-node face with a repeated neighbour pair: rotated so that the pair
// stands at positions 3 and 4. degenerate -1 for such a face (else 0 and the
// face unchanged), collapsed 1 when fewer than 3 distinct nodes remain.
void degenface4(hxint face[4], hxint& degenerate, hxint& collapsed);
// An 8-node face (corners at 1, 3, 5, 7) with a collapsed edge: the triangle
// of the three other edges, starting at its smallest corner, positions 7
// and 8 the first node again.
void degenface8(hxint face[8], hxint& degenerate, hxint& collapsed);

}  // namespace hx

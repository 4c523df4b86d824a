// The label and marker helpers of the shaded "view" pictures: the pen
// colours in the picture's palette, the 9 x 15 glyphs and their outlines,
// text written straight into the raster's pixels, the ring marker of a
// node, a number label placed through the label map and registered for
// picking, and the point of a projected quadrilateral where its label or
// marker goes. None of them tests depths: the callers decide visibility.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The palette colour of each wire-frame pen colour 1 to 8.
inline constexpr std::array<hxint, 8> penimgtab = {63, 49, 21, 2, 8, 29, 64, 1};
// The palette colour of pen p (pens outside 1..8 take pen 1's).
hxint penimg(hxint p);

// The picture transform of a driver: column (u - x0) sx, row (v - y0) sy,
// depth (z - z0) sz; the row step of upright text from the sign of sy.
struct Vwxform {
  double x0 = 0.0, y0 = 0.0, z0 = 0.0, sx = 1.0, sy = 1.0, sz = 1.0;
  hxint rowstep() const { return sy > 0.0 ? 1 : -1; }
};

// A glyph: 15 rows of masks, row 1 (index 0) the bottom one; bits 15 down
// to 7 the nine columns left to right. Codes outside 0..127 and the
// controls are blank.
using Vwglyph = std::array<std::uint16_t, 15>;
const Vwglyph& vwglyph(int code);
const Vwglyph& vwoutline(int code);

// The first n characters of text anchored at (row, column), truncated:
// glyph row j on row r0 + (j - 4) rowstep, character i from column c0 +
// 9 (i - 1) - 1; the glyphs in the line colour, then their outlines in
// palette colour 1, which stays the line colour. Pixels outside the raster
// are dropped; nothing while texts are suppressed.
void vwtext(Vwraster& r, double row, double col, std::string_view text, hxint rowstep);

// The ring marker around pixel (row, col) in the line colour: rings 2 and 3
// (28 pixels) for a token scale below 2, rings 3 and 4 (40) below 3, else
// rings 4 and 5 (52); never the centre. Pixels outside the raster are
// dropped.
void vwnodemark(Vwraster& r, hxint row, hxint col, double tokenscale);
// The ring table: 80 (row, column) offsets, rings 2, 3, 4, 5.
extern const std::array<std::array<std::int8_t, 2>, 80> vwrings;

// The integer value as a label at window (u, v) of depth z: nothing unless
// z < depthlimit and u + 0.0025, v + 0.0025 lie strictly inside 0..0.995;
// the place claimed in the label map (labelclash, cw cells a character, ch
// high), registered for picking with kind, then drawn in palette colour 63.
// 0 when drawn, 1 when not.
// The text of a number label: the last intwidth(value) characters of
// value written in 10 columns.
std::string vwnumtext(hxint value);
[[nodiscard]] hxint vwnumlabel(Vwraster& r, hxint value, double v, double u, double z, std::int64_t* labelmap,
                               double cw, hxint ch, const Vwxform& t, double depthlimit, hxint kind);

// The point of a projected quadrilateral (rows, columns, depths of its
// corners in order round it) where its label goes; triangle bit 0 set for
// three distinct corners, -1 on return when the quadrilateral proved a
// triangle (its corners 1 to 3 then rewritten in the arrays). idepth -1:
// no point (a depth above depthlimit, or a scan column outside it).
struct Vwquadpt {
  double row = 0.0, col = 0.0, depth = 0.0;
  hxint irow = 0, icol = 0, idepth = -1;
};
Vwquadpt vwquadpoint(hxint& triangle, double rows[4], double cols[4], double depths[4], hxint depthlimit);

}  // namespace hx

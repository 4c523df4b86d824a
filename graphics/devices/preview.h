// The preview raster of the PostScript picture files: a square 1-bit raster
// into which every segment and text of a picture file is drawn as well (a
// text with a small stroke font), with the two settings of the previews:
// the resolution and the byte order of the binary form's TIFF image.
//
// Pixel (c, r), column c from the left and row r from the top, is bit
// 31 - (c mod 32) of word c div 32 of row r; a row is ceil(w / 32) 32-bit
// words, so that with each word written most significant byte first the
// first byte of a row holds pixels 0 to 7, pixel 0 in its highest bit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// The settings that "epsf" changes besides the EPSF flag: the resolution R
// (16 to 512) and the byte order of the TIFF preview (0 the machine's own,
// 1 least significant byte first, 2 most significant byte first).
struct Prevsettings {
  hxint res = 256;
  hxint byteorder = 0;
};

// The raster of the open picture file.
struct Prevraster {
  hxint w = 0, h = 0;
  hxint rowwords = 0;          // ceil(w / 32)
  std::vector<std::uint32_t> bits;
  std::uint32_t pen = 1;       // the value a drawn pixel takes
  double ux = 0.0, uy = 0.0;   // font units: cw / 8 and ch / 12
  double x0 = 0.0, y0 = 0.0;   // the text pen origin, picture units
  bool pixel(hxint c, hxint r) const {
    return (bits[static_cast<std::size_t>(r * rowwords + c / 32)] >> (31 - c % 32) & 1u) != 0;
  }
};

namespace graphics {
inline Prevsettings prevsettings;  // the mutable instances: graphics/ only
inline Prevraster prevraster;
}  // namespace graphics
inline const Prevsettings& prevsettings = graphics::prevsettings;
inline const Prevraster& prevraster = graphics::prevraster;

// n < 0: R as it is; otherwise R becomes n limited to 16..512. Returns R.
hxint epsxyres(hxint n);
// k from 0 to 2 becomes the byte order; any other k leaves it. Returns it.
hxint epsbyteorder(hxint k);

// The raster of w by h pixels (32 pixels a word), every pixel the
// background (the complement of the pen value); the pen; the font units from
// the character width and height in picture units.
void prevsetup(hxint ppw, hxint w, hxint h, std::uint32_t background);
void prevpen(std::uint32_t value);
void prevcharsize(double cw, double ch);
// A segment in picture units (0..1 up from the lower left), clipped to the
// raster: the columns (or rows, for steep segments) from end to end, each
// with the pixel of the nearest row (column), halves away from zero.
void prevline(Prevraster& r, double x1, double y1, double x2, double y2);
void prevorigin(double x0, double y0);
// The text from the pen origin, 8 font units a character (blanks and
// characters outside 33..126 draw nothing but keep their room).
void prevtext(Prevraster& r, std::string_view text);

// The strokes of character c (33..126) as pen points: fx 0..6, fy 0..11 (the
// base line at 2), a pen up where fx is -1. Empty for any other c.
std::vector<std::pair<int, int>> glyphstrokes(int c);

// The hex form of the preview, which the window layer writes: registered at
// start-up. size: the bytes of the preview lines, (2 ceil(w depth / 8) + 2)
// h; write: h lines "%" and the first ceil(w / 8) bytes of each raster row
// as lower-case hex digits, 0 when all were written.
struct Prevhex {
  hxint (*size)(char order, hxint w, hxint h, hxint depth) = nullptr;
  hxint (*write)(hxint fd, const std::uint32_t* raster, hxint w, hxint h, hxint ppw) = nullptr;
};
void setprevhex(const Prevhex& p);
const Prevhex& prevhex();
// The names of the hex form's hooks still unset.
void prevhexmissing(Hooknames& missing);

// The per-run reset of the settings and the raster (registered at start-up
// by graphics/hooks).
void previewreset();

}  // namespace hx

// Raster images of the X layer: the buffer of 32-bit words that the shaded
// pictures and raster writers render into, its pixel format (the picture
// window's, or an off-screen 8-bit grey or 32-bit RGB image), the pixel
// values of the palette's colours in that format, the X image that carries
// the buffer to the window, and the 24-bit packing.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// Where the image goes: the current window, an off-screen grey image, an
// off-screen RGB image.
namespace imgkind {
inline constexpr hxint window = 0, grey = 1, rgb = 2;
}

// 0, 1 or 2 set the mode; -1 writes the mode back; anything else does nothing.
void imgmode(hxint& mode);
// The off-screen size (1024 x 1024 until set); both -1 write it back.
void imgsize(hxint& width, hxint& height);
// Bits per pixel (24 answered as 32), pixels per buffer row, rows, and the
// buffer's size in 32-bit words.
hxint imgdepth();
hxint imgwidth();
hxint imgheight();
hxint imgbytes();
// Prepares the description (and in window mode the X image): 1, or 0 when
// nothing can be shown.
[[nodiscard]] hxint imgcreate();
// Fills a buffer of imgbytes words with the background (window mode: white
// when either flag is 1, else black).
void imgclear(std::uint32_t* buffer, hxint a, hxint b);
void imgmasks(std::uint32_t masks[4]);
// The value of palette index c (0..70, or -1..-66 through the table of the
// shaded colours) in every slot: word i holds it in slot i. True when it is
// not the background.
bool imgrgb(hxint c, const std::uint32_t masks[4], std::uint32_t out[4]);
void imgpixelword(std::uint32_t pixel, const std::uint32_t masks[4], std::uint32_t out[4]);
// Spreads each of n pixel values over its word (8- and 16-bit pixels).
void imgreplicate(std::uint32_t* values, hxint n);
// 4-byte into 3-byte pixels and back, row by row (24-bit images only).
void imgpack24(std::uint32_t* buffer);
void imgunpack24(std::uint32_t* buffer);
// Puts the buffer into the window (window mode with an X image) and
// releases the image; 1 when done.
hxint imgput(std::uint32_t* buffer);
// The raster's extent for the renderer: off-screen (w - 1, h - 1, 0, 0), the
// window (w - 1, 1 - h, 0, 1), rows counting downwards.
void rasterext(double e[4]);
// The palette index of shaded colour -k (k = 1..66); -1 outside.
int imgshadedindex(hxint k);
void imgreset();

}  // namespace hx

// The PostScript raster image of a shaded picture: while the image mode of
// the raster pictures is on, the finished raster of a "view" picture is
// written as an Encapsulated PostScript file ("hximage.ps" in the working
// directory, replaced by every picture) with an image procedure, the pixels
// as hexadecimal data and the picture's texts after them. Grey (mode 1,
// 8 bits a pixel, four pixels a word, the first in the low byte) or colour
// (mode 2, one word a pixel: red, green, blue from the low byte up); the
// rows from the bottom of the picture up.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr hxint imageunit = 35;

// Writes the file up to the end of the image data; the file stays open for
// the texts and the tail. Nothing in image mode 0.
void psimagebegin(const std::uint32_t* raster, std::string_view name);
// One text line at picture point (x, y): its first 80 characters, escaped
// as the picture files escape them; nothing for an empty text.
void psimagetext(std::string_view text, double x, double y);
// The tail; the file is closed and kept.
void psimageend();
// True from psimagebegin to psimageend of a picture whose file is open.
bool psimageopen();

// The per-run reset of the state of the image file (registered at start-up
// by graphics/hooks).
void psimagereset();

}  // namespace hx

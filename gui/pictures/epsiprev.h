// The hex form of the preview of the PostScript picture files: the size of
// its lines and their writing, which the picture file calls through the
// preview's hooks.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// (2 ceil(w depth / 8) + 2) h: the bytes of the h preview lines.
hxint epsprevsize(char order, hxint w, hxint h, hxint depth);
// h lines, one a raster row from the top: "%", the first ceil(w / 8) bytes
// of the row (each 32-bit word most significant byte first) as lower-case
// hex digits, a newline. 0 when all were written, 1 otherwise.
hxint epsprevrows(hxint fd, const std::uint32_t* raster, hxint w, hxint h, hxint ppw);

}  // namespace hx

// Windows and text window, first form: the text primitive of the pictures.
// No picture window exists yet; a text drawn while a PostScript picture
// file is open goes into the file, and one drawn while a shaded picture is
// written as a raster image goes into that image instead.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// A text at window point (x, y); anchor mode 0 places its start there.
// Only anchor modes 0 and 1 reach the PostScript file.
void drawtext(double x, double y, std::string_view text, hxint anchor);

}  // namespace hx

// The picture mode word and the control panel's mode. The word names the
// kind of picture the part and merge phases draw by default: "disp" or
// "display" hidden-line pictures, "tvv" or "view" shaded ones, any other
// word ("draw") wire frames. The control panel serves one graphics window
// at a time; nothing chooses another than the physical window.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// The word as 8 characters, blank-padded ("disp    " at the start).
std::string getpicmode();
// Sets the word from its first 8 characters; returns fastgraphics().
hxint setpicmode(std::string_view word);
// The control panel's fast-graphics choice: 10 on, 0 off.
hxint fastgraphics();
// The settings digit of a new picture window for the word: 1 hidden-line,
// 2 shaded, 0 wire frames.
hxint picmodedigit();
// The window the control panel serves: 3, the physical window (m = -1 is
// the only request).
void panelmode(hxint& m);

// The per-run reset.
void picmodereset();

}  // namespace hx

// The status line of the Environment window: one short text (the picked
// coordinates, the projection target, what the left mouse button does),
// shown on the status lines of its Pick and Move Pts. pages.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr std::size_t statusmax = 48;   // characters the status text holds
inline constexpr hxint statuslinemax = 96;     // characters a status line is drawn in

// n > 0 stores the first n characters of text (at most statusmax); n = 0
// clears the stored text (what is shown stays until the next text); n < 0
// only shows it again.
void envstatus(std::string_view text, hxint n);
// The stored status text ("" when none).
const std::string& envstatustext();
// The status line of width characters (at most statuslinemax) that shows
// text: centred, starting at column (width - n + 1) / 2 + 1, when it fits,
// else from column 1 and cut at the line's end.
std::string statusline(std::string_view text, hxint width);
// The status lines' width in characters (50 until the window is laid out)
// and the line last shown on them.
void setstatuswidth(hxint width);
const std::string& statusshown();

// The per-run reset.
void envstatusreset();

}  // namespace hx

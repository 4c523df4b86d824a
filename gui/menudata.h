// What the interface keeps of the menu descriptions until the menus,
// dialogues and history windows exist: the help keyword table (names of up
// to 15 characters, empty until the menu descriptions are read) and the
// menu data file of the current phase ("menu.data1" to "menu.data4" in the
// data-file directory; the phase change that switches it is not built, so
// it stays "menu.data1").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr std::size_t helpkeymax = 15;

// The help keyword table, in order.
const std::vector<std::string>& helpkeys();
void sethelpkeys(std::vector<std::string> keys);
// The data-file directory (ending in "/") and the current phase's menu
// file, and the two joined.
void setmenudata(std::string_view dir, std::string_view file);
std::string menudatapath();

// The chosen members of the control panel's radio groups, kept until the
// control panel exists: Edit (65, 39, 53, 28), Pick action (66, 68, 70,
// 72, 100, 74, 76, 81, 82, 84), Constrain to (40-47, 91), Apply to
// (48-51), Picture (7-9), Motion (11-14), the window choice (4-6) and the
// fast-graphics switch (10, a group of its own). panelopt gives the chosen
// member of the group of code (0 when none is chosen or code is in no
// group); setpanelopt chooses code in its group (on) or, when code is the
// chosen one, chooses none (off).
hxint panelopt(hxint code);
void setpanelopt(hxint code, bool on);

// The per-run reset.
void menudatareset();

}  // namespace hx

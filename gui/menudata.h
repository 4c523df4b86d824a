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

// The per-run reset.
void menudatareset();

}  // namespace hx

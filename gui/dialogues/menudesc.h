// The one-line descriptions of the menu items, read from a phase group's
// menu description file, and the title of the main window that shows them
// while the pointer rests on an item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr std::size_t menudescmax = 80;   // characters of a description given
inline constexpr std::size_t menudescrec = 128;  // characters of a record of the file
inline constexpr std::size_t titlemax = 128;

// One top-menu item's name line ("label: description") and the lines of its
// submenu's items, each without its one leading blank.
struct Menudescentry {
  std::string name;
  std::vector<std::string> lines;
};
using Menudesc = std::vector<Menudescentry>;

// The table of a menu description file's text (empty for a missing file).
Menudesc menudescread(std::string_view filetext);
// The description of a top-menu item (sub empty) or of a submenu item of
// top: found false when there is none.
std::string menudesctext(const Menudesc& table, std::string_view top, std::string_view sub, bool& found);

// The title as shown: the text without its bars, at most 128 characters.
std::string titletext(std::string_view text);
inline constexpr const char* titlebanner = "Hexmaker by Corvanta, Inc.";
// The title state: 0 before the first title, 1 an ordinary text shown, -1
// the banner shown. settitle gives the title to show, none to leave it: a
// text starting with the code 0 asks for the banner, 1 and 2 leave the
// title as it is once one was set.
struct Titlestate {
  hxint state = 0;
};
std::optional<std::string> settitle(Titlestate& t, std::string_view text);

}  // namespace hx

// A phase's menu read from its menu data file: the items of one section
// (filtered by their availability field), the fixed items of the top menu
// or a submenu, and their layout in rows of the menu area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint menulabelmax = 15;  // characters of a label as shown

// The availability marks of every menu file, from record 1 of the first:
// column 1 the exclusion mark (a blank reads as "Z"), column 2 the
// inclusion mark.
struct Menumarks {
  char exclude = 'Z';
  char include = ' ';
};
Menumarks helpdelims(std::string_view record1);
// True when an item with this availability field (columns 81 to 90) is shown.
bool menuavail(std::string_view field, const Menumarks& marks);

struct Phaseitem {
  std::string label;  // at most 15 characters
  hxint len = 0;
  std::string name;   // the whole label, for running the item
  hxint x = 0, y = 0;  // text position in picture units from the menu area's left and bottom
};
struct Phasesep {
  hxint x = 0, y0 = 0, y1 = 0;
};
struct Phasemenu {
  std::vector<Phaseitem> items;
  hxint total = 0;  // the width demand in characters
  hxint rows = 0;
  std::vector<Phasesep> seps;
  std::vector<hxint> rowsep;  // row r's first separator, one entry more after the last row
};

// Modes: 1 the top menu (section "PART", with "HELP" and "EXIT"), 2 a
// submenu (its title item first, then "HELP" and "MAIN MENU").
// The section's items of the menu file's text.
Phasemenu menuread(std::string_view filetext, std::string_view section, int mode, std::string_view title,
              const Menumarks& marks);
// The rows of a menu area width picture units wide, for characters of mcw
// by mch and a border of bwy. A label wider than a row is cut to the row
// less two characters (its whole name kept); a row always takes one item.
void menulayout(Phasemenu& m, hxint width, hxint mcw, hxint mch, hxint bwy);
// The menu of a section of the phase's menu data file with the kept marks,
// laid out: menuread and menulayout over menufiletext (a file that cannot
// be read ends the run).
Phasemenu menuload(std::string_view section, int mode, std::string_view title, hxint width, hxint mcw, hxint mch,
                   hxint bwy);

}  // namespace hx

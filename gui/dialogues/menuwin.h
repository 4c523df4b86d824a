// The menu window's menus and what its pointer does: the top menu and the
// open submenu of the phase, the hit test of a pointer position, the hover
// highlight with the item's description, the help modes and the presses
// that open a submenu, ask for help or start an item, answered by an
// action code for the interface main loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/menudesc.h"
#include "gui/dialogues/menuload.h"

namespace hx {

// The action codes of a menu event.
namespace menuact {
inline constexpr hxint none = 0;
inline constexpr hxint tophelp = 1;       // a top item's help asked for
inline constexpr hxint subhelp = 2;       // a submenu item's help asked for
inline constexpr hxint helpclose = 3;     // help mode off while a help text shows
inline constexpr hxint start = 4;         // the submenu item is started
inline constexpr hxint exit = 5;          // " end" for the command reader
inline constexpr hxint textredraw = 6;    // a submenu opened, or the top menu back
inline constexpr hxint mainhelpclose = 7; // the top menu back while a help text shows
inline constexpr hxint tophelpnew = 8;    // another top item's help while one shows
inline constexpr hxint subhelpnew = 9;    // another submenu item's help while one shows
inline constexpr hxint direct = 10;       // button 2 on a direct item: its name as a command
}  // namespace menuact

// A pointer's item: level 0 none, 1 the top menu, 2 the submenu; its item
// (from 1), the separator on its right (edge -1 the row's first item, 0 an
// inner one, 1 the row's last), its row (from 1, top first).
struct Menuhit {
  hxint level = 0, item = 0, sep = 0, edge = 0, row = 0;
  std::string label;
};

// The menu window's state, in picture units of the window as opened.
struct Menuwin {
  hxint left = 0, right = 0, lower = 0;  // the menu area
  hxint mcw = 1, mch = 1, bwx = 0, bwy = 0;
  Phasemenu top, sub;
  bool submenushown = false;
  Menuhit hover;                   // the item last under the pointer
  hxint lit[2] = {0, 0};           // the item highlighted on each level
  bool helpmode[2] = {false, false};
  hxint helpshown = 0;             // 1 a top item's help shows, 2 a submenu item's
  Menuhit topname;                 // the top item whose submenu is open
  std::string itemname;            // the submenu item to run
};

hxint menurowh(const Menuwin& w);
// The upper edge of the menu shown.
hxint menuupper(const Menuwin& w);
Menuhit menuhit(const Menuwin& w, hxint x, hxint y);

// The pointer moved onto h: the highlight of its level moves there; the
// description of a newly highlighted item, when it has one, for the title.
std::optional<std::string> menuhover(Menuwin& w, const Menuhit& h, const Menudesc& descs);
// The pointer left the window: no highlight, no hovered level.
void menuleave(Menuwin& w);

// A button press (1 or 2) on h. loadsub gives the submenu of a top item's
// label; isdirect tells whether a submenu item is a direct one; message
// gets the text for the command text window of a press refused while a
// dialogue is open.
using Submenuload = std::function<Phasemenu(std::string_view label)>;
hxint menupress(Menuwin& w, const Menuhit& h, hxint button, bool dlgopen, bool isdirect, const Submenuload& loadsub,
                std::string& message);

}  // namespace hx

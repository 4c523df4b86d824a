// The store of the pop-up menus: 32 menu slots over a byte store of 2048
// entry records, built from description texts such as
// "Enable%x21|Disable%x22" (items parted by "|", each its text and an
// optional "%" code: x and a number the value the item returns, m a
// submenu, t a title, l underlined, f and F the two other kinds), and the
// change of an entry's look and state before the menu is shown; the menus
// are shown by gui/x11/xpopup.
//
// An entry record at position p: the colour (a pop-up colour 1-9; 7 a
// title, 4 an item when made), the mark (0 none, 1 not selectable, 2 an
// empty and 4 a ticked check box), the kind, the value as two 7-bit bytes,
// the item number (0 a title), the position of the next entry as two 7-bit
// bytes (0 ends the chain), the text and a zero byte. The store and the
// descriptions are bounded: at most 20 items a description and 19
// characters an item (the rest cut), values and positions 0 to 16383 (a
// value outside is no value), item numbers up to 255, and an item that no
// longer fits in the store is not added.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

namespace menukind {
inline constexpr hxint plain = 0;
inline constexpr hxint value = 1;
inline constexpr hxint title = 2;
inline constexpr hxint underlined = 3;
inline constexpr hxint submenu = 4;
inline constexpr hxint kindf = 5;
inline constexpr hxint kindF = 6;
}  // namespace menukind

inline constexpr int menuslots = 32;
inline constexpr int menubytes = 2048;
inline constexpr int menuitemsmax = 20;
inline constexpr int menutextmax = 19;

struct Menuitem {
  std::string text;
  hxint value = 0;
  hxint kind = menukind::plain;
};
// The items of a description.
std::vector<Menuitem> menuparse(std::string_view description);

// A free slot, empty (a zero byte of its own at its start); 0 when all 32
// are taken or the store is full.
hxint menunew();
// The items described appended to menu slot (an item of code m opens the
// submenu given); an empty menu starts where its first entry is written.
// Nothing for a slot outside 1-32 or free.
void menuadd(hxint slot, std::string_view description, hxint submenu);
// The look and state of the entry with that item number by mode: 0 plain,
// 1 grey and not selectable, 2 an empty check box, 4 a ticked one, 5 to 10
// the colours 7, 4, 1, 2, 3 and 6; 3 and other modes change nothing.
void menuset(hxint slot, hxint item, hxint mode);
// The mark of the entry at that position among the selectable entries
// (titles not counted: the item number): 0 plain, 1 greyed, 2 an empty and
// 4 a ticked check box; other modes change nothing.
void menufind(hxint slot, hxint position, hxint mode);
// The last entry's item number and position; 0 and the start for an empty
// menu (0 and 0 for a slot outside 1-32 or free).
void menulast(hxint slot, hxint& item, hxint& position);

// Shows the menu under the pointer (gui/x11/xpopup) and returns the value
// chosen, 0 when nothing was.
hxint menupopup(hxint slot);

// The entries of a menu in their order, as the pane machinery reads them.
struct Menuentry {
  hxint position = 0;
  hxint colour = 0;
  hxint mark = 0;
  hxint kind = menukind::plain;
  hxint value = 0;
  hxint item = 0;
  std::string text;
};
std::vector<Menuentry> menuentries(hxint slot);

// The per-run reset: every slot free, the next free position 1.
void menureset();

}  // namespace hx

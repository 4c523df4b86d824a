// The menu window's menus and its pointer: see menuwin.h.
#include "gui/dialogues/menuwin.h"

#include <algorithm>
#include <cstddef>

namespace hx {

// Turns pointer positions and button presses on a two-level menu into state changes and action
// codes. menuhit maps a position to an item and changes nothing; its result goes to menuhover,
// which moves the highlight, or to menupress, which opens or leaves the submenu, switches help or
// returns what the caller has to do. They share one Menuwin, whose submenushown decides which of
// the two menus is measured and hit.
hxint menurowh(const Menuwin& w) { return w.mch + w.bwy; }

hxint menuupper(const Menuwin& w) {
  return w.lower + (w.submenushown ? w.sub.rows : w.top.rows) * menurowh(w);
}

Menuhit menuhit(const Menuwin& w, hxint x, hxint y) {
  Menuhit h;
  const Phasemenu& m = w.submenushown ? w.sub : w.top;
  // The submenu's upper edge takes the horizontal border, as it always has.
  const hxint upper = menuupper(w) - (w.submenushown ? w.bwx : w.bwy) / 2;
  if (m.rows <= 0 || y >= upper || m.rowsep.size() < static_cast<std::size_t>(m.rows) + 1) return h;
  const hxint lh = std::max<hxint>(menurowh(w), 1);
  // y grows upwards, so mrow counts from the bottom while r counts from the top. The clamp gives
  // positions below the lower edge to the bottom row.
  const hxint mrow = std::clamp<hxint>((y - w.lower) / lh, 0, m.rows - 1);
  const hxint r = m.rows - mrow;
  // A row has one item more than it has separators, so each earlier row shifts the item number by
  // one. With rowsep {1, 4, 6}, row 2 has a = 4 and b = 5, and its items run from 4 + 2 - 1 = 5 to
  // 5 + 2 = 7.
  const hxint a = m.rowsep[static_cast<std::size_t>(r - 1)];  // the row's separators a to b
  const hxint b = m.rowsep[static_cast<std::size_t>(r)] - 1;
  h.row = r;
  h.item = b + r;  // the row's last item, beyond its last separator
  h.sep = b;
  h.edge = 1;
  for (hxint s = a; s <= b; ++s) {
    const hxint sx = m.seps[static_cast<std::size_t>(s - 1)].x;
    const bool left = w.submenushown ? x - w.left + 1 < sx : sx > x - w.left + w.bwx / 2;
    if (left) {
      h.item = s + r - 1;
      h.sep = s;
      h.edge = s == a ? -1 : 0;
      break;
    }
  }
  if (h.item < 1 || h.item > static_cast<hxint>(m.items.size())) return Menuhit{};
  if (w.submenushown && h.item == 1) return Menuhit{};  // the title item
  h.level = w.submenushown ? 2 : 1;
  h.label = m.items[static_cast<std::size_t>(h.item - 1)].name;
  return h;
}

std::optional<std::string> menuhover(Menuwin& w, const Menuhit& h, const Menudesc& descs) {
  std::optional<std::string> title;
  if (h.level == 0) {
    if (w.hover.level != 0) w.lit[w.hover.level - 1] = 0;
  } else if (w.lit[h.level - 1] != h.item) {
    w.lit[h.level - 1] = h.item;
    bool found = false;
    const std::string d = h.level == 1 ? menudesctext(descs, h.label, "", found)
                                       : menudesctext(descs, w.topname.label, h.label, found);
    if (found) title = d;
  }
  w.hover = h;
  return title;
}

void menuleave(Menuwin& w) {
  if (w.hover.level != 0) w.lit[w.hover.level - 1] = 0;
  w.hover = Menuhit{};
}

hxint menupress(Menuwin& w, const Menuhit& h, hxint button, bool dlgopen, bool isdirect, const Submenuload& loadsub,
                std::string& message) {
  message.clear();
  if (h.level == 0) return menuact::none;
  hxint act = menuact::none;
  bool record = true;
  bool& help = w.helpmode[h.level - 1];
  // HELP is tested before the other labels so that it can also end help mode, which would
  // otherwise take the press.
  if (h.label == "HELP") {
    help = !help;
    if (!help && w.helpshown != 0) {
      act = menuact::helpclose;
      w.helpshown = 0;
    }
  } else if (h.level == 1) {
    if (h.label == "EXIT") {
      act = menuact::exit;
    } else if (help) {
      act = w.helpshown != 0 ? menuact::tophelpnew : menuact::tophelp;
      w.topname.label = h.label;
      w.helpshown = 1;
    } else {
      act = menuact::textredraw;
      w.topname = h;
      w.helpmode[0] = w.helpmode[1] = false;
      w.sub = loadsub(h.label);
      w.submenushown = true;
      // Forgets the old submenu's highlight, so that the first item hovered in the new one counts
      // as newly lit.
      w.lit[1] = 0;
    }
  } else if (h.label == "MAIN MENU") {
    act = menuact::textredraw;
    if (w.helpshown != 0) {
      act = menuact::mainhelpclose;
      w.helpshown = 0;
    }
    w.helpmode[0] = w.helpmode[1] = false;
    w.submenushown = false;
    w.lit[0] = 0;
    record = false;
  } else if (help) {
    act = w.helpshown != 0 ? menuact::subhelpnew : menuact::subhelp;
    w.itemname = h.label;
    w.helpshown = 2;
    record = false;
  } else if (button == 2 && isdirect) {
    // Returns before the dlgopen test, so a direct item works while a dialogue is open; w.hover
    // stays as it was.
    w.itemname = h.label;
    return menuact::direct;
  } else if (dlgopen) {
    message = "Close current dialogue, or enter \"DIAL " + h.label + "\" to overwrite.";
  } else {
    w.itemname = h.label;
    act = menuact::start;
  }
  if (record) w.hover = h;
  return act;
}

}  // namespace hx

// The menu area of the main window: see menuarea.h.
#include "gui/dialogues/menuarea.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "gui/dialogues/dlgparse.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/phasegui.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// Draws a two-level menu, the top menu or one submenu, into its area of a window, and turns
// pointer and button events into highlights, menu changes and an action code for the caller. All
// state is in ma: its Menuwin model is changed by menuhover and menupress, after which the drawing
// functions bring the picture in line with it. Layout and hit tests use picture units of the
// window as opened; px and py convert them to pixels, and dlgcontrol converts the pointer back.
// menuwinopen has to come first, as the event and drawing functions do nothing while the area is
// not open.
constexpr hxint menuslot = 2;
constexpr std::size_t directrecord = 50;  // characters of a record read for a direct item

// The colours of the menu area by their entries of the named table.
namespace mcol {
// line and lit share an entry, as do back and label, so a highlighted plain item is the same item
// with its two colours exchanged.
constexpr hxint help = 3, frame = 3, line = 4, lit = 4, back = 7, label = 7, fixed = 8, marked = 10;
}

struct Menuarea {
  bool open = false;
  Menuwin mw;
  hxint w0 = 1, h0 = 1, w = 1, h = 1;  // the window's size when opened and now
  hxint cw0 = 1, ch0 = 1, bw = 0;      // the font's cell and the border at opening, in pixels
  bool marked = false;                 // the top item of topname drawn marked
};
Menuarea ma;
std::array<hxint, 10> colours{};

// Picture units of the window as opened into its pixels now.
hxint px(hxint x) { return x * ma.w / std::max<hxint>(ma.w0, 1); }
// With a window opened 600 high and now 900, y = 100 becomes 150.
hxint py(hxint y) { return y * ma.h / std::max<hxint>(ma.h0, 1); }

hxint areawidth() { return ma.mw.right - ma.mw.left - ma.mw.bwx; }
Phasemenu& menuof(hxint level) { return level == 2 ? ma.mw.sub : ma.mw.top; }

void box(hxint x0, hxint y0, hxint x1, hxint y1, hxint colour) {
  xcolour(guicolour(colour));
  xfillpixels(px(ma.mw.left + x0), py(ma.mw.lower + y0), px(ma.mw.left + x1), py(ma.mw.lower + y1));
}

// An item's place: its row (from 1, top first) and its box from the
// separator on its left (or the area's edge) to the one on its right.
struct Itemplace {
  hxint row = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool first = false, last = false;
};
// rowsep holds the number of each row's first separator, counted from 1, with one entry more for
// the end. With rowsep {1,4,6}, row 1 has items 1 to 4 and row 2 items 5 to 7; item 6 lies between
// separators 4 and 5, which are seps[3] and seps[4]. An item found in no row comes back with row
// 0, which callers check before drawing.
Itemplace placeof(const Phasemenu& m, hxint k) {
  Itemplace p;
  const hxint lh = menurowh(ma.mw);
  for (hxint r = 1; r <= m.rows && static_cast<std::size_t>(r) < m.rowsep.size(); ++r) {
    const hxint a = m.rowsep[static_cast<std::size_t>(r - 1)] + r - 1;  // the row's first item
    const hxint b = m.rowsep[static_cast<std::size_t>(r)] - 1 + r;      // and its last
    if (k < a || k > b) continue;
    p.row = r;
    p.first = k == a;
    p.last = k == b;
    p.x0 = p.first ? 0 : m.seps[static_cast<std::size_t>(k - r - 1)].x;
    p.x1 = p.last ? areawidth() : m.seps[static_cast<std::size_t>(k - r)].x;
    // y grows upwards while rows count from the top, so row 1 gets the highest band, less half a
    // border at either end.
    p.y0 = (m.rows - r) * lh + ma.mw.bwy / 2;
    p.y1 = (m.rows - r + 1) * lh - ma.mw.bwy / 2;
    return p;
  }
  return p;
}

hxint count(const Phasemenu& m) { return static_cast<hxint>(m.items.size()); }
// The fixed items: the last two of either menu, and the submenu's title.
bool fixeditem(hxint level, hxint k) { return k >= count(menuof(level)) - 1 || (level == 2 && k == 1); }
// The help item is the last but one of its menu.
bool ishelp(hxint level, hxint k) { return k == count(menuof(level)) - 1; }

// The order of the tests matters: the help item is also a fixed item, so its help mode colour has
// to be chosen before the fixed one.
hxint boxcolour(hxint level, hxint k) {
  if (level == 2 && k == 1) return mcol::marked;
  if (ishelp(level, k) && ma.mw.helpmode[level - 1]) return mcol::help;
  if (fixeditem(level, k)) return mcol::fixed;
  if (level == 1 && ma.marked && k == ma.mw.topname.item) return mcol::marked;
  return mcol::back;
}
hxint labelcolour(hxint level, hxint k) {
  if (fixeditem(level, k) || (level == 1 && ma.marked && k == ma.mw.topname.item)) return mcol::label;
  return mcol::line;
}

void label(hxint level, hxint k, hxint colour) {
  const Phasemenu& m = menuof(level);
  const Phaseitem& it = m.items[static_cast<std::size_t>(k - 1)];
  // A label wider than a row is shown cut as the layout took it.
  const hxint room = std::max<hxint>(1, areawidth() / std::max<hxint>(ma.mw.mcw, 1) - 2);
  const std::size_t n = static_cast<std::size_t>(std::clamp<hxint>(it.len, 1, room));
  xcolour(guicolour(colour));
  xtextpixel(px(ma.mw.left + it.x), py(ma.mw.lower + it.y));
  xstring(std::string_view(it.label).substr(0, std::min(n, it.label.size())));
}

void vline(hxint x, hxint y0, hxint y1) {
  // The line is centred on x and its width is in pixels, not scaled: a border of 3 covers one
  // pixel on either side, and a border of 0 still draws one pixel.
  const hxint half = ma.bw / 2, x0 = px(ma.mw.left + x) - half;
  xcolour(guicolour(mcol::line));
  xfillpixels(x0, py(ma.mw.lower + y0), x0 + std::max<hxint>(ma.bw, 1) - 1, py(ma.mw.lower + y1));
}

// The separators next to item k.
void itemseps(const Phasemenu& m, hxint k) {
  const Itemplace p = placeof(m, k);
  if (!p.first) vline(p.x0, p.y0, p.y1);
  if (!p.last) vline(p.x1, p.y0, p.y1);
}

// Besides testing, this selects the menu's window for drawing, so the functions below call it
// before they draw anything.
bool selected() { return ma.open && winsel(-menuslot) != 0; }

// The whole of a menu: background, item boxes, separators, row lines,
// labels and frame.
void drawmenu(hxint level) {
  if (!selected()) return;
  const Phasemenu& m = menuof(level);
  const hxint lh = menurowh(ma.mw);
  const hxint top = m.rows * lh;
  // Painted from back to front: the background would cover the boxes, and the boxes would cover
  // separators, labels and frame if they came later.
  box(0, 0, areawidth(), top, mcol::back);
  for (hxint k = 1; k <= count(m); ++k) {
    const Itemplace p = placeof(m, k);
    if (p.row == 0) continue;
    if (const hxint c = boxcolour(level, k); c != mcol::back) box(p.x0, p.y0, p.x1, p.y1, c);
  }
  for (const Phasesep& s : m.seps) vline(s.x, s.y0, s.y1);
  xcolour(guicolour(mcol::line));
  for (hxint r = 1; r < m.rows; ++r) {
    const hxint y = py(ma.mw.lower + r * lh);
    xfillpixels(px(ma.mw.left + ma.mw.bwx / 2), y, px(ma.mw.left + areawidth() - ma.mw.bwx / 2),
                y + std::max<hxint>(ma.bw, 1) - 1);
  }
  for (hxint k = 1; k <= count(m); ++k)
    if (placeof(m, k).row != 0) label(level, k, labelcolour(level, k));
  xcolour(guicolour(mcol::frame));
  const hxint x0 = px(ma.mw.left), x1 = px(ma.mw.left + areawidth()), y0 = py(ma.mw.lower), y1 = py(ma.mw.lower + top);
  xfillpixels(x0, y0, x1, y0);
  xfillpixels(x0, y1, x1, y1);
  xfillpixels(x0, y0, x0, y1);
  xfillpixels(x1, y0, x1, y1);
  xflush();
}

// Covers the height of the given level's own rows. The two menus may differ in rows, so the old
// one is cleared before the other is drawn, or a strip of the taller one would stay visible.
void clearmenu(hxint level) {
  if (!selected()) return;
  const hxint top = menuof(level).rows * menurowh(ma.mw);
  box(0, 0, areawidth(), top, mcol::line);
  xcolour(guicolour(mcol::frame));
  const hxint x0 = px(ma.mw.left), x1 = px(ma.mw.left + areawidth()), y0 = py(ma.mw.lower), y1 = py(ma.mw.lower + top);
  xfillpixels(x0, y0, x1, y0);
  xfillpixels(x0, y1, x1, y1);
}

// Item k of a level drawn in its own colours, or highlighted.
void restoreitem(hxint level, hxint k) {
  const Phasemenu& m = menuof(level);
  if (k < 1 || k > count(m) || !selected()) return;
  const Itemplace p = placeof(m, k);
  if (p.row == 0) return;
  // This box reaches the middle of the separators and paints over them, hence the call of itemseps
  // at the end. highlight stays half a border inside and needs no such repair.
  box(p.x0, p.y0 + 1, p.x1, p.y1, boxcolour(level, k));
  label(level, k, labelcolour(level, k));
  itemseps(m, k);
}
void highlight(hxint level, hxint k) {
  const Phasemenu& m = menuof(level);
  if (k < 1 || k > count(m) || !selected()) return;
  const Itemplace p = placeof(m, k);
  if (p.row == 0) return;
  const bool help = ma.mw.helpmode[level - 1];
  const hxint half = ma.mw.bwx / 2;
  // In help mode the last item of a menu keeps the normal highlight; the others get the help
  // colour.
  box(p.x0 + half, p.y0 + 1, p.x1 - half, p.y1, help && k != count(m) ? mcol::help : mcol::lit);
  label(level, k, help && ishelp(level, k) ? mcol::line : mcol::label);
  xflush();
}

// The title of the main window, the drawing target kept.
void maintitle(std::string_view text) {
  const hxint keep = wincurrent();
  if (winsel(-1) != 0) settitle(text);
  winset(keep);
}

// The highlight of each level follows the model's: the items whose
// highlight went are drawn again, the new ones lit.
void followlit(const hxint (&before)[2]) {
  for (hxint l = 1; l <= 2; ++l) {
    // A before value of -1 stands for a forced redraw: it differs from the new highlight, but
    // restores no item.
    const hxint was = before[l - 1], now = ma.mw.lit[l - 1];
    if (was == now) continue;
    if ((l == 2) != ma.mw.submenushown) continue;  // a level not shown
    if (was > 0) restoreitem(l, was);
    if (now != 0) highlight(l, now);
  }
}

// The font keeps its pixel size when the window is resized, so in picture units it shrinks as the
// window grows: a cell of 8 pixels in a window opened 800 wide and now 1600 is 4 units. Menus have
// to be loaded again after this, since their layout depends on these sizes.
void scale() {
  ma.mw.mcw = std::max<hxint>(1, ma.cw0 * ma.w0 / std::max<hxint>(ma.w, 1));
  ma.mw.mch = std::max<hxint>(1, ma.ch0 * ma.h0 / std::max<hxint>(ma.h, 1));
  ma.mw.bwx = ma.bw * ma.w0 / std::max<hxint>(ma.w, 1);
  ma.mw.bwy = ma.bw * ma.h0 / std::max<hxint>(ma.h, 1);
}

Phasemenu loadmenu(std::string_view section, int mode) {
  return menuload(section, mode, section, areawidth(), ma.mw.mcw, ma.mw.mch, ma.mw.bwy);
}

// The marked top item's separator and edge code found again in the new
// layout of the top menu.
void findtopname() {
  Menuhit& t = ma.mw.topname;
  const Phasemenu& m = ma.mw.top;
  const Itemplace p = placeof(m, t.item);
  if (p.row == 0) return;
  t.row = p.row;
  if (!p.last) {
    t.sep = t.item - p.row + 1;
    t.edge = t.sep == m.rowsep[static_cast<std::size_t>(p.row - 1)] ? -1 : 0;
  } else {
    t.sep = m.rowsep[static_cast<std::size_t>(p.row)] - 1;
    t.edge = 1;
  }
}

void drawshown() {
  if (ma.mw.submenushown) submenudraw();
  else topmenudraw(ma.marked ? 1 : 0);
}

}  // namespace

void guicolours() {
  for (std::size_t k = 0; k < colours.size(); ++k) colours[k] = static_cast<hxint>(k) + 1;
}

// A number outside the table gives colour 1. An entry still 0 gives k itself, so colours work
// before guicolours has run.
hxint guicolour(hxint k) {
  if (k < 1 || k > static_cast<hxint>(colours.size())) return 1;
  const hxint c = colours[static_cast<std::size_t>(k - 1)];
  return c != 0 ? c : k;
}

// Returns the upper edge of the menu in picture units, or lower unchanged when the window cannot
// be selected, so that the menu takes no height. The edges and sizes must be set before scale and
// loadmenu, which compute the layout from them.
hxint menuwinopen(hxint left, hxint right, hxint lower, hxint bw) {
  ma = Menuarea{};
  if (winsel(-menuslot) == 0) return lower;
  ma.open = true;
  ma.cw0 = std::max<hxint>(1, xcharwidth("A"));
  ma.ch0 = std::max<hxint>(1, xfontheight());
  ma.bw = bw;
  winsize(ma.w0, ma.h0);
  ma.w0 = std::max<hxint>(ma.w0, 1);
  ma.h0 = std::max<hxint>(ma.h0, 1);
  ma.w = ma.w0;
  ma.h = ma.h0;
  ma.mw.left = left;
  ma.mw.right = right;
  ma.mw.lower = lower;
  scale();
  ma.mw.top = loadmenu("PART", 1);
  topmenudraw(0);
  return menuupper(ma.mw);
}

bool menuwinisopen() { return ma.open; }
const Menuwin& menuwinstate() { return ma.mw; }

hxint menuareatop() { return ma.open ? py(menuupper(ma.mw)) : 0; }

bool inmenuarea(hxint x, hxint y) {
  return ma.open && y <= menuareatop() && x >= px(ma.mw.left) && x <= px(ma.mw.right);
}

// Also records that the top menu is the one shown; submenudraw sets no such flag and relies on
// menupress having set it. The mark is dropped when no top item has been chosen.
void topmenudraw(int mark) {
  ma.mw.submenushown = false;
  ma.marked = mark == 1 && ma.mw.topname.item != 0;
  drawmenu(1);
}
void submenudraw() { drawmenu(2); }
void topmenuclear() { clearmenu(1); }
void submenuclear() { clearmenu(2); }

// Copies the highlights, lets menuhover change the model, then has followlit redraw just the items
// that differ. Mode -1 only removes the level's highlight. The window title changes only when
// menuhover returns one.
void menupagedraw(hxint level, const Menuhit& h, int mode, bool force) {
  if (level < 1 || level > 2) return;
  hxint before[2] = {ma.mw.lit[0], ma.mw.lit[1]};
  if (mode == -1) {
    ma.mw.lit[level - 1] = 0;
    followlit(before);
    return;
  }
  // Forced: the item drawn highlighted again even when it is already.
  if (force) ma.mw.lit[level - 1] = 0;
  Menuhit at = h;
  at.level = level;
  const std::optional<std::string> title = menuhover(ma.mw, at, menudescs());
  if (force) before[level - 1] = -1;
  followlit(before);
  if (title) maintitle(*title);
}

void menuresize() {
  if (!ma.open || winsel(-menuslot) == 0) return;
  winsize(ma.w, ma.h);
  ma.w = std::max<hxint>(ma.w, 1);
  ma.h = std::max<hxint>(ma.h, 1);
  scale();
  // The top menu is laid out again even while a submenu is shown, because findtopname needs its
  // new rows to place the chosen top item.
  ma.mw.top = loadmenu("PART", 1);
  ma.mw.lit[0] = 0;
  if (!ma.mw.submenushown) {
    ma.mw.topname = Menuhit{};
    topmenudraw(0);
    return;
  }
  ma.mw.sub = loadmenu(ma.mw.topname.label, 2);
  ma.mw.lit[1] = 0;
  findtopname();
  submenudraw();
}

// Closes any submenu and clears hover, highlights, help modes and mark before menuresize runs,
// which then takes its top menu branch, forgets the chosen item and draws the menu unmarked.
void menuphase() {
  if (!ma.open) return;
  ma.mw.submenushown = false;
  ma.mw.hover = Menuhit{};
  ma.mw.lit[0] = ma.mw.lit[1] = 0;
  ma.mw.helpmode[0] = ma.mw.helpmode[1] = false;
  ma.mw.helpshown = 0;
  ma.marked = false;
  menuresize();
}

// Returns what the caller has to do, with the item's name in labelout for help, start and direct
// actions and an empty labelout otherwise. Redraws, motions and the pointer leaving are dealt with
// here and return none.
hxint dlgcontrol(hxint code, hxint data, hxint x, hxint y, std::string& labelout) {
  labelout.clear();
  if (!ma.open) return menuact::none;
  if (code == evcode::redraw) {
    if (data != 0) menuresize();
    else drawshown();
    return menuact::none;
  }
  if (code == evcode::change) {
    if (data != 0) return menuact::none;
    // The pointer left: no highlight, the banner as the title.
    if (ma.mw.hover.level != 0) menupagedraw(ma.mw.hover.level, Menuhit{}, -1, false);
    ma.mw.hover = Menuhit{};
    // The explicit length keeps the zero byte as a title of one character; converted from the
    // plain literal, the view would be empty.
    maintitle(std::string_view("\0", 1));
    return menuact::none;
  }
  // The pointer in picture units.
  const hxint xp = x * ma.w0 / std::max<hxint>(ma.w, 1), yp = y * ma.h0 / std::max<hxint>(ma.h, 1);
  const Menuhit h = menuhit(ma.mw, xp, yp);
  if (code == evcode::motionx || code == evcode::motiony) {
    if (h.level != 0) menupagedraw(h.level, h, 0, false);
    else if (ma.mw.hover.level != 0) menupagedraw(ma.mw.hover.level, h, -1, false);
    ma.mw.hover = h;
    return menuact::none;
  }
  if ((code != evcode::left && code != evcode::middle) || data != 1 || h.level == 0) return menuact::none;
  const hxint button = code == evcode::middle ? 2 : 1;
  // The file lookup of menudirect stands last, so it runs only for a middle press on an ordinary
  // submenu item outside help mode.
  const bool direct = button == 2 && h.level == 2 && h.label != "MAIN MENU" && h.label != "HELP" &&
                      !ma.mw.helpmode[1] && menudirect(h.label, guiphasecode()) == 0;
  // The shown menu and the highlights are noted before menupress changes them; comparing
  // afterwards tells which redraw is needed.
  const bool wassub = ma.mw.submenushown;
  std::string message;
  const hxint lits[2] = {ma.mw.lit[0], ma.mw.lit[1]};
  const hxint act = menupress(ma.mw, h, button, dlgisopen(), direct, [](std::string_view l) { return loadmenu(l, 2); },
                              message);
  if (h.label == "HELP") {
    // Forced, because the item under the pointer is usually lit already, while its colours depend
    // on the help mode.
    menupagedraw(h.level, h, 0, true);
  } else if (!wassub && ma.mw.submenushown) {
    topmenuclear();
    submenudraw();
  } else if (wassub && !ma.mw.submenushown) {
    submenuclear();
    // Back from a submenu, the top item it belonged to is drawn marked.
    topmenudraw(1);
  } else {
    followlit(lits);
  }
  if (!message.empty()) textwinputv(message, 1, 1);
  switch (act) {
    case menuact::tophelp:
    case menuact::tophelpnew: labelout = ma.mw.topname.label; break;
    case menuact::subhelp:
    case menuact::subhelpnew:
    case menuact::start:
    case menuact::direct: labelout = ma.mw.itemname; break;
    default: break;
  }
  return act;
}

// Returns 0 when the first record for the name ends in a separate 0, 1 when it ends otherwise, and
// -1 for an empty name or no record. "NAME 3 0" gives 0, while "NAME 10" gives 1 because no blank
// precedes its last digit.
hxint menudirectof(std::string_view filetext, std::string_view name) {
  if (name.empty()) return -1;
  std::size_t at = 0;
  while (at < filetext.size()) {
    std::size_t end = filetext.find('\n', at);
    if (end == std::string_view::npos) end = filetext.size();
    std::string_view rec = filetext.substr(at, std::min(end - at, directrecord));
    at = end + 1;
    // The blank required after the name keeps a name from matching a longer one that begins with
    // it; the length test comes first so that this character exists.
    if (rec.size() <= name.size() || rec.substr(0, name.size()) != name || rec[name.size()] != ' ') continue;
    const std::size_t j = rec.find_last_not_of(" \r");
    return j >= 1 && rec[j] == '0' && rec[j - 1] == ' ' ? 0 : 1;
  }
  return -1;
}

// The name is put in upper case for both the file choice and the search. A file that cannot be
// read gives -1, as an unlisted name does.
hxint menudirect(std::string_view name, hxint phase) {
  const std::string cmd = dlgupper(name);
  std::string text;
  if (!datafileread(datafilepath(dlgdatafile(cmd, phase)), text)) return -1;
  return menudirectof(text, cmd);
}

// Leaves the area closed and the colour table at zeros, which guicolour reads as each number
// standing for itself.
void menuareareset() {
  ma = Menuarea{};
  colours = {};
}

}  // namespace hx

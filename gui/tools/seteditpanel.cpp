// The set editor's window "Set Editing": see seteditpanel.h.
#include "gui/tools/seteditpanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "gui/dialogues/menudata.h"
#include "gui/pictures/picwinev.h"
#include "gui/tools/seteditor.h"
#include "gui/tools/setedit.h"
#include "gui/tools/setlasso.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wevent.h"
#include "gui/widgets/witems.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "core/signals.h"

namespace hx {

namespace {

// The panel's widgets and its window, 0 standing for none. The widgets outlast the window: a close
// clears win but leaves built, and the next opening uses the same handles. The arrays leave index
// 0 empty, so a kind, button or mode number is its own index.
struct Panel {
  bool built = false;
  hxint win = 0, box = 0, width = 0, height = 0, ox = 0, oy = 0;
  hxint quit = 0, open = 0, save = 0, clear = 0, savefield = 0, openfield = 0;
  std::array<hxint, 10> kinds{};   // by kind 1..9
  std::array<hxint, 10> counts{};  // by button 1..9 (9 "Mid")
  std::array<hxint, 4> modes{};    // by mode 1..3
};
Panel pn;

constexpr std::string_view kindlabels[10] = {"",       "Nodes",    "Shells",   "Bricks",   "Faces",
                                             "Beams",  "Q-Shells", "Q-Bricks", "Polygons", "Q-Beams"};
// The kind buttons top to bottom.
constexpr hxint kindorder[9] = {setkind::nodes,  setkind::faces,   setkind::beams,   setkind::qbeams,  setkind::shells,
                                setkind::qshells, setkind::bricks, setkind::qbricks, setkind::polygons};

hxint button(std::string_view label, hxint x, hxint y) {
  const hxint h = wnew(wkind::button);
  wsetlabel(h, label, 0);
  wsetpos(h, x, y);
  return h;
}
hxint caption(std::string_view text, hxint x, hxint y) {
  const hxint h = wnew(wkind::text);
  wsetcaption(h, text, 0);
  wsetpos(h, x, y + 4);
  return h;
}
hxint field(std::string_view label, hxint x, hxint y) {
  const hxint h = wnew(wkind::field);
  wsetfield(h, label, 0, 13, "", 8);
  wlinkfields(h, h);
  wsetpos(h, x, y);
  return h;
}
hxint widthof(hxint item) {
  hxint w = 0, h = 0;
  wgetsize(item, w, h);
  return w;
}
// The items of a group linked to its first.
void group(const hxint* items, std::size_t n) {
  // The first item is linked to itself before the others are linked to it, so n must be at least
  // 1.
  wlinkgroup(items[0], items[0]);
  for (std::size_t k = 1; k < n; ++k) wlinkgroup(items[0], items[k]);
}

// Makes the widgets once and works out the panel's size from their widths. The window is not
// opened here, and the state is not read: showstate lights the buttons afterwards.
void build() {
  pn.box = wnew(wkind::box);
  const hxint h = std::max<hxint>(wgbtnheight(), wnew(-3) + 4), gap = 4, margin = 8;
  // From the bottom up: the kind column with the count buttons beside it,
  // the mode row, the Save, Open and Quit rows.
  hxint y = margin;
  hxint kx = margin + 8;
  // Since y grows upwards, the order is walked from its end, which puts kindorder[0], "Nodes", at
  // the top of the column.
  for (int k = 8; k >= 0; --k) {
    pn.kinds[static_cast<std::size_t>(kindorder[k])] = button(kindlabels[kindorder[k]], kx, y);
    y += h;
  }
  hxint kw = 0;
  // The widest kind button decides where the count buttons begin, so the two columns cannot
  // overlap.
  for (hxint k = 1; k <= 9; ++k) kw = std::max(kw, widthof(pn.kinds[static_cast<std::size_t>(k)]));
  const hxint top = y;
  const hxint cx = kx + kw + 3 * gap;
  // The caption row; buttons 1 to 4 and "Mid" stand one row below it and 5 to 8 two rows below.
  // With h = 20 the caption is at 8 + 100 + 6 = 114 and the rows are at 92 and 70.
  const hxint ry = margin + 5 * h + 6;
  caption("Nodes Required to Select", cx, ry);
  hxint x = cx;
  for (hxint b : {1, 2, 3, 4}) {
    pn.counts[static_cast<std::size_t>(b)] = button(std::to_string(b), x, ry - h - 2);
    x += widthof(pn.counts[static_cast<std::size_t>(b)]) + gap;
  }
  pn.counts[setedmidbutton] = button("Mid", x, ry - h - 2);
  x = cx;
  for (hxint b : {5, 6, 7, 8}) {
    pn.counts[static_cast<std::size_t>(b)] = button(std::to_string(b), x, ry - 2 * h - 4);
    x += widthof(pn.counts[static_cast<std::size_t>(b)]) + gap;
  }
  // The rows from here on lie above the whole kind column, whose upper end was kept in top.
  y = top + 2;
  caption("Selection Options", margin, y);
  y += h + 2 * gap;
  hxint mx = margin + 6;
  for (hxint m : {1, 2, 3}) {
    pn.modes[static_cast<std::size_t>(m)] = button(m == 1 ? "Add" : m == 2 ? "Remove" : "Toggle", mx, y);
    mx += widthof(pn.modes[static_cast<std::size_t>(m)]) + gap;
  }
  pn.clear = button("Clear", mx + 2 * gap, y);
  y += h + gap;
  caption("Set Editing Options", margin, y);
  y += h + 2 * gap;
  pn.savefield = field(" Save As ", margin, y);
  pn.save = button("Save", margin + widthof(pn.savefield) + gap, y);
  y += h + 2 * gap;
  pn.openfield = field("Open Set ", margin, y);
  pn.open = button("Open", margin + widthof(pn.openfield) + gap, y);
  y += h + 2 * gap;
  pn.quit = button("Quit", margin + widthof(pn.openfield) + gap, y);
  y += h + margin;
  // The widest of three rows decides: the count buttons, the save field with its button, and the
  // modes with "Clear".
  pn.width = std::max({cx + 5 * (widthof(pn.counts[1]) + gap) + widthof(pn.counts[setedmidbutton]) + margin,
                       margin + widthof(pn.savefield) + gap + widthof(pn.save) + margin, mx + widthof(pn.clear) + 3 * margin});
  pn.height = y;
  wsetsize(pn.box, pn.width, pn.height);
  wsetpos(pn.box, 0, 0);
  wsetstyle(pn.box, 9, 5, true, false, true, false);
  const hxint kinds[9] = {pn.kinds[1], pn.kinds[2], pn.kinds[3], pn.kinds[4], pn.kinds[5],
                          pn.kinds[6], pn.kinds[7], pn.kinds[8], pn.kinds[9]};
  group(kinds, 9);
  const hxint counts[9] = {pn.counts[1], pn.counts[2], pn.counts[3], pn.counts[4], pn.counts[5],
                           pn.counts[6], pn.counts[7], pn.counts[8], pn.counts[9]};
  group(counts, 9);
  const hxint modes[3] = {pn.modes[1], pn.modes[2], pn.modes[3]};
  group(modes, 3);
  (void)wnew(-1);
  pn.built = true;
}

// The buttons that show the state: the kind, the count (the kind's
// buttons sensitive, the others not) and the mode.
void showstate() {
  // The highlight drawn just before leaves the picture window the target.
  if (pn.win != 0) winset(pn.win);
  const Seteditstate& s = setedit();
  for (hxint k = 1; k <= 9; ++k) wseton(pn.box, pn.kinds[static_cast<std::size_t>(k)], k == s.kind);
  for (hxint b = 1; b <= 9; ++b) {
    // Button 1 is left sensitive whatever the kind; the others follow setedsensitive.
    wdisable(pn.box, pn.counts[static_cast<std::size_t>(b)], b != 1 && !setedsensitive(s.kind, b));
    wseton(pn.box, pn.counts[static_cast<std::size_t>(b)], b == s.button);
  }
  for (hxint m = 1; m <= 3; ++m) wseton(pn.box, pn.modes[static_cast<std::size_t>(m)], m == s.mode);
}

void draw() {
  if (pn.win == 0) return;
  winset(pn.win);
  wdrawall(pn.box);
  xflush();
}

// Keeps the window's origin for seteditevent, which adds it to each widget event's position; it
// must be taken again after a move.
void origin() {
  if (pn.win == 0) return;
  winset(pn.win);
  winorigin(pn.ox, pn.oy);
}

std::string fieldtext(hxint f) {
  char buf[32];
  const hxint n = wfieldtext(f, buf, 32);
  // The clamp keeps the length inside buf, and a negative result gives an empty string.
  return std::string(buf, static_cast<std::size_t>(std::clamp<hxint>(n, 0, 32)));
}

// A push of a button, lit for a moment.
void flashon(hxint item) {
  if (pn.win != 0) winset(pn.win);
  wseton(pn.box, item, true);
  // The flush sends the lit button to the display before the work that follows, which would
  // otherwise hold it back.
  xflush();
}
void flashoff(hxint item) {
  timerwait(100000);
  // The work between the two calls may have made another window the target, so this one is chosen
  // again.
  if (pn.win != 0) winset(pn.win);
  wseton(pn.box, item, false);
  xflush();
}

void opennamed(const std::string& name) {
  // Called before the members change, while it still works from the old ones, and once more at the
  // end for the new ones; other changes to a shown set keep this order.
  seteditshow();
  // setedopen leaves the old set when the name is not found, so it is emptied here. A node set
  // without members returns its number and does not come this way.
  if (setedopen(name) == 0) {
    // A name that loads nothing empties the set.
    setedclear(setedcountsnow());
    textwinnl();
    textwinputv(" Empty set !!! ", -1, 1);
    xbell();
  }
  seteditshow();
}

void hit(hxint item, hxint flags) {
  const bool push = (flags & weflag::click) != 0, on = (flags & weflag::toggleon) != 0;
  for (hxint k = 1; k <= 9; ++k)
    if (item == pn.kinds[static_cast<std::size_t>(k)] && (on || push)) {
      seteditshow();
      // The counts are taken from the mesh afresh, as the new kind's membership is sized by them.
      // The set is then empty, so no second seteditshow is needed.
      seteditkind(k, setedcountsnow());
      showstate();
      return;
    }
  for (hxint b = 1; b <= 9; ++b)
    if (item == pn.counts[static_cast<std::size_t>(b)] && (on || push)) {
      (void)seteditbutton(b);
      // The buttons are drawn from the state, so if seteditbutton refused the number, the button
      // in force is lit again.
      showstate();
      return;
    }
  for (hxint m = 1; m <= 3; ++m)
    if (item == pn.modes[static_cast<std::size_t>(m)] && (on || push)) {
      seteditmode(m);
      return;
    }
  // Return in a field is handled before the test for a push below, since its event need not carry
  // the click flag.
  if ((flags & weflag::entered) != 0 && item == pn.savefield) {
    flashon(pn.save);
    (void)setedsave(fieldtext(pn.savefield));
    flashoff(pn.save);
    return;
  }
  if ((flags & weflag::entered) != 0 && item == pn.openfield) {
    // Return takes the name as typed, and a name that is not found leaves the set and gives the
    // bell alone; the "Open" button goes through opennamed instead.
    seteditshow();
    const hxint got = setedopen(fieldtext(pn.openfield));
    seteditshow();
    if (got == 0) xbell();
    return;
  }
  if (!push) return;
  if (item == pn.save) {
    (void)setedsave(fieldtext(pn.savefield));
  } else if (item == pn.open) {
    std::string name = fieldtext(pn.openfield);
    // Only A to Z are changed: "Set-A1" is looked up as "set-a1".
    for (char& ch : name) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    opennamed(name);
  } else if (item == pn.clear) {
    // The members must still be there for this call, so it comes before the clearing.
    seteditshow();
    setedclear(setedcountsnow());
  } else if (item == pn.quit) {
    seteditclose();
  }
}

hxint window() { return pn.win; }

}  // namespace

hxint seteditpanel(hxint request) {
  // Once the display is closed the stored window number names nothing, so it is dropped before it
  // can be returned or reused.
  if (pn.win != 0 && !xdisplayopen()) pn.win = 0;
  if (request == 0) return pn.win;
  if (!pn.built) build();
  if (pn.win != 0) return pn.win;
  const hxint sw = xinquire(3), sh = xinquire(4);
  // Places the window near the upper right corner and never at a negative position: on a screen
  // 1280 wide, a panel of width 300 runs from 970 to 1269.
  const hxint x = std::max<hxint>(sw - pn.width - 10, 0), y = std::max<hxint>(sh - pn.height - 25, 0);
  pn.win = winopen(x, x + pn.width - 1, y, y + pn.height - 1, "Set Editing", 0);
  if (pn.win == 0) return 0;
  const char icon[] = "Sets";
  // sizeof counts the closing null character as well, so 1 is taken off to pass the 4 letters.
  winiconname(icon, static_cast<hxint>(sizeof icon - 1));
  // Grown, not cleared: the members of an earlier opening are still in the state and appear again.
  setedgrow(setedcountsnow());
  origin();
  showstate();
  draw();
  seteditshow();
  return pn.win;
}

void seteditevent(hxint code, hxint value, hxint x, hxint y) {
  if (pn.win == 0) return;
  switch (code) {
    case evcode::moved: origin(); return;
    case evcode::motionx:
    case evcode::motiony: return;
    case evcode::closed: seteditclose(); return;
    case evcode::redraw:
      // The origin is read again first, so that events after the redraw are placed by the current
      // one.
      origin();
      draw();
      return;
    default: break;
  }
  winset(pn.win);
  // The widgets take the window's pixel plus its origin.
  hxint lx = x, ly = y;
  winlocal(pn.win, lx, ly);
  hxint owner = 0, item = 0, flags = 0;
  // The position is the window's pixel plus the origin: a local x of 50 with ox = 12 reaches the
  // widgets as 62.
  wevent(pn.box, code, value, lx + pn.ox, ly + pn.oy, pn.ox, pn.oy, owner, item, flags);
  // This stays last because "Quit" closes the window inside hit.
  if (item > 0) hit(item, flags);
}

void seteditclose() {
  if (pn.win == 0) return;
  // The members are handled while pn.win is still set. It is then zeroed before winclose, so a
  // close event arriving meanwhile finds no window and returns at once.
  seteditshow();
  const hxint w = pn.win;
  pn.win = 0;
  winclose(w);
  // The pick action goes back to "Label": no lasso without the window.
  setpanelopt(pwopt::label, true);
}

bool seteditpoint(hxint item, hxint& x, hxint& y) {
  if (pn.win == 0) return false;
  hxint h = 0;
  if (item == 1) h = pn.quit;
  else if (item == 2) h = pn.open;
  else if (item == 3) h = pn.save;
  else if (item == 4) h = pn.clear;
  else if (item == 5) h = pn.savefield;
  else if (item == 6) h = pn.openfield;
  else if (item >= 11 && item <= 19) h = pn.kinds[static_cast<std::size_t>(item - 10)];
  else if (item >= 21 && item <= 29) h = pn.counts[static_cast<std::size_t>(item - 20)];
  else if (item >= 31 && item <= 33) h = pn.modes[static_cast<std::size_t>(item - 30)];
  // A number outside the listed ranges, such as 10 or 20, leaves h at 0 and gives no point.
  if (h == 0) return false;
  hxint ix = 0, iy = 0, w = 0, hh = 0;
  wgetxy(h, ix, iy);
  wgetsize(h, w, hh);
  // A field's box lies right of its label: its last eighth is in the box.
  x = ix + (item == 5 || item == 6 ? w - w / 8 : w / 2);
  y = iy + hh / 2;
  return true;
}

hxint seteditoverlay() {
  // The marks are only asked for here, because the picture they belong on is yet to be drawn.
  if (pn.win != 0) toolrequest(toolreq::setedit);
  return pn.win;
}

void seteditpanelreset() {
  // Forgets the handles without closing a window, and the next request builds the panel anew. The
  // set itself lies in the editor's state and is not touched.
  pn = Panel{};
  settooltarget(tooltype::setedit, Tooltarget{seteditevent, window});
  settoolaction(toolreq::setedit, seteditshow);
}

}  // namespace hx

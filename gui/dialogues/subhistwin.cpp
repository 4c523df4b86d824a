// The history windows of slots 16 to 19: see subhistwin.h.
#include "gui/dialogues/subhistwin.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/histview.h"
#include "gui/dialogues/subhist.h"
#include "gui/widgets/btnbox.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "part/histtable.h"

namespace hx {

namespace {

// The pause between the steps of a held arrow or track, in microseconds.
constexpr hxint subrepeatwait = 200000;

// One window's state, kept in wins between events. The list is filled by collect, its nvis by
// current and its first by scrolling and drawrows. closewin stores right and top, so that the next
// opening returns to the same corner even at another width.
struct Subwin {
  Sublist list;
  bool open = false;
  bool placed = false;     // right and top kept from an earlier opening
  hxint right = 0, top = 0;  // screen pixels
  int hover = subpart::none;
};
std::array<Subwin, subkinds> wins;

bool valid(hxint kind) { return kind >= 1 && kind <= subkinds; }
// No range check here: the public functions test valid(kind) before they get this far.
Subwin& win(hxint kind) { return wins[static_cast<std::size_t>(kind - 1)]; }
hxint slotof(hxint kind) { return subhistslot0 + kind; }

struct Cell {
  double cw = 1, rh = 1;
  hxint descent = 0;
};
// Both sizes are at least 1, because the layout and the column width divide by them.
Cell cell() {
  return {static_cast<double>(std::max<hxint>(1, xcharwidth("M"))), static_cast<double>(std::max<hxint>(1, xfontheight() + 2)),
          xfontdescent()};
}

// The window made the drawing target and its layout from its present size.
bool current(hxint kind, Sublayout& g) {
  if (winsel(-slotof(kind)) == 0) return false;
  hxint w = 0, h = 0;
  winsize(w, h);
  const Cell c = cell();
  g = sublayout(kind, static_cast<double>(w), static_cast<double>(h), c.cw, c.rh);
  // Paging and the thumb's length read nvis from the list, so this copy must follow each change of
  // the window's size; the drawing and event paths come through here first.
  win(kind).list.nvis = g.nvis;
  return true;
}

// The rows of the history table in the order the table shows them.
void collect(hxint kind, hxint& width) {
  // The rows are views into the table's fixed-width fields, taken at full size with their trailing
  // blanks. They serve only during this call, as subhistcollect copies what it keeps.
  std::vector<Subrow> rows;
  rows.reserve(static_cast<std::size_t>(std::max<hxint>(histtable.nrows, 0)));
  for (hxint i = 1; i <= histtable.nrows; ++i) {
    const Histrow& r = histtable.rows[static_cast<std::size_t>(histlistrow(i) - 1)];
    rows.push_back({std::string_view(r.word, sizeof r.word), std::string_view(r.number, sizeof r.number),
                    std::string_view(r.args, sizeof r.args)});
  }
  subhistcollect(win(kind).list, kind, rows, width);
}

void text(double x, double y, std::string_view t) {
  xtextpixel(static_cast<hxint>(x), static_cast<hxint>(y));
  xstring(t);
}

void drawbuttons(const Sublayout& g, hxint kind) {
  const double h = g.H - g.barbottom - 0.25 * g.rh, y = 0.5 * (g.H + g.barbottom);
  const int lit = win(kind).hover;
  drawflatbtn(0.5 * (g.sortx0 + g.sortx1), y, g.sortx1 - g.sortx0, h, "Sort", lit == subpart::sort ? 1 : 0);
  drawflatbtn(0.5 * (g.closex0 + g.closex1), y, g.closex1 - g.closex0, h, "Close", lit == subpart::close ? 1 : 0);
}

void drawscrollbar(const Sublayout& g, hxint kind) {
  const Sublist& l = win(kind).list;
  // The track comes first because the thumb is drawn over it.
  bevelbox(g.sbx0, g.tlo - 2, g.sbx1, g.thi + 2, true);
  const Subthumb t = subthumb(g, l);
  bevelbox(g.sbx0, t.top - t.len, g.sbx1, t.top, false);
  bevelbox(g.sbx0, g.sbtop - 12, g.sbx1, g.sbtop, false);
  bevelbox(g.sbx0, g.sbbot, g.sbx1, g.sbbot + 12, false);
}

void drawrows(const Sublayout& g, hxint kind) {
  Sublist& l = win(kind).list;
  const Cell c = cell();
  xcolour(5);
  // Clears the old rows from the scroll bar's lower end to just under the heading, and left of the
  // bar, so that scrolling can redraw the rows without the heading or the buttons.
  xfillpixels(0, static_cast<hxint>(g.sbbot), static_cast<hxint>(g.sbx0) - 2,
              static_cast<hxint>(g.rowbase(0) - c.descent - 1));
  xcolour(4);
  if (l.count() == 0) {
    text(g.col1, g.rowbase(1), "No " + std::string(subnone(kind)));
    text(g.col1, g.rowbase(2), "related command");
    text(g.col1, g.rowbase(3), "for the region");
    return;
  }
  // The corrected position is stored, so the next scroll step starts from the row really shown at
  // the top.
  l.first = subhistfirst(l);
  // The first column's characters less one for a gap: 13 for surfaces, 8 for the other kinds.
  // Longer text is cut so that it does not run into the command numbers.
  const auto room = static_cast<std::size_t>(std::max(0.0, (g.col2 - g.col1) / g.cw - 1));
  for (hxint k = 1; k <= g.nvis && l.first + k - 1 <= l.count(); ++k) {
    // Both first and k count from 1, hence the - 2: first = 3 and k = 1 read order[2], whose entry
    // number also counts from 1.
    const Subentry& e = l.entries[static_cast<std::size_t>(l.order[static_cast<std::size_t>(l.first + k - 2)] - 1)];
    text(g.col1, g.rowbase(k), std::string_view(e.text).substr(0, room));
    text(g.col2, g.rowbase(k), e.id);
  }
}

void draw(hxint kind) {
  Sublayout g;
  // Besides selecting the window this renews g and nvis, so the drawing follows a resize. Without
  // a window nothing is drawn.
  if (!current(kind, g)) return;
  xcolour(5);
  xfillpixels(0, 0, static_cast<hxint>(g.W) - 1, static_cast<hxint>(g.H) - 1);
  xcolour(4);
  xfillpixels(0, static_cast<hxint>(g.barbottom), static_cast<hxint>(g.W) - 1, static_cast<hxint>(g.barbottom));
  xcolour(8);
  text(g.col1, g.headbase, subheading(kind));
  text(g.col2, g.headbase, " Cmd#");
  drawscrollbar(g, kind);
  drawbuttons(g, kind);
  drawrows(g, kind);
  xflush();
}

// Leaves the heading and buttons as they are. The caller must have made the window the drawing
// target.
void scrolled(const Sublayout& g, hxint kind) {
  drawscrollbar(g, kind);
  drawrows(g, kind);
  xflush();
}

void closewin(hxint kind) {
  Subwin& s = win(kind);
  Frame f;
  // The frame is asked for before winclose, while the window still exists. If it cannot be had,
  // the place kept earlier stands.
  if (winframenow(slotof(kind), f)) {
    s.right = f.x2;
    s.top = f.y1;
    s.placed = true;
  }
  if (const hxint w = winsel(slotof(kind)); w != 0) winclose(w);
  s.open = false;
  s.hover = subpart::none;
}

// The thumb held: the list follows the pointer until button 1 is released.
void thumbdrag(const Sublayout& g, hxint kind) {
  const hxint w = winsel(slotof(kind));
  const double top = subthumb(g, win(kind).list).top;
  bool first = true;
  double offset = 0;
  (void)dragloop(leftbutton, [&](hxint x, hxint y) {
    winlocal(w, x, y);
    const double yy = subclamp(g, static_cast<double>(y));
    // The distance from the pointer to the thumb's top is fixed at the first call, so the thumb
    // does not jump to the pointer: top 150 held at 140 gives 10, and a move to 120 then sets the
    // top to 130.
    if (first) offset = top - yy;
    first = false;
    Sublist& l = win(kind).list;
    l.first = subdragfirst(g, l, yy + offset);
    // The window is selected again for each step, and nothing is drawn once it is gone.
    if (winsel(-slotof(kind)) != 0) scrolled(g, kind);
  });
}

}  // namespace

// The inverse of slotof; 0 marks a slot that is not a history window's.
hxint subhistkind(hxint s) { return s > subhistslot0 && s <= subhistslot0 + subkinds ? s - subhistslot0 : 0; }

void subhistopen(hxint mode, hxint kind) {
  if (!valid(kind) || !xdisplayopen()) return;
  Subwin& s = win(kind);
  // Mode 2 refills an open window and keeps its sorting, position and size; the new width is not
  // used.
  if (mode == 2) {
    if (!s.open || winsel(slotof(kind)) == 0) return;
    hxint width = 0;
    collect(kind, width);
    draw(kind);
    return;
  }
  if (mode != 1) return;
  // Mode 1 starts afresh: unsorted, from the first entry.
  s.list = Sublist{};
  hxint width = 0;
  // Collected before the window is made, since the longest argument text sets its width.
  collect(kind, width);
  const Cell c = cell();
  const auto W = static_cast<hxint>(subwidth(kind, width, c.cw));
  const auto H = static_cast<hxint>(subheight(c.rh));
  // An open window is closed first, which records its corner, so the new one appears at the same
  // place.
  if (s.open && winsel(slotof(kind)) != 0) closewin(kind);
  if (!s.placed) {
    // The first opening: beside the History Table's right edge, a row
    // lower for each kind.
    const Frame& f = winlayoutnow().frames[wframe::history];
    // Not marked as placed: until closewin has stored a corner, each opening is worked out from
    // the History Table again. With a cell height of 16 the four kinds start 0, 32, 64 and 96
    // below its top.
    s.right = f.x2;
    s.top = f.y1 + static_cast<hxint>((kind - 1) * 2 * c.rh);
  }
  const std::string title(subtitle(kind));
  nwreset();
  nwtitle(title.c_str(), static_cast<hxint>(title.size()));
  nwiconname(title.c_str(), static_cast<hxint>(title.size()));
  // The left edge follows from the right one: right = 900 and W = 200 give 701. A window too wide
  // for that starts at 0.
  nwpos(std::max<hxint>(0, s.right - W + 1), std::max<hxint>(0, s.top));
  nwsize(W, H);
  hxint slot = slotof(kind);
  (void)nwcreate(slot);
  // Success is judged by whether the slot now has a window, so open is never set without one.
  if (winsel(slotof(kind)) == 0) return;
  s.open = true;
  draw(kind);
}

void subhistrefresh() {
  // Closed windows are passed over by mode 2.
  for (hxint k = 1; k <= subkinds; ++k) subhistopen(2, k);
}

void subhistevent(hxint code, hxint value, hxint x, hxint y, hxint kind) {
  if (!valid(kind) || !win(kind).open) return;
  Sublayout g;
  // Run before any hit test, so that the point is compared with the layout at the window's present
  // size.
  if (!current(kind, g)) return;
  Subwin& s = win(kind);
  const auto px = static_cast<double>(x), py = static_cast<double>(y);
  if (code == evcode::motionx || code == evcode::motiony) {
    int p = subpartat(g, s.list, px, py);
    // Only the two buttons light up; the scroll bar's parts count as none, which saves redrawing
    // while the pointer moves over them.
    if (p != subpart::sort && p != subpart::close) p = subpart::none;
    if (p != s.hover) {
      s.hover = p;
      drawbuttons(g, kind);
      xflush();
    }
    return;
  }
  if (code != evcode::left) {
    // Any code other than motion or the left button redraws the whole window.
    draw(kind);
    return;
  }
  if (value != 1) return;
  switch (subpartat(g, s.list, px, py)) {
    case subpart::sort: {
      // The flag acts through collect, which rebuilds the order. The first position is kept, so
      // another entry may then stand at the top.
      s.list.sort = !s.list.sort;
      hxint width = 0;
      collect(kind, width);
      draw(kind);
      return;
    }
    case subpart::close: closewin(kind); return;
    // The arrows and the track step again after each pause while the
    // button stays down.
    case subpart::up: dlgheld([kind] { subhistscroll(1, 1, kind); }, subrepeatwait); return;
    // With three numbers this is the drawing overload below, not the one on a Sublist. It checks
    // the window anew at each repeat, so a window closed meanwhile ends the stepping harmlessly.
    case subpart::down: dlgheld([kind] { subhistscroll(-1, 1, kind); }, subrepeatwait); return;
    case subpart::pageup: dlgheld([kind] { subhistpage(1, kind); }, subrepeatwait); return;
    case subpart::pagedown: dlgheld([kind] { subhistpage(-1, kind); }, subrepeatwait); return;
    case subpart::thumb: thumbdrag(g, kind); return;
    default: return;
  }
}

void subhistscroll(hxint step, hxint times, hxint kind) {
  if (!valid(kind) || !win(kind).open) return;
  Sublayout g;
  if (!current(kind, g)) return;
  // A step at a time, the list drawn after each.
  for (hxint k = 0; k < times; ++k) {
    subhistscroll(win(kind).list, step, 1);
    scrolled(g, kind);
  }
}

void subhistpage(hxint step, hxint kind) {
  // Moves by as many single steps as rows fit, each of them drawn, so a page is seen to roll by.
  if (valid(kind)) subhistscroll(step, win(kind).list.nvis, kind);
}

void subhistclosed(hxint kind) {
  if (valid(kind)) closewin(kind);
}

// Forgets lists and stored corners but closes no window.
void subhistreset() { wins = {}; }

}  // namespace hx

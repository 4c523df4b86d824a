// The "History Table" window: see histview.h.
#include "gui/dialogues/histview.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/histgeom.h"
#include "gui/dialogues/histmenu.h"
#include "gui/dialogues/histrebuild.h"
#include "gui/dialogues/panelact.h"
#include "gui/dialogues/histwin.h"
#include "gui/dialogues/subhistwin.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/pictext.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/regionmark.h"
#include "gui/widgets/btnbox.h"
#include "gui/windows/builttext.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/helpwin.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "input/message.h"
#include "part/histtable.h"

namespace hx {

namespace {

namespace hcol {
constexpr hxint back = 5, text = 4, mark = 3;
}

constexpr hxint margin = 4;
constexpr hxint histrepeatwait = 200000;  // between the steps of a held "Next" or "Previous"

// The open pull-down of the header bar (a histbtn:: button, -1 none) and
// the View item whose submenu is shown (0 none).
struct Menustate {
  int open = -1;
  hxint pull = 0;
  hxint hoveritem = 0, hoversub = 0;  // the pull-down and submenu items under the pointer (0 none)
};
Menustate menu;
bool helpon = false;  // the history help text is shown
int hover = -1;       // the button under the pointer (a histbtn:: button, -1 none)
// The first character of each column and the characters it shows.
constexpr hxint colstart[histcols + 1] = {0, 0, 13, 20, 28, 55, 86};
constexpr hxint colwidth[histcols + 1] = {0, 12, 6, 7, 26, 30, 300};

// The cursor is the view state kept beside the table (part/histtable.h).
void cursor(hxint row, hxint col, hxint first) { sethistcursor(row, col, first); }

std::string trimmed(const char* f, std::size_t n) {
  while (n > 0 && f[n - 1] == ' ') --n;
  std::size_t a = 0;
  while (a < n && f[a] == ' ') ++a;
  return std::string(f + a, n - a);
}

struct Rows {
  hxint width = 0, height = 0, rowh = 1, charw = 1, descent = 0, rows = 1;
  Histlayout lay;
};

bool current(Rows& g) {
  if (winsel(-histwinslot) == 0) return false;
  winsize(g.width, g.height);
  g.rowh = std::max<hxint>(1, xfontheight() + 2);
  g.charw = std::max<hxint>(1, xcharwidth("M"));
  g.descent = xfontdescent();
  // Picture units are the window's pixels, y upwards.
  g.lay = histlayout(static_cast<double>(g.width), static_cast<double>(g.height), static_cast<double>(g.charw),
                     static_cast<double>(g.rowh));
  g.rows = std::max<hxint>(1, g.lay.nvisible);
  return true;
}

hxint nrows() { return histtable.nrows; }

std::string field(const Histrow& row, hxint c);

// The shown columns' widths over the table's rows and their edges from
// the first drawn column.
Histcolumns columns(const Rows& g) {
  Histcolumns c;
  c.cw = static_cast<double>(g.charw);
  std::copy(std::begin(histwin.colshown), std::end(histwin.colshown), c.shown.begin());
  std::vector<std::array<hxint, histncols>> lens;
  lens.reserve(static_cast<std::size_t>(nrows()));
  for (hxint r = 1; r <= nrows(); ++r) {
    const Histrow& row = histtable.rows[static_cast<std::size_t>(r - 1)];
    std::array<hxint, histncols> l{};
    for (hxint k = 1; k <= histncols; ++k) l[static_cast<std::size_t>(k - 1)] = static_cast<hxint>(field(row, k).size());
    lens.push_back(l);
  }
  histwidths(c, lens);
  std::array<hxint, histncols> hs{};
  std::copy(std::begin(histwin.hscroll), std::end(histwin.hscroll), hs.begin());
  histedges(c, hs, std::clamp<hxint>(histwin.firstcol, 1, histncols));
  return c;
}

Histside side() {
  Histside s;
  s.firstcol = std::clamp<hxint>(histwin.firstcol, 1, histncols);
  std::copy(std::begin(histwin.hscroll), std::end(histwin.hscroll), s.hscroll.begin());
  return s;
}

void setside(const Histside& s) {
  hxint hs[histncols];
  std::copy(s.hscroll.begin(), s.hscroll.end(), hs);
  sethistside(s.firstcol, hs);
}

// The view settings as the window's state holds them.
Histviewset viewset() {
  Histviewset v;
  std::copy(std::begin(histwin.colshown), std::end(histwin.colshown), v.shown.begin());
  v.fullidx = histwin.idxopt == 1;
  v.hiersort = histwin.sortset == 1;
  v.relonly = histwin.showopt == 1;
  return v;
}

// The rows shown follow the selected row.
void follow(hxint rows) {
  hxint first = histwin.firstrow;
  const hxint sel = histwin.selrow;
  if (sel < first) first = sel;
  if (sel >= first + rows) first = sel - rows + 1;
  cursor(sel, histwin.selcol, std::max<hxint>(1, first));
}

hxint listrow(hxint i) { return histlistrow(i); }

// A menu box filled and framed, its items' labels, the hovered one (lit) in
// the highlight colour.
void drawbox(const Histlayout& L, const Histbox& b, hxint count, hxint lit, auto label, auto marked) {
  xcolour(hcol::back);
  xfillpixels(static_cast<hxint>(b.left), static_cast<hxint>(b.bottom(std::max<hxint>(count, 1))),
              static_cast<hxint>(b.right), static_cast<hxint>(b.top));
  bevelbox(b.left, b.bottom(std::max<hxint>(count, 1)), b.right, b.top, false);
  for (hxint k = 1; k <= count; ++k) {
    const auto y = static_cast<hxint>(b.bottom(k) + 0.5 * L.rh);
    if (marked(k)) {
      // The check mark, two characters in.
      const double x = b.left + 2 * L.cw, yb = b.bottom(k);
      xcolour(hcol::text);
      xpixelline({{static_cast<hxint>(x - 0.25 * L.cw), static_cast<hxint>(yb + L.cw)},
                  {static_cast<hxint>(x), static_cast<hxint>(yb + 0.75 * L.cw)},
                  {static_cast<hxint>(x + 0.25 * L.cw), static_cast<hxint>(yb + 1.75 * L.cw)}});
    }
    xcolour(k == lit ? hcol::mark : hcol::text);
    xtextpixel(static_cast<hxint>(b.left + (marked(0) ? 4 : 1) * L.cw), y);
    xstring(label(k));
  }
}

void drawmenu(const Histlayout& L) {
  if (menu.open < 0) return;
  drawbox(L, histmenubox(L, menu.open), histmenuitems(menu.open), menu.hoveritem,
          [](hxint k) { return histmenulabel(menu.open, k); }, [](hxint) { return false; });
  if (menu.open != histbtn::view || menu.pull < 1) return;
  const Histviewset v = viewset();
  drawbox(L, histsubbox(L, menu.pull), histsubitems(menu.pull), menu.hoversub,
          [](hxint k) { return histsublabel(menu.pull, k); },
          [&v](hxint k) { return k == 0 || histviewmarked(v, menu.pull, k); });
}

// Text of a column drawn from its sideways scroll, cut at the right limit.
void celltext(const Rows& g, const Histcolumns& c, hxint col, std::string t, double y) {
  const hxint hs = std::max<hxint>(histwin.hscroll[col - 1], 1);
  t.erase(0, std::min(t.size(), static_cast<std::size_t>(hs - 1)));
  const double x = c.x[static_cast<std::size_t>(col - 1)];
  const auto room = static_cast<hxint>((g.lay.textright - x) / c.cw);
  const hxint n = std::min<hxint>({static_cast<hxint>(t.size()), histcolmax, std::max<hxint>(room, 0)});
  if (n <= 0) return;
  xtextpixel(static_cast<hxint>(x), static_cast<hxint>(y));
  xstring(std::string_view(t).substr(0, static_cast<std::size_t>(n)));
}

// The buttons of both bars, the one under the pointer lit.
void drawbuttons(const Histlayout& L) {
  for (std::size_t k = 0; k < L.buttons.size(); ++k) {
    const Histbutton& b = L.buttons[k];
    drawflatbtn(b.x, b.y, b.w, b.h, b.label, static_cast<int>(k) == hover ? 1 : 0);
  }
}

void draw() {
  Rows g;
  if (!current(g)) return;
  const Histlayout& L = g.lay;
  follow(g.rows);
  xcolour(hcol::back);
  xfillpixels(0, 0, g.width - 1, g.height - 1);
  // The header and action bars.
  drawbuttons(L);
  const auto sep = static_cast<hxint>(L.H - 2 * L.rh);
  xcolour(hcol::text);
  xfillpixels(0, sep + 2, g.width - 1, sep + 2);
  xcolour(7);
  xfillpixels(0, sep, g.width - 1, sep);
  const Histcolumns c = columns(g);
  const hxint fc = std::clamp<hxint>(histwin.firstcol, 1, histncols);
  xcolour(8);
  for (hxint k = fc; k <= histncols; ++k)
    if (c.shown[static_cast<std::size_t>(k - 1)]) celltext(g, c, k, std::string(histheading(k)), L.headbase);
  const hxint selcol = std::clamp<hxint>(histwin.selcol, 1, histcols);
  if (nrows() == 0) {
    xcolour(hcol::text);
    xtextpixel(static_cast<hxint>(c.x[0]), static_cast<hxint>(L.rowbase(1)));
    xstring(" No command found for the selected region ");
  }
  for (hxint k = 1; k <= L.nvisible; ++k) {
    const hxint r = histwin.firstrow + k - 1;
    if (r > nrows()) break;
    const Histrow& row = histtable.rows[static_cast<std::size_t>(listrow(r) - 1)];
    const double y = L.rowbase(k);
    for (hxint col = fc; col <= histncols; ++col) {
      if (!c.shown[static_cast<std::size_t>(col - 1)]) continue;
      std::string t = field(row, col);
      if (col == 5) t = t.substr(0, t.find('&'));
      if (r == histwin.selrow && col == selcol) {
        // The selected cell marked.
        const double a = c.x[static_cast<std::size_t>(col - 1)];
        const double w = static_cast<double>(c.width[static_cast<std::size_t>(col - 1)] + 2) * c.cw;
        xcolour(hcol::mark);
        xfillpixels(static_cast<hxint>(a), static_cast<hxint>(y) - g.descent,
                    static_cast<hxint>(std::min(a + w, L.textright)) - 1, static_cast<hxint>(y) - g.descent + g.rowh - 3);
      }
      xcolour(hcol::text);
      celltext(g, c, col, t, y);
    }
  }
  // The marker around the selected row.
  if (nrows() > 0) {
    Histrows hr{histwin.selrow, histwin.firstrow, nrows(), L.nvisible};
    const double y = L.rowbase(histmarkerrow(hr));
    const auto x0 = static_cast<hxint>(L.cw), x1 = static_cast<hxint>(L.W - 2 - 3.5 * L.cw);
    const auto y0 = static_cast<hxint>(y - 0.25 * L.rh), y1 = static_cast<hxint>(y + 0.75 * L.rh);
    xcolour(1);
    xlinewidth(2);
    xpixelline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
    xlinewidth(1);
  }
  // The scroll bars: sunk troughs, raised thumbs and arrow boxes.
  const Vthumb v = histvthumb(L, nrows(), histwin.firstrow);
  bevelbox(L.vx0, L.vbot, L.vx1, L.vtop, true);
  bevelbox(L.vx0, v.top - v.len, L.vx1, v.top, false);
  bevelbox(L.vx0, L.vtop, L.vx1, L.vtop + 12, false);
  bevelbox(L.vx0, L.vbot - 12, L.vx1, L.vbot, false);
  std::array<hxint, histncols> hs{};
  std::copy(std::begin(histwin.hscroll), std::end(histwin.hscroll), hs.begin());
  const Hthumb h = hisththumb(L, c, hs, fc);
  bevelbox(L.hx0, L.hy0, L.hx1, L.hy1, true);
  bevelbox(h.left, L.hy0, h.left + h.width, L.hy1, false);
  bevelbox(L.hx0 - 12, L.hy0, L.hx0, L.hy1, false);
  bevelbox(L.hx1, L.hy0, L.hx1 + 12, L.hy1, false);
  drawmenu(L);
  xflush();
}

// Mode 1 of the row's text: each column its own field.
std::string field(const Histrow& row, hxint c) {
  switch (c) {
    case 1: return trimmed(row.state, sizeof row.state);
    case 2: return trimmed(row.number, sizeof row.number);
    case 3: return trimmed(row.word, sizeof row.word);
    case 4: return trimmed(row.descr, sizeof row.descr);
    case 5: return histwin.idxopt == 1 ? trimmed(row.regfull, sizeof row.regfull)
                                       : trimmed(row.regred, sizeof row.regred);
    default: return trimmed(row.args, sizeof row.args);
  }
}

// The head row of the command of row r: the row of its first box.
hxint headrow(hxint r) {
  const Histrow& row = histtable.rows[static_cast<std::size_t>(r - 1)];
  return std::max<hxint>(1, r - std::max<hxint>(row.box, 1) + 1);
}

hxint number(const Histrow& row) {
  hxint n = 0;
  bool any = false;
  for (char c : std::string_view(row.number, sizeof row.number)) {
    if (c == ' ' && !any) continue;
    if (c < '0' || c > '9' || n > 99999999) break;
    n = n * 10 + (c - '0');
    any = true;
  }
  return any ? n : 0;
}

}  // namespace

hxint histcolstart(hxint col) { return colstart[std::clamp<hxint>(col, 1, histcols)]; }

hxint histcolat(hxint pos) {
  for (hxint c = histcols; c > 1; --c)
    if (pos >= colstart[c]) return c;
  return 1;
}

std::string histrowtext(hxint r) {
  if (r < 1 || r > nrows()) return {};
  const Histrow& row = histtable.rows[static_cast<std::size_t>(r - 1)];
  std::string t;
  for (hxint c = 1; c <= histcols; ++c) {
    std::string f = field(row, c);
    if (static_cast<hxint>(f.size()) > colwidth[c]) f.resize(static_cast<std::size_t>(colwidth[c]));
    t.resize(static_cast<std::size_t>(colstart[c]), ' ');
    t += f;
  }
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

hxint histlistrow(hxint i) {
  const std::vector<hxint>& order = histwin.order;
  if (histwin.sortset == 1 && static_cast<hxint>(order.size()) == nrows() && i >= 1 && i <= nrows())
    return std::clamp<hxint>(order[static_cast<std::size_t>(i - 1)], 1, nrows());
  return i;
}

hxint histselrow() { return histwin.selrow; }
hxint histselcol() { return histwin.selcol; }

void histrow(hxint step, hxint mode) {
  const hxint r = mode == 1 ? step : histwin.selrow + step;
  if (r >= 1 && r <= nrows()) cursor(r, histwin.selcol, histwin.firstrow);
  draw();
}

void histcol(hxint step) {
  cursor(histwin.selrow, std::clamp<hxint>(histwin.selcol + step, 1, histcols), histwin.firstrow);
  draw();
}

void histpage(hxint n) {
  Rows g;
  const hxint step = n * std::max<hxint>(1, (current(g) ? g.rows : 1) - 1);
  const hxint last = std::max<hxint>(1, nrows());
  cursor(std::clamp<hxint>(histwin.selrow - step, 1, last), histwin.selcol,
         std::clamp<hxint>(histwin.firstrow - step, 1, last));
  draw();
}

void histact(hxint which) {
  const hxint sel = histwin.selrow;
  if (sel < 1 || sel > nrows()) return;
  if (which == 1 || which == 5 || which == 6) cursor(sel, which, histwin.firstrow);
  const hxint col = histwin.selcol;
  const Histrow& row = histtable.rows[static_cast<std::size_t>(sel - 1)];
  if (col == 5) {
    // The region of the row (a further box of a command on its own row)
    // marked in the computational window.
    const Histrow& head = histtable.rows[static_cast<std::size_t>(headrow(sel) - 1)];
    std::string t = field(row, 5);
    t = t.substr(0, t.find('&'));
    if (&head != &row) t = (head.regred[0] == 'p' ? "progression " : "region ") + t;
    if (t.empty() || (t[0] != 'r' && t[0] != 'p')) return;
    if (regionparse(t) != 0) {
      beep();
      compwinredraw(1, 0);
    } else {
      compwinredraw(2, 0);
    }
    if (const hxint w = winsel(compwinslot); w != 0) picredraw(w);
    return;
  }
  if (row.box > 1) return;  // the state and the command belong to the head row
  const std::string state = field(row, 1);
  const bool active = state.compare(0, 6, "active") == 0;
  const bool deactivated = state.compare(0, 11, "deactivated") == 0;
  if (!active && !deactivated) return;
  const hxint n = number(row);
  hxint st = 0, err = 0;
  rebuildcmd(n, st, err);
  if (err != 0) {
    beep();
    return;
  }
  if (col == 1) {
    std::string cmd = active ? "decmd " : "actcmd ";
    std::string num = std::to_string(n);
    cmd += num.size() > 5 ? std::string(5, '*') : std::string(5 - num.size(), ' ') + num;
    if (cmdappend(cmd, true, true, false)) (void)cmdappend("history", false, true, false);
    return;
  }
  hxint status = 1;
  histdialog(status);
  if (status != 0) beep();
}

namespace {

// The history help text shown in the Help window at its saved frame, or
// the Help window closed.
void histhelp(bool on) {
  helpon = on;
  if (!on) {
    if (const hxint w = winsel(helpwinslot); w != 0) winclose(w);
    helpwinclosed();
    return;
  }
  sethelpkey(1, "HISTORY");
  if (winsel(helpwinslot) == 0) {
    const Frame& f = winlayoutnow().frames[wframe::help];
    helpwinopen(f.x1 + 1, f.x2, f.y1 + 1, f.y2, 1);
  }
  hxint empty = 0;
  helpshow(1, empty);
}

// A button of the header or action bar: "Close" closes the window, "Next"
// and "Previous" move the selection, "Act/Deactivate" switches the
// selected command, "Do/Undo_Highlight" marks its region, "Dialog" opens
// it in the Dialogue window, "Help" shows or removes the history help.
void histbar(int b) {
  switch (b) {
    case histbtn::close:
      if (const hxint w = winsel(histwinslot); w != 0) winclose(w);
      histclosed();
      return;
    // Held, they step again every fifth of a second.
    case histbtn::next: dlgheld([] { histrow(1, 0); }, histrepeatwait); return;
    case histbtn::previous: dlgheld([] { histrow(-1, 0); }, histrepeatwait); return;
    case histbtn::actdeact: histact(1); return;
    case histbtn::highlight: histact(5); return;
    case histbtn::dialog: histact(6); return;
    case histbtn::view:
    case histbtn::list:
      menu = {b, 0};
      draw();
      return;
    case histbtn::draw: pickaction(1); return;  // the Environment window's "Draw"
    case histbtn::help:
      // A Help window closed meanwhile counts as no help shown.
      histhelp(!(helpon && winsel(helpwinslot) != 0));
      return;
    default: return;
  }
}

// The vertical thumb held: the first shown row follows the pointer, the
// selection moving with it.
void vdrag(const Histlayout& L, const Vthumb& v) {
  const hxint w = winsel(histwinslot);
  bool first = true;
  double offset = 0.0;
  (void)dragloop(leftbutton, [&](hxint x, hxint y) {
    winlocal(w, x, y);
    const double yy = histvclamp(L, static_cast<double>(y));
    if (first) offset = v.top - yy;
    first = false;
    const hxint row = histvdragrow(L, nrows(), v.len, yy, offset);
    const hxint sel = std::clamp<hxint>(histwin.selrow + row - histwin.firstrow, 1, std::max<hxint>(nrows(), 1));
    cursor(sel, histwin.selcol, row);
    draw();
  });
}

// The horizontal thumb held: the table follows it sideways.
void hdrag(const Histlayout& L, const Hthumb& h) {
  const hxint w = winsel(histwinslot);
  bool first = true;
  double offset = 0.0;
  (void)dragloop(leftbutton, [&](hxint x, hxint y) {
    winlocal(w, x, y);
    const double xx = histhclamp(L, static_cast<double>(x));
    if (first) offset = xx - h.left;
    first = false;
    Rows g;
    if (!current(g)) return;
    Histside s = side();
    histhdrag(s, columns(g), L.textright - L.textleft, histhdragf(L, h.width, xx, offset));
    setside(s);
    draw();
  });
}

// A choice of a View submenu: the view settings changed and the table
// described again by the command "history".
void viewchoice(hxint sub, hxint item) {
  Histviewset v = viewset();
  const Histviewchange c = histviewchoose(v, sub, item);
  if (!c.changed) return;
  bool shown[histncols];
  std::copy(v.shown.begin(), v.shown.end(), shown);
  sethistview(shown, v.fullidx ? 1 : 0, v.hiersort ? 1 : 0, v.relonly ? 1 : 0);
  sethistchosen(true, c.show);
  if (c.show && !v.relonly) clearhistregion();  // every command
  (void)cmdappend("history", true, true, false);
}

// A press while a pull-down is open: true when the menu took it.
bool menupress(const Histlayout& L, double x, double y) {
  if (menu.open < 0) return false;
  const Menustate was = menu;
  if (was.open == histbtn::view && was.pull > 0) {
    const hxint k = histsubbox(L, was.pull).itemat(x, y);
    if (k >= 0) {
      menu = {};
      draw();
      if (k > 0) viewchoice(was.pull, k);
      return true;
    }
  }
  const hxint k = histmenubox(L, was.open).itemat(x, y);
  if (k > 0 && was.open == histbtn::view) {
    menu.pull = k;  // its submenu opens
    menu.hoversub = 0;
    draw();
    return true;
  }
  menu = {};
  draw();
  if (k > 0 && was.open == histbtn::list) subhistopen(1, k);
  return true;
}

}  // namespace

void histevent(hxint kind, hxint value, hxint x, hxint y) {
  Rows g;
  if (!current(g)) return;
  if (kind == evcode::redraw) {
    draw();
    return;
  }
  if (kind == evcode::motionx || kind == evcode::motiony) {
    // The button under the pointer lit when it changes, and the item of
    // the open pull-down or of its submenu.
    const auto px = static_cast<double>(x), py = static_cast<double>(y);
    const int b = histbuttonat(g.lay, px, py);
    bool redraw = false;
    if (b != hover) {
      hover = b;
      drawbuttons(g.lay);
      redraw = true;
    }
    if (menu.open >= 0) {
      if (menu.open == histbtn::view && menu.pull > 0) {
        const hxint k = std::max<hxint>(histsubbox(g.lay, menu.pull).itemat(px, py), 0);
        redraw |= k != menu.hoversub;
        menu.hoversub = k;
      } else {
        const hxint k = std::max<hxint>(histmenubox(g.lay, menu.open).itemat(px, py), 0);
        redraw |= k != menu.hoveritem;
        menu.hoveritem = k;
      }
    }
    if (redraw) {
      drawmenu(g.lay);
      xflush();
    }
    return;
  }
  if ((kind != evcode::left && kind != evcode::middle) || value != 1) return;
  const Histlayout& L = g.lay;
  const auto px = static_cast<double>(x), py = static_cast<double>(y);
  if (kind == evcode::left && menupress(L, px, py)) return;
  if (const int b = histbuttonat(L, px, py); b >= 0) {
    histbar(b);
    return;
  }
  Histrows r{histwin.selrow, histwin.firstrow, nrows(), L.nvisible};
  if (px >= L.vx0 && px <= L.vx1 && py >= L.vbot - 12 && py <= L.vtop + 12) {
    // The vertical bar: the arrows a row, the trough a page.
    const Vthumb v = histvthumb(L, nrows(), histwin.firstrow);
    if (kind == evcode::left && py <= v.top && py >= v.top - v.len && py >= L.vbot && py <= L.vtop) {
      vdrag(L, v);
      return;
    }
    if (py > L.vtop) histscroll(r, 1, 1);
    else if (py < L.vbot) histscroll(r, -1, 1);
    else if (py > v.top) histscroll(r, 1, L.nvisible);
    else if (py < v.top - v.len) histscroll(r, -1, L.nvisible);
    cursor(r.selrow, histwin.selcol, r.firstrow);
    draw();
    return;
  }
  if (py >= L.hy0 && py <= L.hy1 && px >= L.hx0 - 12 && px <= L.hx1 + 12) {
    // The horizontal bar: the arrows a character, the trough a column.
    const Histcolumns c = columns(g);
    std::array<hxint, histncols> hs{};
    std::copy(std::begin(histwin.hscroll), std::end(histwin.hscroll), hs.begin());
    const Hthumb h = hisththumb(L, c, hs, std::clamp<hxint>(histwin.firstcol, 1, histncols));
    if (h.range <= 0) return;  // the whole table fits
    Histside s = side();
    const double hvisible = L.textright - L.textleft;
    if (kind == evcode::left && px >= h.left && px <= h.left + h.width) {
      hdrag(L, h);
      return;
    }
    const hxint n = px < L.hx0 ? -1 : px > L.hx1 ? 1 : px < h.left ? -20 : px > h.left + h.width ? 20 : 0;
    if (n != 0 && histhscroll(s, c, hvisible, n)) {
      setside(s);
      draw();
    }
    return;
  }
  if (py < 52 || py >= L.T || px >= L.vx0) return;
  // A press beside every row changes nothing.
  bool onrow = false;
  for (hxint k = 1; k <= L.nvisible && histwin.firstrow + k - 1 <= nrows(); ++k)
    onrow = onrow || (L.rowbase(k) - 0.5 * L.rh <= py && py < L.rowbase(k) + 0.5 * L.rh);
  if (!onrow) return;
  const Histcolumns c = columns(g);
  hxint col = histwin.selcol;
  histpick(L, c, side(), r, col, px, py);
  cursor(r.selrow, col, histwin.firstrow);
  draw();
  if (kind == evcode::middle) histact(-1);
}

bool histlimit(hxint n) {
  if (n < histmaxrows) return false;
  beep();
  for (const std::string& l : histlimitlines()) putmsgtext(l);
  return true;
}

void histshow() {
  if (!xdisplayopen()) return;
  // A table at its capacity may have left commands out.
  (void)histlimit(nrows());
  if (winsel(histwinslot) == 0) {
    const Frame& f = winlayoutnow().frames[wframe::history];
    nwreset();
    nwtitle("History Table", 13);
    nwiconname("History Table", 13);
    nwpos(f.x1, f.y1);
    nwsize(f.x2 - f.x1 + 1, f.y2 - f.y1 + 1);
    hxint s = histwinslot;
    (void)nwcreate(s);
    if (winsel(histwinslot) == 0) return;
    sethistopen(true);
  }
  cursor(std::clamp<hxint>(histwin.selrow, 1, std::max<hxint>(1, nrows())), histwin.selcol, histwin.firstrow);
  // The build has taken the menu's choice.
  sethistchosen(false, false);
  draw();
  // The history windows list the rows built again.
  subhistrefresh();
}

void histclosed() {
  menu = {};
  hover = -1;
  helpon = false;
  sethistopen(false);
  histreset();
}

}  // namespace hx

// The Dialogue window's page, buttons and driver: see dlgwin.h.
#include "gui/dialogues/dlgwin.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "gui/dialogues/dlgcheck.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgrows.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgtext.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/smallbox.h"
#include "gui/dialogues/stowfiles.h"
#include "gui/pictures/pictext.h"
#include "gui/tools/compsel.h"
#include "gui/widgets/btnbox.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"
#include "input/message.h"

namespace hx {

namespace {

// The colours, by the X layer's colour numbers.
namespace dcol {
constexpr hxint back = 5, text = 4, cursor = 3;
// The page of entries: markers, chosen items, texts without input, the
// mark of what EXEC found missing, the value boxes (the focused one), the
// cursor on a bad character.
constexpr hxint marker = 1, chosen = 6, noinput = 7, mark = 3, box = 8, focusbox = 7, error = 2;
}

constexpr hxint margin = 4;    // pixels left of the first column
constexpr hxint primary = 14;  // the selection button 2 pastes

struct Dlgwinstate {
  hxint top = 0;               // rows scrolled off above the page
  bool anchored = false;
  hxint al = 0, ac = 0;        // the selection's anchor
  std::string exec;            // the command EXEC assembled last
  hxint hilite = dlgbutton::none;  // the button under the pointer
  char arrow = ' ';                // the header arrow under the pointer or held: 'u', 'd'
  Smallbox box;                    // the quit or label box over the page
};
Dlgwinstate dw;

hxint linecount() {
  if (dlgpagenow().on) return dlgpagerows() + 1;  // the header row above the entries
  return static_cast<hxint>(dlgview().lines.size()) + (dlgview().editline != 0 ? 1 : 0);
}

bool current(Dlglayout& g) {
  if (winsel(-dlgslot) == 0) return false;
  hxint w = 0, h = 0;
  winsize(w, h);
  g = dlglayout(w, h, std::max<hxint>(1, xfontheight() + 2), std::max<hxint>(1, xcharwidth("M")), xfontdescent());
  return true;
}

// The characters of line n that fit the page, and the first column shown:
// the input line shows its end (and the cursor after it).
std::string shown(const Dlglayout& g, hxint n, hxint& from) {
  std::string t;
  const Dlgview v = dlgview();
  if (n == v.editline) t = std::string(v.edit);
  else if (!dlglinetext(n, t)) t.clear();
  const hxint fit = std::max<hxint>(1, (g.width - 2 * margin) / g.charw);
  from = 1;
  if (n == v.editline && static_cast<hxint>(t.size()) >= fit) from = static_cast<hxint>(t.size()) - fit + 2;
  t.erase(0, static_cast<std::size_t>(from - 1));
  if (static_cast<hxint>(t.size()) > fit) t.resize(static_cast<std::size_t>(fit));
  return t;
}

// The first column from 1 shown of line n (as shown gives it).
hxint firstcol(const Dlglayout& g, hxint n) {
  hxint from = 1;
  (void)shown(g, n, from);
  return from;
}

bool selected(const Dlgsel& s, hxint n, hxint c) {
  if (s.l1 < 1 || n < s.l1 || n > s.l2) return false;
  if (n == s.l1 && c < s.c1) return false;
  if (n == s.l2 && c > s.c2) return false;
  return true;
}

// A raised bevelled button of the band, its label centred.
void button(const Dlglayout& g, hxint b, std::string_view label) {
  button3d(static_cast<double>(g.centre[b]), static_cast<double>(2 * g.half[b]), static_cast<double>(g.bandtop / 2),
           static_cast<double>(2 * g.rowh), label);
}

hxint rowbase(const Dlglayout& g, hxint r) { return g.height - r * g.rowh + g.descent; }

// The highlight of a button: a frame inside its bevel in the highlight
// colour; drawing the button again takes it away.
void hiliteframe(const Dlglayout& g, hxint b) {
  if (b < dlgbutton::quit || b > dlgbutton::execquit) return;
  const hxint x1 = g.centre[b] - g.half[b] + 4, x2 = g.centre[b] + g.half[b] - 4;
  const hxint y1 = g.bandtop / 2 - g.rowh + 4, y2 = g.bandtop / 2 + g.rowh - 4;
  if (x2 - x1 < 4 || y2 - y1 < 4) return;
  xcolour(dcol::mark);
  xfillpixels(x1, y1, x2, y1 + 1);
  xfillpixels(x1, y2 - 1, x2, y2);
  xfillpixels(x1, y1, x1 + 1, y2);
  xfillpixels(x2 - 1, y1, x2, y2);
}

const char* const buttonlabel[] = {"", "QUIT", "EXEC", "EXEC/QUIT"};

void drawbutton(const Dlglayout& g, hxint b) {
  if (b < dlgbutton::quit || b > dlgbutton::execquit) return;
  button(g, b, buttonlabel[b]);
  if (b == dw.hilite) hiliteframe(g, b);
}

// The header row's arrows: the one under the pointer or held pressed
// (colour 2), the other released (colour 1), on the header band.
void drawarrows(const Dlglayout& g) {
  if (!dlgpagenow().on || g.rows < 1) return;
  const hxint hy = rowbase(g, 1);
  const hxint xs[2] = {margin, g.width - margin - 2 * g.charw};
  const char which[2] = {'u', 'd'};
  for (int k = 0; k < 2; ++k) {
    xcolour(dcol::mark);
    xfillpixels(xs[k], hy - g.descent, xs[k] + 2 * g.charw - 1, hy - g.descent + g.rowh - 3);
    xcolour(dw.arrow == which[k] ? dcol::error : dcol::marker);
    xtextpixel(xs[k], hy);
    xstring(k == 0 ? "^^" : "vv");
  }
}

// The header arrow at a pixel: 'u' within five characters of the left
// edge, 'd' of the right, ' ' elsewhere and off the header row.
hxint pagerow(const Dlglayout& g, hxint y);
char arrowat(const Dlglayout& g, hxint x, hxint y) {
  if (!dlgpagenow().on || dlghit(g, x, y) != dlgband::page || pagerow(g, y) != 0) return ' ';
  const hxint reach = 5 * g.charw;
  return x < reach ? 'u' : x >= g.width - reach ? 'd' : ' ';
}

// The pointer over the window (outside it: x below 0): the button under
// it highlighted, the one before restored; the arrow under it pressed.
void hover(const Dlglayout& g, hxint x, hxint y) {
  const bool in = x >= 0;
  const hxint b = in ? dlgbuttonat(g, x, y) : dlgbutton::none;
  const char a = in ? arrowat(g, x, y) : ' ';
  bool drawn = false;
  if (b != dw.hilite) {
    const hxint old = dw.hilite;
    dw.hilite = b;
    drawbutton(g, old);
    drawbutton(g, b);
    drawn = true;
  }
  if (a != dw.arrow) {
    dw.arrow = a;
    drawarrows(g);
    drawn = true;
  }
  if (drawn) xflush();
}

// The page's top row moved so that the focused entry's cursor is on it.
void showfocus() {
  Dlglayout g;
  bool error = false;
  const hxint c = dlgpagecursor(error);
  if (c < 0 || !current(g)) return;
  const hxint row = c / std::max<hxint>(dlgpagenow().g.cols, 1);
  if (row < dw.top) dw.top = row;
  else if (row >= dw.top + g.rows - 1) dw.top = row - g.rows + 2;  // below the header row
}

// Whether every line of a command text fits a command line; the bell
// when one does not, for EXEC hands over no command in pieces.
bool fitsline(std::string_view text) {
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t to = text.find('\n', from);
    if (to == std::string_view::npos) to = text.size();
    if (to - from > static_cast<std::size_t>(linelen)) {
      beep();
      return false;
    }
    from = to + 1;
  }
  return true;
}

hxint exec(hxint result, bool redraw = false) {
  if (guiopprompt()) {
    beep();
    return 0;
  }
  if (dlgpagenow().on) {
    // A dialogue of entries hands over its command only when complete;
    // with button 2 the picture is drawn again after it in the phases
    // with pictures.
    const hxint phase = guiphasecode();
    const std::string word =
        redraw && phase >= 3 && phase <= 6 ? dlgredrawword(panelopt(7), panelopt(10) != 0) : std::string();
    std::string cmd;
    bool bell = false;
    const bool done = dlgpageexec(cmd, bell, word);
    if (bell) beep();
    if (!done) {
      // The page moved to the entry that still wants a value.
      showfocus();
      dlgdraw();
      return 0;
    }
    if (!fitsline(cmd)) return 0;
    dw.exec = cmd;
    return result;
  }
  const std::string cmd = dlgcommand();
  if (!fitsline(cmd)) return 0;
  dw.exec = cmd;
  return result;
}

// A key for the focused entry of the page of entries, the page kept on
// its cursor.
void pagekey(hxint key) {
  bool bell = false;
  if (dlgpagekey(static_cast<int>(key), bell)) {
    showfocus();
    dlgdraw();
  }
  if (bell) beep();
}

hxint pagepos(const Dlglayout& g, hxint x, hxint y);

// Button 1 held after a press on an entry: the selection follows the
// pointer, and is offered to other programs on the release.
void pagedrag(hxint w, const Dlglayout& g) {
  xflush();
  if (!dragloop(leftbutton, [w, &g](hxint x, hxint y) {
        winlocal(w, x, y);
        if (dlgpageselect(pagepos(g, x, y))) dlgdraw();
      }))
    return;
  if (!dlgpageseltext().empty()) textwincopy();
}

// A press on an arrow of the page of entries' header row: button 1 pages
// up or down, again every tenth of a second while it stays down; button 2
// scrolls a row. False for any other place.
bool headerarrow(const Dlglayout& g, hxint x, hxint y, hxint button) {
  if (!dlgpagenow().on || dlghit(g, x, y) != dlgband::page || pagerow(g, y) != 0) return false;
  const char a = arrowat(g, x, y);
  if (a == ' ') return true;
  const hxint dir = a == 'u' ? 1 : -1;
  if (button != 1) {
    dlgscroll(dir);
    return true;
  }
  // Shown pressed while held; afterwards as the pointer's motions left it.
  const char before = dw.arrow;
  dw.arrow = a;
  dlgheld([dir] { dlgpage(dir); }, dlgrepeatwait);
  dw.arrow = before;
  if (before != a) {
    drawarrows(g);
    xflush();
  }
  return true;
}

// The layout position of a pixel of the page of entries.
hxint pagepos(const Dlglayout& g, hxint x, hxint y) {
  hxint line = 0, col = 0;
  dlgposat(g, dw.top, x, y, line, col);
  // The header row takes the page's first row.
  return (line - 2) * std::max<hxint>(dlgpagenow().g.cols, 1) + col - 1;
}

// The page of entries: each piece of the layout on its cells, the values
// in their boxes, the cursor.
void drawentries(const Dlglayout& g) {
  Dlgpage const& p = dlgpagenow();
  const Dialogue& d = p.g;
  const hxint cols = std::max<hxint>(d.cols, 1);
  const auto cellxy = [&](hxint pos, hxint& x, hxint& y) {
    const hxint row = pos / cols - dw.top;
    if (row < 0 || row >= g.rows - 1) return false;
    x = margin + (pos % cols) * g.charw;
    y = rowbase(g, row + 2);
    return true;
  };
  // The header row: the command's name and " DIALOGUE" between the arrows
  // that page up and down.
  const hxint hy = rowbase(g, 1);
  xcolour(dcol::mark);
  xfillpixels(0, hy - g.descent, g.width - 1, hy - g.descent + g.rowh - 3);
  const std::string title = d.cmd.substr(0, d.cmd.find(' ')) + " DIALOGUE";
  xcolour(dcol::noinput);
  xtextpixel(std::max<hxint>(margin, (g.width - static_cast<hxint>(title.size()) * g.charw) / 2), hy);
  xstring(title);
  drawarrows(g);
  const auto fillcell = [&](hxint pos, hxint colour) {
    hxint x = 0, y = 0;
    if (!cellxy(pos, x, y)) return;
    xcolour(colour);
    xfillpixels(x, y - g.descent, x + g.charw - 1, y - g.descent + g.rowh - 3);
  };
  const auto text = [&](hxint pos, std::string_view t, hxint colour) {
    for (std::size_t k = 0; k < t.size(); ++k) {
      hxint x = 0, y = 0;
      if (!cellxy(pos + static_cast<hxint>(k), x, y)) continue;
      xcolour(colour);
      xtextpixel(x, y);
      xstring(t.substr(k, 1));
    }
  };
  const std::vector<Dlgpiece> pieces = dlgpieces(d);
  // The value boxes and the cursor first, the characters over them.
  for (const Dlgpiece& pc : pieces) {
    if (pc.kind != dpiece::value) continue;
    const bool focused = pc.field == p.ed.e.entry;
    for (hxint k = 0; k < std::max<hxint>(d.field(pc.field).len, 0); ++k)
      fillcell(pc.pos + k, focused ? dcol::focusbox : dcol::box);
  }
  bool error = false;
  if (const hxint c = dlgpagecursor(error); c >= 0) fillcell(c, error ? dcol::error : dcol::cursor);
  for (const Dlgpiece& pc : pieces) {
    const Dfield& f = d.field(pc.field);
    if (pc.kind == dpiece::marker) {
      const bool excl = f.kind == dlistkind::exclone || f.kind == dlistkind::exclnone;
      text(pc.pos, excl ? ">" : "0", d.marklist == f.kind * 800 + f.list ? dcol::mark : dcol::marker);
    } else if (pc.kind == dpiece::text) {
      hxint c = dcol::text;
      if (f.kind != 0 && f.len >= 1) c = dcol::chosen;
      else if (f.kind == 0 && f.value == 0) c = dcol::noinput;
      if (pc.field == d.markfld) c = dcol::mark;
      text(pc.pos, pc.text, c);
    } else {
      const std::string v = dlgpagevalue(pc.field);
      text(pc.pos, v, dcol::text);
      // The selected characters inverted.
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (!dlgpageselected(pc.field, static_cast<hxint>(k) + 1)) continue;
        fillcell(pc.pos + static_cast<hxint>(k), dcol::text);
        text(pc.pos + static_cast<hxint>(k), std::string_view(v).substr(k, 1), dcol::back);
      }
    }
  }
}

// Button 1 held: the selection follows the pointer, and is copied once the
// button is released.
void selectdrag(hxint w) {
  if (!dragloop(leftbutton, [w](hxint x, hxint y) {
        winlocal(w, x, y);
        dlgextend(x, y);
      }))
    return;
  if (dlgview().sel.l1 >= 1) textwincopy();
}

// The row of the page (from 0 at its top) under pixel row y.
hxint pagerow(const Dlglayout& g, hxint y) { return (g.height - 1 - y) / g.rowh; }

// Button 3 held: the text under the pointer follows it up and down, never
// before the first line.
void dragpage(hxint w, const Dlglayout& g, hxint y0) {
  hxint r0 = pagerow(g, y0);
  (void)dragloop([](hxint code) { return code == evcode::right; }, [&](hxint x, hxint y) {
    winlocal(w, x, y);
    const hxint r = pagerow(g, y);
    const hxint top = std::max<hxint>(0, r0 + dw.top - r);
    r0 = r;
    if (top != dw.top) {
      dw.top = top;
      dlgdraw();
    }
  });
}

}  // namespace

Dlglayout dlglayout(hxint width, hxint height, hxint rowh, hxint charw, hxint descent) {
  Dlglayout g;
  g.width = width;
  g.height = height;
  g.rowh = std::max<hxint>(1, rowh);
  g.charw = std::max<hxint>(1, charw);
  g.descent = descent;
  g.bandtop = 3 * g.rowh + 2;
  g.rows = std::max<hxint>(1, (height - g.bandtop - 2) / g.rowh);
  const hxint w = width - 2;
  g.centre[dlgbutton::quit] = 1 + w / 10;
  g.centre[dlgbutton::exec] = 1 + 3 * w / 10;
  g.centre[dlgbutton::execquit] = 1 + w - w / 5;
  g.half[dlgbutton::quit] = g.half[dlgbutton::exec] = 3 * g.charw;
  g.half[dlgbutton::execquit] = 11 * g.charw / 2;
  return g;
}

hxint dlghit(const Dlglayout& g, hxint x, hxint y) {
  if (x < 0 || x >= g.width || y < 0 || y >= g.height) return dlgband::outside;
  return y <= g.bandtop ? dlgband::buttons : dlgband::page;
}

hxint dlgbuttonat(const Dlglayout& g, hxint x, hxint y) {
  if (dlghit(g, x, y) != dlgband::buttons) return dlgbutton::none;
  if (y < g.bandtop / 2 - g.rowh || y > g.bandtop / 2 + g.rowh) return dlgbutton::none;
  for (hxint b = dlgbutton::quit; b <= dlgbutton::execquit; ++b)
    if (x >= g.centre[b] - g.half[b] && x <= g.centre[b] + g.half[b]) return b;
  return dlgbutton::none;
}

void dlgposat(const Dlglayout& g, hxint top, hxint x, hxint y, hxint& line, hxint& col) {
  const hxint r = std::clamp<hxint>((g.height - 1 - y) / g.rowh + 1, 1, g.rows);
  line = top + r;
  col = std::max<hxint>(1, (x - margin) / g.charw + 1);
}

hxint dlgtop() { return dw.top; }

void dlgscroll(hxint n) {
  if (n == 0) return;
  Dlglayout g;
  const bool open = current(g);
  const hxint rows = open ? g.rows : 1;
  if (n < 0) {
    // On only while rows follow below the page.
    const hxint room = std::max<hxint>(0, linecount() - (dw.top + rows));
    dw.top += std::min(-n, room);
  } else {
    dw.top = std::max<hxint>(0, dw.top - n);
  }
  dlgdraw();
}

void dlgpage(hxint n) {
  Dlglayout g;
  const hxint rows = current(g) ? g.rows : 1;
  dlgscroll(n * std::max<hxint>(1, rows - 1));
}

void dlgshowinput() {
  Dlglayout g;
  if (!current(g)) return;
  const hxint last = linecount();
  if (last > dw.top + g.rows) dw.top = last - g.rows;
  if (last <= dw.top) dw.top = std::max<hxint>(0, last - 1);
}

void dlgdraw() {
  Dlglayout g;
  if (!current(g)) return;
  xcolour(dcol::back);
  xfillpixels(0, 0, g.width - 1, g.height - 1);
  const Dlgview v = dlgview();
  const hxint total = dlgpagenow().on ? 0 : linecount();
  if (dlgpagenow().on) drawentries(g);
  for (hxint r = 1; r <= g.rows && dw.top + r <= total; ++r) {
    const hxint n = dw.top + r;
    hxint from = 1;
    const std::string t = shown(g, n, from);
    const hxint y = rowbase(g, r);
    for (hxint i = 0; i < static_cast<hxint>(t.size()); ++i) {
      if (!selected(v.sel, n, from + i)) continue;
      xcolour(dcol::cursor);
      xfillpixels(margin + i * g.charw, y - g.descent, margin + (i + 1) * g.charw - 1, y - g.descent + g.rowh - 3);
    }
    xcolour(dcol::text);
    xtextpixel(margin, y);
    xstring(t);
    if (n == v.editline) {
      const hxint x = margin + static_cast<hxint>(t.size()) * g.charw;
      xcolour(dcol::cursor);
      xfillpixels(x, y - g.descent, x + g.charw - 1, y - g.descent + g.rowh - 3);
    }
  }
  xcolour(dcol::text);
  xfillpixels(0, g.bandtop, g.width - 1, g.bandtop);
  for (hxint b = dlgbutton::quit; b <= dlgbutton::execquit; ++b) drawbutton(g, b);
  xflush();
}

void dlganchor(hxint x, hxint y) {
  Dlglayout g;
  if (!current(g)) return;
  hxint l = 0, c = 0;
  dlgposat(g, dw.top, x, y, l, c);
  dw.anchored = l <= linecount();
  dw.al = l;
  dw.ac = c - 1 + firstcol(g, l);
  dlgsetsel(Dlgsel{});
}

void dlgextend(hxint x, hxint y) {
  Dlglayout g;
  if (!dw.anchored || !current(g)) return;
  hxint l = 0, c = 0;
  dlgposat(g, dw.top, x, y, l, c);
  l = std::min(l, linecount());
  c = c - 1 + firstcol(g, l);
  Dlgsel s;
  if (l == dw.al && c == dw.ac) {
    s = Dlgsel{};  // back on the anchor: nothing selected
  } else if (l < dw.al || (l == dw.al && c < dw.ac)) {
    s = Dlgsel{l, c, dw.al, dw.ac};
  } else {
    s = Dlgsel{dw.al, dw.ac, l, c};
  }
  dlgsetsel(s);
  dlgdraw();
}

std::string dlgcommand() {
  const Dlgview v = dlgview();
  std::string out;
  auto add = [&out](std::string_view t) {
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string_view::npos) return;
    const std::size_t b = t.find_last_not_of(' ');
    if (!out.empty()) out += ' ';
    out += t.substr(a, b - a + 1);
  };
  std::string t;
  const hxint n = static_cast<hxint>(v.lines.size());
  if (n >= 1 && dlglinetext(1, t)) {
    t = t.substr(0, t.find(' '));
    for (char& ch : t)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    add(t);
  }
  for (hxint k = 2; k <= n; ++k)
    if (dlglinetext(k, t)) add(t);
  if (v.editline != 0) add(v.edit);
  return out;
}

const std::string& dlgexeccmd() { return dw.exec; }

void dlgcmdecho() {
  textwinputv(dw.exec, -1, 0);
  (void)textwinkey(13);
}

namespace {

Boxgeom boxat(const Dlglayout& g) { return dlgboxat(g); }

void showbox(const Dlglayout& g) {
  smallboxdraw(dw.box, boxat(g));
  xflush();
}

// The quit confirmation shown, the pointer moved onto its "YES".
void askquit(const Dlglayout& g) {
  if (!smallboxquit(dw.box)) return;
  showbox(g);
  const Boxgeom b = boxat(g);
  hxint ox = 0, oy = 0;
  winorigin(ox, oy);
  xwarppointer(evcode::motionx, ox + b.yesx);
  xwarppointer(evcode::motiony, oy + b.buttony);
}

// A press while a box is shown: "YES" closes the window (3), "NO" takes
// the box away.
hxint boxpress(const Dlglayout& g, hxint x, hxint y) {
  bool relit = false;
  switch (smallboxpointer(dw.box, boxat(g), x, y, true, relit)) {
    case Boxpress::quit: return 3;
    case Boxpress::closed: dlgdraw(); return 0;
    default: return 0;
  }
}

// A key while the label box is shown: Return stows the dialogue under the
// label (4: the window closes). A stow that fails leaves the dialogue open,
// with the reason, so that nothing typed is lost.
hxint boxkey(const Dlglayout& g, hxint code) {
  std::string label;
  bool bell = false;
  const Labelkey k = smallboxkey(dw.box, code, dlgpagecmdname(), stowstate().dir.count, label, bell);
  if (bell) beep();
  if (k == Labelkey::typed || k == Labelkey::erased) showbox(g);
  if (k != Labelkey::done) return 0;
  hxint status = stowed::done;
  dlgpagestow(label, status);
  if (status == stowed::done) return 4;
  switch (status) {
    case stowed::full: putmsgtext(" warning - the stow file holds twenty dialogues: this one is not stowed"); break;
    case stowed::foreign: putmsgtext(" warning - the stow file is no stow file: the dialogue is not stowed"); break;
    case stowed::unfit: putmsgtext(" warning - the dialogue does not fit the stow file: it is not stowed"); break;
    default: putmsgtext(" warning - the dialogue is not stowed"); break;
  }
  dlgdraw();
  return 0;
}

// An event while a box is shown: true when the box took it.
bool boxevent(const Dlglayout& g, hxint kind, hxint value, hxint x, hxint y, hxint& result) {
  switch (kind) {
    case evcode::left:
    case evcode::middle:
      if (value == 1) result = boxpress(g, x, y);
      return true;
    case evcode::key: result = boxkey(g, value); return true;
    case evcode::motionx:
    case evcode::motiony: {
      if (dw.box.state != boxstate::quit) return false;
      bool relit = false;
      (void)smallboxpointer(dw.box, boxat(g), x, y, false, relit);
      if (relit) showbox(g);
      return true;
    }
    case evcode::redraw: smallboxreset(dw.box); return false;
    default: return true;
  }
}

}  // namespace

void dlgevent(hxint kind, hxint value, hxint x, hxint y, hxint& result) {
  result = 0;
  Dlglayout g;
  if (!current(g)) return;
  if (dw.box.state != boxstate::none && boxevent(g, kind, value, x, y, result)) return;
  switch (kind) {
    case evcode::redraw: dlgdraw(); return;
    case evcode::motionx:
    case evcode::motiony: hover(g, x, y); return;
    case evcode::change:
      if (value == 0) hover(g, -1, -1);  // the pointer left the window
      return;
    case evcode::left:
      if (value != 1) return;
      if (headerarrow(g, x, y, 1)) return;
      if (dlghit(g, x, y) == dlgband::page && dlgpagenow().on) {
        bool bell = false;
        if (dlgpagepress(pagepos(g, x, y), bell)) dlgdraw();
        if (bell) beep();
        if (dlgpagenow().sel.grp != 0) pagedrag(winsel(dlgslot), g);
        return;
      }
      if (dlghit(g, x, y) == dlgband::page) {
        dlganchor(x, y);
        xflush();
        selectdrag(winsel(dlgslot));
        return;
      }
      switch (dlgbuttonat(g, x, y)) {
        case dlgbutton::quit: result = 3; return;
        case dlgbutton::exec: result = exec(1); return;
        case dlgbutton::execquit: result = exec(2); return;
        default: return;
      }
    case evcode::middle:
      if (value == 1 && headerarrow(g, x, y, 2)) return;
      // QUIT with the second button asks first.
      if (value == 1 && dlghit(g, x, y) == dlgband::buttons && dlgbuttonat(g, x, y) == dlgbutton::quit) {
        askquit(g);
        return;
      }
      if (value == 1 && dlgpagenow().on && dlghit(g, x, y) == dlgband::buttons) {
        const hxint b = dlgbuttonat(g, x, y);
        if (b == dlgbutton::exec) result = exec(1, true);
        if (b == dlgbutton::execquit) result = exec(2, true);
        return;
      }
      if (value == 1 && dlghit(g, x, y) == dlgband::page) {
        dlgsetsel(Dlgsel{});
        xpastewin(winsel(dlgslot));
        xselrequest(primary);
      }
      return;
    case evcode::right:
      if (value == 1 && dlghit(g, x, y) == dlgband::page) {
        dlgsetsel(Dlgsel{});
        dragpage(winsel(dlgslot), g, y);
      }
      return;
    case evcode::leftarrow:
    case evcode::rightarrow:
      // The arrows end a selection; the entry editor takes no action on them.
      if (dlgview().sel.l1 >= 1 || dlgpagenow().sel.grp != 0) {
        dlgselect(0, 0, 1);
        dlgdraw();
      }
      return;
    case evcode::key:
      if (dlgview().sel.l1 >= 1) {
        dlgselect(0, 0, 1);
        dlgdraw();
      }
      switch (value) {
        case 1: {  // Control-A: the computational window's selection typed
          if (dlgpagenow().on) {
            // The index fields filled from the selection.
            if (dlgfillindex(guiphasecode()) != 0) beep();
            showfocus();
            dlgdraw();
            return;
          }
          const std::string t = selregtext(0, dlgcommand());
          dlgtype(t.data(), static_cast<hxint>(t.size()));
          return;
        }
        case 2: dlgscroll(-1); return;   // Control-B
        case 4: return;                  // Control-D
        case 5: result = exec(1); return;  // Control-E
        case 6: dlgscroll(1); return;    // Control-F
        case 17: result = 3; return;     // Control-Q
        case 19:                         // Control-S: the label of a stow asked for
          if (!dlgpagenow().on) {
            beep();  // only a dialogue of entries can be stowed
            return;
          }
          smallboxlabel(dw.box);
          showbox(g);
          return;
        case 26: result = exec(2); return;  // Control-Z
        default:
          if (dlgpagenow().on) {
            // Delete takes a selection out; any other key ends it first.
            if (value == 127 && dlgpagenow().sel.grp != 0) {
              bool bell = false;
              (void)dlgpagecut(bell);
              if (bell) beep();
              dlgdraw();
              return;
            }
            if (dlgpagenow().sel.grp != 0) {
              dlgpageunselect();
              dlgdraw();
            }
            pagekey(value);
            return;
          }
          dlgkey(value);
          return;
      }
    default: return;
  }
}

hxint dlghilite() { return dw.hilite; }
const Smallbox& dlgbox() { return dw.box; }
// The box lies over the middle of the page.
Boxgeom dlgboxat(const Dlglayout& g) {
  return smallboxgeom(g.width, (g.bandtop + g.height) / 2, g.charw, g.rowh, margin);
}
char dlgarrow() { return dw.arrow; }

void dlgheld(const std::function<void()>& step, hxint wait) {
  (void)dlgrepeat([&] { step(); xflush(); }, [] { return xbuttonstate(1) != 0; }, wait);
}

hxint dlgcolsfor(hxint width) {
  const hxint cw = std::max<hxint>(1, xcharwidth("M"));
  return std::max<hxint>(1, (width - 2 * margin) / cw - 1);
}

void dlgwinreset() { dw = Dlgwinstate{}; }

}  // namespace hx

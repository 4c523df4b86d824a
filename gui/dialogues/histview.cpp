// The "History Table" window: see histview.h.
#include "gui/dialogues/histview.h"

#include <algorithm>

#include "gui/dialogues/histrebuild.h"
#include "gui/dialogues/histwin.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/pictext.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/regionmark.h"
#include "gui/windows/builttext.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "part/histtable.h"

namespace hx {

namespace {

namespace hcol {
constexpr hxint back = 5, text = 4, mark = 3;
}

constexpr hxint margin = 4;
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
};

bool current(Rows& g) {
  if (winsel(-histwinslot) == 0) return false;
  winsize(g.width, g.height);
  g.rowh = std::max<hxint>(1, xfontheight() + 2);
  g.charw = std::max<hxint>(1, xcharwidth("M"));
  g.descent = xfontdescent();
  g.rows = std::max<hxint>(1, (g.height - 4) / g.rowh - 1);  // the headings take a row
  return true;
}

hxint nrows() { return histtable.nrows; }

// The rows shown follow the selected row.
void follow(hxint rows) {
  hxint first = histwin.firstrow;
  const hxint sel = histwin.selrow;
  if (sel < first) first = sel;
  if (sel >= first + rows) first = sel - rows + 1;
  cursor(sel, histwin.selcol, std::max<hxint>(1, first));
}

void draw() {
  Rows g;
  if (!current(g)) return;
  follow(g.rows);
  xcolour(hcol::back);
  xfillpixels(0, 0, g.width - 1, g.height - 1);
  auto base = [&g](hxint r) { return g.height - 2 - (r + 1) * g.rowh + 2 + g.descent; };
  static const char* const heads[histcols + 1] = {"", "Act/Deact", "CMD#", "Cmd", "Description",
                                                  "Region/Progression", "Arguments"};
  xcolour(hcol::text);
  for (hxint c = 1; c <= histcols; ++c) {
    xtextpixel(margin + colstart[c] * g.charw, base(0));
    xstring(heads[c]);
  }
  xfillpixels(0, base(0) - g.descent - 1, g.width - 1, base(0) - g.descent - 1);
  const hxint selcol = std::clamp<hxint>(histwin.selcol, 1, histcols);
  for (hxint k = 1; k <= g.rows; ++k) {
    const hxint r = histwin.firstrow + k - 1;
    if (r > nrows()) break;
    const std::string t = histrowtext(r);
    const hxint y = base(k);
    if (r == histwin.selrow) {
      // The selected cell marked.
      const hxint a = margin + colstart[selcol] * g.charw;
      const hxint b = selcol == histcols ? g.width - 1 : margin + colstart[selcol + 1] * g.charw - 1;
      xcolour(hcol::mark);
      xfillpixels(a, y - g.descent, b, y - g.descent + g.rowh - 3);
    }
    xcolour(hcol::text);
    xtextpixel(margin, y);
    xstring(t);
  }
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

void histevent(hxint kind, hxint value, hxint x, hxint y) {
  Rows g;
  if (!current(g)) return;
  if (kind == evcode::redraw) {
    draw();
    return;
  }
  if ((kind != evcode::left && kind != evcode::middle) || value != 1) return;
  const hxint k = (g.height - 1 - y) / g.rowh;  // 0 the headings
  const hxint r = histwin.firstrow + k - 1;
  if (k < 1 || r > nrows()) return;
  cursor(r, histcolat(std::max<hxint>(0, x - margin) / g.charw), histwin.firstrow);
  draw();
  if (kind == evcode::middle) histact(-1);
}

void histshow() {
  if (!xdisplayopen()) return;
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
  draw();
}

void histclosed() {
  sethistopen(false);
  histreset();
}

}  // namespace hx

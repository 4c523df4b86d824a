// Cell table events and pasting: see wlistevent.h.
#include "gui/widgets/wlistevent.h"

#include <algorithm>
#include <string>

#include "core/signals.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wscroll.h"
#include "gui/widgets/wtrack.h"
#include "gui/windows/events.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

using namespace wtword;

hxint w(hxint h, hxint k) { return wword(h, k); }

// The reading place that wpasteitem keeps between its calls. The default state counts as ended, so
// asking for an item before a mode 0 start gives 0.
struct Pastestate {
  std::string line;     // the current line, as read
  std::size_t pos = 0;  // the next item's start in it
  bool ended = true;    // no more items
};
// Shared by every table: a new mode 0 start drops whatever was left of the previous paste.
Pastestate paste;

// The field's integer, or false.
bool fieldint(hxint f, hxint& v) {
  // Handle 0 stands for a table without this field. The status starts as a failure, so only a
  // reading that sets it to 0 counts.
  if (f == 0) return false;
  hxint status = 1;
  double r = 0.0;
  wgetfield(f, v, r, 0, status);
  return status == 0;
}

// The focus may be in a number field or in another table of the same box; both give 0 here.
hxint focusedcell(hxint t) {
  hxint b = 0;
  const hxint f = wactive(w(t, box), b);
  return f != 0 && wlisttable(f) == t ? f : 0;
}

// The flush comes before the wait so that the pressed look reaches the screen before the button is
// let go.
void showreleased(hxint t, hxint button) {
  if (button == 0) return;
  xflush();
  timerwait(100000);
  wseton(w(t, box), button, false);
}

void focus(hxint t, hxint to) {
  const hxint from = focusedcell(t);
  if (from == to || to == 0) return;
  if (from != 0) wfocus(from, false);
  wfocus(to, true);
  wlistcurrent(to);
}

// The bar counts from 0: first row 1 of 20 gives 0 and 19. The maximum keeps the end at 0 for an
// empty table instead of -1.
void setbar(hxint t) {
  const hxint bar = w(t, scrollbar);
  if (bar != 0) wsetscroll(bar, w(t, first) - 1, std::max<hxint>(w(t, rows), 1) - 1);
}

// The focus moves on from the cell at grid column c and row g after its
// value was stored: the next column, else a new row or the next one by the
// insert mode, scrolling at the last shown row. gaps: a row lacking a
// value takes the focus first (Return).
void moveon(hxint t, Wlistsupplier s, hxint c, hxint g, bool gaps) {
  const hxint c0 = w(t, firstcell), cols = w(t, columns), vis = w(t, visible);
  const hxint d = w(t, first) + g - 1;
  if (gaps) {
    const hxint gap = wlistgap(c0, s, d);
    if (gap != 0) {
      focus(t, wlistcell(c0, gap, g));
      return;
    }
  }
  if (c < cols) {
    focus(t, wlistcell(c0, c + 1, g));
    return;
  }
  const bool insert = w(t, insmode) == 1;
  // A short table does not fill the grid: with 12 rows, first 10 and 5 visible, only 3 grid rows
  // hold data.
  const hxint lastshown = std::min(w(t, rows) - w(t, first) + 1, vis);
  if (g < lastshown) {
    if (insert && w(t, rows) < w(t, capacity)) {
      wlistinsert(c0, s, d, 1);
    } else {
      // A full table cannot take another row, so insert mode rings the bell and merely steps down.
      if (insert) xbell();
      focus(t, wlistcell(c0, 1, g + 1));
    }
    return;
  }
  if (insert) {
    wlistinsert(c0, s, d, 1);
  } else if (d < w(t, rows)) {
    // Reached only with the grid full, since otherwise the last shown row is the last data row. On
    // that last data row without insert mode, the focus stays where it is.
    wlistscroll(c0, s, w(t, first) + 1, 1, vis);
    setbar(t);
  }
}

// The cell's text stored through the supplier: false (the bell) when refused.
bool store(hxint t, Wlistsupplier s, hxint cell, hxint c, hxint g) {
  // Data row less one, times the columns, plus the column: first 11, g 3, 4 columns and c 2 give
  // 12 * 4 + 2 = 50.
  hxint index = (w(t, first) + g - 2) * w(t, columns) + c;
  // The supplier takes a writable buffer, so it gets a copy and not the field's own characters.
  std::string text(wfieldchars(cell));
  hxint n = static_cast<hxint>(text.size());
  if (s == nullptr || !s(index, text.data(), n, wlistop::store)) {
    xbell();
    return false;
  }
  return true;
}

// In insert mode the items fill cell after cell until they run out, the focus is lost or a value
// is refused; otherwise one item is taken. The focused cell is looked up anew each time because
// moveon shifts it.
void pastecells(hxint t, Wlistsupplier s) {
  char item[256];
  if (wpasteitem(item, 0, sizeof item) == 0) return;
  const bool insert = w(t, insmode) == 1;
  for (;;) {
    const hxint n = wpasteitem(item, 1, sizeof item);
    if (n == 0) return;
    const hxint cell = focusedcell(t);
    if (cell == 0) return;
    // A cell that holds text takes the pasted item in its place.
    if (!wfieldchars(cell).empty()) wfieldset(cell, {}, 1);
    wfieldinsert(cell, std::string_view(item, static_cast<std::size_t>(n)));
    const hxint c = wcellcolumn(cell), g = wcellrow(cell);
    if (!store(t, s, cell, c, g)) return;
    moveon(t, s, c, g, false);
    if (!insert) return;
  }
}

// Detail -3 takes all rows without reading a range; -2 means the button was pressed, so it must be
// released on the error path too.
void deleterows(hxint t, Wlistsupplier s, hxint d1) {
  const hxint c0 = w(t, firstcell);
  hxint from = 1, to = w(t, rows), err = 0;
  if (d1 != -3) wlistrange(c0, from, to, err);
  if (err != 0) {
    if (d1 == -2) showreleased(t, w(t, remove));
    else xbell();
    return;
  }
  ptlistendreset();
  wlistdelete(c0, s, from, to);
  if (d1 == -2) showreleased(t, w(t, remove));
}

}  // namespace

void wlistevent(hxint cell, Wlistsupplier s) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  // The current row is kept before anything moves, for the comparison at the end.
  const hxint c0 = w(t, firstcell), before = w(t, current);
  const hxint ev = w(t, event), d1 = w(t, detail1), d2 = w(t, detail2);
  switch (ev) {
    case 1:
      deleterows(t, s, d1);
      break;
    case 2: {
      wsetword(t, insmode, 1);
      hxint a = 0;
      // A number in the field wins over the focused row. With neither, no row is added, yet insert
      // mode stays on.
      if (fieldint(w(t, after), a)) {
        wlistinsert(c0, s, a, 1);
      } else if (d1 == -1) {
        if (const hxint f = focusedcell(t)) wlistinsert(c0, s, w(t, first) + wcellrow(f) - 1, 1);
      }
      if (d1 == -2) showreleased(t, w(t, insert));
      break;
    }
    case 4:
      if (d1 == 1) {
        wsetword(t, insmode, 1);
      } else {
        wsetword(t, insmode, 0);
        if (const hxint f = focusedcell(t)) {
          // Leaving insert mode drops the focused row if all its cells are blank; a missing cell
          // counts as blank.
          bool empty = true;
          for (hxint c = 1; c <= w(t, columns); ++c) {
            const hxint x = wlistcell(c0, c, wcellrow(f));
            empty = empty && (x == 0 || wfieldchars(x).find_first_not_of(' ') == std::string_view::npos);
          }
          const hxint d = w(t, first) + wcellrow(f) - 1;
          if (empty) wlistdelete(c0, s, d, d);
        }
      }
      break;
    case 8:
      wsetword(t, insmode, 1);
      wlistinsert(c0, s, w(t, rows), 1);
      break;
    case 16:
      wsetword(t, insmode, 1);
      wlistinsert(c0, s, 0, 1);
      break;
    case 25: {
      hxint v = 0;
      if (!fieldint(w(t, spotweld), v)) xbell();
      else swlistgoto(5);
      break;
    }
    case 26: {
      hxint v = 0;
      if (!fieldint(w(t, definition), v)) xbell();
      break;
    }
    case 32: {
      const hxint f = wlistcell(c0, d1, d2);
      if (f == 0 || !store(t, s, f, d1, d2)) break;
      moveon(t, s, d1, d2, true);
      break;
    }
    case 64: {
      hxint r = w(t, current);
      char buf[1] = {0};
      hxint n = 0;
      if (s != nullptr) (void)s(r, buf, n, wlistop::current);
      break;
    }
    case 128: {
      const hxint f0 = w(t, first);
      wlistscroll(c0, s, f0 + d1, 0, 0);
      if (w(t, first) != f0) setbar(t);
      break;
    }
    case 512: {
      const hxint bar = w(t, scrollbar);
      // The first change comes from the event, the later ones from the bar itself until it reports
      // 0. The bar has already moved its own thumb, so setbar is not called.
      for (hxint n = d1, guard = 0; n != 0 && guard < 1000000; ++guard) {
        const hxint cur = w(t, current);
        wlistscroll(c0, s, w(t, first) + n, 0, 0);
        xflush();
        if (w(t, current) != cur && s != nullptr) {
          hxint r = w(t, current);
          char buf[1] = {0};
          hxint k = 0;
          (void)s(r, buf, k, wlistop::current);
        }
        n = bar != 0 ? wsbcontinue(bar) : 0;
      }
      break;
    }
    case 1024: {
      hxint v = 0;
      if (!fieldint(w(t, digits), v)) {
        xbell();
        break;
      }
      // An entry of 0 becomes 1. The visible rows are then refilled from the supplier to show the
      // new setting.
      setptlistdigits(std::clamp<hxint>(v, 1, ptlistmaxdigits()));
      wlistrefresh(c0, s, w(t, first), w(t, first) + w(t, visible) - 1, 2);
      break;
    }
    case 2048:
      pastecells(t, s);
      break;
    default:
      break;
  }
  // Event 64 has already told the supplier, so it is left out here.
  if (w(t, current) != before && s != nullptr && ev != 64) {
    hxint r = w(t, current);
    char buf[1] = {0};
    hxint n = 0;
    (void)s(r, buf, n, wlistop::current);
  }
}

hxint wpasteline(char* buf, hxint room) {
  std::string raw;
  for (;;) {
    raw.clear();
    bool ended = false, any = false;
    for (;;) {
      char piece[81];
      hxint len = 0;
      const hxint r = wselline(piece, 80, len);
      if (r == 0 && len == 0) break;
      any = true;
      raw.append(piece, static_cast<std::size_t>(len));
      if (r == 1) {
        ended = true;
        break;
      }
      // A short piece without a line end can only be the last of the text.
      if (len < 80) break;  // the end of the text
    }
    if (!any) return 0;
    // Control characters as blanks, leading blanks dropped, runs of blanks as one.
    std::string line;
    for (char ch : raw) {
      // Without the unsigned cast, bytes above 127 would be negative where char is signed and
      // would turn into blanks.
      if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
      if (ch == ' ' && (line.empty() || line.back() == ' ')) continue;
      line += ch;
    }
    if (line.empty()) continue;  // an empty or blank line
    // Only a line that was properly ended gets a closing blank, so "a", two tabs, "b" and a line
    // end give "a b ".
    if (ended && line.back() != ' ') line += ' ';
    // What exceeds the room is cut off and not given by the next call.
    const hxint n = std::min<hxint>(room, static_cast<hxint>(line.size()));
    line.copy(buf, static_cast<std::size_t>(n));
    return n;
  }
}

hxint wpasteitem(char* buf, hxint mode, hxint room) {
  if (mode == 0) {
    paste = Pastestate{};
    std::string first(4096, ' ');
    const hxint n = wpasteline(first.data(), static_cast<hxint>(first.size()));
    if (n == 0) return 0;
    paste.line.assign(first.data(), static_cast<std::size_t>(n));
    paste.ended = false;
    return n;
  }
  if (paste.ended) return 0;
  // Blanks are skipped and, once a line is used up, the next is fetched, so an item never spans
  // two lines.
  for (;;) {
    while (paste.pos < paste.line.size() && paste.line[paste.pos] == ' ') ++paste.pos;
    if (paste.pos < paste.line.size()) break;
    std::string next(4096, ' ');
    const hxint n = wpasteline(next.data(), static_cast<hxint>(next.size()));
    if (n == 0) {
      paste.ended = true;
      return 0;
    }
    paste.line.assign(next.data(), static_cast<std::size_t>(n));
    paste.pos = 0;
  }
  std::size_t e = paste.line.find(' ', paste.pos);
  if (e == std::string::npos) e = paste.line.size();
  std::string item = paste.line.substr(paste.pos, e - paste.pos);
  paste.pos = e;
  // "5;6" gives "5" and ends the reading; a lone ";" gives length 0, which callers take as the
  // end.
  const std::size_t semi = item.find(';');
  if (semi != std::string::npos) {
    item.resize(semi);
    paste.ended = true;
  }
  const hxint n = std::min<hxint>(room, static_cast<hxint>(item.size()));
  item.copy(buf, static_cast<std::size_t>(n));
  return n;
}

void wlisteventreset() { paste = Pastestate{}; }

}  // namespace hx

// Scrolled cell lists: see wlist.h.
#include "gui/widgets/wlist.h"

#include <algorithm>
#include <string>

#include "gui/tools/toolwins.h"
#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

using namespace wtword;

// Runs a scrolled list: a fixed grid of cells shows a window of rows onto data that a supplier
// owns. The table's words hold the shared state, namely the first shown row, the row count, the
// capacity, the current row and the insert mode, and the functions find them from a cell through
// wlisttable. Edits go to the supplier first, then the words are updated, the cells refilled by
// wlistfill, and focus and scroll bar brought into line. Data rows and supplier cells count from
// 1, row by row, and data row = first + grid row - 1. wlistinit has to run before the others can
// rely on the counts.
hxint w(hxint h, hxint k) { return wword(h, k); }
void set(hxint h, hxint k, hxint v) { wsetword(h, k, v); }

// The supplier's text of one cell, for wfilltext.
struct Cellsource {
  Wlistsupplier s;
  hxint index;
};
bool celltext(void* ctx, char* area, hxint& len, hxint code) {
  auto* c = static_cast<Cellsource*>(ctx);
  if (code != 1 || c->s == nullptr) return false;
  // The supplier gets a copy, because it may write its answer through this argument.
  hxint v = c->index;
  return c->s(v, area, len, wlistop::text);
}

// value goes both ways: it carries the cell index in for hasvalue and brings the number back for
// firstrow, rows and capacity. The one-byte buffer merely fills the text argument.
bool ask(Wlistsupplier s, hxint op, hxint& value) {
  if (s == nullptr) return false;
  char buf[1] = {0};
  hxint n = 0;
  return s(value, buf, n, op);
}
// For insert and remove the length argument carries the number of cells, not of rows, so callers
// multiply by the columns.
void cells(Wlistsupplier s, hxint op, hxint index, hxint n) {
  if (s == nullptr) return;
  char buf[1] = {0};
  (void)s(index, buf, n, op);
}

// The field of the table's box that has the focus (0 none), and whether it
// is one of the table's cells.
hxint focused(hxint t) {
  hxint b = 0;
  const hxint f = wactive(w(t, box), b);
  return f;
}
bool iscellof(hxint t, hxint f) { return f != 0 && wlisttable(f) == t; }

// The old field loses the focus before the new one gets it. A target of 0 just takes the focus
// away.
void movefocus(hxint from, hxint to) {
  if (from == to) return;
  if (from != 0) wfocus(from, false);
  if (to != 0) wfocus(to, true);
}

// The shown rows filled from first: data rows from the supplier, the rest
// blank and disabled.
void fillshown(hxint t, Wlistsupplier s) {
  const hxint f = w(t, first), vis = w(t, visible), cols = w(t, columns);
  // Data rows that fit from the first shown one: with 10 rows, first 8 and 5 visible, n is 3, so
  // grid rows 1 to 3 get data and rows 4 and 5 go blank.
  const hxint n = std::clamp(w(t, rows) - f + 1, hxint{0}, vis);
  const hxint c = w(t, firstcell);
  if (n > 0) wlistfill(c, s, (f - 1) * cols + 1, 2, 1, n);
  if (n < vis) wlistfill(c, s, (f + n - 1) * cols + 1, -1, n + 1, vis - n);
}

void setbar(hxint t) {
  const hxint bar = w(t, scrollbar);
  // The bar counts from 0, rows from 1; an empty list is given the range of a single row.
  if (bar != 0) wsetscroll(bar, w(t, first) - 1, std::max<hxint>(w(t, rows), 1) - 1);
}

bool shownrow(hxint t, hxint r) { return r >= w(t, first) && r <= w(t, first) + w(t, visible) - 1; }

// The row's first cell without a value gets the focus, the view scrolled
// first when the row is not shown.
void focusgap(hxint t, Wlistsupplier s, hxint r, hxint col) {
  const hxint vis = w(t, visible);
  // A row above the view becomes the top row, a row below it the bottom one.
  if (r < w(t, first)) wlistscroll(w(t, firstcell), s, r, 0, 0);
  else if (r > w(t, first) + vis - 1) wlistscroll(w(t, firstcell), s, r - vis + 1, 0, 0);
  const hxint target = wlistcell(w(t, firstcell), col, r - w(t, first) + 1);
  // The focus is looked up after the scroll, which may have moved it already.
  movefocus(focused(t), target);
  if (target != 0) wlistcurrent(target);
}

void makecurrent(hxint t, hxint r) {
  set(t, current, r);
  // The after field follows the current row, so an insertion after it starts from there.
  if (w(t, after) != 0) wputnum(w(t, box), w(t, after), r, 0.0, wnum::integer);
}

}  // namespace

// The test the other functions start with: 0 for anything that is not a cell bound to a table, and
// they then do nothing.
hxint wlisttable(hxint cell) {
  if (wkindof(cell) != wkind::field) return 0;
  const hxint t = w(cell, wfword::table);
  return wkindof(t) == wkind::table ? t : 0;
}

hxint wcellfirst(hxint item) {
  const hxint t = wlisttable(item);
  return t != 0 ? w(t, firstcell) : 0;
}

// Unpacks what wleditbind stored: 0x20300 gives column 3 and row 2. Both are positions in the
// grid, not in the data.
hxint wcellcolumn(hxint cell) { return (w(cell, 2) >> 8) & 0xff; }
hxint wcellrow(hxint cell) { return (w(cell, 2) >> 16) & 0xff; }

hxint wlistcell(hxint cell, hxint column, hxint row) {
  const hxint t = wlisttable(cell);
  if (t == 0) return 0;
  hxint c = w(t, firstcell);
  // Follows the items' word 0 from the first cell; the step limit ends the search even if the
  // chain never reaches 0. Other fields on the way are passed over by the table test.
  for (hxint steps = 0; c != 0 && steps < 65536; ++steps) {
    if (wlisttable(c) == t && wcellcolumn(c) == column && wcellrow(c) == row) return c;
    c = w(c, 0);
  }
  return 0;
}

// Fills count grid rows from g, clipped to the visible ones. Mode 2 enables the cells and takes
// their text from the supplier, -1 blanks and disables them, other modes blank them but leave them
// enabled.
void wlistfill(hxint cell, Wlistsupplier s, hxint index, hxint mode, hxint g, hxint count) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  const hxint b = w(t, box), cols = w(t, columns), last = std::min(g + count - 1, w(t, visible));
  for (hxint gr = std::max<hxint>(g, 1); gr <= last; ++gr) {
    const hxint lead = wlistcell(cell, 1, gr);
    if (lead != 0) {
      // The row number right-aligned in the label of the row's first cell.
      const hxint width = w(lead, wfword::labellen);
      std::string num = std::to_string(w(t, first) + gr - 1);
      // A number too long for the label keeps its last digits: in 3 characters, row 1234 shows as
      // 234 and row 7 as two blanks and 7.
      if (static_cast<hxint>(num.size()) > width) num = num.substr(num.size() - static_cast<std::size_t>(width));
      wputlabel(b, lead, std::string(static_cast<std::size_t>(width) - num.size(), ' ') + num);
    }
    // index advances even past a missing cell, so the cells after it still get their own data.
    for (hxint c = 1; c <= cols; ++c, ++index) {
      const hxint f = wlistcell(cell, c, gr);
      if (f == 0) continue;
      if (mode == 2) {
        wdisable(b, f, false);
        Cellsource src{s, index};
        wfilltext(b, f, celltext, &src, 1);
      } else {
        wdisable(b, f, mode == -1);
        wputtext(b, f, "");
      }
    }
  }
}

void wlistinit(hxint cell, Wlistsupplier s) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  hxint f = 0, cap = 0, n = 0;
  // All three answers are needed before a word changes; if one fails, the table stays as it was.
  if (!ask(s, wlistop::firstrow, f) || !ask(s, wlistop::capacity, cap) || !ask(s, wlistop::rows, n)) return;
  set(t, first, std::max<hxint>(f, 1));
  set(t, rows, n);
  set(t, capacity, cap);
  setbar(t);
  setptlistdigits(5);
  if (w(t, digits) != 0) wputnum(w(t, box), w(t, digits), 5, 0.0, wnum::integer);
  if (listtoolwin(listtool::spotwelds) != 0 && w(t, spotweld) != 0) {
    // The spot-weld node list opens on its first spot weld and definition.
    wputtext(w(t, box), w(t, spotweld), "1");
    swlistgoto(0);
    if (w(t, definition) != 0) wputtext(w(t, box), w(t, definition), "1");
  }
  fillshown(t, s);
  set(t, insmode, 1);
  if (w(t, insmodebtn) != 0) wseton(w(t, box), w(t, insmodebtn), true);
}

void wlistscroll(hxint cell, Wlistsupplier s, hxint f, hxint col, hxint gr) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  // Any data row may be the top one, so the last view can be partly blank.
  f = std::clamp(f, hxint{1}, std::max<hxint>(w(t, rows), 1));
  if (f == w(t, first)) return;
  set(t, first, f);
  fillshown(t, s);
  const hxint a = focused(t);
  if (a == 0) return;
  const bool incell = iscellof(t, a);
  // Focus outside the cells, in a control say, is left alone unless the caller names both a column
  // and a grid row.
  if (!incell && (col == 0 || gr == 0)) return;
  const hxint n = std::clamp(w(t, rows) - f + 1, hxint{0}, w(t, visible));
  const hxint c = col != 0 ? col : wcellcolumn(a);
  // The focus keeps its grid row but not beyond the data: with 10 rows scrolled to first 9, a
  // focus in grid row 4 goes to grid row 2, data row 10.
  const hxint r = std::min(gr != 0 ? gr : wcellrow(a), n);
  if (r < 1) {
    wfocus(a, false);
    return;
  }
  const hxint to = wlistcell(w(t, firstcell), c, r);
  movefocus(a, to);
  if (to != 0) wlistcurrent(to);
}

void wlistshow(hxint cell, Wlistsupplier s, hxint n) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  // Row 0 is allowed: it scrolls to the top, matches no cell and so takes the focus away.
  n = std::clamp(n, hxint{0}, w(t, rows));
  if (!shownrow(t, n)) {
    const hxint f0 = w(t, first);
    // Puts the row in the middle of the view: with 5 visible, row 20 makes 18 the first row.
    const hxint f = std::max<hxint>(n - (w(t, visible) - 1) / 2, 1);
    wlistscroll(cell, s, f, 0, 0);
    const hxint to = wlistcell(w(t, firstcell), 1, n - w(t, first) + 1);
    movefocus(focused(t), to);
    if (to != 0) wlistcurrent(to);
    // wlistscroll doesn't move the bar, so it is set here when the view changed.
    if (w(t, first) != f0) setbar(t);
    return;
  }
  const hxint to = wlistcell(w(t, firstcell), 1, n - w(t, first) + 1);
  if (focused(t) != 0) movefocus(focused(t), to);
  if (to != 0) wlistcurrent(to);
}

hxint wlistcurrent(hxint cell) {
  const hxint t = wlisttable(cell);
  if (t == 0) return 0;
  const hxint r = w(t, first) + wcellrow(cell) - 1;
  makecurrent(t, r);
  return r;
}

void wlistsetcur(hxint cell, hxint r) {
  const hxint t = wlisttable(cell);
  if (t == 0 || r < 1 || r > w(t, rows) || r == w(t, current)) return;
  makecurrent(t, r);
}

// The row an edit refers to. Positive when the focus is in one of its cells, negative when it
// comes from the current row or the after field, 0 when there is none.
hxint wlistref(hxint cell) {
  const hxint t = wlisttable(cell);
  if (t == 0) return 0;
  const hxint a = focused(t);
  if (iscellof(t, a)) return w(t, first) + wcellrow(a) - 1;
  const hxint cur = w(t, current), n = w(t, rows);
  if (cur >= 1 && cur <= n) return -cur;
  if (w(t, after) != 0) {
    hxint v = 0, status = 0;
    double r = 0.0;
    wgetfield(w(t, after), v, r, 0, status);
    if (status == 0 && v >= 1 && v <= n) return -v;
  }
  return 0;
}

void wlistrange(hxint cell, hxint& from, hxint& to, hxint& error) {
  error = 0;
  const hxint t = wlisttable(cell);
  if (t == 0) {
    error = 1;
    return;
  }
  // Both start as failed, so a panel without the fields falls through to the focused row.
  hxint s1 = 1, s2 = 1;
  double r = 0.0;
  // The words are spelled out with wtword because the parameters from and to hide them.
  if (w(t, wtword::from) != 0) wgetfield(w(t, wtword::from), from, r, 0, s1);
  if (w(t, wtword::to) != 0) wgetfield(w(t, wtword::to), to, r, 0, s2);
  if (s1 != 0 || s2 != 0) {
    const hxint a = focused(t);
    if (iscellof(t, a)) {
      // One unreadable field is enough to drop the typed range: with 3 in from, nothing in to and
      // the focus on row 5, the range is 5 to 5.
      from = to = w(t, first) + wcellrow(a) - 1;
    } else {
      error = 1;
    }
  }
  // Both fields are emptied whether or not a range was found, so an old range can't apply to the
  // next command.
  if (w(t, wtword::from) != 0) wputtext(w(t, box), w(t, wtword::from), "");
  if (w(t, wtword::to) != 0) wputtext(w(t, box), w(t, wtword::to), "");
}

hxint wlistinsmode(hxint cell) {
  const hxint t = wlisttable(cell);
  return t != 0 && w(t, insmode) == 1 ? -1 : 0;
}

hxint wlistgap(hxint cell, Wlistsupplier s, hxint r) {
  const hxint t = wlisttable(cell);
  if (t == 0 || s == nullptr) return 0;
  const hxint cols = w(t, columns);
  for (hxint c = 1; c <= cols; ++c) {
    // Set anew for each column, since the supplier may overwrite it. Row 4 of a 3-column list
    // covers cells 10 to 12.
    hxint v = (r - 1) * cols + c;
    if (!ask(s, wlistop::hasvalue, v)) return c;
  }
  return 0;
}

// Inserts up to k rows after row d, 0 meaning before the first. A d outside the list or a full
// list rings the bell and changes nothing.
void wlistinsert(hxint cell, Wlistsupplier s, hxint d, hxint k) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  const hxint n0 = w(t, rows), cap = w(t, capacity), cols = w(t, columns), vis = w(t, visible);
  if (d < 0 || d > n0 || n0 >= cap) {
    xbell();
    return;
  }
  // Both neighbours of the new rows must be complete; otherwise the focus goes to the gap and
  // nothing is inserted. At the end of the list there is no row d + 1 to test.
  for (const hxint r : {d, d + 1}) {
    if (r < 1 || (r == d + 1 && d >= n0)) continue;
    const hxint gap = wlistgap(cell, s, r);
    if (gap != 0) {
      xbell();
      focusgap(t, s, r, gap);
      return;
    }
  }
  // Cut to the free capacity: 8 rows of at most 10 take 2, even when k is 5.
  const hxint n = std::min(cap - n0, k);
  cells(s, wlistop::insert, d * cols + 1, n * cols);
  set(t, rows, n0 + n);
  const hxint f0 = w(t, first), h = d + k;
  if (h < w(t, first)) set(t, first, h);
  if (h > w(t, first) + vis - 1) set(t, first, h - vis + 1);
  setbar(t);
  // If the view stayed put, the rows up to d are unchanged and only those after it are redrawn.
  if (w(t, first) != f0) fillshown(t, s);
  else wlistrefresh(cell, s, d + 1, w(t, first) + vis - 1, 2);
  // Grid rows past the data stay blank and disabled.
  const hxint shown = std::clamp(w(t, rows) - w(t, first) + 1, hxint{0}, vis);
  if (shown < vis) wlistfill(w(t, firstcell), s, 0, -1, shown + 1, vis - shown);
  const hxint last = d + n;
  makecurrent(t, last);
  const hxint a = focused(t);
  if (iscellof(t, a) && shownrow(t, last)) movefocus(a, wlistcell(w(t, firstcell), 1, last - w(t, first) + 1));
}

void wlistdelete(hxint cell, Wlistsupplier s, hxint from, hxint to) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  const hxint n0 = w(t, rows), cols = w(t, columns), vis = w(t, visible);
  if (from < 1 || from > to || to > n0) {
    xbell();
    return;
  }
  // Read before the rows go, because it depends on the present count, first row and focus.
  hxint ref = wlistref(cell);
  ref = ref < 0 ? -ref : ref;
  const hxint cnt = to - from + 1;
  cells(s, wlistop::remove, (from - 1) * cols + 1, cnt * cols);
  set(t, rows, n0 - cnt);
  // The list never stays empty: deleting everything leaves one new row to type in.
  if (w(t, rows) <= 0) {
    set(t, rows, 1);
    cells(s, wlistop::insert, 1, cols);
  }
  if (ref != 0) {
    // Deleting rows 3 to 5 turns reference row 8 into 5, the same data; row 4, itself deleted,
    // becomes 2, the row before the range.
    if (to < ref) ref -= cnt;
    else if (from <= ref) ref = std::max<hxint>(from - 1, 1);
    makecurrent(t, ref);
  }
  const hxint f0 = w(t, first);
  if (from <= f0 + vis - 1) {
    // Rows deleted wholly above the view shift it by their count, so the same data stays visible:
    // first 10 less rows 2 to 4 gives 7.
    if (to < f0) set(t, first, f0 - cnt);
    else if (from <= f0) set(t, first, std::max<hxint>(from - 1, 1));
  }
  set(t, first, std::clamp(w(t, first), hxint{1}, w(t, rows)));
  fillshown(t, s);
  const hxint a = focused(t);
  if (iscellof(t, a)) {
    const hxint shown = std::clamp(w(t, rows) - w(t, first) + 1, hxint{1}, vis);
    hxint gr = ref != 0 ? ref - w(t, first) + 1 : from - w(t, first);
    if (gr < 1) gr = wcellrow(a);
    gr = std::min(gr, shown);
    // The focus stays in its column and follows the reference row, limited to the rows that hold
    // data.
    movefocus(a, wlistcell(w(t, firstcell), wcellcolumn(a), gr));
  }
  setbar(t);
}

void wlistrefresh(hxint cell, Wlistsupplier s, hxint a, hxint b, hxint mode) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  // Clips data rows a to b to the view: with first 4 and 5 visible, rows 2 to 6 become 4 to 6,
  // grid rows 1 to 3.
  const hxint f = w(t, first), lo = std::max(a, f), hi = std::min(b, f + w(t, visible) - 1);
  if (lo > hi) return;
  wlistfill(w(t, firstcell), s, (lo - 1) * w(t, columns) + 1, mode, lo - f + 1, hi - lo + 1);
}

// Steps on from a finished row: in insert mode a new row is inserted after it, otherwise the next
// row becomes current.
void wlistadvance(hxint cell, Wlistsupplier s) {
  const hxint t = wlisttable(cell);
  if (t == 0) return;
  const hxint a = focused(t);
  hxint d = iscellof(t, a) ? w(t, first) + wcellrow(a) - 1 : 0;
  if (d == 0) d = std::abs(wlistref(cell));
  if (d < 1 || d > w(t, rows)) {
    xbell();
    return;
  }
  if (!shownrow(t, d)) wlistshow(cell, s, d);
  const hxint gap = wlistgap(cell, s, d);
  // An incomplete row is not left; its first gap gets the focus, provided the focus is in the
  // cells.
  if (gap != 0) {
    if (iscellof(t, focused(t))) focusgap(t, s, d, gap);
    return;
  }
  const hxint vis = w(t, visible), lastshown = std::min(w(t, rows), w(t, first) + vis - 1);
  const bool insert = w(t, insmode) == 1;
  if (d == lastshown) {
    if (insert) {
      // wlistinsert scrolls the new row into view itself.
      wlistinsert(cell, s, d, 1);
    } else if (d == w(t, first) + vis - 1 && d < w(t, rows)) {
      // One row further, with the focus in the first column of the bottom row. On the last data
      // row nothing happens.
      wlistscroll(cell, s, w(t, first) + 1, 1, vis);
      setbar(t);
    }
    return;
  }
  if (insert) {
    wlistinsert(cell, s, d, 1);
    return;
  }
  const hxint f = focused(t);
  // d + 1 is on screen here, as the last shown row was dealt with above.
  const hxint next = wlistcell(w(t, firstcell), 1, d + 1 - w(t, first) + 1);
  if (iscellof(t, f)) movefocus(f, next);
  makecurrent(t, d + 1);
}

}  // namespace hx

// List editor panels: see wledit.h.
#include "gui/widgets/wledit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gui/widgets/witems.h"
#include "gui/widgets/wlist.h"
#include "gui/widgets/wscroll.h"

namespace hx {

namespace {

// Builds the list editor panels out of items of the shared table and ties each panel together for
// the list code. A builder has grid make the box, the table, the cells and the scroll bar, then
// makes the controls, because their widths and heights decide the size of the box. It places the
// controls from the top down, with y growing upward, and ends in finish, which sizes the box,
// records everything through wleditbind and returns the first cell. Children need a current box,
// so grid has to run first and finish, which gives the box up, last.
hxint width(hxint item) {
  hxint w = 0, h = 0;
  wgetsize(item, w, h);
  return w;
}
hxint height(hxint item) {
  hxint w = 0, h = 0;
  wgetsize(item, w, h);
  return h;
}

hxint button(const char* label) {
  const hxint b = wnew(wkind::button);
  wsetlabel(b, label, 0);
  return b;
}
// A number field of its own link group (5 columns).
hxint number(const char* label, hxint slot, hxint maxlen) {
  const hxint f = wnew(wkind::field);
  wsetfield(f, label, slot, 5, "", maxlen);
  wlinkfields(f, f);
  return f;
}

// The grid: the box, the table, the cells row by row and the scroll bar.
struct Grid {
  hxint box = 0, table = 0, first = 0, bar = 0;
  hxint w1 = 0, w2 = 0, h = 0;
  hxint cols = 0, rows = 0;
};

Grid grid(hxint fieldslot, hxint cols, hxint rows, hxint labellen, hxint cellwidth, hxint celllen, bool besidecol) {
  Grid g;
  // At least one column and one row, so that cells.front() below exists even for a zero or
  // negative request.
  g.cols = std::max<hxint>(cols, 1);
  g.rows = std::max<hxint>(rows, 1);
  g.box = wnew(wkind::box);
  g.table = wnew(wkind::table);
  // Blanks that reserve labellen characters in front of each row's first cell; wlistfill later
  // writes the row number into them.
  const std::string label(static_cast<std::size_t>(std::max<hxint>(labellen, 0)), ' ');
  std::vector<hxint> cells;
  // Creation order matters: wleditbind walks the cells through their word 0 and numbers them row
  // by row, so they are made in that order with no other item in between.
  for (hxint r = 1; r <= g.rows; ++r)
    for (hxint c = 1; c <= g.cols; ++c) {
      const hxint f = wnew(wkind::field);
      wsetfield(f, c == 1 ? std::string_view(label) : std::string_view(), fieldslot, cellwidth, "", celllen);
      cells.push_back(f);
    }
  g.first = cells.front();
  wpreselect(g.first);  // active, its cursor at the start of its empty text
  g.h = height(g.first);
  // The first column is wider than the others by its label, so the two widths are kept apart.
  g.w1 = width(g.first);
  g.w2 = g.cols > 1 ? width(cells[1]) : 0;
  for (hxint r = 1; r <= g.rows; ++r)
    for (hxint c = 1; c <= g.cols; ++c) {
      const hxint f = cells[static_cast<std::size_t>((r - 1) * g.cols + (c - 1))];
      // Row 1 is the top one although y grows upward: with 3 rows of 20 pixels, row 1 lies at y 40
      // and row 3 at y 0. Column 3 starts at w1 + w2.
      wsetpos(f, c == 1 ? 0 : g.w1 + (c - 2) * g.w2, (g.rows - r) * g.h);
      if (f != g.first) wlinkfields(g.first, f);
    }
  g.bar = wnew(wkind::scrollbar);
  wsbconfig(g.bar, 15, g.rows * g.h, 0, 0.0, -1, 1, g.rows);
  // With besidecol every column counts at the first one's width, the same reach wleditnodes
  // assumes when it places its fields to the right of the bar.
  const hxint right = besidecol ? g.cols * g.w1 : g.w1 + (g.cols - 1) * g.w2;
  wsetpos(g.bar, right + 5, 0);
  // The links go both ways: the bar finds its table through owner, and the list code finds the bar
  // through the table's scrollbar word.
  wsetword(g.bar, wsbword::owner, g.table);
  wsetword(g.table, wtword::scrollbar, g.bar);
  return g;
}

// A row of items from x, each gap after the one before, centred
// vertically on the taller of the first two, its bottom at base.
void row(hxint x, hxint base, std::initializer_list<std::pair<hxint, hxint>> items) {
  hxint tall = 0, k = 0;
  for (const auto& [item, gap] : items)
    if (k++ < 2) tall = std::max(tall, height(item));
  for (const auto& [item, gap] : items) {
    x += gap;
    // An item lower than the tallest is lifted by half the difference: heights 20 and 26 put the
    // first 3 pixels above base.
    wsetpos(item, x, base + (tall - height(item)) / 2);
    x += width(item);
  }
}

// The controls every panel has (Clear, Delete, from and to linked) and,
// with insert, Insert and after.
Wlistcontrols basics(hxint slot, bool insert, const char* clear, const char* from, const char* to, hxint rangelen) {
  Wlistcontrols c;
  // Without insert both handles stay 0, which the list code takes as a control the panel lacks.
  if (insert) {
    c.insert = button("Insert");
    c.after = number("after", slot, 4);
  }
  c.clear = button(clear);
  c.remove = button("Delete");
  c.from = number(from, slot, rangelen);
  c.to = number(to, slot, rangelen);
  // number left each field in a group by itself; this joins the two ends of the range.
  wlinkfields(c.from, c.to);
  return c;
}

hxint insmodebox() {
  const hxint b = wnew(wkind::checkbox);
  wsetcaption(b, "Insert Mode", 1);
  return b;
}

hxint finish(const Grid& g, hxint boxslot, hxint bw, hxint bh, const Wlistcontrols& c) {
  wsetsize(g.box, bw, bh);
  wsetstyle(g.box, boxslot, -1, false, false, false, false);
  // First row, row count and capacity are 1 only until wlistinit asks the supplier for the real
  // values.
  wleditbind(g.box, g.table, g.first, g.cols, g.rows, 1, 1, 1, c);
  // Makes the box that was current before the panel current again, so that later items of the
  // window don't land in this one.
  wnew(-1);
  return g.first;
}

}  // namespace

void wleditbind(hxint box, hxint table, hxint firstcell, hxint columns, hxint rows, hxint firstrow, hxint rowcount,
                hxint capacity, const Wlistcontrols& c) {
  if (wkindof(box) != wkind::box || wkindof(table) != wkind::table) return;
  namespace tw = wtword;
  wsetword(table, tw::first, firstrow);
  wsetword(table, tw::rows, rowcount);
  wsetword(table, tw::capacity, capacity);
  wsetword(table, tw::visible, rows);
  wsetword(table, tw::columns, columns);
  // Insert mode starts off here; wlistinit turns it on together with its check box.
  wsetword(table, tw::insmode, 0);
  wsetword(table, tw::firstcell, firstcell);
  wsetword(table, tw::box, box);
  const std::pair<hxint, hxint> words[] = {
      {tw::insert, c.insert},   {tw::clear, c.clear},   {tw::after, c.after},       {tw::insmodebtn, c.insmode},
      {tw::append, c.append},   {tw::prepend, c.prepend}, {tw::remove, c.remove},   {tw::from, c.from},
      {tw::to, c.to},           {tw::digits, c.digits}, {tw::spotweld, c.spotweld}, {tw::definition, c.definition}};
  // A 0 is stored too, so a control the panel lacks reads as 0.
  for (const auto& [word, item] : words) wsetword(table, word, item);
  wsetword(box, 2, wword(box, 2) | wstate::tablebox);
  hxint cell = firstcell;
  for (hxint r = 1; r <= rows; ++r)
    for (hxint col = 1; col <= columns && wkindof(cell) == wkind::field; ++col) {
      wsetword(cell, 19, table);
      // Grid row and column share word 2 with the state bits: the row in bits 16 to 23, the column
      // in bits 8 to 15, the low byte left as it was. Row 2, column 3 adds 0x20300. Each has 8
      // bits, so neither may exceed 255.
      wsetword(cell, 2, (wword(cell, 2) & ~std::int64_t{0xffff00}) | (r << 16) | (col << 8));
      cell = wword(cell, 0);
    }
}

hxint wleditfull(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                 hxint celllen) {
  const Grid g = grid(fieldslot, columns, rows, labellen, cellwidth, celllen, false);
  Wlistcontrols c = basics(fieldslot, true, "Clear All", "from", "to", 4);
  c.append = button("Append");
  c.prepend = button("Prepend");
  c.insmode = insmodebox();
  c.digits = number("number of significant digits", fieldslot, 4);
  // The width of a character, used as the unit for the gaps between controls.
  const hxint q = wnew(-4);
  const hxint cw = std::max({width(c.insert) + width(c.after) + width(c.insmode) + 3 * q,
                             width(c.prepend) + width(c.append) + 5 * q,
                             width(c.remove) + width(c.from) + width(c.to) + width(c.clear) + 7 * q});
  // The box takes the wider of the control block and the grid; the 20 pixels make room for the
  // scroll bar, which begins 5 pixels after the last cell.
  const hxint bw = std::max(cw, g.w1 + (g.cols - 1) * g.w2 + 20);
  const hxint bh = std::max(height(c.insmode), height(c.append)) + 2 * std::max(height(c.remove), height(c.from)) +
                   height(c.digits) + g.rows * g.h + 11;
  // The block of controls is centred as a whole; its rows all start at the same x0.
  const hxint x0 = (bw - cw) / 2;
  // From here each y is derived from the one above it, so a change to one row moves all those
  // below.
  const hxint y1 = bh - std::max(height(c.insert), height(c.after)) + 2;
  row(x0, y1, {{c.insert, 0}, {c.after, q}, {c.insmode, 3 * q}});
  const hxint y2 = y1 - std::max(height(c.insmode), height(c.append)) - 1;
  row(x0, y2, {{c.prepend, 0}, {c.append, 5 * q}});
  const hxint y3 = y2 - std::max(height(c.insert), height(c.after)) - 2;
  row(x0, y3, {{c.remove, 0}, {c.from, 2 * q}, {c.to, q}, {c.clear, 4 * q}});
  wsetpos(c.digits, x0 + q, y3 - 2 - height(c.digits));
  return finish(g, boxslot, bw, bh, c);
}

hxint wleditbasic(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                  hxint celllen) {
  const Grid g = grid(fieldslot, columns, rows, labellen, cellwidth, celllen, false);
  const Wlistcontrols c = basics(fieldslot, true, "Clear", "from ", "to", 4);
  const hxint q = wnew(-4);
  const hxint cw = std::max(width(c.insert) + width(c.after) + width(c.clear) + 2 * q,
                            width(c.remove) + width(c.from) + width(c.to) + 2 * q);
  const hxint bw = std::max(cw, g.w1 + (g.cols - 1) * g.w2 + 20);
  // The 5 spare pixels take up the gap between the two control rows. With 10 rows of 20, controls
  // 26 high and q 6, bh is 257, the rows lie at 231 and 203, and the cells end at 200.
  const hxint bh = g.rows * g.h + 2 * std::max(height(c.from), height(c.remove)) + 5;
  const hxint x0 = (bw - cw) / 2;
  const hxint top = std::max(height(c.insert), height(c.after));
  const hxint y1 = bh - top;
  row(x0, y1, {{c.insert, 0}, {c.after, q}, {c.clear, 3 * q + q / 2}});
  row(x0, y1 - q / 3 - top, {{c.remove, 0}, {c.from, q}, {c.to, q}});
  return finish(g, boxslot, bw, bh, c);
}

hxint wleditdelete(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                   hxint celllen) {
  const Grid g = grid(fieldslot, columns, rows, labellen, cellwidth, celllen, false);
  // No Insert or after here, so insert and after remain 0 in the table's words.
  const Wlistcontrols c = basics(fieldslot, false, "Clear All", "from", "to  ", 5);
  const hxint q = wnew(-4);
  const hxint bw = g.w1 + (g.cols - 1) * g.w2 + width(c.from) + 2 * q + 20;
  const hxint bh = g.rows * g.h + 5;
  // The column of controls keeps q free at the right edge: with a grid of 100, a from field of 60
  // and q 6, bw is 192 and x is 126, while the bar starts at 105.
  const hxint x = bw - width(c.from) - q;
  const hxint yd = bh - q - height(c.remove);
  const hxint yf = yd - (g.h + q / 2), yt = yf - (g.h + q / 2);
  wsetpos(c.remove, x, yd);
  wsetpos(c.from, x, yf);
  wsetpos(c.to, x, yt);
  wsetpos(c.clear, x, yt - (g.h + 2 * q));
  return finish(g, boxslot, bw, bh, c);
}

hxint wleditnodes(hxint boxslot, hxint fieldslot, hxint columns, hxint rows, hxint labellen, hxint cellwidth,
                  hxint celllen) {
  const Grid g = grid(fieldslot, columns, rows, labellen, cellwidth, celllen, true);
  Wlistcontrols c = basics(fieldslot, true, "Clear", "from ", "to", 4);
  c.insmode = insmodebox();
  const hxint title = wnew(wkind::text);
  wsetcaption(title, "Node List", 1);
  c.spotweld = number("Spotweld #", fieldslot, 4);
  c.definition = number("Definition #", fieldslot, 4);
  const hxint q = wnew(-4);
  const hxint cw = std::max(width(c.insert) + width(c.after) + width(c.insmode) + 4 * q,
                            width(c.remove) + width(c.from) + width(c.to) + width(c.clear) + 4 * q);
  const hxint bw = std::max(cw, g.cols * g.w1 + width(c.definition) + 2 * q + 20);
  const hxint bh = g.rows * g.h + 2 * (std::max(height(c.from), height(c.remove)) + height(title)) + 5;
  const hxint x0 = (bw - cw) / 2;
  const hxint top = std::max(height(c.insert), height(c.after));
  const hxint y1 = bh - top;
  row(x0, y1, {{c.insert, 0}, {c.after, q}, {c.insmode, 3 * q}});
  row(x0, y1 - q / 3 - top, {{c.remove, 0}, {c.from, q}, {c.to, q}, {c.clear, 5 * q}});
  // labellen characters in from the left, so the title starts where the blank row labels end.
  wsetpos(title, q * labellen, (g.rows - 1) * g.h + 2 * height(title));
  // The spot weld field is level with the top row of cells and the definition one and a half rows
  // lower: with 10 rows of 20, at y 180 and 150.
  const hxint sx = g.cols * g.w1 + 3 * q + 5, sy = (g.rows - 1) * g.h;
  wsetpos(c.spotweld, sx, sy);
  wsetpos(c.definition, sx, sy - (3 * g.h) / 2);
  return finish(g, boxslot, bw, bh, c);
}

}  // namespace hx

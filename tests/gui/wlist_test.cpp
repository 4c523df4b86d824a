// Scrolled cell lists without a server, over a supplier of its own (a
// vector of cell texts): set-up with no rows, filling and row numbers,
// showing a row far down, inserting refused while a row lacks a value,
// deleting every row, the reference row and the range fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/wdraw.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wlist.h"
#include "gui/widgets/wlistevent.h"
#include "gui/x11/xselect.h"
#include "gui/tools/toolwins.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

std::vector<std::string> data;  // cell texts, "" no value
hxint capacity = 100;
hxint columns = 2;

bool supplier(hxint& v, char* buf, hxint& n, hxint op) {
  switch (op) {
    case wlistop::text: {
      if (v < 1 || v > static_cast<hxint>(data.size()) || data[v - 1].empty()) return false;
      const std::string& s = data[v - 1];
      n = std::min<hxint>(n, static_cast<hxint>(s.size()));
      s.copy(buf, static_cast<std::size_t>(n));
      return true;
    }
    case wlistop::hasvalue:
      return v >= 1 && v <= static_cast<hxint>(data.size()) && !data[v - 1].empty();
    case wlistop::insert:
      data.insert(data.begin() + (v - 1), static_cast<std::size_t>(n), "");
      return true;
    case wlistop::remove:
      data.erase(data.begin() + (v - 1), data.begin() + (v - 1 + n));
      return true;
    case wlistop::firstrow:
      v = 1;
      return true;
    case wlistop::capacity:
      v = capacity;
      return true;
    case wlistop::rows:
      v = static_cast<hxint>(data.size()) / columns;
      return true;
    case wlistop::store:
      if (v < 1 || v > static_cast<hxint>(data.size())) return false;
      data[v - 1] = std::string(buf, static_cast<std::size_t>(n));
      return data[v - 1] != "bad";
    default:
      return false;
  }
}

struct Wlist : ::testing::Test {
  hxtest::Session s;
  hxint box = 0, t = 0, after = 0, from = 0, to = 0;
  std::vector<std::vector<hxint>> cell;
  void SetUp() override { witemsreset(); }
  void TearDown() override { witemsreset(); }
  // A table of vis rows of cols cells with the "after", "from" and "to" fields.
  void make(hxint vis, hxint cols = 2) {
    columns = cols;
    box = wnew(wkind::box);
    t = wnew(wkind::table);
    wsetword(box, 2, wword(box, 2) | wstate::tablebox);
    wsetword(t, wtword::visible, vis);
    wsetword(t, wtword::columns, cols);
    wsetword(t, wtword::box, box);
    cell.assign(static_cast<std::size_t>(vis), std::vector<hxint>(static_cast<std::size_t>(cols)));
    for (hxint r = 1; r <= vis; ++r)
      for (hxint c = 1; c <= cols; ++c) {
        const hxint f = wnew(wkind::field);
        wsetfield(f, c == 1 ? "   " : "", 0, 8, "", 12);
        wsetword(f, 2, wword(f, 2) | (c << 8) | (r << 16));
        wsetword(f, wfword::table, t);
        cell[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = f;
      }
    wsetword(t, wtword::firstcell, cell[0][0]);
    for (hxint* f : {&after, &from, &to}) {
      *f = wnew(wkind::field);
      wsetfield(*f, "", 0, 6, "", 6);
    }
    wsetword(t, wtword::after, after);
    wsetword(t, wtword::from, from);
    wsetword(t, wtword::to, to);
  }
  hxint c0() const { return cell[0][0]; }
  std::string text(hxint r, hxint c) const {
    return std::string(wfieldchars(cell[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]));
  }
  std::string label(hxint r) const {
    const hxint f = cell[static_cast<std::size_t>(r - 1)][0];
    return std::string(wpooltext(wword(f, wfword::buffer), wword(f, wfword::labellen)));
  }
  hxint focused() const {
    hxint b = 0;
    return wactive(box, b);
  }
  void event(hxint code, hxint d1, hxint d2) {
    wsetword(t, wtword::event, code);
    wsetword(t, wtword::detail1, d1);
    wsetword(t, wtword::detail2, d2);
    wlistevent(c0(), supplier);
  }
  void pasted(const std::string& text) {
    xselput(text.data(), static_cast<hxint>(text.size()));
    const hxint f = focused();
    event(2048, wcellcolumn(f), wcellrow(f));
  }
  hxint focusrow() const {
    hxint b = 0;
    const hxint f = wactive(box, b);
    return f == 0 ? 0 : wcellrow(f);
  }
};

TEST_F(Wlist, NoRowsAndFilledRows) {
  data.clear();
  make(3);
  wlistinit(c0(), supplier);
  for (hxint r = 1; r <= 3; ++r) EXPECT_EQ(wisdisabled(cell[static_cast<std::size_t>(r - 1)][1]), -1);
  EXPECT_EQ(label(2), "  2");
  EXPECT_EQ(wlistinsmode(c0()), -1);
  data = {"1.0", "2.0", "3.0", "", "5.0", "6.0"};
  wlistinit(c0(), supplier);
  EXPECT_EQ(text(1, 1), "1.0");
  EXPECT_EQ(text(2, 2), "");
  EXPECT_EQ(text(3, 2), "6.0");
  EXPECT_EQ(wisdisabled(cell[2][1]), 0);
  EXPECT_EQ(wlistgap(c0(), supplier, 2), 2);
  EXPECT_EQ(wlistgap(c0(), supplier, 3), 0);
  // Inserting after row 1 while row 2 lacks its second value: refused, the
  // focus goes to that cell.
  wfocus(cell[0][0], true);
  wlistinsert(c0(), supplier, 1, 1);
  EXPECT_EQ(data.size(), 6u);
  EXPECT_EQ(focusrow(), 2);
  hxint b = 0;
  EXPECT_EQ(wactive(box, b), cell[1][1]);
  // With the value there, a row goes in after row 3 and becomes current.
  data[3] = "4.0";
  wlistinsert(c0(), supplier, 3, 1);
  EXPECT_EQ(data.size(), 8u);
  EXPECT_EQ(wword(t, wtword::rows), 4);
  EXPECT_EQ(wword(t, wtword::current), 4);
  EXPECT_EQ(wword(t, wtword::first), 2);  // the new row is the last shown
  EXPECT_EQ(label(3), "  4");
  EXPECT_EQ(wfieldchars(after), "4");
  // Deleting every row leaves one empty row.
  wlistdelete(c0(), supplier, 1, 4);
  EXPECT_EQ(wword(t, wtword::rows), 1);
  EXPECT_EQ(data.size(), 2u);
  EXPECT_EQ(wword(t, wtword::first), 1);
  wlistdelete(c0(), supplier, 2, 2);  // outside: refused
  EXPECT_EQ(wword(t, wtword::rows), 1);
}

TEST_F(Wlist, ShowingRowsAndTheRange) {
  data.assign(200, "x");
  make(8);
  wlistinit(c0(), supplier);
  wfocus(cell[0][0], true);
  wlistshow(c0(), supplier, 40);
  EXPECT_EQ(wword(t, wtword::first), 37);
  EXPECT_EQ(focusrow(), 4);
  EXPECT_EQ(wword(t, wtword::current), 40);
  EXPECT_EQ(label(1), " 37");
  EXPECT_EQ(wlistref(c0()), 40);
  // An unreadable range takes the focused cell's row; the fields end blank.
  wputtext(box, from, "abc");
  wputtext(box, to, "45");
  hxint a = 0, z = 0, err = 0;
  wlistrange(c0(), a, z, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(a, 40);
  EXPECT_EQ(z, 40);
  EXPECT_EQ(wfieldchars(to), "");
  wlistdelete(c0(), supplier, 40, 40);
  EXPECT_EQ(wword(t, wtword::rows), 99);
  EXPECT_EQ(wword(t, wtword::current), 39);
  // Without a focused cell an unreadable range is an error.
  hxint b = 0;
  wfocus(wactive(box, b), false);
  wlistrange(c0(), a, z, err);
  EXPECT_EQ(err, 1);
}

TEST_F(Wlist, PastedItemsSpreadOverTheCells) {
  data.assign(3, "");
  make(4, 3);
  wlistinit(c0(), supplier);
  wfocus(cell[0][0], true);
  pasted("1 2\t 3\n\n   4  5 6\n");
  // The row filled, a second one inserted and filled, and after the last
  // item a third one for the next value.
  EXPECT_EQ(data, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "", "", ""}));
  EXPECT_EQ(wword(t, wtword::rows), 3);
  EXPECT_EQ(focused(), cell[2][0]);
  // Insert mode off: one item, into the focused cell in place of its text.
  event(4, 1, -1);
  wsetword(t, wtword::insmode, 0);
  pasted("9 8 7");
  EXPECT_EQ(data[6], "9");
  EXPECT_EQ(focused(), cell[2][1]);
  wfocus(focused(), false);
  wfocus(cell[2][0], true);
  pasted("5");
  EXPECT_EQ(data[6], "5");  // replaced, not joined
  EXPECT_EQ(data.size(), 9u);
  // A semicolon ends the items.
  event(4, 1, -1);
  wfocus(focused(), false);
  wfocus(cell[0][0], true);
  pasted("10 11;12 13 14");
  EXPECT_EQ(data[0], "10");
  EXPECT_EQ(data[1], "11");
  EXPECT_EQ(data[2], "3");
}

TEST_F(Wlist, ReturnInACell) {
  data = {"1", "", "3", "4", "5", "6", "7", "8"};
  make(2, 2);
  wlistinit(c0(), supplier);
  // A row that still lacks a value takes the focus there.
  wfocus(cell[0][0], true);
  event(32, 1, 1);
  EXPECT_EQ(focused(), cell[0][1]);
  wputtext(box, cell[0][1], "2");
  event(32, 2, 1);
  EXPECT_EQ(data[1], "2");
  // The row is complete: in insert mode a new row goes in after it.
  EXPECT_EQ(wword(t, wtword::rows), 5);
  EXPECT_EQ(focusrow(), 2);
  EXPECT_EQ(wword(t, wtword::current), 2);
  wlistdelete(c0(), supplier, 2, 2);
  // Insert mode off, the last cell of the last shown row, more rows below:
  // the table scrolls by one row.
  event(4, -1, -1);
  wfocus(focused(), false);
  wfocus(cell[1][1], true);
  event(32, 2, 2);
  EXPECT_EQ(wword(t, wtword::first), 2);
  EXPECT_EQ(focused(), cell[1][0]);
  // A refused value rings the bell and keeps the focus.
  wputtext(box, cell[1][0], "bad");
  event(32, 1, 2);
  EXPECT_EQ(focused(), cell[1][0]);
}

TEST_F(Wlist, ControlsOfTheTable) {
  data.assign(20, "v");
  make(4, 2);
  wlistinit(c0(), supplier);
  // Delete with empty range fields deletes the focused row.
  wfocus(cell[2][0], true);
  event(1, -1, 1);
  EXPECT_EQ(wword(t, wtword::rows), 9);
  // Without a focused cell it deletes nothing.
  wfocus(focused(), false);
  event(1, -1, 1);
  EXPECT_EQ(wword(t, wtword::rows), 9);
  // Append and Prepend; Insert after the row in the "after" field.
  event(8, -1, 1);
  EXPECT_EQ(wword(t, wtword::rows), 10);
  event(16, -1, 1);
  EXPECT_EQ(wword(t, wtword::rows), 11);
  EXPECT_EQ(data[0], "");
  wputtext(box, after, "3");
  event(2, -1, 1);
  EXPECT_EQ(wword(t, wtword::rows), 12);
  EXPECT_EQ(data[6], "");
  // Insert Mode off with the focus in an empty row removes that row.
  wlistshow(c0(), supplier, 1);
  wfocus(cell[0][0], true);
  event(4, -1, -1);
  EXPECT_EQ(wword(t, wtword::rows), 11);
  EXPECT_EQ(data[0], "v");
  // The digits: 0 becomes 1.
  const hxint dig = wnew(wkind::field);
  wsetfield(dig, "", 0, 3, "", 3);
  wsetword(t, wtword::digits, dig);
  wputtext(box, dig, "0");
  event(1024, -2, 1);
  EXPECT_EQ(ptlistdigits(), 1);
  // Clear empties the table to one row.
  event(1, -3, 1);
  EXPECT_EQ(wword(t, wtword::rows), 1);
  // Scrolling by rows.
  data.assign(20, "v");
  wlistinit(c0(), supplier);
  event(128, 3, 0);
  EXPECT_EQ(wword(t, wtword::first), 4);
}

hxint gotos = 0, lastgoto = -1;
void countgoto(hxint op) {
  ++gotos;
  lastgoto = op;
}

TEST_F(Wlist, TheSpotWeldListOpensOnItsFirstWeld) {
  data.assign(4, "n");
  make(2, 1);
  const hxint weld = wnew(wkind::field), def = wnew(wkind::field);
  wsetfield(weld, "Spotweld #", 1, 5, "", 4);
  wsetfield(def, "Definition #", 1, 5, "", 4);
  wsetword(t, wtword::spotweld, weld);
  wsetword(t, wtword::definition, def);
  setswlistgoto(countgoto);
  wlistinit(c0(), supplier);  // the tool's window closed: the fields stay
  EXPECT_EQ(gotos, 0);
  EXPECT_EQ(wfieldchars(weld), "");
  setlisttoolwin(listtool::spotwelds, 7);
  wlistinit(c0(), supplier);
  EXPECT_EQ(gotos, 1);
  EXPECT_EQ(lastgoto, 0);
  EXPECT_EQ(wfieldchars(weld), "1");
  EXPECT_EQ(wfieldchars(def), "1");
  setswlistgoto(nullptr);
  toolwinsreset();
}

}  // namespace

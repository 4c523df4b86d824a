// Scrolled cell lists without a server, over a supplier of its own (a
// vector of cell texts): set-up with no rows, filling and row numbers,
// showing a row far down, inserting refused while a row lacks a value,
// deleting every row, the reference row and the range fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/wdraw.h"
#include "gui/wfield.h"
#include "gui/witems.h"
#include "gui/wlist.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

std::vector<std::string> data;  // cell texts, "" no value
hxint capacity = 100;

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
      v = static_cast<hxint>(data.size()) / 2;
      return true;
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
  // A table of vis rows of 2 cells with the "after", "from" and "to" fields.
  void make(hxint vis) {
    box = wnew(wkind::box);
    t = wnew(wkind::table);
    wsetword(box, 2, wword(box, 2) | wstate::tablebox);
    wsetword(t, wtword::visible, vis);
    wsetword(t, wtword::columns, 2);
    wsetword(t, wtword::box, box);
    cell.assign(static_cast<std::size_t>(vis), std::vector<hxint>(2));
    for (hxint r = 1; r <= vis; ++r)
      for (hxint c = 1; c <= 2; ++c) {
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

}  // namespace

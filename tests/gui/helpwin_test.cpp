// The Help window's page arithmetic.
#include "gui/windows/helpwin.h"

#include <gtest/gtest.h>


namespace {

using namespace hx;

TEST(Helpwin, RowsAndTheFirstLineOfAPage) {
  // Rows: the box less two frame lines, less the title row; never below 1.
  struct Rows {
    hxint height, framew, rowh, rows;
  };
  for (const Rows r : {Rows{200, 2, 17, 10}, Rows{56, 2, 17, 2}, Rows{40, 2, 17, 1}, Rows{10, 2, 17, 1},
                       Rows{0, 2, 17, 1}, Rows{100, 2, 0, 1}}) {
    EXPECT_EQ(helprows(r.height, r.framew, r.rowh), r.rows) << r.height << " " << r.rowh;
  }
  // The first line shown: 0 is line 1; the last page keeps half a page.
  struct First {
    hxint t, lines, rows, first;
  };
  for (const First f : {First{0, 30, 10, 1}, First{5, 30, 10, 5}, First{26, 30, 10, 26}, First{27, 30, 10, 26},
                        First{-8, 30, 10, 1}, First{3 - 10 + 1, 30, 10, 1},  // paging up from line 3
                        First{2, 3, 10, 1}, First{9, 1, 1, 1}, First{4, 4, 1, 4}, First{5, 4, 1, 4}}) {
    EXPECT_EQ(helpfirst(f.t, f.lines, f.rows), f.first) << f.t << " " << f.lines << " " << f.rows;
  }
}

}  // namespace

// The arithmetic of the "History Table" window: column widths and edges,
// the layout, the thumbs, the row and sideways moves and the cell under a
// point.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gui/dialogues/histgeom.h"

namespace histgeomtest {

using namespace hx;

using Lens = std::vector<std::array<hxint, histncols>>;

TEST(Histgeom, Ampspan) {
  struct Case {
    const char* text;
    bool amp;
    hxint first, last;
  } cases[] = {
      {"region 1 1 1 2 2 2 & 3 3 3 4 4 4", true, 1, 19}, {"& 1 2", true, 1, 0},
      {"progression 1 2 ; 3 ;", false, 1, 21},           {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    hxint first = -1, last = -1;
    EXPECT_EQ(ampspan(c.text, first, last), c.amp) << c.text;
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(last, c.last) << c.text;
  }
}

TEST(Histgeom, WidthsAndEdges) {
  Histcolumns c;
  c.cw = 2.0;
  // No rows: the headings' widths, Description hidden, the total at least 65.
  histwidths(c, {});
  EXPECT_EQ(c.width, (std::array<hxint, histncols>{12, 6, 7, 0, 20, 11}));
  EXPECT_DOUBLE_EQ(c.tablewidth, (66 + 10) * 2.0);
  // A long region text is cut at 100; a narrow one keeps the heading's width.
  histwidths(c, Lens{{3, 2, 2, 40, 150, 30}, {15, 1, 1, 1, 1, 1}});
  EXPECT_EQ(c.width, (std::array<hxint, histncols>{15, 6, 7, 0, 100, 30}));
  EXPECT_DOUBLE_EQ(c.tablewidth, (15 + 6 + 7 + 100 + 30 + 10 + 10) * 2.0);
  c.shown = {true, false, false, false, false, true};
  histwidths(c, Lens{{3, 2, 2, 40, 150, 30}});
  EXPECT_DOUBLE_EQ(c.tablewidth, (65 + 10) * 2.0);  // raised to 65
  c.shown = {true, true, true, false, true, true};
  histwidths(c, Lens{{3, 2, 2, 40, 150, 30}});
  std::array<hxint, histncols> hs{};
  histedges(c, hs, 1);
  EXPECT_DOUBLE_EQ(c.x0[0], 6.0);
  EXPECT_DOUBLE_EQ(c.x0[1], 6.0 + 14 * 2.0);
  EXPECT_DOUBLE_EQ(c.x0[4], c.x0[3]);  // the hidden column takes no room
  EXPECT_DOUBLE_EQ(c.x0[4], c.x0[2] + 9 * 2.0);
  // Drawing from column 2 scrolled by 3 characters: column 3 moves left by 2.
  hs[1] = 3;
  histedges(c, hs, 2);
  EXPECT_DOUBLE_EQ(c.x[1], 6.0);
  EXPECT_DOUBLE_EQ(c.x[2], 6.0 + 8 * 2.0 - 2 * 2.0);
  EXPECT_EQ(histlimitlines()[0], " Warning : Number of commands reached the maximum of 10000:");
}

TEST(Histgeom, LayoutButtonsAndThumbs) {
  const Histlayout g = histlayout(600, 400, 8, 12);
  EXPECT_DOUBLE_EQ(g.T, 400 - 24 - 24);
  EXPECT_EQ(g.nvisible, 24);  // nint(300 / 12) - 1
  EXPECT_EQ(histbuttonat(g, 4 * 8, 400 + 1 - 12), histbtn::close);
  EXPECT_EQ(histbuttonat(g, 600 - 4 * 8, 400 + 1 - 12), histbtn::help);
  EXPECT_EQ(histbuttonat(g, 25.5 * 8 + 50, 36), histbtn::actdeact);  // "Act/Deactivate" is 16 cells wide
  EXPECT_EQ(histbuttonat(g, 25.5 * 8 + 66, 36), -1);  // between it and the next
  EXPECT_EQ(histbuttonat(g, 4 * 8, 400 + 1 - 12 + 8), -1);  // above the hit height
  // One row: the thumb fills the trough at its top.
  const Vthumb one = histvthumb(g, 1, 1);
  EXPECT_DOUBLE_EQ(one.len, g.vtop - 2 - g.vbot);
  EXPECT_DOUBLE_EQ(one.top, g.T - 15);
  // Many rows: shorter, at the bottom for the last row, never over the arrow.
  const Vthumb last = histvthumb(g, 1000, 1000);
  EXPECT_DOUBLE_EQ(last.len, 12.0);
  EXPECT_DOUBLE_EQ(last.top, g.T - 3 - (g.vtop - 2 - g.vbot - 12) - 12);
  EXPECT_GE(last.top - last.len, g.vbot);
  // A window too low for a row.
  EXPECT_LE(histlayout(600, 90, 8, 12).nvisible, 0);
  // A table narrower than the window: no travel, the thumb fills the trough.
  Histcolumns c;
  c.cw = 8;
  histwidths(c, {});
  histedges(c, {}, 1);
  const Hthumb fit = hisththumb(histlayout(1200, 400, 8, 12), c, {}, 1);
  EXPECT_DOUBLE_EQ(fit.range, 0.0);
  EXPECT_DOUBLE_EQ(fit.width, 1200 - 38 - 18);
  histwidths(c, Lens{{15, 6, 7, 0, 100, 100}});
  histedges(c, {}, 1);
  EXPECT_GT(hisththumb(g, c, {}, 1).range, 0.0);
}

TEST(Histgeom, RowMoves) {
  struct Case {
    Histrows from;
    hxint n, times;  // scroll by n, times times
    hxint selrow, firstrow;
  } cases[] = {
      {{3, 1, 50, 10}, 1, 1, 2, 1},    // Up at the top: the selection moves up
      {{1, 1, 50, 10}, 1, 1, 1, 1},    // and stops at 1
      {{5, 3, 50, 10}, 1, 1, 4, 2},    // Up: both move
      {{5, 3, 50, 10}, -1, 1, 6, 4},   // Down
      {{45, 40, 50, 10}, -1, 10, 50, 50},  // a page down near the end: the first row stops at the last
      {{1, 1, 0, 10}, -1, 1, 1, 1},    // an empty list: nothing moves
  };
  for (const Case& c : cases) {
    Histrows r = c.from;
    histscroll(r, c.n, c.times);
    EXPECT_EQ(r.selrow, c.selrow) << c.from.selrow << " " << c.n;
    EXPECT_EQ(r.firstrow, c.firstrow) << c.from.selrow << " " << c.n;
  }
  // The marker below the shown rows pulls the first row after it.
  Histrows r{10, 1, 50, 10};
  EXPECT_TRUE(histmarker(r, 1));
  EXPECT_EQ(r.firstrow, 2);
  EXPECT_EQ(histmarkerrow(r), 10);
  EXPECT_FALSE(histmarker(r, -1));
  Histrows above{1, 5, 50, 10};
  EXPECT_EQ(histmarkerrow(above), 1);
  Histrows few{3, 1, 2, 10};
  EXPECT_EQ(histmarkerrow(few), 2);
}

TEST(Histgeom, SidewaysMoves) {
  Histcolumns c;
  c.cw = 1.0;
  histwidths(c, Lens{{12, 6, 7, 0, 40, 200}});
  histedges(c, {}, 1);
  const double hvisible = 60;
  Histside s;
  // Right: a character of column 1 until its end, then the next shown column.
  for (int k = 0; k < 12; ++k) EXPECT_TRUE(histhscroll(s, c, hvisible, 1));
  EXPECT_EQ(s.hscroll[0], 12);
  EXPECT_TRUE(histhscroll(s, c, hvisible, 1));
  EXPECT_EQ(s.firstcol, 2);
  EXPECT_EQ(s.hscroll[1], 0);
  // Left at the start of a column: the end of the one before.
  EXPECT_TRUE(histhscroll(s, c, hvisible, -1));
  EXPECT_EQ(s.firstcol, 1);
  EXPECT_EQ(s.hscroll[0], 12);
  // A column a step: the hidden Description is skipped both ways.
  s = {3, {}};
  EXPECT_TRUE(histhscroll(s, c, hvisible, 20));
  EXPECT_EQ(s.firstcol, 5);
  EXPECT_TRUE(histhscroll(s, c, hvisible, -20));
  EXPECT_EQ(s.firstcol, 3);
  // The last column pages by the visible width, then shows the table's end.
  s = {6, {}};
  EXPECT_TRUE(histhscroll(s, c, hvisible, 20));
  EXPECT_EQ(s.hscroll[5], 60);
  EXPECT_TRUE(histhscroll(s, c, hvisible, -20));
  EXPECT_EQ(s.hscroll[5], 0);
  // Everything visible: Right moves nothing.
  Histcolumns small;
  small.cw = 1.0;
  histwidths(small, {});
  histedges(small, {}, 1);
  Histside t;
  EXPECT_FALSE(histhscroll(t, small, 200, 1));
  // The thumb at the left end shows column 1 from its start; at the right
  // end the last column.
  histhdrag(s, c, hvisible, 1.0);
  EXPECT_EQ(s.firstcol, 1);
  EXPECT_EQ(s.hscroll[0], 0);
  histhdrag(s, c, hvisible, 0.0);
  EXPECT_EQ(s.firstcol, 6);
}

TEST(Histgeom, ThumbDrags) {
  const Histlayout g = histlayout(600, 400, 8, 12);
  const hxint nlist = 101;
  const Vthumb t = histvthumb(g, nlist, 1);
  // The thumb's top followed by the pointer: at the trough's top the first
  // row, at its bottom the last, half way the middle one.
  const double offset = 0.0;
  EXPECT_EQ(histvdragrow(g, nlist, t.len, g.vtop - 1, offset), 1);
  EXPECT_EQ(histvdragrow(g, nlist, t.len, g.vbot + 1 + t.len, offset), nlist);
  const double mid = g.vbot + 1 + t.len + 0.5 * (g.vtop - 2 - g.vbot - t.len);
  EXPECT_EQ(histvdragrow(g, nlist, t.len, mid, offset), 51);
  // A press low in the thumb: the offset keeps the thumb under the pointer.
  EXPECT_EQ(histvdragrow(g, nlist, t.len, g.vtop - 1 - 5, 5.0), 1);
  EXPECT_EQ(histvdragrow(g, nlist, t.len, 0.0, 0.0), nlist);  // below the trough
  EXPECT_DOUBLE_EQ(histvclamp(g, 1e9), g.vtop - 1);
  EXPECT_DOUBLE_EQ(histvclamp(g, -1e9), g.vbot + 1);
  // Sideways: the thumb's left edge at the trough's left end is f = 1 but
  // for the unit the pointer keeps inside it, at its right end 0.
  const double w = 100;
  EXPECT_DOUBLE_EQ(histhdragf(g, w, g.hx0 + 1, 0.0), 1.0 - 2.0 / ((g.hx1 - 2) + 1 - w - g.hx0));
  EXPECT_DOUBLE_EQ(histhdragf(g, w, g.hx0 - 5, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(histhdragf(g, w, g.hx1 - 1 - w, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(histhdragf(g, w, g.hx1 - 1, 0.0), 0.0);  // clamped
  EXPECT_DOUBLE_EQ(histhclamp(g, -5), g.hx0 + 1);
}

TEST(Histgeom, CellUnderAPoint) {
  const Histlayout g = histlayout(600, 400, 8, 12);
  Histcolumns c;
  c.cw = 8;
  histwidths(c, {});
  histedges(c, {}, 1);
  Histside s;
  Histrows r{1, 3, 40, g.nvisible};
  hxint col = 1;
  // Row 2 of the shown rows (list position 4), in the CMD column.
  histpick(g, c, s, r, col, c.x[2] + 8, g.rowbase(2) + 2);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(r.selrow, 4);
  // Beside every column and row: nothing changes.
  histpick(g, c, s, r, col, 599, 200 + g.T);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(r.selrow, 4);
}

}  // namespace histgeomtest

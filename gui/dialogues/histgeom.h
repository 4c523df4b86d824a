// The arithmetic of the "History Table" window, apart from its drawing:
// the column widths and left edges of the table, the window's layout in
// picture units (header bar, headings, rows, action bar, scroll bars), the
// scroll-bar thumbs, the moves of the selected row and of the sideways
// scrolling, and the cell under a point.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint histncols = 6;
// The widest a column is drawn, in characters.
inline constexpr hxint histcolmax = 100;
// The least table width in characters before the margins.
inline constexpr hxint histtablemin = 65;

// The first "&" of a region text of len characters: true with last the
// position before it (0 when the text starts with it); false with last =
// len. first is 1 either way (0 for an empty text).
bool ampspan(std::string_view text, hxint& first, hxint& last);

// The headings of the six columns, as stored.
std::string_view histheading(hxint col);

// The columns of the table (index 0 is column 1): shown, width in
// characters, left edge unscrolled (colx0) and from the first drawn column
// (colx), and the table's width, in picture units of cw a character.
struct Histcolumns {
  std::array<bool, histncols> shown{true, true, true, false, true, true};
  std::array<hxint, histncols> width{};
  std::array<double, histncols> x0{}, x{};
  double cw = 1.0;
  double tablewidth = 0.0;
};
// Widths from the texts' trimmed lengths (lens[r][c], column 5 in the form
// shown), at least the heading's, at most histcolmax.
void histwidths(Histcolumns& c, const std::vector<std::array<hxint, histncols>>& lens);
// The left edges, with the sideways scroll of each column (hscroll, first
// character shown) and the first drawn column firstcol.
void histedges(Histcolumns& c, const std::array<hxint, histncols>& hscroll, hxint firstcol);

// The lines said when the table reaches its 10,000 rows.
std::vector<std::string> histlimitlines();

// The window's layout for a picture of W x H with a cell of cw x rh.
struct Histbutton {
  std::string label;
  double x = 0, y = 0, w = 0, h = 0;  // centre and size
  double hith = 0;                    // the height that takes presses
};
namespace histbtn {
inline constexpr int close = 0, view = 1, list = 2, draw = 3, help = 4;
inline constexpr int next = 5, previous = 6, actdeact = 7, highlight = 8, dialog = 9;
}  // namespace histbtn
struct Histlayout {
  double W = 0, H = 0, cw = 1, rh = 1;
  double T = 0;               // the top of the table area
  double headbase = 0;        // the headings' base line
  double textleft = 0, textright = 0;
  std::array<Histbutton, 10> buttons;
  hxint nvisible = 0;
  // The troughs: vertical from vbot to vtop at x vx0..vx1; horizontal
  // from hx0 to hx1 at y hy0..hy1.
  double vx0 = 0, vx1 = 0, vbot = 0, vtop = 0;
  double hx0 = 0, hx1 = 0, hy0 = 0, hy1 = 0;
  // The base line of visible row k (from 1).
  double rowbase(hxint k) const { return T - static_cast<double>(k) * rh; }
};
Histlayout histlayout(double W, double H, double cw, double rh);
// The index of the button at a point (-1 none).
int histbuttonat(const Histlayout& g, double x, double y);

// The vertical thumb: its length and top for nlist rows from firstrow.
struct Vthumb {
  double len = 0, top = 0;
};
Vthumb histvthumb(const Histlayout& g, hxint nlist, hxint firstrow);
// The horizontal thumb: its width, left edge and travel (0: all fits).
struct Hthumb {
  double width = 0, left = 0, range = 0;
};
Hthumb hisththumb(const Histlayout& g, const Histcolumns& c, const std::array<hxint, histncols>& hscroll,
                  hxint firstcol);

// The selected and first shown rows.
struct Histrows {
  hxint selrow = 1, firstrow = 1, nlist = 0, nvisible = 1;
};
// The selection moved by step: the first shown row follows it one row at a
// time; true when the rows must be drawn again.
bool histmarker(Histrows& r, hxint step);
// The list scrolled by n rows (1 up, -1 down), times times, the selection
// with it.
void histscroll(Histrows& r, hxint n, hxint times);
// The visible row (from 1) that shows the marker.
hxint histmarkerrow(const Histrows& r);

// The sideways scroll: the first drawn column and each column's first
// character.
struct Histside {
  hxint firstcol = 1;
  std::array<hxint, histncols> hscroll{};
};
// n = 1, -1 a character, 20, -20 a column or a visible width; true when
// something changed. hvisible: the text width in picture units.
bool histhscroll(Histside& s, const Histcolumns& c, double hvisible, hxint n);
// The table placed sideways from a thumb position (f = 1 at the left end,
// 0 at the right end).
void histhdrag(Histside& s, const Histcolumns& c, double hvisible, double f);

// The thumb drags. Vertical: the first shown row for the pointer at y,
// with offset (the thumb's top at the press less the y of the first
// motion) and the thumb's length len; the fraction of the trough the
// thumb has left below it picks the row. Horizontal: the thumb position f
// for histhdrag (1 at the left end) for the pointer at x, with offset
// (the x of the first motion less the thumb's left edge) and the thumb's
// width.
hxint histvdragrow(const Histlayout& g, hxint nlist, double len, double y, double offset);
double histhdragf(const Histlayout& g, double width, double x, double offset);
// The pointer clamped to one unit inside the vertical and horizontal troughs.
double histvclamp(const Histlayout& g, double y);
double histhclamp(const Histlayout& g, double x);

// The cell at a point of the table area: selcol and selrow (list
// positions) where a shown column and a visible row hold the point, else
// left as they are.
void histpick(const Histlayout& g, const Histcolumns& c, const Histside& s, Histrows& r, hxint& selcol,
              double x, double y);

}  // namespace hx

// The arithmetic of the "History Table" window: see histgeom.h.
#include "gui/dialogues/histgeom.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// The trailing blanks count: histwidths takes each string's full size as the least width of its
// column.
constexpr std::string_view headings[histncols] = {"Act/Deact   ", " CMD# ", "CMD    ", "Description  ",
                                                  "Region/Progression  ", "Arguments  "};
// Indexed by the histbtn constants, so the order must match them. The first five stand in the
// header bar at headx, the other five in the action bar at actx.
constexpr const char* labels[10] = {"Close", "View", "List", "Draw", "Help",
                                    "Next", "Previous", "Act/Deactivate", "Do/Undo_Highlight", "Dialog"};
constexpr double headx[5] = {4, 12, 20, 28, 0};  // the last from the right edge
constexpr double actx[5] = {3.5, 12, 25.5, 43.5, 57.5};
constexpr double tablebottom = 52;  // the action bar's top
constexpr double arrow = 12;

// Columns count from 1, arrays from 0. Nothing is checked here: column 0 would wrap to a huge
// index, so a first column has to be clamped before it is used.
std::size_t at(hxint c) { return static_cast<std::size_t>(c - 1); }

// The shown column after (step 1) or before (step -1) column c; 0 none.
hxint nextshown(const Histcolumns& c, hxint col, hxint step) {
  // The test starts one step away from col, so col itself may be hidden or not.
  for (hxint k = col + step; k >= 1 && k <= histncols; k += step)
    if (c.shown[at(k)]) return k;
  return 0;
}

}  // namespace

// With "AB&C" the span is 1 to 2; with "&C" last is 0, below first, which marks an empty span.
bool ampspan(std::string_view text, hxint& first, hxint& last) {
  const auto len = static_cast<hxint>(text.size());
  first = len > 0 ? 1 : 0;
  const std::size_t amp = text.find('&');
  if (amp == std::string_view::npos) {
    last = len;
    return false;
  }
  first = 1;
  last = static_cast<hxint>(amp);
  return true;
}

std::string_view histheading(hxint col) { return headings[at(std::clamp<hxint>(col, 1, histncols))]; }

// With no rows and the default columns the headings give 12 + 6 + 7 + 20 + 11, plus 2 blanks each,
// so 66; the margin of 10 makes the table 76 characters wide.
void histwidths(Histcolumns& c, const std::vector<std::array<hxint, histncols>>& lens) {
  hxint total = 0;
  for (hxint k = 1; k <= histncols; ++k) {
    hxint& w = c.width[at(k)];
    w = 0;
    if (!c.shown[at(k)]) continue;
    w = static_cast<hxint>(headings[at(k)].size());
    for (const auto& row : lens) w = std::max(w, row[at(k)]);
    w = std::min(w, histcolmax);
    total += w + 2;
  }
  total = std::max(total, histtablemin);
  c.tablewidth = static_cast<double>(total + 10) * c.cw;
}

// Needs the widths from histwidths. x0 ignores scrolling and serves the thumb arithmetic; x is
// where a column is drawn, and stays 0 for columns before firstcol.
void histedges(Histcolumns& c, const std::array<hxint, histncols>& hscroll, hxint firstcol) {
  double x0 = 4 + c.cw, x = 4 + c.cw;
  for (hxint k = 1; k <= histncols; ++k) {
    c.x0[at(k)] = x0;
    c.x[at(k)] = k >= firstcol ? x : 0.0;
    // A hidden column takes no room but still gets edges, those of the next shown column.
    if (!c.shown[at(k)]) continue;
    const double step = static_cast<double>(c.width[at(k)] + 2) * c.cw;
    x0 += step;
    // Scroll values 0 and 1 both start at the first character, so a value of 3 takes only 2
    // characters off the column's room.
    if (k >= firstcol) x += step - (hscroll[at(k)] > 0 ? static_cast<double>(hscroll[at(k)] - 1) * c.cw : 0.0);
  }
}

std::vector<std::string> histlimitlines() {
  return {" Warning : Number of commands reached the maximum of 10000:", "           additional commnands will not be ",
          "           displayed on the thistory window.", ""};
}

// y grows upwards: the header bar lies near H, the rows run down from T, and the action bar and
// horizontal trough lie near 0.
Histlayout histlayout(double W, double H, double cw, double rh) {
  Histlayout g;
  g.W = W;
  g.H = H;
  g.cw = cw;
  g.rh = rh;
  g.T = H - 2 * rh - 24;
  g.headbase = g.T + 0.2 * 24;
  g.textleft = 1.5 * cw;
  g.textright = W - 4 * cw;
  for (int b = 0; b < 10; ++b) {
    Histbutton& t = g.buttons[static_cast<std::size_t>(b)];
    t.label = labels[b];
    t.w = static_cast<double>(t.label.size() + 2) * cw;
    t.h = 1.5 * rh;
    if (b < 5) {
      t.x = b == histbtn::help ? W - 4 * cw : headx[b] * cw;
      t.y = H + 1 - rh;
      t.hith = 1.2 * rh;
    } else {
      t.x = actx[b - 5] * cw;
      t.y = 36;
      t.hith = 1.5 * rh;
    }
  }
  // With H 500 and rh 20, T is 436 and 384 / 20 rounds to 19, giving 18 rows. A very low window
  // can give 0 or less.
  g.nvisible = static_cast<hxint>(std::lround((g.T - tablebottom) / rh)) - 1;
  g.vx0 = W - 20;
  g.vx1 = W - 4;
  g.vbot = tablebottom + 2 + arrow;
  g.vtop = g.T - 2 - arrow;
  g.hx0 = 18;
  g.hx1 = W - 38;
  g.hy0 = 4;
  g.hy1 = 20;
  return g;
}

// x and y of a button are its centre, hence the half sizes. Where buttons overlap, the lower index
// wins.
int histbuttonat(const Histlayout& g, double x, double y) {
  for (int b = 0; b < 10; ++b) {
    const Histbutton& t = g.buttons[static_cast<std::size_t>(b)];
    if (std::fabs(x - t.x) <= t.w / 2 && std::fabs(y - t.y) <= t.hith / 2) return b;
  }
  return -1;
}

Vthumb histvthumb(const Histlayout& g, hxint nlist, hxint firstrow) {
  Vthumb t;
  const double L = g.vtop - 2 - g.vbot;
  // The thumb shows the visible share of the list, but never gets shorter than one row's height,
  // so it can still be grabbed in a long list.
  t.len = g.nvisible < nlist ? std::max(g.rh, static_cast<double>(g.nvisible) / static_cast<double>(nlist) * L) : L;
  // A list of fewer than two rows has no travel, and nlist - 1 would divide by zero.
  t.top = nlist < 2 ? g.T - 3 - arrow
                    : g.T - 3 - static_cast<double>(firstrow - 1) / static_cast<double>(nlist - 1) * (L - t.len) - arrow;
  t.top = std::max(t.top, g.vbot + t.len);  // never over the down arrow
  return t;
}

Hthumb hisththumb(const Histlayout& g, const Histcolumns& c, const std::array<hxint, histncols>& hscroll,
                  hxint firstcol) {
  Hthumb t;
  const double trough = g.hx1 - g.hx0;
  const double V = g.textright - g.textleft;
  t.width = c.tablewidth > 0 ? std::min(trough, V / c.tablewidth * trough) : trough;
  t.range = std::max(0.0, trough - t.width);
  const hxint fc = std::clamp<hxint>(firstcol, 1, histncols);
  // D is the distance the table can scroll. When the table fits, its own width stands in, which
  // avoids a zero divisor; range is 0 then, so the thumb stays at the left end.
  const double D = c.tablewidth <= V ? c.tablewidth : c.tablewidth - V;
  const double off = c.x0[at(fc)] - c.x0[0] + static_cast<double>(hscroll[at(fc)]) * c.cw;
  t.left = 1 + g.hx0 + (D > 0 ? off / D * t.range : 0.0);
  t.left = std::clamp(t.left, g.hx0, std::max(g.hx0, g.hx1 - t.width));
  return t;
}

// A step that would leave the list is ignored. The first row moves by one at most, so a larger
// step can leave the selection outside the shown rows.
bool histmarker(Histrows& r, hxint step) {
  bool redraw = false;
  const hxint d = r.selrow + step;
  if (d >= 1 && d <= r.nlist) {
    r.selrow = d;
    if (d < r.firstrow) {
      --r.firstrow;
      redraw = true;
    } else if (d > r.firstrow + r.nvisible - 1) {
      ++r.firstrow;
      redraw = true;
    }
  }
  if (r.nlist <= 0) r.firstrow = 1;
  return redraw;
}

void histscroll(Histrows& r, hxint n, hxint times) {
  if (r.nlist <= 0) return;
  for (hxint t = 0; t < times; ++t) {
    // Moving both by the same amount keeps the marker on its visible row: from first row 5 and
    // selection 7, n = 1 gives 4 and 6. At the top of the list only the selection goes on moving.
    r.firstrow = std::clamp<hxint>(r.firstrow - n, 1, r.nlist);
    (void)histmarker(r, -n);
  }
}

hxint histmarkerrow(const Histrows& r) {
  hxint k = r.selrow - r.firstrow + 1;
  k = std::min(k, r.nvisible);
  if (r.nlist > 0) k = std::min(k, r.nlist);
  // Applied last, so the result is at least 1 even when nvisible is 0.
  return std::max<hxint>(k, 1);
}

bool histhscroll(Histside& s, const Histcolumns& c, double hvisible, hxint n) {
  // A reference into s: the histhdrag call below changes fc too.
  hxint& fc = s.firstcol;
  fc = std::clamp<hxint>(fc, 1, histncols);
  auto hs = [&s](hxint col) -> hxint& { return s.hscroll[at(col)]; };
  const Histside before = s;
  if (n == 1) {
    // The width still to be shown from the current scroll position, with the margin of 10. Once it
    // fits in the window, a step right does nothing.
    hxint rest = c.width[at(fc)] - hs(fc) + 10;
    for (hxint k = nextshown(c, fc, 1); k != 0; k = nextshown(c, k, 1)) rest += c.width[at(k)] + 2;
    if (std::floor(static_cast<double>(rest) * c.cw) <= hvisible) return false;
    if (hs(fc) < c.width[at(fc)]) {
      ++hs(fc);
    } else if (const hxint k = nextshown(c, fc, 1); k != 0) {
      fc = k;
      hs(fc) = 0;
    }
  } else if (n == -1) {
    if (hs(fc) == 0) {
      if (const hxint k = nextshown(c, fc, -1); k != 0) {
        fc = k;
        // Enters the previous column at its far end, the mirror of the step right, which leaves a
        // column once its scroll equals its width.
        hs(fc) = c.width[at(k)];
      }
    } else {
      --hs(fc);
    }
  } else if (n == 20 || n == -20) {
    const auto page = static_cast<hxint>(hvisible / c.cw);
    // Elsewhere than in the last column a page step moves by whole columns, each shown from its
    // start.
    if (fc != histncols) s.hscroll.fill(0);
    if (n == 20 && fc == histncols) {
      if (c.width[at(fc)] - hs(fc) <= page) {
        histhdrag(s, c, hvisible, 0.0);
        hs(histncols) = 0;
      } else {
        hs(fc) += page;
      }
    } else if (n == 20) {
      if (const hxint k = nextshown(c, fc, 1); k != 0) fc = k;
    } else if (fc == histncols && hs(fc) > 1) {
      hs(fc) = std::max<hxint>(0, hs(fc) - page);
    } else if (const hxint k = nextshown(c, fc, -1); k != 0) {
      fc = k;
    }
  }
  fc = std::clamp<hxint>(fc, 1, histncols);
  return s.firstcol != before.firstcol || s.hscroll != before.hscroll;
}

// Finds the column holding the distance e * D from the left end, and scrolls it by the rest. With
// starts at 0, 140 and 220, D 360, cw 10 and f 0.5, the distance is 180: column 2, scrolled by 4.
// The edges in x0 must be up to date.
void histhdrag(Histside& s, const Histcolumns& c, double hvisible, double f) {
  s.hscroll.fill(0);
  const double e = 1 - f;
  const double D = c.tablewidth > hvisible ? c.tablewidth - hvisible : hvisible;
  for (hxint k = 1; k <= histncols; ++k) {
    if (!c.shown[at(k)]) continue;
    const double start = (c.x0[at(k)] - c.x0[0]) / D;
    const hxint nxt = nextshown(c, k, 1);
    const double end = nxt == 0 ? 1.0 : (c.x0[at(nxt)] - c.x0[0]) / D;
    if (e >= start && (e < end || nxt == 0)) {
      s.firstcol = k;
      s.hscroll[at(k)] = static_cast<hxint>(std::lround((e - start) * D / c.cw));
      break;
    }
  }
  s.firstcol = std::max<hxint>(s.firstcol, 1);
}

// The inner max keeps the upper bound from falling below the lower one, for which std::clamp is
// undefined.
double histvclamp(const Histlayout& g, double y) { return std::clamp(y, g.vbot + 1, std::max(g.vbot + 1, g.vtop - 1)); }
double histhclamp(const Histlayout& g, double x) { return std::clamp(x, g.hx0 + 1, std::max(g.hx0 + 1, g.hx1 - 1)); }

hxint histvdragrow(const Histlayout& g, hxint nlist, double len, double y, double offset) {
  const double div = g.vtop - 2 - g.vbot - len;
  // When the thumb fills the trough there is no travel to divide by, and 1.0 selects the first
  // row.
  double f = std::fabs(div) <= 1.110223e-16 ? 1.0 : ((y - 1 - g.vbot - len) + offset) / div;
  f = std::clamp(f, 0.0, 1.0);
  // f = 1 gives row 1 and f = 0 the last row; 101 rows at f = 0.25 give row 76.
  const auto row = static_cast<hxint>(static_cast<double>(nlist) - f * static_cast<double>(nlist - 1));
  return std::clamp<hxint>(row, 1, std::max<hxint>(nlist, 1));
}

double histhdragf(const Histlayout& g, double width, double x, double offset) {
  const double div = (g.hx1 - 2) + 1 - width - g.hx0;
  // x - offset is the thumb's left edge, so the numerator is the room left to its right.
  const double h = std::fabs(div) <= 1.110223e-16 ? 1.0 : ((g.hx1 - 2) - width + offset - x) / div;
  return std::clamp(h, 0.0, 1.0);
}

void histpick(const Histlayout& g, const Histcolumns& c, const Histside& s, Histrows& r, hxint& selcol,
              double x, double y) {
  // Starts at firstcol because the columns before it have x = 0 and could match wrongly. Column
  // and row are looked up separately, so a point beside the columns can still select a row.
  for (hxint k = std::max<hxint>(s.firstcol, 1); k <= histncols; ++k) {
    if (!c.shown[at(k)]) continue;
    const double w = static_cast<double>(c.width[at(k)] - s.hscroll[at(k)] + 2) * c.cw;
    if (c.x[at(k)] <= x && x < c.x[at(k)] + w) {
      selcol = k;
      break;
    }
  }
  for (hxint k = 1; k <= g.nvisible; ++k) {
    const hxint i = r.firstrow + k - 1;
    if (i > r.nlist) break;
    const double base = g.rowbase(k);
    // The band is half-open, so a point on the border of two rows belongs only to the upper one.
    if (base - 0.5 * g.rh <= y && y < base + 0.5 * g.rh) {
      r.selrow = i;
      break;
    }
  }
}

}  // namespace hx

// Bevelled and flat buttons and filled boxes: see btnbox.h.
#include "gui/widgets/btnbox.h"

#include <cmath>

#include "gui/widgets/witems.h"
#include "gui/windows/events.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// Takes boxes in real coordinates, rounds each edge to a pixel and draws a face with an optional
// label. bevelbox and flatbox paint faces, and button3d and drawflatbtn then set a colour before
// boxlabel writes over them. Each fill must precede its edges and label, which it would otherwise
// cover.
hxint px(double v) { return static_cast<hxint>(std::lround(v)); }

}  // namespace

// Both polylines pass through the lower left and upper right corners of a ring, so the second one
// decides their colour.
void bevelbox(double left, double bottom, double right, double top, bool sunken) {
  const hxint l = px(left), b = px(bottom), r = px(right), t = px(top);
  xlinewidth(1);
  xcolour(sunken ? wcolours::pressed : wcolours::face);
  xfillpixels(l, b, r, t);
  // The left and top edges, then the bottom and right ones, the outer
  // pixel first.
  const hxint lit = sunken ? wcolours::dark : wcolours::light;
  const hxint shade[2] = {sunken ? wcolours::light : wcolours::dark, sunken ? wcolours::face : wcolours::pressed};
  for (hxint k = 0; k < 2; ++k) {
    xcolour(lit);
    xpixelline({{l + k, b + k}, {l + k, t - k}, {r - k, t - k}});
    xcolour(shade[k]);
    xpixelline({{l + k, b + k}, {r - k, b + k}, {r - k, t - k}});
  }
  winflush(1);
}

void flatbox(double left, double bottom, double right, double top) {
  const hxint l = px(left), b = px(bottom), r = px(right), t = px(top);
  xcolour(wcolours::face);
  xfillpixels(l, b, r, t);
  xlinewidth(1);
  wring(l, b, r, t, 0, 1);
  winflush(1);
}

// With a box 0..100 by 0..20, 4 characters, blank 8 and fonth 12, the text starts at x = (100 -
// 32) / 2 = 34 and y = 4 + 3 = 7.
void boxlabel(double left, double bottom, double right, double top, std::string_view label) {
  if (label.empty()) return;
  const Wmetrics& m = wmetrics();
  const double n = static_cast<double>(label.size());
  const double fh = static_cast<double>(m.fonth);
  xtextpixel(px((left + right - static_cast<double>(m.blank) * n) / 2.0), px((bottom + top - fh) / 2.0 + 0.25 * fh));
  xstring(label);
}

// The arguments run x, w, y, h here, but x, y, w, h in drawflatbtn and drawbox.
void button3d(double x, double w, double y, double h, std::string_view label) {
  bevelbox(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0, false);
  xcolour(4);
  boxlabel(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0, label);
  winflush(1);
}

void drawflatbtn(double x, double y, double w, double h, std::string_view label, hxint highlight) {
  flatbox(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
  xcolour(highlight == 1 ? 3 : 4);
  boxlabel(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0, label);
  winflush(1);
}

void drawbox(hxint style, double x, double y, double w, double h, std::string_view label) {
  // Indexed by style; entries 0 and 1 only pad the table, as the test below admits 2 to 6.
  static constexpr hxint fills[7] = {0, 0, 9, 7, wcolours::face, 1, 8};
  const double l = x - w / 2.0, b = y - h / 2.0, r = x + w / 2.0, t = y + h / 2.0;
  if (style >= 2 && style <= 6) xcolour(fills[style]);
  xfillpixels(px(l) + 4, px(b) + 4, px(r) - 4, px(t) - 4);
  if (style == 6) xcolour(8);
  else if (style >= 2 && style <= 5) xcolour(4);
  boxlabel(l, b, r, t, label);
  winflush(1);
}

}  // namespace hx

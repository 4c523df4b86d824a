// The "Line Editing" window: see leditwin.h.
//
// The window is laid out in picture units: its configured rectangle is
// W x H, and sx = W / actual width, sy = H / actual height turn pixels into
// them. The control column holds, from the bottom up, the ZOOM/DELETE box,
// the INSERT box, the EDIT box and the REFRESH/REST/END bar; the strip runs
// along the bottom left of it and the square plot above the strip.
#include "gui/listtools/leditwin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/wireframe/xyedit.h"
#include "gui/listtools/leditcmd.h"
#include "gui/listtools/leditnum.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/toolwinev.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint slot = lineeditslot;
constexpr double linewidth = 3.0;  // the interface's line width in pixels
constexpr hxint keyreturn = 13, keyback = 8;

// Corners run from lower left to upper right, since y grows upwards here. has() leaves the border
// out, so a point exactly on an edge shared by two rectangles lies in neither.
struct Rect {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool has(double x, double y) const { return x > x1 && x < x2 && y > y1 && y < y2; }
  double cx() const { return (x1 + x2) / 2.0; }
  double cy() const { return (y1 + y2) / 2.0; }
};

// The layout in picture units.
struct Geom {
  // W and H are set when the window is created and stay; geometry() works out the rest again for
  // each new size. cw and ch are a character's size, lwx and lwy the line width, all in picture
  // units.
  double W = 0.0, H = 0.0, sx = 1.0, sy = 1.0, cw = 0.0, ch = 0.0, lwx = 0.0, lwy = 0.0, m = 0.0;
  Rect strip, larrow, rarrow, bar;  // bar: the strip's cell bar
  // ym divides the strip: the cells lie below it, the arrows and the number row above it. x0 is
  // the left edge of the page's first cell.
  double ym = 0.0, u = 0.0, x0 = 0.0;
  Rect range, zoomlabel, zoomf1, zoomf2, dellabel, delf1, delf2;
  Rect ins, insbtn, edit, editbtn, tools, refresh, rest, end;
  double rowh = 0.0;
  Rect plot;
};

// Nearly every function here reads or changes this one state. Point numbers run from 1 to n, and 0
// is the place before the first point, so that an insertion after 0 goes to the front. first to
// last is the page of points on the strip, and cur should lie on it whenever the marker is drawn.
Leditstate st;
Geom g;
// This follows the text of the field that has the caret. leditcaret empties both together; if one
// were emptied alone, keys would be judged against a text that isn't in the field.
Numentry entry;
// Indexed by leditcode. The numbers are remembered because a display is changed by drawing its old
// number over before the new one, so whoever repaints the whole window must set them back to -1.
hxint shown[24] = {};  // the number each display shows (-1 none)
double shownold[2] = {0.0, 0.0};
bool oldshown[2] = {false, false};

// The drawing functions ask this first and skip their drawing when it is false, while the
// bookkeeping around them goes on.
bool target() { return xdisplayopen() && winsel(-slot) != 0; }

// Whether the window has said, since it was set up for its points, that
// its edits do not reach the 2D curve.
bool told = false;

// An edit of the points queued as its command text; the first of the
// window's edits says that no command changes the stored 2D curve by them,
// so that the curve keeps its points.
void queue(hxint kind, hxint from, hxint to) {
  leditqueue(kind, from, to);
  if (told) return;
  told = true;
  putmsgtext(" The Line Editing window's edits change its own points only: 2D curve " + std::to_string(xyedit.curve) +
             " keeps its points");
}

// Drawing in picture units.
double px(double x) { return x / g.sx; }
double py(double y) { return y / g.sy; }
void fill(const Rect& r, hxint colour) {
  xcolour(colour);
  xfillrect(px(r.x1), py(r.y1), px(r.x2), py(r.y2));
}
void frame(const Rect& r, hxint colour) {
  xcolour(colour);
  xlinewidth(static_cast<hxint>(linewidth));
  xlinestart();
  xlinepoint(px(r.x1), py(r.y1));
  xlinepoint(px(r.x2), py(r.y1));
  xlinepoint(px(r.x2), py(r.y2));
  xlinepoint(px(r.x1), py(r.y2));
  xlinepoint(px(r.x1), py(r.y1));
  xlinedraw();
}
void line(double x1, double y1, double x2, double y2, hxint colour) {
  xcolour(colour);
  xlinewidth(static_cast<hxint>(linewidth));
  xsegment(px(x1), py(y1), px(x2), py(y2));
}
void text(double x, double y, std::string_view t, hxint colour) {
  if (t.empty()) return;
  xcolour(colour);
  xtextpos(px(x), py(y));
  xstring(t);
}
// A text centred a quarter character height below the middle of a row.
double baseline(const Rect& r) { return r.cy() - g.ch / 4.0; }

// The geometry for the window's size now.
void geometry() {
  hxint w = 0, h = 0;
  winsize(w, h);
  // Units per pixel: a W of 1000 on a window 500 pixels wide gives sx 2, and px(100) is then pixel
  // 50. A window that reports no size takes 1 instead of a division by zero.
  g.sx = w > 0 ? g.W / static_cast<double>(w) : 1.0;
  g.sy = h > 0 ? g.H / static_cast<double>(h) : 1.0;
  g.cw = static_cast<double>(xcharwidth(" ")) * g.sx;
  g.ch = static_cast<double>(xfontheight()) * g.sy;
  g.lwx = linewidth * g.sx;
  g.lwy = linewidth * g.sy;
  g.m = g.lwx / 2.0;
  const double m = g.m, cw = g.cw, ch = g.ch;
  // The control column is 21 characters wide whatever the window's size, so the strip and the plot
  // get what is left of the width.
  const double X0 = g.W - m - 21.0 * cw;
  const double T = m + 4.0 * ch + 2.0 * g.lwy;
  g.strip = {m, m, X0 - 2.0 * g.lwx, T};
  g.ym = (g.strip.y1 + g.strip.y2) / 2.0;
  g.larrow = {g.strip.x1, g.ym, g.strip.x1 + 6.0 * cw, g.strip.y2};
  g.rarrow = {g.strip.x2 - 6.0 * cw, g.ym, g.strip.x2, g.strip.y2};
  g.u = (g.ym - g.strip.y1 - g.lwy) / 4.0;
  g.bar = {g.strip.x1 + g.lwx + cw, g.strip.y1 + g.u, g.strip.x2 - g.lwx - cw, g.ym - g.u};
  g.x0 = g.bar.x1 + g.sx;
  // A cell gets at least six pixels: a bar 602 pixels wide, less one pixel at either end, holds
  // 100 points. The minimum of 1 keeps the page size, by which pagefor divides, above zero on a
  // tiny window.
  st.capacity = std::max<hxint>(1, static_cast<hxint>(std::floor((g.bar.x2 - g.bar.x1 - 2.0 * g.sx) / (6.0 * g.sx))));
  // The range box: DELETE below, ZOOM above.
  g.range = {X0, m, X0 + 21.0 * cw, T};
  const double mid = (g.range.y1 + g.range.y2) / 2.0;
  g.dellabel = {X0, m, X0 + 10.0 * cw, mid};
  g.delf1 = {X0 + 10.0 * cw, m, X0 + 15.5 * cw, mid};
  g.delf2 = {X0 + 15.5 * cw, m, X0 + 21.0 * cw, mid};
  g.zoomlabel = {X0, mid, X0 + 10.0 * cw, T};
  g.zoomf1 = {X0 + 10.0 * cw, mid, X0 + 15.5 * cw, T};
  g.zoomf2 = {X0 + 15.5 * cw, mid, X0 + 21.0 * cw, T};
  g.rowh = 1.5 * ch;
  const double ib = T + 2.0 * g.lwy;
  g.ins = {X0, ib, X0 + 21.0 * cw, ib + 2.0 * ch + 3.0 * g.rowh};
  g.insbtn = {X0, g.ins.y2 - 2.0 * ch, X0 + 7.0 * cw + g.lwx, g.ins.y2};
  const double eb = g.ins.y2 + 2.0 * g.lwy;
  g.edit = {X0, eb, X0 + 21.0 * cw, eb + 2.0 * ch + 4.0 * g.rowh};
  g.editbtn = {X0, g.edit.y2 - 2.0 * ch, X0 + 7.0 * cw + g.lwx, g.edit.y2};
  const double bb = g.edit.y2 + 2.0 * g.lwy;
  g.tools = {X0, bb, X0 + 21.0 * cw, bb + 2.0 * ch};
  const double tw = g.tools.x2 - g.tools.x1;
  // The bar is shared out 8 : 5 : 4 in seventeenths, which is each label's length plus one
  // (REFRESH 7, REST 4, END 3).
  g.refresh = {X0, bb, X0 + tw * 8.0 / 17.0, g.tools.y2};
  g.rest = {X0 + tw * 8.0 / 17.0, bb, X0 + tw * 13.0 / 17.0, g.tools.y2};
  g.end = {X0 + tw * 13.0 / 17.0, bb, g.tools.x2, g.tools.y2};
  // The plot: left of the column, above the strip, made square.
  Rect p{m, T + 2.0 * g.lwy, X0 - 2.0 * g.lwx, g.H - 2.0 * g.lwy};
  const double pw = p.x2 - p.x1, ph = p.y2 - p.y1;
  // The longer side loses half the surplus at either end, which centres the square: 600 by 400
  // gives up 100 on the left and 100 on the right.
  if (pw > ph) {
    p.x1 += (pw - ph) / 2.0;
    p.x2 -= (pw - ph) / 2.0;
  } else {
    p.y1 += (ph - pw) / 2.0;
    p.y2 -= (ph - pw) / 2.0;
  }
  g.plot = p;
  // Viewport 3: the square inset by half a line width, in pixels.
  vpdefine(px(p.x1 + g.lwx / 2.0), px(p.x2 - g.lwx / 2.0), py(p.y1 + g.lwy / 2.0), py(p.y2 - g.lwy / 2.0), 3,
           slot);
}

// The rows of the INSERT (k 1 to 3) and EDIT (k 1 to 4) boxes from the top.
Rect row(const Rect& box, hxint k) {
  // The rows start below the button line, which is two characters high. With ch 10 and rowh 15,
  // row 1 reaches from 20 to 35 below the box's top and row 2 from 35 to 50.
  const double top = box.y2 - 2.0 * g.ch - static_cast<double>(k - 1) * g.rowh;
  return {box.x1, top - g.rowh, box.x2, top};
}
// Where a display or field of code shows its text.
bool spot(hxint code, double& x, double& y) {
  const double l = g.lwx / 2.0;
  // The range numbers are four characters wide, so they start two characters left of their cell's
  // middle. Codes without a text of their own give false and leave x and y untouched.
  switch (code) {
    case leditcode::zoomfrom: x = g.zoomf1.cx() - 2.0 * g.cw; y = baseline(g.zoomf1); return true;
    case leditcode::zoomto: x = g.zoomf2.cx() - 2.0 * g.cw; y = baseline(g.zoomf2); return true;
    case leditcode::delfrom: x = g.delf1.cx() - 2.0 * g.cw; y = baseline(g.delf1); return true;
    case leditcode::delto: x = g.delf2.cx() - 2.0 * g.cw; y = baseline(g.delf2); return true;
    case leditcode::insafter: x = g.insbtn.x2 + 6.5 * g.cw; y = baseline(g.insbtn); return true;
    case leditcode::insnode: x = g.ins.x1 + 10.0 * g.cw; y = baseline(row(g.ins, 1)); return true;
    case leditcode::insx: x = g.ins.x1 + l + 3.5 * g.cw; y = baseline(row(g.ins, 2)); return true;
    case leditcode::insy: x = g.ins.x1 + l + 3.5 * g.cw; y = baseline(row(g.ins, 3)); return true;
    case leditcode::editnode: x = g.editbtn.x2 + 6.5 * g.cw; y = baseline(g.editbtn); return true;
    case leditcode::oldx: x = g.edit.x1 + l + 6.5 * g.cw; y = baseline(row(g.edit, 1)); return true;
    case leditcode::newx: x = g.edit.x1 + l + 6.5 * g.cw; y = baseline(row(g.edit, 2)); return true;
    case leditcode::oldy: x = g.edit.x1 + l + 6.5 * g.cw; y = baseline(row(g.edit, 3)); return true;
    case leditcode::newy: x = g.edit.x1 + l + 6.5 * g.cw; y = baseline(row(g.edit, 4)); return true;
    default: return false;
  }
}

// The cell of a button or range field, its label and its normal colour.
bool cellof(hxint code, Rect& r, std::string_view& label) {
  // label is set for the buttons only; the range fields leave the caller's empty one, as
  // leditbutton writes their number instead. The arrows and the cells aren't found here and are
  // drawn by their own functions.
  switch (code) {
    case leditcode::zoomfrom: r = g.zoomf1; return true;
    case leditcode::zoomto: r = g.zoomf2; return true;
    case leditcode::delfrom: r = g.delf1; return true;
    case leditcode::delto: r = g.delf2; return true;
    case leditcode::del: r = g.dellabel; label = "DELETE"; return true;
    case leditcode::zoom: r = g.zoomlabel; label = "ZOOM"; return true;
    case leditcode::insert: r = g.insbtn; label = "INSERT"; return true;
    case leditcode::edit: r = g.editbtn; label = "EDIT"; return true;
    case leditcode::end: r = g.end; label = "END"; return true;
    case leditcode::refresh: r = g.refresh; label = "REFRESH"; return true;
    case leditcode::rest: r = g.rest; label = "REST"; return true;
    default: return false;
  }
}

hxint rangevalue(hxint code) {
  switch (code) {
    case leditcode::zoomfrom: return st.zoomfrom;
    case leditcode::zoomto: return st.zoomto;
    case leditcode::delfrom: return st.delfrom;
    case leditcode::delto: return st.delto;
    default: return -1;
  }
}

// A negative v draws no new number and records that none is shown. The record is updated even when
// there is no window to draw in.
void leditshownum(hxint code, hxint v) {
  if (code < 0 || code > 23) return;
  if (target()) {
    double x = 0.0, y = 0.0;
    if (spot(code, x, y)) {
      if (shown[code] >= 0) text(x, y, fmti(shown[code], 4), 4);
      if (v >= 0) text(x, y, fmti(v, 4), 7);
    }
  }
  shown[code] = v;
}

// An old coordinate in its 13 characters, one digit before the point.
std::string oldform(double v) { return fmtpe(v, 13, 5); }

void leditshowold(hxint code, double v, hxint flag) {
  // flag below 0 only draws the old value over, 0 replaces it, and above 0 only draws the new one,
  // which suits a freshly painted box where nothing old is left. st takes v in all three cases.
  const int i = code == leditcode::oldx ? 0 : 1;
  if (target()) {
    double x = 0.0, y = 0.0;
    (void)spot(code, x, y);
    if (flag <= 0 && oldshown[i]) text(x, y, oldform(shownold[i]), 4);
    if (flag >= 0) text(x, y, oldform(v), 7);
  }
  if (flag <= 0) oldshown[i] = false;
  if (flag >= 0) {
    oldshown[i] = true;
    shownold[i] = v;
  }
  (i == 0 ? st.oldx : st.oldy) = v;
}

void showoldpoint(hxint k) {
  double x = 0.0, y = 0.0;
  // Point 0 and numbers past the end have no coordinates, so the values shown before stay.
  if (!leditgetpt(k, x, y)) return;
  leditshowold(leditcode::oldx, x, 0);
  leditshowold(leditcode::oldy, y, 0);
}

// A button or range field highlighted (code > 0) or normal.
void leditbutton(hxint signedcode) {
  const hxint code = std::abs(signedcode);
  const bool hi = signedcode > 0;
  Rect r;
  std::string_view label;
  if (!cellof(code, r, label) || !target()) return;
  if (code >= leditcode::zoomfrom && code <= leditcode::delto) {
    fill(r, hi ? 7 : 4);
    text(r.cx() - 2.0 * g.cw, baseline(r), fmti(rangevalue(code), 4), hi ? 4 : 7);
    // The cell has just been filled, so the record is brought up to date for the next
    // leditshownum, which draws this number over.
    shown[code] = rangevalue(code);
    return;
  }
  hxint cell = hi ? 7 : 8;
  // The label of the chosen range keeps a colour of its own in both states, so st.rangemode has to
  // be right before the label is drawn.
  if (code == st.rangemode) cell = hi ? 9 : 3;
  fill(r, cell);
  text(r.cx() - static_cast<double>(label.size()) * g.cw / 2.0, baseline(r), label, hi ? 4 : 7);
  if (code == leditcode::zoom || code == leditcode::del) {
    // The small block beside the label is a colour key: it has the colour in which leditcellclr
    // paints that range's cells on the strip.
    const Rect ind{r.cx() + 3.5 * g.cw, r.cy() - g.ch / 8.0, r.cx() + 4.5 * g.cw, r.cy() + g.ch / 8.0};
    fill(ind, code == leditcode::zoom ? 1 : 4);
  }
}

// --- the strip --------------------------------------------------------------

double cellw() { return (g.bar.x2 - g.bar.x1 - 2.0 * g.sx) / static_cast<double>(std::max<hxint>(st.page, 1)); }

// An end below zero means no range, and crossed ends contain no point: from 8 to 5 marks nothing.
bool inrange(hxint p, hxint from, hxint to) { return from >= 0 && from <= to && p >= from && p <= to; }

// k counts from the left of the page, not from the first point; callers pass a point number less
// st.first. A k off the page is ignored, which lets them pass a current point that isn't on it.
void leditcellclr(hxint k, bool hovered) {
  if (k < 0 || k >= st.page || !target()) return;
  const double w = cellw(), x1 = g.x0 + static_cast<double>(k) * w, x2 = x1 + w;
  const hxint p = st.first + k;
  // The marker reaches past the cell bar into the strip box.
  fill({x1, g.strip.y1 + g.u / 2.0, x2, g.ym - g.u / 2.0}, 8);
  if (!hovered) return;
  fill({x1, g.bar.y1, x2, g.bar.y2}, 7);
  const double mid = (g.bar.y1 + g.bar.y2) / 2.0;
  // The zoom range takes the lower half of a cell and the delete range the upper half, so a point
  // in both shows both colours.
  if (inrange(p, st.zoomfrom, st.zoomto)) fill({x1, g.bar.y1, x2, mid}, 1);
  if (inrange(p, st.delfrom, st.delto)) fill({x1, mid, x2, g.bar.y2}, 4);
}

void leditcurmark(hxint k, hxint warp) {
  if (k < 0 || k >= st.page || !target()) return;
  const double c = g.x0 + (static_cast<double>(k) + 0.5) * cellw();
  fill({c - g.lwx / 2.0, g.strip.y1 + g.u / 2.0 + g.lwy / 4.0, c + g.lwx / 2.0, g.ym - g.u / 2.0 - g.lwy / 4.0}, 3);
  // Only a warp of 1 or -1 moves the pointer, and only sideways, onto the marker's middle.
  if (std::abs(warp) == 1) xwarppointer(evcode::motionx, static_cast<hxint>(std::lround(px(c))));
}

void leditstripfill(hxint form) {
  if (!target()) return;
  // The test is for a remainder other than 0, not for 1, because -1 % 2 is -1 and callers pass -1
  // for the highlighted strip.
  const bool hovered = form % 2 != 0;
  if (!hovered) fill(g.bar, 8);
  else
    for (hxint k = 0; k < st.page; ++k) leditcellclr(k, true);
  // Filling the cells has painted over the marker, so it is drawn again last.
  leditcurmark(st.cur - st.first, 0);
}

void leditarrow(bool leftone, hxint form) {
  if (!target()) return;
  const Rect& b = leftone ? g.larrow : g.rarrow;
  const double w = b.x2 - b.x1, h = b.y2 - b.y1;
  const double tip = leftone ? b.x1 + w / 4.0 : b.x2 - w / 4.0, base = leftone ? b.x2 - w / 4.0 : b.x1 + w / 4.0;
  xcolour(form % 2 != 0 ? 2 : 1);
  xpolystart();
  xlinepoint(px(tip), py(b.cy()));
  xlinepoint(px(base), py(b.y1 + h / 4.0));
  xlinepoint(px(base), py(b.y2 - h / 4.0));
  xpolyfill();
}

void leditarrowl(hxint form) { leditarrow(true, form); }
void leditarrowr(hxint form) { leditarrow(false, form); }

// The numbers of the number row: first, cur and last.
void leditshowrow(hxint which, hxint v) {
  static hxint rowshown[3] = {-1, -1, -1};
  // A negative which forgets all three numbers without drawing. leditstrip calls it so after
  // filling the row, when no old number is left to draw over.
  if (which < 0) {
    rowshown[0] = rowshown[1] = rowshown[2] = -1;
    return;
  }
  if (target()) {
    const double c = which == 0 ? g.larrow.x2 + 2.5 * g.cw : which == 1 ? g.strip.cx() : g.rarrow.x1 - 2.5 * g.cw;
    const double y = (g.ym + g.strip.y2) / 2.0 - g.ch / 4.0;
    // leditstrip fills the number row with colour 7, so the old number drawn again in 7
    // disappears.
    if (rowshown[which] >= 0) text(c - 2.5 * g.cw, y, fmti(rowshown[which], 4), 7);
    text(c - 2.5 * g.cw, y, fmti(v, 4), 4);
  }
  rowshown[which] = v;
}

void leditshowfirst(hxint v) { leditshowrow(0, v); }
void leditshowcur(hxint v) { leditshowrow(1, v); }
void leditshowlast(hxint v) { leditshowrow(2, v); }

void leditstrip() {
  if (!target()) return;
  fill(g.strip, 8);
  frame(g.strip, 3);
  fill({g.larrow.x2, g.ym, g.rarrow.x1, g.strip.y2}, 7);
  line(g.strip.x1, g.ym, g.strip.x2, g.ym, 3);
  line(g.larrow.x2, g.ym, g.larrow.x2, g.strip.y2, 3);
  line(g.rarrow.x1, g.ym, g.rarrow.x1, g.strip.y2, 3);
  leditarrowl(0);
  leditarrowr(0);
  leditshowrow(-1, 0);
  fill(g.bar, 8);
}

void markends(hxint mode, hxint state) {
  const hxint a = mode == leditcode::zoom ? st.zoomfrom : st.delfrom;
  const hxint b = mode == leditcode::zoom ? st.zoomto : st.delto;
  (void)xymarkpoint(a, state);
  (void)xymarkpoint(b, state);
}

// The segments between the current point and p follow the current point.
void followmarks(hxint p) {
  // Going back from 7 to 4 sets the range 4 to 7 to state 0, and going forward from 4 to 7 sets it
  // to 1. Both need the old st.cur, so callers run this before they store the new one. Point 0 has
  // no segment, hence the lower bound of 1.
  if (p < st.cur) (void)xymarkrange(std::max<hxint>(p, 1), st.cur, 0);
  else (void)xymarkrange(std::max<hxint>(st.cur, 1), p, 1);
}

void queueinserts() {
  // Points insafter + 1 to insnode - 1 have been entered but not queued. Three points put in after
  // 4 leave insnode at 8, which queues 4 and 7; insnode just after insafter means none. The pair
  // isn't changed here, so the caller must move it or leave INSERT mode, or the same points would
  // be queued twice.
  if (st.insafter + 1 < st.insnode) queue(leditkind::insert, st.insafter, st.insnode - 1);
}

// The page that holds p, its first and last numbers shown.
void pagefor(hxint p) {
  // Pages start at multiples of the page size, so p 250 with pages of 100 gives 200 to 299, cut at
  // n. The comparisons come before the assignments so that only a number that changes is drawn
  // again.
  const hxint f = st.page * (p / st.page);
  const hxint l = std::min(f + st.page - 1, st.n);
  if (f != st.first) leditshowfirst(f);
  if (l != st.last) leditshowlast(l);
  st.first = f;
  st.last = l;
}

// --- the entry fields -------------------------------------------------------

std::string& fieldtext(hxint code) { return code == leditcode::insx || code == leditcode::newx ? st.tx : st.ty; }
// The INSERT and EDIT boxes share these two buffers, one for x and one for y. A change of mode
// therefore has to wipe the old box's text from the screen while the buffers still hold it.
hxint& fieldlen(hxint code) { return code == leditcode::insx || code == leditcode::newx ? st.lx : st.ly; }
bool isfield(hxint code) {
  return code == leditcode::insx || code == leditcode::insy || code == leditcode::newx || code == leditcode::newy;
}

// Colour 2 draws the caret and 4, the fill of the entry fields, removes it. caretcol counts from 1
// and is normally one past the field's last character.
void caretblock(hxint colour) {
  if (!isfield(st.caretfield) || !target()) return;
  double x = 0.0, y = 0.0;
  (void)spot(st.caretfield, x, y);
  const double cx = x + static_cast<double>(st.caretcol - 1) * g.cw - g.sx;
  fill({cx, y - g.ch / 4.0, cx + g.cw, y - g.ch / 4.0 + g.ch}, colour);
}

void leditshowtext(hxint code, hxint len, hxint colour) {
  if (len <= 0 || !target()) return;
  double x = 0.0, y = 0.0;
  if (!spot(code, x, y)) return;
  const std::string& t = fieldtext(code);
  text(x, y, std::string_view(t).substr(0, static_cast<std::size_t>(std::min<hxint>(len, static_cast<hxint>(t.size())))),
       colour);
}

void leditclrfields(hxint mode) {
  const hxint c = std::abs(mode);
  const hxint fx = c == leditmode::insert ? leditcode::insx : leditcode::newx;
  const hxint fy = c == leditmode::insert ? leditcode::insy : leditcode::newy;
  // A positive mode draws the typed text in the field's own fill colour, which wipes it; a
  // negative one draws it visibly again after a repaint.
  const hxint colour = mode < 0 ? 7 : 4;
  leditshowtext(fx, st.lx, colour);
  leditshowtext(fy, st.ly, colour);
  if (mode == leditmode::insert) st.lx = 0;
}

// A value as the text an empty EDIT field takes: its old coordinate.
std::string oldtext(double v) {
  std::string s = fmtpe(v, 13, 5);
  // numtext2real doesn't skip blanks: a leading one would end the number before its first digit
  // and give 0.
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

void settext(hxint code, const std::string& t) {
  fieldtext(code) = t;
  fieldlen(code) = static_cast<hxint>(t.size());
}

// --- the actions --------------------------------------------------------------

void setrangeend(hxint code) {
  hxint* v = code == leditcode::zoomfrom ? &st.zoomfrom
             : code == leditcode::zoomto ? &st.zoomto
             : code == leditcode::delfrom ? &st.delfrom
                                          : &st.delto;
  const hxint old = *v;
  *v = st.cur;
  leditbutton(code);
  leditstripfill(-1);
  // The plot marks the ends of the chosen range only. Changing an end of the other range alters
  // its number and the strip, but no mark on the curve.
  const bool mine = (code <= leditcode::zoomto) == (st.rangemode == leditcode::zoom);
  if (mine) {
    (void)xymarkpoint(old, 0);
    (void)xymarkpoint(st.cur, 1);
  }
  // The strip has been drawn highlighted although the pointer isn't on it; this tells lineditloop
  // to put it back when the button is released.
  st.rangedrag = true;
}

void chooserange(hxint code) {
  if (st.rangemode == code) return;
  const hxint old = st.rangemode;
  // The new mode is stored before either label is drawn, because leditbutton picks the colours by
  // it. Drawn first, the old label would still look chosen.
  st.rangemode = code;
  leditbutton(-old);
  leditbutton(code);
  markends(old, 0);
  markends(code, 1);
}

void leditclrgraph() {
  if (!target()) return;
  fill(g.plot, 4);
  frame(g.plot, 2);
}

void insertmode() {
  // INSERT again while in INSERT mode starts a new insertion point: the
  // points inserted so far go out as their command first, else nothing
  // would ever write them.
  if (st.mode == leditmode::insert) {
    leditclrfields(leditmode::insert);
    queueinserts();
  }
  if (st.mode == leditmode::edit) leditclrfields(leditmode::edit);
  leditshownum(leditcode::insafter, st.cur);
  st.insafter = st.cur;
  leditshownum(leditcode::insnode, st.cur + 1);
  st.insnode = st.cur + 1;
  leditcaret(leditcode::insx);
  st.mode = leditmode::insert;
  (void)xysetcur(st.cur);
}

void editmode() {
  // Point 0 can't be edited, so editing starts at point 1. If points were being inserted,
  // leditgoto queues them and starts a new insertion place, and the queueinserts below then finds
  // nothing left.
  if (st.cur == 0) {
    hxint h = 0;
    leditsetcur(1, h);
    leditgoto(1);
  }
  if (st.mode == leditmode::edit) leditclrfields(leditmode::edit);
  if (st.mode == leditmode::insert) {
    leditclrfields(leditmode::insert);
    leditshownum(leditcode::insafter, -1);
    leditshownum(leditcode::insnode, -1);
    // This is the last chance for these points: once the mode is EDIT, nothing looks at insafter
    // and insnode any more.
    queueinserts();
  }
  st.mode = leditmode::edit;
  leditcaret(leditcode::newx);
  leditshownum(leditcode::editnode, st.cur);
  // On an empty curve this names a point 1 that doesn't exist; leditmodpt checks the number and
  // refuses it.
  st.editnode = std::max<hxint>(st.cur, 1);
}

void refresh() {
  leditclrgraph();
  xydrawcurve();
}

void restview() {
  leditclrgraph();
  leditshownum(leditcode::zoomfrom, 1);
  leditshownum(leditcode::zoomto, st.n);
  st.zoomfrom = 1;
  st.zoomto = st.n;
  (void)xyzoomrange(1, st.n);
  (void)xymarkrange(1, st.cur, 1);
  // The view has been set anew, so the segments up to the current point and the ends of the chosen
  // range are marked again after it, as in leditzoom.
  markends(st.rangemode, 1);
}

void closewin() {
  // Points still waiting must be queued before st is cleared, since their numbers exist only
  // there.
  if (st.mode == leditmode::insert) queueinserts();
  if (const hxint w = winsel(slot); w != 0) winclose(w);
  st = Leditstate{};
  entry.reset();
}

// A point completed by the keyboard: the current point moves on.
void completed() {
  // n has to grow before leditsetcur, which limits the point to n. With 5 points and the current
  // one at 5, the new point 6 would otherwise be cut back to 5.
  if (st.mode == leditmode::insert) st.n += 1;
  hxint h = st.hover == leditcode::cells ? 1 : 0;
  // leditsetcur is used without leditgoto, which in INSERT mode would queue the points so far and
  // start a new insertion after each one. This way a run of points goes out as one command.
  leditsetcur(st.cur + 1, h);
}

// The element under the pointer drawn highlighted or normal.
void drawhover(hxint d, bool hi) {
  if (d == leditcode::cells) leditstripfill(hi ? -1 : 0);
  else if (d == leditcode::left) leditarrowl(hi ? 1 : 0);
  else if (d == leditcode::right) leditarrowr(hi ? 1 : 0);
  else leditbutton(hi ? d : -d);
}

void hovering(hxint d) {
  if (d == 0) {
    if (st.hover != 0) drawhover(st.hover, false);
    st.hover = 0;
    return;
  }
  // Motion within one element changes nothing, so it isn't drawn again for every pointer event.
  if (d == st.hover) return;
  drawhover(d, true);
  if (st.hover != 0) drawhover(st.hover, false);
  st.hover = d;
}

void topicture(hxint x, hxint y, double& ux, double& uy) {
  hxint lx = x, ly = y;
  winlocal(winsel(slot), lx, ly);
  ux = static_cast<double>(lx) * g.sx;
  uy = static_cast<double>(ly) * g.sy;
}

// The current point at k during a drag: the strip pages when k leaves
// the page, the marker moves with the pointer onto it.
void dragto(hxint k, bool hovered) {
  if (k == st.cur) return;
  if (k > st.last || k < st.first) {
    // The old cell is cleared while st.first still belongs to the old page; after pagefor the
    // difference would point at another cell.
    leditcellclr(st.cur - st.first, hovered);
    pagefor(k);
    leditstripfill(hovered ? -1 : 0);
    // The pointer is carried along to k's cell. Dragging past 99 on a page of 100 puts point 100
    // at the left end; a pointer left at the right end would read as a point near 199 and race
    // through the pages.
    leditcurmark(k - st.first, 1);
  } else {
    leditcellclr(st.cur - st.first, hovered);
    leditcurmark(k - st.first, 0);
  }
  leditshowcur(k);
  leditgoto(k);
}

void leditdragcur(double x) {
  dragto(leditcellpoint(x), false);
  xflush();
  (void)dragloop([](hxint code) { return code == evcode::left; },
                 [](hxint sx, hxint sy) {
                   double ux = 0.0, uy = 0.0;
                   topicture(sx, sy, ux, uy);
                   dragto(leditcellpoint(ux), false);
                 });
}

void leditdragrange(double x) {
  const bool zoom = st.rangemode == leditcode::zoom;
  hxint& from = zoom ? st.zoomfrom : st.delfrom;
  hxint& to = zoom ? st.zoomto : st.delto;
  hxint& anchor = zoom ? st.zoomanchor : st.delanchor;
  markends(st.rangemode, 0);
  // The drag starts from the current point, not from the pressed cell, and that point stays as the
  // anchor. With 10 current, a press on 14 gives 10 to 14, and dragging on to 7 gives 7 to 10.
  from = to = anchor = st.cur;
  leditbutton(zoom ? -leditcode::zoomfrom : -leditcode::delfrom);
  leditbutton(zoom ? -leditcode::zoomto : -leditcode::delto);
  (void)xymarkpoint(st.cur, 1);
  leditstripfill(-1);
  leditcurmark(st.cur - st.first, 1);
  auto at = [&](double ux) {
    const hxint k = leditcellpoint(ux);
    if (k == st.cur) return;
    from = std::min(anchor, k);
    to = std::max(anchor, k);
    leditbutton(zoom ? -leditcode::zoomfrom : -leditcode::delfrom);
    leditbutton(zoom ? -leditcode::zoomto : -leditcode::delto);
    // The range ends are stored before this call, because the cells drawn inside dragto take their
    // colours from them. The whole strip follows, as one fast movement can change many cells.
    dragto(k, true);
    leditstripfill(-1);
  };
  at(x);
  xflush();
  (void)dragloop([](hxint code) { return code == evcode::middle; },
                 [&](hxint sx, hxint sy) {
                   double ux = 0.0, uy = 0.0;
                   topicture(sx, sy, ux, uy);
                   at(ux);
                 });
  markends(st.rangemode, 1);
}

void leftpress(hxint d, double x) {
  hxint h = 0;
  switch (d) {
    case leditcode::left:
      // Two steps: leditsetcur moves the marker, the page and the numbers, then leditgoto queues
      // waiting points and moves the insertion place. Without the second, INSERT would go on
      // entering points at the old place.
      leditsetcur(std::max<hxint>(st.cur - 1, 0), h);
      leditgoto(std::max<hxint>(st.cur, 0));
      return;
    case leditcode::right:
      leditsetcur(std::min(st.cur + 1, st.n), h);
      leditgoto(st.cur);
      return;
    case leditcode::cells: leditdragcur(x); return;
    case leditcode::zoomfrom:
    case leditcode::zoomto:
    case leditcode::delfrom:
    case leditcode::delto: setrangeend(d); return;
    case leditcode::del:
    case leditcode::zoom: chooserange(d); return;
    default: return;
  }
}

void middlepress(hxint d, double x) {
  switch (d) {
    case leditcode::left: leditpage(-1); return;
    case leditcode::right: leditpage(1); return;
    case leditcode::cells: leditdragrange(x); return;
    case leditcode::del:
      leditdelete();
      // This follows a refused deletion too. In the deleted mode lineditloop passes no keys on, so
      // typing has no effect until INSERT or EDIT is pressed.
      leditcaret(0);
      st.mode = leditmode::deleted;
      return;
    case leditcode::zoom: leditzoom(); return;
    case leditcode::insert: insertmode(); return;
    case leditcode::edit: editmode(); return;
    case leditcode::end: closewin(); return;
    case leditcode::refresh: refresh(); return;
    case leditcode::rest: restview(); return;
    default: return;
  }
}

// The boxes.
void leditrangebox() {
  frame(g.range, 3);
  for (hxint c : {leditcode::zoom, leditcode::del, leditcode::zoomfrom, leditcode::zoomto, leditcode::delfrom,
                  leditcode::delto})
    leditbutton(-c);
}
void drawentrybox(const Rect& box, hxint code, std::initializer_list<std::pair<int, const char*>> rows) {
  fill(box, 8);
  frame(box, 3);
  leditbutton(-code);
  const char* beside = code == leditcode::insert ? "AFTER:" : "NODE:";
  text(box.x1 + 7.0 * g.cw + g.lwx + g.cw / 2.0, baseline(code == leditcode::insert ? g.insbtn : g.editbtn), beside, 7);
  const Rect& b = code == leditcode::insert ? g.insbtn : g.editbtn;
  line(box.x1, b.y1, box.x2, b.y1, 3);
  line(b.x2, b.y1, b.x2, b.y2, 3);
  // The fields and old values start 3.5 (INSERT) or 6.5 (EDIT) characters in.
  const double in = (code == leditcode::insert ? 3.0 : 6.0) * g.cw;
  for (const auto& [k, label] : rows) {
    const Rect r = row(box, k);
    // INSERT's first row shows a number only and keeps the box's fill; the other rows get a field
    // in colour 4, the colour that caretblock and leditclrfields wipe with.
    if (code == leditcode::edit || k > 1) fill({box.x1 + in, r.y1 + g.lwy, box.x2 - g.lwx, r.y2 - g.lwy}, 4);
    text(box.x1 + g.lwx, baseline(r), label, 6);
  }
  if (code == leditcode::edit) line(box.x1, row(box, 2).y1, box.x2, row(box, 2).y1, 3);
}
void leditinsbox() { drawentrybox(g.ins, leditcode::insert, {{1, "NODE:"}, {2, "x :"}, {3, "y :"}}); }
void leditedbox() {
  drawentrybox(g.edit, leditcode::edit, {{1, "Old x:"}, {2, "New x:"}, {3, "Old y:"}, {4, "New y:"}});
}
void leditbar() {
  frame(g.tools, 3);
  for (hxint c : {leditcode::refresh, leditcode::rest, leditcode::end}) leditbutton(-c);
}
void drawboxes() {
  leditrangebox();
  leditinsbox();
  leditedbox();
  leditbar();
}

void leditsetup(bool create, hxint n) {
  if (create) {
    const Frame& f = winlayoutnow().frames[wframe::lineediting];
    // If the window doesn't open, W and H stay as they were and lineditlayout stops at its own
    // target() test.
    if (winopen(f.x1, f.x2, f.y1, f.y2, "Line Editing", slot) == 0) return;
    winiconname("Line Edit", 9);
    g.W = static_cast<double>(f.x2 - f.x1 + 1);
    g.H = static_cast<double>(f.y2 - f.y1 + 1);
  }
  if (!target()) return;
  // This has to come before any drawing, and it also sets st.capacity, which is why that one value
  // is carried over the reset below.
  geometry();
  std::fill(std::begin(shown), std::end(shown), -1);
  oldshown[0] = oldshown[1] = false;
  leditclrgraph();
  leditstrip();
  // The edit state starts afresh; only the strip's capacity stays.
  const hxint capacity = st.capacity;
  st = Leditstate{};
  st.capacity = capacity;
  st.n = n;
  // One cell more than there are points, for point 0: 5 points fill a page of 6 cells, 0 to 5,
  // while 250 points with room for 100 cells show 0 to 99 first.
  st.page = std::min(n + 1, st.capacity);
  st.last = st.page - 1;
  st.zoomto = n;
  entry.reset();
  told = false;
}

}  // namespace

const Leditstate& leditstate() { return st; }

hxint leditcount() { return xyedit.count(); }

bool leditgetpt(hxint k, double& x, double& y) {
  // Points count from 1 and the arrays from 0. On false, x and y keep their values.
  if (k < 1 || k > xyedit.count()) return false;
  x = xyedit.x[static_cast<std::size_t>(k - 1)];
  y = xyedit.y[static_cast<std::size_t>(k - 1)];
  return true;
}

void lineditlayout() {
  leditsetup(true, leditcount());
  if (!target()) return;
  drawboxes();
  leditbutton(-st.rangemode);
}

void lineditdraw(hxint resize) {
  if (!target()) return;
  // A new size changes the capacity of the strip, so the page size, first and last are worked out
  // again further down.
  if (resize != 0) geometry();
  // The window is about to be painted over. With stale numbers here, the displays would first draw
  // old digits onto the clean boxes.
  std::fill(std::begin(shown), std::end(shown), -1);
  oldshown[0] = oldshown[1] = false;
  leditclrgraph();
  leditstrip();
  drawboxes();
  leditbutton(-st.rangemode);
  st.hover = 0;
  st.page = std::min(st.n + 1, st.capacity);
  // The page is chosen to hold the current point, as its old first number may not be a multiple of
  // the new page size.
  st.first = st.page * (st.cur / st.page);
  st.last = std::min(st.first + st.page - 1, st.n);
  leditshowfirst(st.first);
  leditshowcur(st.cur);
  leditshowlast(st.last);
  leditcurmark(st.cur - st.first, 0);
  leditshownum(leditcode::editnode, st.editnode);
  leditshowold(leditcode::oldx, st.oldx, 1);
  leditshowold(leditcode::oldy, st.oldy, 1);
  if (st.mode == leditmode::edit) {
    // The negative mode brings back what had been typed so far; the entry itself goes on
    // undisturbed by a redraw.
    leditclrfields(-leditmode::edit);
  } else if (st.mode == leditmode::insert) {
    leditshownum(leditcode::insafter, st.insafter);
    leditshownum(leditcode::insnode, st.insnode);
    leditclrfields(-leditmode::insert);
  }
  if (st.mode == leditmode::edit || st.mode == leditmode::insert) caretblock(2);
  xydrawcurve();
}

hxint ledithit(double x, double y, hxint& sub) {
  sub = 0;
  if (g.strip.has(x, y)) {
    if (y < g.ym) {
      // sub tells the lower half of the cell area (-1) from the upper half (1); for every other
      // element it is 0.
      sub = y < (g.strip.y1 + g.ym) / 2.0 ? -1 : 1;
      return leditcode::cells;
    }
    if (x < g.larrow.x2) return leditcode::left;
    if (x > g.rarrow.x1) return leditcode::right;
    return 0;
  }
  if (g.range.has(x, y)) {
    const bool lower = y < (g.range.y1 + g.range.y2) / 2.0;
    // Inside the box only the dividing lines are compared, so an x exactly on one belongs to the
    // field on its right instead of falling between two, as it would with Rect::has.
    if (x < g.dellabel.x2) return lower ? leditcode::del : leditcode::zoom;
    if (x < g.delf1.x2) return lower ? leditcode::delfrom : leditcode::zoomfrom;
    return lower ? leditcode::delto : leditcode::zoomto;
  }
  if (g.insbtn.has(x, y)) return leditcode::insert;
  if (g.editbtn.has(x, y)) return leditcode::edit;
  if (g.tools.has(x, y)) {
    if (x < g.refresh.x2) return leditcode::refresh;
    if (x < g.rest.x2) return leditcode::rest;
    return leditcode::end;
  }
  return 0;
}

hxint leditcellpoint(double x) {
  const double w = cellw();
  // Cells of no width (no window laid out) and pointers far off the bar
  // clamp before the conversion to an integer.
  if (!(w > 0.0)) return std::clamp<hxint>(st.first, 0, st.n);
  // With cells 10 wide, x0 0 and first 100, an x of 27 gives 3.2, cut to 3, and so point 102. An x
  // of 3 gives 0 and point 99, one before the page: this is how a drag past the strip's end
  // reaches the next or previous page.
  const double q = std::clamp(std::trunc((x - g.x0) / w + 0.5), -1.0, static_cast<double>(st.n) + 1.0);
  return std::clamp<hxint>(st.first + static_cast<hxint>(q) - 1, 0, st.n);
}

// h is 1 when the pointer is on the strip, 0 when not, and -1 to redraw even if the point stays
// the same; -1 is handed back as 0.
void leditsetcur(hxint p, hxint& h) {
  p = std::clamp<hxint>(p, 0, st.n);
  const hxint oldpage = st.page;
  // n may have changed since the last call, after an insertion or a deletion, so the page size is
  // taken anew before pagefor uses it.
  st.page = std::min(st.n + 1, st.capacity);
  const hxint oldfirst = st.first;
  pagefor(p);
  if (p != st.cur || h == -1 || st.page != oldpage) {
    leditshowcur(p);
    // The old cell is found from the page as it was before pagefor, and skipped when the old point
    // wasn't on that page.
    if (st.cur >= oldfirst && st.cur - oldfirst < st.page) leditcellclr(st.cur - oldfirst, h == 1);
    followmarks(p);
    st.cur = p;
    leditshownum(leditcode::editnode, std::max<hxint>(p, 1));
    st.editnode = std::max<hxint>(p, 1);
    leditcurmark(p - st.first, 0);
    showoldpoint(st.editnode);
  }
  if (h == -1) h = 0;
}

void leditgoto(hxint p) {
  p = std::clamp<hxint>(p, 0, st.n);  // EDIT on an empty curve has no point 1
  if (st.mode == leditmode::insert) {
    // The waiting points go out while insafter and insnode still describe them; the lines below
    // start a new, empty insertion after p.
    queueinserts();
    leditshownum(leditcode::insafter, p);
    st.insafter = p;
    leditshownum(leditcode::insnode, p + 1);
    st.insnode = p + 1;
    (void)xysetcur(p);
  }
  // Point 0 has no coordinates, so the point to be edited and its old values stay as they are.
  if (p > 0) {
    leditshownum(leditcode::editnode, p);
    st.editnode = p;
    showoldpoint(p);
  }
  followmarks(p);
  st.cur = p;
}

void leditpage(hxint d) {
  if (d < 0) {
    if (st.first < 1) return;
    leditshowfirst(std::max<hxint>(st.first - st.page, 0));
    leditshowlast(st.first - 1);
    leditcellclr(st.cur - st.first, false);
    // last is taken from the old first, so it must be set before first moves.
    st.last = st.first - 1;
    st.first = std::max<hxint>(st.first - st.page, 0);
    const hxint p = std::max<hxint>(st.cur - st.page, 0);
    leditshowcur(p);
    leditgoto(p);
  } else {
    if (st.last >= st.n) return;
    leditshowfirst(st.last + 1);
    leditshowlast(std::min(st.last + st.page, st.n));
    leditcellclr(st.cur - st.first, false);
    st.first = st.last + 1;
    st.last = std::min(st.last + st.page, st.n);
    // The current point keeps its place on the page where it can. From 0 to 99 with 70 current and
    // 150 points, paging on gives 100 to 150 and limits the new point 170 to 150.
    const hxint p = std::min(st.cur + st.page, st.n);
    leditshowcur(p);
    leditgoto(p);
  }
  leditcurmark(st.cur - st.first, 0);
}

void leditzoom() {
  leditclrgraph();
  // Point 0 may be chosen as a range end on the strip but isn't a point of the curve, so the zoom
  // starts at 1 at the lowest.
  if (xyzoomrange(std::max<hxint>(st.zoomfrom, 1), st.zoomto) != 0) return;
  (void)xymarkrange(1, st.cur, 1);
  markends(st.rangemode, 1);
}

void leditdelete() {
  // Points inserted but not yet queued go out as their command first: a
  // deletion queued now would take the place of that command, and its text
  // would name points that the deletion renumbers.
  if (st.mode == leditmode::insert && st.insafter + 1 < st.insnode) {
    queueinserts();
    // The points now count as queued, so a second DELETE isn't held up by them.
    st.insafter = st.insnode - 1;
    xbell();
    return;
  }
  // ledelete stands last in the condition, so it is called only with a range that lies within 1 to
  // n. Nothing in st has changed yet when the bell is rung.
  if (!(0 < st.delfrom && st.delfrom <= st.delto && st.delto <= st.n) || ledelete(st.delfrom, st.delto) != 0) {
    xbell();
    return;
  }
  leditcellclr(st.cur - st.first, false);
  queue(leditkind::remove, st.delfrom, st.delto);
  const hxint k = st.delto - st.delfrom + 1;
  st.n -= k;
  st.page = std::min(st.n + 1, st.capacity);
  // Moves a point number to where it belongs after the deletion. With 4 to 6 deleted, 8 becomes 5,
  // 5 becomes 3 and 2 stays; when the range starts at 1, numbers inside it become 1.
  auto adjust = [&](hxint v) {
    if (v > st.delto) return v - k;
    if (v >= st.delfrom) return std::max<hxint>(st.delfrom - 1, 1);
    return v;
  };
  st.zoomfrom = adjust(st.zoomfrom);
  st.zoomto = adjust(st.zoomto);
  st.cur = adjust(st.cur);
  leditbutton(-leditcode::zoomfrom);
  leditbutton(-leditcode::zoomto);
  leditclrgraph();
  xydrawcurve();
  // The current point was renumbered above, so leditsetcur would see no change and draw nothing;
  // -1 makes it show the new number, marker and coordinates.
  hxint h = -1;
  leditsetcur(st.cur, h);
  // Only now may the range change, as adjust reads it. After 4 to 6 are deleted it shrinks to
  // point 3.
  st.delfrom = st.delto = std::max<hxint>(st.delfrom - 1, 1);
  leditbutton(-leditcode::delfrom);
  leditbutton(-leditcode::delto);
  markends(st.rangemode, 1);
  if (st.mode == leditmode::edit) {
    leditclrfields(leditmode::edit);
    leditshownum(leditcode::editnode, -1);
  } else if (st.mode == leditmode::insert) {
    leditclrfields(leditmode::insert);
    leditshownum(leditcode::insafter, -1);
    leditshownum(leditcode::insnode, -1);
  }
}

void leditcaret(hxint code) {
  // The old caret is removed first, while caretfield and caretcol still say where it is.
  caretblock(4);
  entry.reset();
  st.caretcol = 1;
  st.caretfield = std::abs(code);
  // Any code that isn't an entry field, such as 0, leaves the window without a caret, and leditkey
  // then ignores keys.
  if (isfield(st.caretfield)) {
    fieldlen(st.caretfield) = 0;
    fieldtext(st.caretfield).clear();
    caretblock(2);
  }
}

void leditkey(hxint key, hxint& done) {
  done = 0;
  if (!isfield(st.caretfield)) return;
  const char c = key >= 0 && key < 256 ? static_cast<char>(key) : '\0';
  if (key == keyreturn) {
    // Return is passed on as an offer too, so a field can't be left at an unfinished number such
    // as "1e".
    if (entry.offer('\r') != numverdict::complete) return;
  } else if (key == keyback) {
    (void)entry.takeback();
  } else if (c == '\0' || entry.offer(c) != numverdict::accepted) {
    // A refused character is dropped without a bell. The "[" that the automaton answers with a
    // verdict of its own ends here as well.
    return;
  }
  caretblock(4);
  const hxint f = st.caretfield;
  std::string& t = fieldtext(f);
  if (key >= 33 && key != keyreturn) {
    t.resize(static_cast<std::size_t>(st.caretcol - 1));
    // The automaton stores an e in lower case too, so the field's text and its own stay alike.
    t.push_back(c == 'E' ? 'e' : c);
    fieldlen(f) = st.caretcol;
    leditshowtext(f, fieldlen(f), 7);
    st.caretcol += 1;
    caretblock(2);
    return;
  }
  if (key == keyback) {
    if (st.caretcol == 1) {
      xbell();
      caretblock(2);
      return;
    }
    st.caretcol -= 1;
    // The caret block now covers the character taken back, and the next call that removes the
    // caret wipes that character with it, so it needs no drawing over here.
    caretblock(2);
    fieldlen(f) -= 1;
    t.resize(static_cast<std::size_t>(fieldlen(f)));
    return;
  }
  if (key != keyreturn) {
    caretblock(2);
    return;
  }
  switch (f) {
    case leditcode::insx:
      if (st.lx == 0) {
        settext(f, "0.0");
        // The caret is set past the "0.0" because leditcaret paints over the caret's cell next;
        // left at column 1, it would wipe the first character just shown.
        st.caretcol = 4;
        leditshowtext(f, 3, 7);
      }
      leditcaret(leditcode::insy);
      return;
    case leditcode::insy: {
      done = 1;
      if (st.ly == 0) settext(f, "0.0");
      // Both texts are copied first: leditclrfields sets the x length to 0 and leditcaret empties
      // the x text before the numbers are converted.
      const std::string xs = st.tx.substr(0, static_cast<std::size_t>(st.lx));
      const std::string ys = st.ty.substr(0, static_cast<std::size_t>(st.ly));
      leditclrfields(leditmode::insert);
      leditcaret(leditcode::insx);
      leditshownum(leditcode::insnode, st.insnode + 1);
      st.insnode += 1;
      (void)leinsert(numtext2real(xs.c_str(), static_cast<hxint>(xs.size())),
                     numtext2real(ys.c_str(), static_cast<hxint>(ys.size())));
      return;
    }
    case leditcode::newx:
      if (st.lx == 0) {
        // An empty field means the coordinate doesn't change, so Return in "New x" followed by a
        // typed y moves the point in y only.
        settext(f, oldtext(st.oldx));
        st.caretcol = st.lx + 1;
        leditshowtext(f, st.lx, 7);
      }
      leditcaret(leditcode::newy);
      return;
    case leditcode::newy: {
      done = 1;
      leditclrfields(leditmode::edit);
      if (st.ly == 0) settext(f, oldtext(st.oldy));
      // The conversion has to come before leditcaret, which empties the x text.
      const double x = numtext2real(st.tx.c_str(), st.lx), y = numtext2real(st.ty.c_str(), st.ly);
      (void)leditmodpt(st.editnode, x, y);
      leditcaret(leditcode::newx);
      leditshownum(leditcode::editnode, st.editnode + 1);
      st.editnode = std::min(st.editnode + 1, st.n);
      return;
    }
    default: return;
  }
}

hxint leditmodpt(hxint k, double x, double y) {
  // A number outside the curve returns 1 and queues nothing, so no command names a point that
  // isn't there.
  if (k < 1 || k > leditcount()) return 1;
  (void)ledrawpt(k, x, y);
  queue(leditkind::move, k, 0);
  return 0;
}

// state means something different for each code: the resize flag for a redraw, the key for a key
// event, and 1 for a button that goes down. x and y are used for buttons and motion only.
void lineditloop(hxint code, hxint state, hxint x, hxint y) {
  if (code == evcode::redraw) {
    lineditdraw(state);
    return;
  }
  if (code == evcode::closed) {
    closewin();
    return;
  }
  if (code == evcode::change) {
    if (state == 0) hovering(0);
    return;
  }
  if (code == evcode::key) {
    if (st.mode != leditmode::insert && st.mode != leditmode::edit) return;
    hxint done = 0;
    leditkey(state, done);
    // Only a finished y field sets done. The current point then moves on here, after leditkey has
    // stored or inserted the point.
    if (done != 0) completed();
    return;
  }
  double ux = 0.0, uy = 0.0;
  topicture(x, y, ux, uy);
  hxint sub = 0;
  const hxint d = ledithit(ux, uy, sub);
  switch (code) {
    case evcode::left:
      if (state == 1) leftpress(d, ux);
      else if (st.rangedrag) {
        st.rangedrag = false;
        leditstripfill(0);
      }
      return;
    case evcode::middle:
      if (state == 1) middlepress(d, ux);
      return;
    case evcode::motionx:
    case evcode::motiony: hovering(d); return;
    default: return;
  }
}

bool leditopen() { return winsel(slot) != 0; }

namespace {
bool toscreen(double ux, double uy, hxint& x, hxint& y) {
  const hxint w = winsel(slot);
  if (w == 0) return false;
  // winlocal's inverse: the window's pixel plus its screen place.
  hxint ox = 0, oy = 0;
  // For the screen's origin winlocal gives the window's place with its sign turned, hence the
  // subtraction: a window at 300 gives -300, and its pixel 50 is 350 on the screen.
  winlocal(w, ox, oy);
  x = static_cast<hxint>(std::lround(px(ux))) - ox;
  y = static_cast<hxint>(std::lround(py(uy))) - oy;
  return true;
}
}  // namespace

// Gives the screen position of an element's middle, and false for a code without a cell or when
// the window is closed.
bool leditplace(hxint code, hxint& x, hxint& y) {
  Rect r;
  std::string_view label;
  if (code == leditcode::left) r = g.larrow;
  else if (code == leditcode::right) r = g.rarrow;
  else if (code == leditcode::cells) r = g.bar;
  else if (!cellof(code, r, label)) return false;
  return toscreen(r.cx(), r.cy(), x, y);
}

bool leditcellplace(hxint k, hxint& x, hxint& y) {
  if (k < st.first || k > st.last) return false;
  // Three quarters into the cell is where leditcellpoint reads k back: 0.75 + 0.5 is cut to 1,
  // less 1 leaves the cell's own index. In a cell six pixels wide the quarter to spare is 1.5
  // pixels, more than rounding to whole pixels can lose.
  return toscreen(g.x0 + (static_cast<double>(k - st.first) + 0.75) * cellw(), g.bar.cy(), x, y);
}

void leditwinreset() {
  st = Leditstate{};
  g = Geom{};
  entry.reset();
  std::fill(std::begin(shown), std::end(shown), -1);
  oldshown[0] = oldshown[1] = false;
  told = false;
  // From here on the window is reached through two registered hooks: its events come to
  // lineditloop, and lineditlayout opens it.
  settooltarget(tooltype::lineedit, {lineditloop, [] { return winsel(slot); }});
  setpicwinopener(slot, lineditlayout);
}

}  // namespace hx

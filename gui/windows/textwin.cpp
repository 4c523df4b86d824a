// The command text window: see textwin.h.
#include "gui/windows/textwin.h"

#include <algorithm>
#include <string>

#include "core/runmode.h"
#include "core/signals.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "gui/dialogues/menuarea.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/linepiece.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xselect.h"
#include "input/message.h"

namespace hx {

namespace {

// Longer prompts are cut to this length when they are stored, by both textwinsetln and
// textwinsetstored.
constexpr hxint promptmax = 80;
constexpr hxint pastemax = 8192;  // characters of a received line typed at a time
constexpr hxint areaborder = 2;   // the outline of the area, in pixels

// The colours of the text window, by the colour numbers of the X layer
// (the frame's colour is also that of a prompt drawn again).
namespace tcol {
constexpr hxint mark = 1, ready = 2, thumb = 3, background = 4, frame = 6, redrawn = 6, text = 7, strip = 8;
}

// State of the one text window. The transcript itself is not here but in textring, so a repaint
// can rebuild the picture from the ring, the geometry and these fields.
struct Textwin {
  Textgeom g;
  std::string prompt = "HEXMAKER>";
  std::string typed;  // the typed range: lines waiting to be handed over
  // Index in typed of the next character typedline hands over. Code that replaces typed also sets
  // this to 0, or the new text would be entered part way in.
  std::size_t typedpos = 0;
  hxint cursor = tcol::ready;
  std::string linebuf;  // the line gathered while no window shows it
  hxint review = 0;     // 1 in the review layout
  hxint offset = 0;     // the review pane's rows back from the newest
  bool sel = false;     // a selection is shown
  hxint anchor = 0, extent = 0;  // its ends (ring positions) while dragged
};

constexpr hxint thumbrows = 50;    // rows per bar length
constexpr hxint primarysel = 14;   // the selection the text window offers
constexpr hxint repeatwait = 200000;  // microseconds between the steps of a held arrow
Textwin tw;

bool isopen() { return winsel(1) != 0; }

// Counts the prompt as well as what follows it. The open line has no successor whose start could
// mark its end, so it ends at charpos.
hxint linelength(hxint k) {
  const hxint start = ringlinestart(k);
  const hxint end = k >= textring.linecount ? textring.charpos : ringlinestart(k + 1);
  return std::max<hxint>(end - start, 0);
}

// The oldest line that can still be addressed.
hxint oldestline() { return std::max<hxint>(0, textring.linecount - (Textring::maxlines - 2)); }

// Ring position just after the open line's prompt. It equals charpos when nothing is typed, which
// is the test textwinerase and textwinkey use.
hxint typedstart() { return ringopenstart() + ringprompt(textring.linecount); }

// The pixel where row i (0 the top row) puts its characters' baseline.
hxint baseline(hxint i) { return tw.g.top - (i + 1) * tw.g.lineh + 1 + tw.g.descent; }
hxint rowx(bool first) { return tw.g.left + (first ? 2 : 1) * tw.g.charw; }

// Fills one character cell. Pixel rows count upwards, so with top 100 and lineh 10, row 0 covers
// 91 to 100 and row 1 covers 81 to 90.
void cell(hxint x, hxint i, hxint colour) {
  xcolour(colour);
  const hxint y0 = tw.g.top - (i + 1) * tw.g.lineh + 1;
  xfillpixels(x, y0, x + tw.g.charw - 1, y0 + tw.g.lineh - 1);
}

void endline() {
  tw.linebuf.clear();
}

// The text gathered while no window shows it.
void bufferput(std::string_view text, hxint before, hxint after) {
  // A nonzero before drops text still waiting for its line end; that text is never printed.
  if (before != 0) tw.linebuf.clear();
  tw.linebuf.append(text);
  if (after == 1) {
    termline(tw.linebuf);
    endline();
  }
}

}  // namespace

// One character less than fits, so that the cursor block still has a cell after a full row. With
// width 100 and charw 10 a first row holds 80 / 10 - 1 = 7 and a continuation row 8. The minimum
// of 1 keeps textrowsof from dividing by zero.
hxint textrowcap(const Textgeom& g, bool first) {
  if (g.charw <= 0) return 1;
  const hxint w = g.width - (first ? 2 : 1) * g.charw;
  return std::max<hxint>(1, w / g.charw - 1);
}

// The characters beyond the first row are divided by cap2, rounded up. For n = 20, cap1 = 7 and
// cap2 = 8 this is 1 + (13 + 7) / 8 = 3 rows, holding 7, 8 and 5 characters.
hxint textrowsof(hxint n, hxint cap1, hxint cap2) {
  if (n <= cap1) return 1;
  return 1 + (n - cap1 + cap2 - 1) / cap2;
}

namespace {

// The rows of lines newest first (from line newest back to the oldest
// addressable one), skipping skip rows, until want rows are taken; oldest
// is set when the walk reached the oldest line.
std::vector<Textrow> rowsback(const Textgeom& g, hxint newest, hxint skip, hxint want, bool& oldest) {
  std::vector<Textrow> rows;
  oldest = false;
  if (want <= 0) return rows;
  const hxint cap1 = textrowcap(g, true), cap2 = textrowcap(g, false);
  const hxint first = oldestline();
  hxint k = newest;
  for (; k >= first && static_cast<hxint>(rows.size()) < want; --k) {
    const hxint n = linelength(k);
    const hxint r = textrowsof(n, cap1, cap2);
    // A line lying wholly within the skipped rows is passed over without building its rows.
    if (skip >= r) {
      skip -= r;
      continue;
    }
    // Rows of a line are taken from its end. With 3 rows and skip 1 the walk starts at j = 1,
    // leaving out the newest row, j = 2.
    for (hxint j = r - 1 - skip; j >= 0 && static_cast<hxint>(rows.size()) < want; --j) {
      // Start of row j within the line: with capacities 7 and 8, rows 0, 1 and 2 start at 0, 7 and
      // 15.
      const hxint from = j == 0 ? 0 : cap1 + (j - 1) * cap2;
      const hxint count = std::clamp<hxint>(n - from, 0, j == 0 ? cap1 : cap2);
      rows.push_back({k, from, count, j == 0});
    }
    // The rest of skip was used up inside this line; older lines are taken whole.
    skip = 0;
  }
  // True when the lines ran out before want rows were found. If the oldest line exactly fills the
  // last wanted row, it stays false.
  oldest = static_cast<hxint>(rows.size()) < want;
  // Gathered newest first, but callers draw from the top down.
  std::reverse(rows.begin(), rows.end());
  return rows;
}

}  // namespace

std::vector<Textrow> textvisible(const Textgeom& g) {
  bool oldest = false;
  return rowsback(g, textring.linecount, 0, g.rows, oldest);
}

// Starts at the newest closed line, since the open line has the input row to itself; that row is
// also why one row less is asked for. A negative offset counts as 0.
std::vector<Textrow> textreview(const Textgeom& g, hxint offset, bool& oldest) {
  return rowsback(g, textring.linecount - 1, std::max<hxint>(offset, 0), g.rows - 1, oldest);
}

void textwinstart() {
  tw.prompt = "HEXMAKER>";
  tw.typed.clear();
  tw.typedpos = 0;
  tw.cursor = tcol::ready;
}

void textwinsetgeom(const Textgeom& g) { tw.g = g; }
const Textgeom& textwingeom() { return tw.g; }

// Does nothing without a display or when slot 1 already holds a window, so it can be called again.
// The slot is filled before the first repaint because isopen goes by it.
void textwinopen() {
  if (!xdisplayopen() || isopen()) return;
  const Frame f = winlayoutnow().frames[wframe::command];
  const hxint w = winopen(f.x1, f.x2, f.y1, f.y2, "Control Phase", 2);
  if (w == 0) return;
  hxint one = 1;
  winslotset(one, w);
  winiconname("Hexmaker", 8);
  // The lines shown on the terminal so far stay there; from now on the
  // window shows the transcript.
  textwinexpose();
}

void textwinexpose() {
  if (winsel(-1) == 0) return;
  hxint w = 0, h = 0;
  winsize(w, h);
  Textgeom g;
  g.charw = xcharwidth("M");
  g.lineh = xfontheight();
  g.descent = xfontdescent();
  g.border = areaborder;
  g.left = areaborder;
  // The menu area takes the bottom of the window.
  g.base = std::clamp<hxint>(menuareatop() > 0 ? menuareatop() + 1 : 0, 0, std::max<hxint>(h - 1, 0));
  g.bottom = g.base + areaborder;
  // Leaves room for the outline on both sides, a dividing line and a strip three characters wide.
  // For w = 200, charw = 10 and border 2 the width is 164: text covers 2 to 165, the divider 166
  // to 167 and the strip 168 to 197.
  g.width = std::max<hxint>(0, w - 2 * areaborder - 3 * g.charw - areaborder);
  g.height = std::max<hxint>(0, h - g.base - 2 * areaborder);
  g.rows = g.lineh > 0 ? g.height / g.lineh : 0;
  // The pixels left over by whole rows are shared between top and bottom. With height 105 and
  // lineh 10 there are 10 rows and 5 spare pixels, 2 above the text and 3 below.
  g.top = g.bottom + g.height - 1 - (g.height - g.rows * g.lineh) / 2;
  tw.g = g;
  textwinrepaint();
}

namespace {

// Draws rows downwards from screen row firstrow. The ends of the selection are sorted first, as a
// drag may run backwards; they are ring positions, so the highlight stays on its characters when
// rows move.
void drawrows(const std::vector<Textrow>& rows, hxint firstrow) {
  const hxint s0 = std::min(tw.anchor, tw.extent), s1 = std::max(tw.anchor, tw.extent);
  std::string chars;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Textrow& r = rows[i];
    const hxint row = firstrow + static_cast<hxint>(i);
    chars.clear();
    const hxint start = ringlinestart(r.line) + r.from;
    for (hxint c = 0; c < r.count; ++c) chars += ringchar(start + c);
    xcolour(tcol::text);
    xtextpixel(rowx(r.first) + 1, baseline(row));
    xstring(chars);
    if (!tw.sel) continue;
    // The selected characters inverted: text-coloured cells, the text in
    // the background colour.
    const hxint a = std::max(start, s0), b = std::min(start + r.count - 1, s1);
    // No overlap with the selection. For a row at ring positions 100 to 109 and a selection of 105
    // to 120, a and b are 105 and 109, giving five inverted cells from column 5.
    if (a > b) continue;
    const hxint x = rowx(r.first) + (a - start) * tw.g.charw;
    const hxint y0 = tw.g.top - (row + 1) * tw.g.lineh + 1;
    // Uses the text colour still set from drawing the row, so this fill has to come before the
    // change to the background colour.
    xfillpixels(x, y0, x + (b - a + 1) * tw.g.charw - 1, y0 + tw.g.lineh - 1);
    xcolour(tcol::background);
    xtextpixel(x + 1, baseline(row));
    xstring(std::string_view(chars).substr(static_cast<std::size_t>(a - start), static_cast<std::size_t>(b - a + 1)));
  }
}

// The rows on the screen in the current layout, with their row numbers (0
// the top row).
std::vector<std::pair<hxint, Textrow>> shownrows() {
  std::vector<std::pair<hxint, Textrow>> out;
  const Textgeom& g = tw.g;
  if (tw.review == 0) {
    const std::vector<Textrow> rows = textvisible(g);
    for (std::size_t i = 0; i < rows.size(); ++i) out.emplace_back(static_cast<hxint>(i), rows[i]);
    return out;
  }
  bool oldest = false;
  const std::vector<Textrow> pane = textreview(g, tw.offset, oldest);
  // A short pane sits at the bottom, directly above the input row: with 10 rows and 4 pane rows
  // they take rows 5 to 8. textwinrepaint places them the same way, and the two must agree for
  // clicks to find the right characters.
  const hxint first = g.rows - 1 - static_cast<hxint>(pane.size());
  for (std::size_t i = 0; i < pane.size(); ++i) out.emplace_back(first + static_cast<hxint>(i), pane[i]);
  bool none = false;
  for (const Textrow& r : rowsback(g, textring.linecount, 0, 1, none)) out.emplace_back(g.rows - 1, r);
  return out;
}

// The cursor block after the last row's characters; a fresh line without a
// prompt (a command runs) shows the new-line mark in its margin cell.
void drawcursor(const Textrow& r, hxint row) {
  cell(rowx(r.first) + r.count * tw.g.charw, row, tw.cursor);
  if (r.first && r.count == 0 && ringprompt(r.line) == 0) cell(rowx(true) - tw.g.charw, row, tcol::mark);
}

// The strip's place: x0..x1 and the scroll bar's bottom and top.
struct Strip {
  hxint x0 = 0, x1 = 0, bar0 = 0, bar1 = 0, arrowtop = 0;
};
// Works out the strip from the window width w. The top line height of the strip belongs to the
// arrows and the bar fills the rest, so drawing, hit testing and thumb dragging share one layout.
Strip stripof(hxint w) {
  const Textgeom& g = tw.g;
  Strip s;
  s.x0 = g.left + g.width + areaborder;
  s.x1 = w - 1 - areaborder;
  s.arrowtop = g.bottom + g.height - 1;
  s.bar1 = s.arrowtop - g.lineh;
  s.bar0 = g.bottom;
  return s;
}

// Built from one-pixel lines. Pointing down with half = 3 they are 7, 5, 3 and 1 pixels wide, the
// tip at cy; sideways the tip is half pixels from cx and the base at cx.
void triangle(hxint cx, hxint cy, hxint half, int dir) {
  xcolour(tcol::mark);
  // dir -1 points left, 1 right, 0 down
  for (hxint k = 0; k <= half; ++k) {
    if (dir == 0) xfillpixels(cx - half + k, cy + half - k, cx + half - k, cy + half - k);
    else {
      const hxint x = dir < 0 ? cx - half + k : cx + half - k;
      xfillpixels(x, cy - k, x, cy + k);
    }
  }
}

}  // namespace

// Rebuilds the text part from the ring, whatever changed. The background goes first because the
// rest is painted over it, and filling starts at g.base so that the menu area below is left alone.
void textwinrepaint() {
  if (winsel(-1) == 0) return;
  hxint w = 0, h = 0;
  winsize(w, h);
  xcolour(tcol::background);
  const Textgeom& g = tw.g;
  xfillpixels(0, g.base, w - 1, h - 1);
  // Without font measures no rows can be placed, so just the background is painted.
  if (g.charw <= 0 || g.lineh <= 0) return;
  // The strip at the right of the area and the area's outline.
  const hxint right = g.left + g.width - 1;
  const Strip st = stripof(w);
  xcolour(tcol::strip);
  xfillpixels(st.x0, g.bottom, st.x1, g.bottom + g.height - 1);
  xcolour(tcol::frame);
  xfillpixels(0, g.base, w - 1, g.base + areaborder - 1);
  xfillpixels(0, h - areaborder, w - 1, h - 1);
  xfillpixels(0, g.base, areaborder - 1, h - 1);
  xfillpixels(w - areaborder, g.base, w - 1, h - 1);
  xfillpixels(right + 1, g.base, right + areaborder, h - 1);
  const hxint half = std::max<hxint>(1, g.charw / 2);
  if (tw.review == 0) {
    triangle((st.x0 + st.x1) / 2, g.bottom + g.height / 2, half, 0);
    const std::vector<Textrow> rows = textvisible(g);
    drawrows(rows, 0);
    if (!rows.empty()) drawcursor(rows.back(), static_cast<hxint>(rows.size()) - 1);
    xflush();
    return;
  }
  // The review layout: the arrows, the bar with its thumb, the pane, the
  // divider and the input row.
  const hxint quarter = (st.x1 - st.x0) / 4;
  const hxint acy = st.arrowtop - g.lineh / 2;
  triangle(st.x0 + quarter, acy, half, -1);
  triangle(st.x1 - quarter, acy, half, 1);
  xcolour(tcol::frame);
  xfillpixels(st.x0, st.bar1 + 1, st.x1, st.bar1 + 1);
  const hxint travel = std::max<hxint>(0, st.bar1 - st.bar0 - g.charw);
  // Shows the place within the current block of 50 rows, the newest at the bottom. Offset 0 puts
  // the thumb at bar0, 49 at the end of its travel, and 50 puts it at the bottom again as the next
  // block starts.
  const hxint t = st.bar0 + travel * (tw.offset % thumbrows) / (thumbrows - 1);
  xcolour(tcol::thumb);
  xfillpixels(st.x0 + 1, t, st.x1 - 1, t + g.charw - 1);
  bool oldest = false;
  const std::vector<Textrow> pane = textreview(g, tw.offset, oldest);
  const hxint panerows = g.rows - 1;
  const hxint first = panerows - static_cast<hxint>(pane.size());
  drawrows(pane, first);
  if (oldest && first > 0) {
    xcolour(tcol::mark);
    xtextpixel(rowx(true) + 1, baseline(first - 1));
    xstring("-----");
  }
  xcolour(tcol::frame);
  // The top pixel row of the input row. textwinregion computes the same value to tell the input
  // row from the pane.
  const hxint divider = g.top - panerows * g.lineh;
  xfillpixels(g.left, divider, right, divider);
  bool none = false;
  // Takes just the last row of the open line, so a wrapped line shows its end, where typing goes
  // on.
  const std::vector<Textrow> input = rowsback(g, textring.linecount, 0, 1, none);
  drawrows(input, panerows);
  if (!input.empty()) drawcursor(input.back(), panerows);
  xflush();
}

hxint textwinlayout() { return tw.review; }
hxint textwinoffset() { return tw.offset; }

hxint textwinregion(hxint x, hxint y) {
  if (!isopen()) return twregion::outside;
  const Textgeom& g = tw.g;
  // Reverses the width sum of textwinexpose; a change to the strip or borders there has to be
  // matched here.
  const hxint w = g.left + g.width + 3 * g.charw + 2 * areaborder;  // the window's width
  if (y < g.bottom || y > g.bottom + g.height - 1 || x < g.left || x > w - 1 - areaborder)
    return twregion::outside;
  const Strip st = stripof(w);
  const bool instrip = x >= st.x0;
  if (tw.review == 0) return instrip ? twregion::button : twregion::rows;
  const hxint divider = g.top - (g.rows - 1) * g.lineh;
  if (!instrip) return y <= divider ? twregion::input : twregion::pane;
  // Above the bar lie the arrows, each owning half of the strip's width, not just its triangle.
  if (y > st.bar1) return x < (st.x0 + st.x1) / 2 ? twregion::back : twregion::forward;
  return twregion::bar;
}

namespace {

void toreview() {
  tw.review = 1;
  tw.offset = 0;
  textwinrepaint();
}

void tonormal() {
  tw.review = 0;
  tw.offset = 0;
  textwinrepaint();
}

// The first step back from the normal layout just opens the review at the newest rows; n takes
// effect from the next call on. A step forward in the normal layout also ends in the review
// layout, at offset 0.
void scroll(hxint n) {
  if (n >= 1 && tw.review == 0) {
    toreview();
    return;
  }
  tw.offset = std::max<hxint>(0, tw.offset + n);
  tw.review = 1;
  textwinrepaint();
}

// The pane's rows, without the input row, so paging neither repeats nor skips a row. At least 1,
// so that a page always moves.
hxint pagesize() { return std::max<hxint>(1, tw.g.rows - 1); }

}  // namespace

// With the review already shown it goes back to the newest rows and returns 0; -2 reports a change
// of layout.
hxint textwinoutput() {
  if (!isopen()) return 0;
  if (tw.review == 1) {
    tw.offset = 0;
    textwinrepaint();
    return 0;
  }
  toreview();
  return -2;
}

void textwinline(hxint row, hxint flag, hxint n) {
  if (winsel(-1) == 0) return;
  const Textgeom& g = tw.g;
  if (g.charw <= 0 || g.lineh <= 0 || row < 0 || row >= g.rows) return;
  if (n < oldestline() || n > textring.linecount) return;
  const hxint start = ringlinestart(n);
  if (start < textring.charpos - Textring::ringsize) return;  // written over in the ring
  // The prompt may be longer than a first row or than what is left of the line, so the smallest of
  // the three counts.
  const hxint len = std::min({ringprompt(n), linelength(n), textrowcap(g, true)});
  const hxint x = rowx(true);
  if (len > 0) {
    std::string chars;
    for (hxint c = 0; c < len; ++c) chars += ringchar(start + c);
    // The cells under the prompt cleared, then its characters.
    const hxint y0 = g.top - (row + 1) * g.lineh + 1;
    xcolour(tcol::background);
    xfillpixels(x, y0, x + len * g.charw - 1, y0 + g.lineh - 1);
    xcolour(tcol::redrawn);
    xtextpixel(x + 1, baseline(row));
    xstring(chars);
  }
  if ((flag & 1) != 0) cell(x + len * g.charw, row, tcol::ready);
  xflush();
}

void textwinlines(hxint n) {
  if (isopen()) scroll(n);
}

void textwinpages(hxint n) {
  if (isopen()) scroll(n * pagesize());
}

hxint textwinposat(hxint x, hxint y) {
  const std::vector<std::pair<hxint, Textrow>> rows = shownrows();
  if (rows.empty() || tw.g.lineh <= 0 || tw.g.charw <= 0) return -1;
  // Row under the pixel: with top 100 and lineh 10, y = 91 gives 0 and y = 90 gives 1. It may name
  // a row that shows nothing, which is why the nearest shown row is looked up.
  const hxint row = (tw.g.top - y) / tw.g.lineh;
  // The nearest row shown, then the character under the pointer, never
  // past the line's last character.
  const std::pair<hxint, Textrow>* best = &rows.front();
  for (const auto& r : rows)
    if (std::abs(r.first - row) < std::abs(best->first - row)) best = &r;
  const Textrow& r = best->second;
  const hxint start = ringlinestart(r.line);
  const hxint len = linelength(r.line);
  const hxint col = std::max<hxint>(0, (x - rowx(r.first)) / tw.g.charw);
  // An empty line gives its start position.
  return start + std::clamp<hxint>(r.from + col, 0, std::max<hxint>(len - 1, 0));
}

// Searches back from the open line for the last line starting at or before p. A position older
// than the oldest line gives that line with col 0.
std::string textwinlineat(hxint p, hxint& col, hxint& line) {
  const hxint first = oldestline();
  hxint k = textring.linecount;
  while (k > first && ringlinestart(k) > p) --k;
  line = k;
  const hxint start = ringlinestart(k);
  col = std::max<hxint>(0, p - start);
  std::string out;
  for (hxint q = start, n = linelength(k); q < start + n; ++q) out += ringchar(q);
  return out;
}

// The ends may come in either order. If "A>ab" with a prompt of 2 lies at 0 to 3 and "cd" without
// one at 4 to 5, positions 1 to 4 give "ab", a line end and "c".
std::string seltextof(hxint a, hxint b) {
  if (a > b) std::swap(a, b);
  std::string out;
  const hxint first = oldestline();
  hxint k = textring.linecount;
  while (k > first && ringlinestart(k) > a) --k;
  for (bool head = true; k <= textring.linecount; ++k, head = false) {
    const hxint start = ringlinestart(k);
    if (start > b) break;
    const hxint end = k >= textring.linecount ? textring.charpos : ringlinestart(k + 1);
    // On the first line the text starts at a unless a falls within the prompt; later lines start
    // right after their prompt.
    const hxint from = std::max(head ? a : start, start + ringprompt(k));
    const hxint to = std::min(end, b + 1);
    // Written before each further line rather than after each line, so the text does not end in a
    // line end.
    if (!head) out += '\n';
    for (hxint p = from; p < to; ++p) out += ringchar(p);
  }
  return out;
}

void textwinunsel() {
  if (!tw.sel) return;
  tw.sel = false;
  textwinrepaint();
}

namespace {

// A selection dragged from the character under (x, y); offered as the
// primary selection of the main window when it is not empty.
void selectdrag(hxint x, hxint y) {
  const hxint p = textwinposat(x, y);
  if (p < 0) return;
  tw.sel = true;
  // The anchor stays where the button went down; the drag moves the extent alone.
  tw.anchor = tw.extent = p;
  textwinrepaint();
  if (!dragloop(leftbutton, [](hxint sx, hxint sy) {
        winlocal(winsel(1), sx, sy);
        const hxint q = textwinposat(sx, sy);
        // Movement within one character changes nothing, so no repaint is made.
        if (q < 0 || q == tw.extent) return;
        tw.extent = q;
        textwinrepaint();
      }))
    return;
  const std::string text = seltextof(tw.anchor, tw.extent);
  // Happens when the drag covered nothing but prompt characters, for example.
  if (text.empty()) return;
  xselput(text.data(), static_cast<hxint>(text.size()));
  xcutwin(winsel(1));
  (void)xselown(primarysel);
}

}  // namespace

// Maps a pixel in the bar to one of 50 offsets. For block 1, bar 0 to 99 and y = 50 this is 50 +
// 50 * 50 / 100 = 75. The limit of 49 keeps the result in its block, and a y below the bar gives
// the block's first offset.
hxint thumboffset(hxint block, hxint y, hxint bar0, hxint bar1) {
  const hxint len = std::max<hxint>(1, bar1 - bar0 + 1);
  return thumbrows * block + std::min<hxint>(thumbrows - 1, std::max<hxint>(0, y - bar0) * thumbrows / len);
}

void textwinthumb() {
  if (!isopen() || tw.review == 0) return;
  hxint w = 0, h = 0;
  if (winsel(-1) != 0) winsize(w, h);
  const Strip st = stripof(w);
  const hxint len = st.bar1 - st.bar0 + 1;
  // The block is kept across the whole drag, as the pointer's height alone tells just the place
  // within a block.
  hxint block = tw.offset / thumbrows;
  (void)dragloop(leftbutton, [&](hxint sx, hxint sy) {
    // Kept before winlocal changes sy, since the pointer is moved in screen coordinates.
    const hxint screeny = sy;
    winlocal(winsel(1), sx, sy);
    hxint off = tw.offset;
    if (sy > st.bar1) {
      // The offset is not changed yet: the pointer is set back by the bar's length, and the next
      // position inside the bar gives the offset in the new block.
      ++block;
      xwarppointer(64, screeny - len);
    } else if (sy < st.bar0) {
      if (block > 0) {
        --block;
        xwarppointer(64, screeny + len);
      } else {
        // In the first block there is nothing newer to move to, so the offset stays at the newest
        // rows.
        off = 0;
      }
    } else {
      off = thumboffset(block, sy, st.bar0, st.bar1);
    }
    if (off != tw.offset) {
      tw.offset = off;
      textwinrepaint();
    }
  });
}

// Finds the region first, then lets the tests run in order. Positive results ask the caller to
// act, -1 and -2 report a change of layout, and 0 means nothing is left to do.
hxint textwinbutton(hxint button, hxint x, hxint y) {
  const hxint r = textwinregion(x, y);
  if (r == twregion::outside) return 0;
  if (button == 1 || button == 4) {
    if (r == twregion::button) {
      toreview();
      return -2;
    }
  }
  // Applies anywhere in the area, so it is tested before the arrows and the pane.
  if (button == 4 && tw.review == 1) {
    tonormal();
    return -1;
  }
  if (button == 1 && (r == twregion::back || r == twregion::forward)) {
    // Back is positive because the offset counts rows away from the newest.
    const hxint dir = r == twregion::back ? 1 : -1;
    textwinpages(dir);
    // Again every 0.2 s while the button is held.
    for (int guard = 0; guard < 100000 && xbuttonstate(1) != 0; ++guard) {
      timerwait(repeatwait);
      textwinpages(dir);
    }
    return 0;
  }
  if (button == 2 && (r == twregion::back || r == twregion::forward)) {
    textwinlines(r == twregion::back ? 1 : -1);
    return 0;
  }
  if (button == 2 && (r == twregion::pane || r == twregion::rows)) {
    const hxint p = textwinposat(x, y);
    hxint col = 0, line = 0;
    if (p >= 0) (void)textwinlineat(p, col, line);
    if (p >= 0 && line < textring.linecount) return 2;
    // In the pane a click that finds no closed line does nothing, while on the open line of the
    // normal layout it asks for a paste.
    if (r == twregion::pane) return 0;
    return 1;
  }
  if (button == 2 && r == twregion::input) return 1;
  if (button == 1 && (r == twregion::input || r == twregion::rows || r == twregion::pane)) selectdrag(x, y);
  return 0;
}

void textwinprompt(std::string_view prompt) { textwinsetln(prompt); }

void textwinsetln(std::string_view prompt) {
  if (!isopen()) return;
  if (textring.charpos > ringopenstart()) ringnewline();
  // An empty prompt counts as blank too, since all_of holds for an empty range.
  const bool blank = std::all_of(prompt.begin(), prompt.end(), [](char c) { return c == ' '; });
  if (!blank) tw.prompt = std::string(prompt.substr(0, promptmax));
  ringappend(tw.prompt);
  // Marks the characters just written as prompt. typedstart relies on this length; without it the
  // prompt would be read as typed text.
  ringsetprompt(static_cast<hxint>(tw.prompt.size()));
  textwinrepaint();
}

void textwinreprompt(std::string_view prompt) {
  if (!isopen()) return;
  // Stored first, because the line below is written from the stored prompt.
  textwinsetstored(prompt);
  // The old prompt is to go as well, so its length is cleared before the line is taken back to its
  // start.
  ringsetprompt(0);
  (void)ringunwrite(textring.charpos - ringopenstart());
  ringappend(tw.prompt);
  ringsetprompt(static_cast<hxint>(tw.prompt.size()));
  textwinrepaint();
}

hxint textwinerase(hxint n) {
  if (!isopen()) return 0;
  // The selection is held as ring positions, which may lie in the part about to be erased.
  textwinunsel();
  const hxint from = typedstart();
  if (textring.charpos == from) {
    xbell();
    return 0;
  }
  const hxint k = ringunwrite(n == 0 ? textring.charpos - from : n);
  textwinrepaint();
  return k;
}

void showprogress(hxint n) {
  if (runmode.guiflag == 0) return;
  if (n == 0) {
    // Five dots hold the place of the count. Later calls erase five characters and write five, so
    // a call with 0 has to come before the first count.
    textwinputv(".....", 1, -1);
  } else if (n == -1 || n == -2) {
    textwinputv(" ", n, 1);
  } else {
    (void)textwinerase(5);
    textwinputv(fmti(n, 5), 0, -1);  // "*****" when it does not fit
  }
}

const std::string& textwinstored() { return tw.prompt; }

void textwinsetstored(std::string_view prompt) {
  if (!std::all_of(prompt.begin(), prompt.end(), [](char c) { return c == ' '; }))
    tw.prompt = std::string(prompt.substr(0, promptmax));
}

void textwinputv(std::string_view text, hxint before, hxint after) {
  if (runmode.guiflag == 0 || !isopen()) {
    bufferput(text, before, after);
    return;
  }
  // Goes to the end of the open line, after anything already typed there.
  ringappend(text);
  if (after == 1) ringnewline();
  textwinrepaint();
}

void textwinnl() {
  if (!isopen()) return;
  ringnewline();
  textwinrepaint();
}

void textwinstatus(hxint colour) {
  // Other values leave the cursor as it was and just repaint. The background colour hides the
  // block because it then looks like the empty area.
  if (colour == tcol::background || colour == tcol::mark || colour == tcol::ready) tw.cursor = colour;
  textwinrepaint();
}

hxint textwinkey(hxint k) {
  if (!isopen()) return 0;
  tw.sel = false;
  const hxint from = typedstart();
  if (k == 13) {
    // Tested before the plain empty Return, so in the review layout the first Return closes the
    // review and adds no line.
    if (textring.charpos == from && tw.review == 1) {
      tonormal();
      return -1;
    }
    if (textring.charpos == from) {
      // Nothing typed: a new line with the stored prompt.
      ringnewline();
      ringappend(tw.prompt);
      ringsetprompt(static_cast<hxint>(tw.prompt.size()));
      textwinrepaint();
      return 0;
    }
    // Copied while the line is still open, as ringnewline starts a new one. The prompt stays out
    // because from lies after it.
    std::string line;
    for (hxint p = from; p < textring.charpos; ++p) line += ringchar(p);
    tw.typed = line;
    tw.typedpos = 0;
    ringnewline();
    textwinrepaint();
    return 1;
  }
  if (k == 8 || k == 21) {
    (void)textwinerase(k == 8 ? 1 : 0);
    return 0;
  }
  if (k == 22 || k <= 0 || k > 255) return 0;
  ringappend(std::string(1, static_cast<char>(k)));
  // The Escape character is already on the line, so Return finds typed text there and the
  // character is handed over as part of the line.
  if (k == 27) return textwinkey(13);
  textwinrepaint();
  return 0;
}

// Needs room for linelen characters. Line ends before the next text are skipped, so empty lines
// are not handed over and n = 0 means the range is used up.
void typedline(char* line, hxint& n) {
  std::fill(line, line + linelen, ' ');
  n = 0;
  while (tw.typedpos < tw.typed.size() && tw.typed[tw.typedpos] == '\n') ++tw.typedpos;
  if (tw.typedpos >= tw.typed.size()) return;
  std::string_view rest(tw.typed);
  rest.remove_prefix(tw.typedpos);
  rest = rest.substr(0, rest.find('\n'));
  const std::size_t k = linepiece(rest);
  std::copy(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(k), line);
  n = static_cast<hxint>(k);
  // Moves past the piece but not past a line end after it; the next call skips that. "ab", a line
  // end and "cd" give "ab", then "cd", then n = 0.
  tw.typedpos += k;
}

void typedclear() {
  tw.typed.clear();
  tw.typedpos = 0;
}

std::string textwintyping() {
  std::string t;
  for (hxint p = typedstart(); p < textring.charpos; ++p) t += ringchar(p);
  return t;
}

std::string typedrest() { return tw.typedpos < tw.typed.size() ? tw.typed.substr(tw.typedpos) : std::string(); }

void settypedrest(std::string rest) {
  tw.typed = std::move(rest);
  tw.typedpos = 0;
}

// Handles one received line per call and returns, so the caller can take the typed range before
// the next line replaces it. Empty lines are dealt with inside the loop.
hxint pastelines() {
  for (;;) {
    if (!isopen()) return 0;
    char buf[pastemax + 1];
    hxint len = pastemax;
    const hxint got = xselgetline(buf, len);
    if (got == 0) return 0;
    // Bounds the length to the buffer before the string is built from it.
    len = std::clamp<hxint>(len, 0, pastemax);
    std::string text(buf, static_cast<std::size_t>(len));
    // Control characters, tabs included, become blanks so that pasted text cannot act as keys. The
    // cast keeps characters above 127 from counting as negative and being blanked.
    for (char& c : text)
      if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    if (got == 1 && text.empty()) {
      ringnewline();
      ringappend(tw.prompt);
      ringsetprompt(static_cast<hxint>(tw.prompt.size()));
      textwinrepaint();
      continue;
    }
    ringappend(text);
    // A last piece without a line end stays on the open line, where typing can continue it.
    if (got != 1) {
      textwinrepaint();
      return 0;
    }
    // Read back from the ring rather than taken from text, so characters typed before the paste
    // are part of the line.
    std::string line;
    for (hxint p = typedstart(); p < textring.charpos; ++p) line += ringchar(p);
    tw.typed = line;
    tw.typedpos = 0;
    ringnewline();
    textwinrepaint();
    return 1;
  }
}

// Also clears the geometry, so nothing but background is painted until it is set again.
void textwinreset() { tw = Textwin{}; }

}  // namespace hx

// Text field editing: see wfield.h.
#include "gui/widgets/wfield.h"

#include <algorithm>
#include <string>

#include "core/signals.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/events.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wtrack.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "input/lexutil.h"

namespace hx {

namespace {

using namespace wfword;

// Draws and edits one-line text fields whose state lives in the words of the widget table and
// whose characters lie in the shared pool. Events come in through wfieldevent, which picks an
// edit, a cursor move or a drag selection; an edit writes pool and words first and then repaints
// the columns concerned, because the drawing code reads its colours and characters back from those
// words. The view is a window of columns over the text: word first holds the text position shown
// in column 1, and the cursor runs from 1 to length + 1. A selstart of 0 means no selection.
// Hidden fields still take edits made by direct calls, but paint nothing.
hxint w(hxint h, hxint k) { return wword(h, k); }
void set(hxint h, hxint k, hxint v) { wsetword(h, k, v); }
// The bit that wsetfield sets for a positive width; it picks the second set of colour slots.
bool styled(hxint h) { return (w(h, state) & wstate::toggle) != 0; }

// The text's room in the pool: max length characters and the blank after.
char* chars(hxint h) { return wpoolchars(w(h, buffer) + w(h, labellen), w(h, maxlen) + 1); }
// Positions outside the text read as a blank, so the cell after the last character can be drawn
// when the cursor stands there.
char at(hxint h, hxint p) { return p >= 1 && p <= w(h, length) ? chars(h)[p - 1] : ' '; }
// Index length is still inside the room that chars asks for, even when the text has its full
// maxlen characters.
void endblank(hxint h) { chars(h)[w(h, length)] = ' '; }

hxint margin(bool vertical) {
  hxint mx = 0, my = 0;
  wgetmargins(mx, my);
  return vertical ? my : mx;
}
// Left pixel of column 1. With x 10, margin 3, a label of 4 characters and cells 8 wide it is 10 +
// 6 + 32 + 2 = 50; without a label it is 15. The last 2 is the width of the box's border, so this
// must stay in step with the box drawn by wfielddraw.
hxint textx(hxint h) {
  const hxint l = w(h, labellen);
  return l > 0 ? w(h, x) + 2 * margin(false) + l * w(h, cw) + 2 : w(h, x) + margin(false) + 2;
}
// Pixel y grows upwards here (wring takes y1 as the top side), so the baseline word, a quarter of
// the font height, is added to the lower edge.
hxint baseliney(hxint h) { return w(h, y) + margin(true) + w(h, baseline) + 2; }

// selend may be length + 1, the place after the text, when a drag went past the last character.
bool selected(hxint h, hxint p) { return w(h, selstart) != 0 && p >= w(h, selstart) && p <= w(h, selend); }

// One visible column in its colours: plain, selected or under the cursor.
void drawcell(hxint h, hxint k, bool cursor) {
  // Column k shows text position first + k - 1: with first at 5, column 3 shows position 7.
  const hxint p = w(h, first) + k - 1, c = w(h, cw), my = margin(true);
  const hxint x0 = textx(h) + (k - 1) * c, y0 = w(h, y) + my + 1;
  const bool sel = selected(h, p), st = styled(h);
  wcolour(cursor ? 6 : sel ? (st ? 1 : 0) : (st ? 4 : 3));
  xfillpixels(x0, y0, x0 + c - 1, y0 + w(h, ch));
  const char ch1 = at(h, p);
  // The fill above has already painted a blank completely.
  if (ch1 == ' ') return;
  wcolour(cursor ? 1 : sel ? (st ? 0 : 1) : (st ? 1 : 0));
  xtextpixel(x0, baseliney(h));
  xstring(std::string_view(&ch1, 1));
}

// May fall outside 1..columns when the view has moved away from the cursor; callers test for that.
hxint cursorcol(hxint h) { return w(h, cursor) - w(h, first) + 1; }
bool cursorshown(hxint h) {
  const hxint k = cursorcol(h);
  return w(h, active) != 0 && k >= 1 && k <= w(h, columns);
}
// The guard for painting: edits update the words first and then ask this.
bool drawable(hxint h) { return wkindof(h) == wkind::field && wgshown(w(h, state)) != 0; }

// The visible columns from k on, the text's characters and blanks after.
void redrawfrom(hxint h, hxint k) {
  const hxint cols = w(h, columns);
  if (k < 1) k = 1;
  if (k > cols) return;
  // Characters left to show from column k. With length 10, first 4, k 2 and 8 columns this gives
  // 6: columns 2 to 7 show positions 5 to 10, and the one column left is filled as a blank. The
  // early return for k > cols keeps the upper bound of the clamp from falling below its lower one.
  const hxint text = std::clamp(w(h, length) + 1 - w(h, first) - k + 1, hxint{0}, cols - k + 1);
  wfieldspan(h, k, text, cols - k + 1 - text);
  if (cursorshown(h)) wcursor(h, 0);
}

void redrawall(hxint h) { redrawfrom(h, 1); }

// The selection between two positions; only the columns whose look changes
// are drawn again.
void setselection(hxint h, hxint a, hxint b) {
  // The old range must be read before the words are overwritten; the loop compares old and new
  // look column by column.
  const hxint s0 = w(h, selstart), e0 = w(h, selend);
  const hxint s1 = std::min(a, b), e1 = std::max(a, b);
  set(h, selstart, s1);
  set(h, selend, e1);
  if (!drawable(h)) return;
  const hxint f = w(h, first), cols = w(h, columns);
  for (hxint k = 1; k <= cols; ++k) {
    const hxint p = f + k - 1;
    const bool was = s0 != 0 && p >= s0 && p <= e0, now = p >= s1 && p <= e1;
    if (was != now) drawcell(h, k, false);
  }
  // The loop may have painted over the cursor's cell, so the cursor goes on last.
  if (cursorshown(h)) wcursor(h, 0);
}

// Gives or takes the cursor. The word changes before the painting, and the field's text and
// selection stay as they are.
void activate(hxint h, bool on) {
  set(h, active, on ? 1 : 0);
  if (!drawable(h)) return;
  if (on) wcursor(h, 0);
  else wcursor(h, 1);
  winflush(0);
}

// Control characters of pasted text become blanks.
std::string printable(std::string_view s) {
  std::string t(s);
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return t;
}

// Takes in the selection text when it arrives. One line of at most 80 characters is asked for at a
// time, and the first that is not empty ends the work. Everything goes through wfieldinsert, so
// the length limit and the numeric filter hold for pasted text too.
void pasted(hxint h) {
  char buf[81];
  hxint len = 0;
  for (;;) {
    const hxint r = wselline(buf, 80, len);
    if (len == 0) {
      if (r != 1) return;  // nothing left
      // A leading empty line: its line feed, as a blank.
      wfieldinsert(h, " ");
      continue;
    }
    // The first line that holds text; its line feed is dropped.
    wfieldinsert(h, printable(std::string_view(buf, static_cast<std::size_t>(len))));
    return;
  }
}

// The drag of a selection from the clicked position until the release.
hxint dragselect(hxint h, hxint px, hxint py, hxint xoff) {
  // The fixed end of the selection. wfieldevent has just put the cursor on the clicked position,
  // so this must be read before scrolling moves the cursor.
  const hxint anchor = w(h, cursor);
  bool moved = false;
  hxint dx = 0, dy = 0;
  const hxint cols = w(h, columns);
  for (;;) {
    const hxint in = wwaitclick(evcode::left, px, py, 2, true, false, dx, dy, -1000000, -1000000, 1000000, 1000000);
    if (in < 0) break;
    hxint k = wfieldcolumn(h, px + dx - xoff);
    // The old selection goes at the first movement, not at the press, so a plain click leaves it
    // standing.
    if (!moved) {
      moved = true;
      wselclear(h);
    }
    // Beyond the visible part while the view can scroll: one column every
    // 30 ms, until the pointer comes back or a button event comes.
    while (k == -1 || k == -2) {
      if (k == -1 && w(h, first) <= 1) break;
      timerwait(30000);
      // The position that the next scroll step brings into view. With first 3 and 10 columns,
      // going right gives 13; first then becomes 4 and position 13 stands in column 10. The test
      // below stops at position 1 and at length + 1.
      const hxint to = k == -1 ? w(h, first) - 1 : w(h, first) + cols;
      if (to < 1 || to > w(h, length) + 1) break;
      if (k == -1) set(h, first, w(h, first) - 1);
      else set(h, first, w(h, first) + 1);
      set(h, cursor, to);
      set(h, selstart, std::min(anchor, to));
      set(h, selend, std::max(anchor, to));
      // A scroll step shifts each column, so a partial repaint as in setselection would not do.
      if (drawable(h)) redrawall(h);
      // Pending events until a button event, which ends the scrolling.
      bool button = false;
      // Events are taken off the queue here so that they cannot pile up during the scrolling.
      // Exposures are noted for a later redraw, and a button event is only looked at and stays in
      // the queue.
      while (xpeekevent() != 0) {
        const hxint c = xpeekevent();
        if (c == evcode::left || c == evcode::middle || c == evcode::right) {
          button = true;
          break;
        }
        hxint d = 0, ex = 0, ey = 0;
        if (xnextevent(d, ex, ey) == evcode::redraw) exposemark(d);
      }
      // Without this test a closed display would leave the loop running with no button event to
      // end it.
      if (button || !xdisplayopen()) break;
      k = wfieldcolumn(h, xpointerpos(32) - xoff);
    }
    // The column is turned into a position and held to length + 1, the place after the last
    // character.
    if (k >= 1) setselection(h, anchor, std::min(w(h, first) + k - 1, w(h, length) + 1));
    else if (w(h, selstart) == 0) setselection(h, anchor, anchor);
  }
  // The selection painting may have covered the cursor, or scrolling may have moved it.
  if (drawable(h)) wcursor(h, 0);
  if (!moved || w(h, selstart) == 0) return 0;
  // selend can lie one past the text, so the copy is cut at length. That extra place stands for a
  // line end: with text "abc" and selection 2..4 the copied text is "bc" followed by a line feed.
  const hxint s = w(h, selstart), e = std::min(w(h, selend), w(h, length));
  std::string text;
  if (e >= s) text.assign(chars(h) + s - 1, static_cast<std::size_t>(e - s + 1));
  if (w(h, selend) >= w(h, length) + 1) text += '\n';
  wselcopy(text, 14);
  return wfflag::selected;
}

}  // namespace

// The view points into the pool itself. The edits below copy it into a string before they change
// anything, since writing or growing the pool would alter or invalidate it.
std::string_view wfieldchars(hxint h) {
  if (wkindof(h) != wkind::field) return {};
  return wpooltext(w(h, buffer) + w(h, labellen), w(h, length));
}

// Paints count columns as characters and the next blanks columns in one fill, both clipped to the
// visible columns. With from 3, count 4 and blanks 2, cells 3 to 6 are drawn and 7 to 8 filled.
void wfieldspan(hxint h, hxint from, hxint count, hxint blanks) {
  if (!drawable(h)) return;
  for (hxint k = from; k < from + count && k <= w(h, columns); ++k)
    if (k >= 1) drawcell(h, k, false);
  const hxint c = w(h, cw), my = margin(true);
  const hxint k0 = std::max<hxint>(from + count, 1), k1 = std::min(from + count + blanks - 1, w(h, columns));
  if (k1 >= k0) {
    wcolour(styled(h) ? 4 : 3);
    const hxint x0 = textx(h) + (k0 - 1) * c, y0 = w(h, y) + my + 1;
    xfillpixels(x0, y0, textx(h) + k1 * c - 1, y0 + w(h, ch));
  }
}

// Repaints the whole cell in either look, so drawing the cursor twice does no harm. A cursor
// outside the view is skipped.
void wcursor(hxint h, hxint flag) {
  if (!drawable(h)) return;
  const hxint k = cursorcol(h);
  if (k < 1 || k > w(h, columns)) return;
  drawcell(h, k, (flag & 1) == 0);
}

// Draws characters without clearing the columns after them, so it suits a box whose background is
// already filled, as in wfielddraw.
void wfieldredraw(hxint h) {
  if (!drawable(h)) return;
  if (w(h, length) != 0) wfieldspan(h, 1, std::min(w(h, columns), w(h, length) + 1 - w(h, first)), 0);
  if (w(h, active) != 0) wcursor(h, 0);
}

// Paints back to front: background, border, label, then the text and cursor, since each step may
// cover what came before.
void wfielddraw(hxint h, hxint shadow) {
  if (!drawable(h)) return;
  const hxint mx = margin(false), my = margin(true), c = w(h, cw), l = w(h, labellen);
  const hxint bx = l > 0 ? w(h, x) + mx + l * c : w(h, x), by = w(h, y);
  // Corners are inclusive, hence the - 1. With x 10, margin 3, label 4, cell 8 and 10 columns, bx
  // is 45 and bx1 is 134; from x that is 125 pixels, the width wfieldwidth gives.
  const hxint bx1 = bx + 2 * mx + w(h, columns) * c + 4 - 1, by1 = by + 2 * my + w(h, ch) + 4 - 1;
  const bool st = styled(h);
  xlinewidth(1);
  wcolour(st ? 4 : 3);
  xfillpixels(bx, by, bx1, by1);
  // Two nested rings of one pixel each make the border; the 2 in textx and baseliney steps over
  // them.
  wring(bx, by, bx1, by1, 2, 0);
  wring(bx + 1, by + 1, bx1 - 1, by1 - 1, 1, st ? 0 : 4);
  if (l > 0) {
    const std::string_view label = wpooltext(w(h, buffer), l);
    wcolour(w(h, labelslot));
    xtextpixel(w(h, x), baseliney(h));
    xstring(label);
    // A disabled field's label is drawn again one pixel to the right and up in the shadow colour.
    if (wgdisabled(w(h, state)) != 0) {
      wcolour(shadow);
      xtextpixel(w(h, x) + 1, baseliney(h) + 1);
      xstring(label);
    }
  }
  wfieldredraw(h);
  winflush(0);
}

// Replaces the text, cut to maxlen, drops the selection and puts the cursor after the end. The
// words change in every case; redraw bit 0 merely decides about painting.
void wfieldset(hxint h, std::string_view text, hxint redraw) {
  if (wkindof(h) != wkind::field) return;
  const hxint n = std::min<hxint>(static_cast<hxint>(text.size()), w(h, maxlen));
  std::copy(text.begin(), text.begin() + n, chars(h));
  set(h, length, n);
  endblank(h);
  set(h, selstart, 0);
  set(h, selend, 0);
  set(h, cursor, n + 1);
  // Keeps the end in view with a column for the cursor. For 12 characters in 10 columns first
  // becomes 4, and the cursor at 13 stands in column 10.
  const hxint cols = w(h, columns);
  set(h, first, n >= cols ? n - cols + 2 : 1);
  if ((redraw & 1) != 0 && drawable(h)) {
    const hxint shown = std::clamp(n - w(h, first) + 1, hxint{0}, cols);
    wfieldspan(h, 1, shown, cols - shown);
    if (w(h, active) != 0) wcursor(h, 0);
    winflush(0);
  }
}

// A target other than 0 wins over step. Moves beyond either end are held at 1 and length + 1.
void wcursormove(hxint h, hxint step, hxint target) {
  if (wkindof(h) != wkind::field) return;
  const hxint cur = w(h, cursor), len = w(h, length);
  const hxint move = target != 0 ? target - cur : step;
  if ((cur == 1 && move < 0) || (cur == len + 1 && move > 0) || move == 0) return;
  const hxint np = std::clamp(cur + move, hxint{1}, len + 1);
  const hxint f = w(h, first), cols = w(h, columns);
  // Moving out on the left shifts the view by the same distance, so the cursor keeps its column
  // where it can: first 5, cursor 7 and target 4 give first 2, column 3 before and after. Moving
  // out on the right puts the cursor in the last column.
  if (np < f) {
    set(h, cursor, np);
    set(h, first, std::max<hxint>(1, f + (np - cur)));
    if (drawable(h)) redrawall(h);
  } else if (np > f + cols - 1) {
    set(h, cursor, np);
    set(h, first, np - cols + 1);
    if (drawable(h)) redrawall(h);
  } else {
    // The old cell must be restored before the cursor word changes, because wcursor finds the cell
    // through that word.
    if (drawable(h)) wcursor(h, 1);
    set(h, cursor, np);
    if (cursorshown(h)) wcursor(h, 0);
  }
  winflush(0);
}

// Filters typing while one of three list tools has a window; otherwise every character passes. pos
// is the insertion position, at most length + 1, and the character itself must not be in the text
// yet.
bool wnumfilter(hxint h, char c, hxint pos) {
  const bool points = listtoolwin(listtool::points) != 0, edges = listtoolwin(listtool::edges) != 0,
             welds = listtoolwin(listtool::spotwelds) != 0;
  if (!points && !edges && !welds) return true;
  auto lower = [](char ch) {
    char out = ch;
    lowerchar(ch, out);
    return out;
  };
  const std::string_view text = wfieldchars(h);
  // The character before the insertion point, and the one before it: the
  // label's last character, or a blank, before the first text position.
  auto before = [&](hxint p) {
    if (p >= 1) return lower(text[static_cast<std::size_t>(p - 1)]);
    const hxint l = w(h, labellen);
    if (p == 0 && l > 0) return lower(wpooltext(w(h, buffer) + l - 1, 1)[0]);
    return ' ';
  };
  // Lower case from here on, so E and D count as exponent letters like e and d.
  c = lower(c);
  const char p = before(pos - 1), q = before(pos - 2);
  bool hasdot = false, hasexp = false;
  for (const char t : text) {
    const char u = lower(t);
    hasdot = hasdot || u == '.';
    hasexp = hasexp || u == 'e' || u == 'd';
  }
  auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  // One point and one exponent per text, and no exponent in an empty one. These tests look at the
  // whole text, the later ones at the neighbours before the insertion point.
  if (c == '.' && hasdot) return false;
  if ((c == 'e' || c == 'd') && (text.empty() || hasexp)) return false;
  if (digit(c)) return true;
  // The edge and spot weld lists take digits alone; what follows applies to the points list.
  if (edges || welds) return false;
  // An exponent needs a digit before it, or a point with a digit before that: "1.e" passes, "-.e"
  // does not.
  if (c == 'e' || c == 'd') return digit(p) || (p == '.' && digit(q));
  if (c == '+' || c == '-') return p != '+' && p != '-';
  if (c == '.') return digit(p) || p == ' ' || p == '+' || p == '-';
  return false;
}

// Inserts at the cursor as much as fits and as the filter accepts. Text beyond the free room is
// cut without a bell; the bell sounds when there is no room at all or a character is refused.
void wfieldinsert(hxint h, std::string_view add) {
  if (wkindof(h) != wkind::field) return;
  const hxint room = w(h, maxlen) - w(h, length);
  const hxint n = std::min<hxint>(static_cast<hxint>(add.size()), room);
  if (n < 1) {
    if (!add.empty()) xbell();
    return;
  }
  const hxint cur = w(h, cursor);
  std::string text(wfieldchars(h));
  hxint m = 0;
  for (; m < n; ++m) {
    // The filter sees the text with the characters accepted before this one.
    const char c = add[static_cast<std::size_t>(m)];
    std::copy(text.begin(), text.end(), chars(h));
    set(h, length, static_cast<hxint>(text.size()));
    // The first refusal ends the insertion and keeps what came before: "1.5.2" put into an empty
    // field of the points list leaves "1.5", and the last 2 is not tried.
    if (!wnumfilter(h, c, cur + m)) {
      xbell();
      break;
    }
    text.insert(static_cast<std::size_t>(cur - 1 + m), 1, c);
  }
  // The loop stores the text before each new character, so the last accepted one reaches the pool
  // here.
  std::copy(text.begin(), text.end(), chars(h));
  set(h, length, static_cast<hxint>(text.size()));
  endblank(h);
  if (m == 0) return;
  // A selection at or after the cursor moves along: 5..7 becomes 7..9 when two characters go in at
  // 3. One that spans the cursor is dropped, and one before it stays.
  const hxint s = w(h, selstart), e = w(h, selend);
  if (s != 0 && s >= cur) {
    set(h, selstart, s + m);
    set(h, selend, e + m);
  } else if (s != 0 && s < cur && e >= cur) {
    set(h, selstart, 0);
    set(h, selend, 0);
  }
  set(h, cursor, cur + m);
  if (!drawable(h)) return;
  const hxint cols = w(h, columns);
  // Columns before the insertion are unchanged while the view stays; otherwise the view moves
  // until the cursor is in the last column.
  if (cur + m <= w(h, first) + cols - 1) {
    redrawfrom(h, cur - w(h, first) + 1);
  } else {
    set(h, first, cur + m - cols + 1);
    redrawall(h);
  }
  winflush(0);
}

void wfieldbackspace(hxint h, hxint n) {
  if (wkindof(h) != wkind::field) return;
  const hxint cur = w(h, cursor), f = w(h, first);
  // No more than the characters before the cursor. With the cursor at 6 and n 2, positions 4 and 5
  // go and the cursor ends at 4.
  const hxint m = std::min(n, cur - 1);
  if (m < 1) return;
  std::string text(wfieldchars(h));
  text.erase(static_cast<std::size_t>(cur - 1 - m), static_cast<std::size_t>(m));
  std::copy(text.begin(), text.end(), chars(h));
  set(h, length, static_cast<hxint>(text.size()));
  endblank(h);
  const hxint nc = cur - m;
  set(h, cursor, nc);
  // A selection that reaches the new cursor position or beyond may have lost or shifted
  // characters, so it is dropped; one wholly before it stays valid.
  if (w(h, selstart) != 0 && w(h, selend) >= nc) {
    set(h, selstart, 0);
    set(h, selend, 0);
  }
  if (!drawable(h)) {
    if (nc < f) set(h, first, nc);
    return;
  }
  if (nc < f) {
    set(h, first, nc);
    // With the cursor in column 1 the removed characters lay left of the view, and first moves
    // back by the same number: the visible characters stay, and just the cursor is drawn.
    if (cur > f) redrawall(h);
    else if (cursorshown(h)) wcursor(h, 0);
  } else {
    redrawfrom(h, nc - f + 1);
  }
  winflush(0);
}

// Deletes from the cursor onwards; the cursor keeps its position, and n is cut to the characters
// that are left.
void wfielddelete(hxint h, hxint n) {
  if (wkindof(h) != wkind::field) return;
  const hxint cur = w(h, cursor), len = w(h, length);
  if (cur == len + 1 || n < 1) return;
  const hxint m = std::min(n, len - cur + 1);
  std::string text(wfieldchars(h));
  text.erase(static_cast<std::size_t>(cur - 1), static_cast<std::size_t>(m));
  std::copy(text.begin(), text.end(), chars(h));
  set(h, length, static_cast<hxint>(text.size()));
  endblank(h);
  const hxint s = w(h, selstart), e = w(h, selend);
  // A selection after the removed piece moves back: with the cursor at 3 and two characters gone,
  // 6..8 becomes 4..6. One that overlaps the piece is dropped.
  if (s != 0 && s > cur + m - 1) {
    set(h, selstart, s - m);
    set(h, selend, e - m);
  } else if (s != 0 && e >= cur) {
    set(h, selstart, 0);
    set(h, selend, 0);
  }
  if (!drawable(h)) return;
  redrawfrom(h, cur - w(h, first) + 1);
  winflush(0);
}

void wselclear(hxint h) {
  if (wkindof(h) != wkind::field) return;
  // The range is kept for the repaint, but the words are cleared first, since drawcell would
  // otherwise paint the cells as selected again.
  const hxint s = w(h, selstart), e = w(h, selend);
  set(h, selstart, 0);
  set(h, selend, 0);
  if (s == 0 || !drawable(h)) return;
  const hxint f = w(h, first), cols = w(h, columns);
  // Text positions turned into columns and clipped: first 4 with selection 5..7 repaints columns 2
  // to 4.
  for (hxint k = std::max<hxint>(1, s - f + 1); k <= std::min(cols, e - f + 1); ++k) drawcell(h, k, false);
  if (cursorshown(h)) wcursor(h, 0);
  winflush(0);
}

void wfieldlabel(hxint h, std::string_view label, hxint bgslot, hxint redraw) {
  if (wkindof(h) != wkind::field) return;
  const hxint l = w(h, labellen);
  char* p = wpoolchars(w(h, buffer), l);
  // The label keeps its length, cut or filled with blanks, because the text starts right after it
  // in the pool.
  for (hxint k = 0; k < l; ++k) p[k] = k < static_cast<hxint>(label.size()) ? label[static_cast<std::size_t>(k)] : ' ';
  if ((redraw & 1) == 0 || !drawable(h) || l == 0) return;
  const hxint my = margin(true), x0 = w(h, x), y0 = w(h, y) + my + 1;
  wcolour(bgslot);
  xfillpixels(x0 - 1, y0, x0 + l * w(h, cw), y0 + w(h, ch) + 1);
  const std::string_view text = wpooltext(w(h, buffer), l);
  wcolour(w(h, labelslot));
  xtextpixel(x0, baseliney(h));
  xstring(text);
  if (wgdisabled(w(h, state)) != 0) {
    wcolour(bgslot);
    xtextpixel(x0 + 1, baseliney(h) + 1);
    xstring(text);
  }
  winflush(0);
}

// The column under a pixel, for a drag: -1 left of a scrolled text, -2 right of the view with more
// text to come. When the text's end is in view the result stops one column after it: 5 characters
// from first 1 in 10 columns give at most 6.
hxint wfieldcolumn(hxint h, hxint px) {
  const hxint tx = textx(h), f = w(h, first), cols = w(h, columns), len = w(h, length);
  if (px < tx) return f == 1 ? 1 : -1;
  const hxint k = (px - tx) / w(h, cw) + 1;
  if (len - f + 2 <= cols) return std::min(k, len - f + 2);
  return k > cols ? -2 : k;
}

// Decides what a press does: 0 outside the field, -1 on its label or border, otherwise the column,
// held to the place after the last character.
hxint wfieldhit(hxint h, hxint px, hxint py) {
  const hxint x0 = w(h, x), y0 = w(h, y);
  if (px < x0 || px > x0 + wfieldwidth(h) - 1 || py < y0 || py > y0 + wfieldheight(h) - 1) return 0;
  const hxint tx = textx(h), c = w(h, cw), my = margin(true);
  if (px < tx || px > tx + w(h, columns) * c - 1 || py < y0 + 2 || py > y0 + 2 * my + w(h, ch) + 1) return -1;
  return std::min((px - tx) / c + 1, w(h, length) - w(h, first) + 2);
}

void wfieldevent(hxint code, hxint detail, hxint px, hxint py, hxint h, hxint& flags, hxint xoff, hxint yoff) {
  flags = 0;
  if (wkindof(h) != wkind::field || wgshown(w(h, state)) == 0) return;
  const bool act = w(h, active) != 0;
  // A field without the focus reacts to a press, a lost selection and a focus change; keys and
  // arriving paste text pass it by.
  if (!act && code != evcode::left && code != evcode::sellost && code != evcode::change) return;
  switch (code) {
    case evcode::key:
      if (detail == 8) wfieldbackspace(h, 1);
      else if (detail == 13) flags |= wfflag::enter;
      else if (detail == 127) wfielddelete(h, 1);
      else if (detail == 21) wfieldset(h, {}, 1);
      else if (detail >= 32 && detail <= 126) {
        const char c = static_cast<char>(detail);
        wfieldinsert(h, std::string_view(&c, 1));
      }
      break;
    case evcode::rightarrow:
      if (detail == 1) wcursormove(h, 1, 0);
      break;
    case evcode::leftarrow:
      if (detail == 1) wcursormove(h, -1, 0);
      break;
    case evcode::middle:
      if (detail == 1) {
        // This asks for the text; the characters are inserted when the seltext event comes, so the
        // field must still be active then.
        wselpaste(14);
        flags |= wfflag::paste;
      }
      break;
    case 11:  // the Paste key
      if (detail == 1) {
        wselpaste(13);
        flags |= wfflag::paste;
      }
      break;
    case evcode::seltext:
      pasted(h);
      break;
    case evcode::sellost:
      wselclear(h);
      if (act) wcursor(h, 0);
      break;
    case evcode::change:
      activate(h, detail != 0);
      break;
    case evcode::left: {
      if (detail != 1) break;
      const hxint k = wfieldhit(h, px - xoff, py - yoff);
      if (k == 0) {
        if (act) {
          activate(h, false);
          flags |= wfflag::left;
        }
      } else if (k == -1) {
        // A press on the label or border gives the focus and leaves the cursor where it was.
        if (!act) {
          activate(h, true);
          flags |= wfflag::activated;
        }
      } else {
        if (!act) {
          set(h, active, 1);
          flags |= wfflag::activated;
        }
        wcursormove(h, 0, w(h, first) + k - 1);
        // wcursormove returns without painting when the cursor is already on the clicked position,
        // so a newly active field needs this call to show it.
        if (drawable(h)) wcursor(h, 0);
        // Takes the screen position and the offset apart, since dragselect adds the pointer's
        // movement before it subtracts the offset.
        flags |= dragselect(h, px, py, xoff);
      }
      break;
    }
    default:
      break;
  }
}

void wfocus(hxint h, bool flag) {
  if (wkindof(h) != wkind::field) return;
  hxint flags = 0;
  if (flag) {
    // A field that is active, disabled or hidden is not given the focus.
    if (w(h, active) != 0 || wgdisabled(w(h, state)) != 0 || wgshown(w(h, state)) == 0) return;
    wfieldevent(evcode::change, 1, 0, 0, h, flags, 0, 0);
  } else {
    if (w(h, active) == 0) return;
    wfieldevent(evcode::change, 0, 0, 0, h, flags, 0, 0);
  }
}

}  // namespace hx

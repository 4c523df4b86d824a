// The Help window: see helpwin.h.
#include "gui/windows/helpwin.h"

#include <algorithm>

#include "gui/dialogues/helptext.h"
#include "gui/dialogues/menudata.h"
#include "gui/tools/drawstate.h"
#include "gui/windows/nextwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

constexpr hxint keymax = 15;
constexpr hxint widthmax = 50;

// The colours, by the X layer's colour numbers.
namespace hcol {
constexpr hxint back = 5, text = 4, keyword = 3, title = 8, titletext = 7, arrow = 1, lit = 2;
}

// State shared by the whole window. first is the text line shown in the top row, counted from 1; 0
// means no page is drawn yet, and helpline and helpscroll then do nothing. Pixel y runs upwards,
// so top is greater than bottom.
Helpstate hs;

const std::string& topickey() { return hs.topic == 2 ? hs.searchkey : hs.menukey; }

// The window's size and font; false when slot 3 holds no window.
bool takegeometry() {
  // Puts bottom back to 1, the full window height, so a caller that wants a box shrunk to a short
  // text must work bottom out again afterwards.
  if (winsel(-helpwinslot) == 0) return false;
  winsize(hs.width, hs.height);
  hs.charw = std::max<hxint>(1, xcharwidth("M"));
  hs.rowh = std::max<hxint>(1, xfontheight() + 2);
  hs.descent = xfontdescent();
  hs.left = 1;
  hs.right = hs.width - 2;
  hs.top = hs.height - 2;
  hs.bottom = 1;
  return true;
}

// The pixel rows of row r of the box (0 the title row).
hxint rowtop(hxint r) { return hs.top - hs.framew - r * hs.rowh; }

// Covers exactly rowh pixel rows, so neighbouring rows neither overlap nor leave a gap: with rowh
// 15 and t 100 it fills 86 to 100, and the next row starts at 85.
void fillrow(hxint r, hxint colour) {
  xcolour(colour);
  const hxint t = rowtop(r);
  xfillpixels(hs.left + hs.framew, t - hs.rowh + 1, hs.right - hs.framew, t);
}

void text(hxint x, hxint r, hxint colour, std::string_view s) {
  if (s.empty()) return;
  xcolour(colour);
  xtextpixel(x, rowtop(r) - hs.rowh + 2 + hs.descent);
  xstring(s);
}

void drawarrow(char which) {
  if (!hs.scrollable) return;
  xcolour(hs.arrow == which ? hcol::lit : hcol::arrow);
  const hxint span = 3 * hs.charw, off = hs.framew / 2 + hs.charw;
  const hxint t = rowtop(0), b = t - hs.rowh + 2;
  xpolystart();
  if (which == 'u') {
    const hxint x0 = hs.left + off;
    xlinepixel(x0, b);
    xlinepixel(x0 + span, b);
    xlinepixel(x0 + span / 2, t);
  } else {
    const hxint x1 = hs.right - off;
    xlinepixel(x1 - span, t);
    xlinepixel(x1, t);
    xlinepixel(x1 - span / 2, b);
  }
  xpolyfill();
}

// The arrow under the pointer (window pixels, y upwards): ' ' for none.
char arrowat(hxint x, hxint y) {
  // The sensitive areas are five characters wide at either end of the title row, wider than the
  // three-character triangles drawn there.
  if (y > rowtop(0) || y <= rowtop(0) - hs.rowh) return ' ';
  if (x >= hs.left && x <= hs.left + 5 * hs.charw) return 'u';
  if (x <= hs.right && x >= hs.right - 5 * hs.charw) return 'd';
  return ' ';
}

void sethighlight(char a) {
  if (a == hs.arrow) return;
  const char old = hs.arrow;
  // Must be set before the redraws, since drawarrow picks the colour by comparing with it: the old
  // arrow then comes out plain and the new one lit.
  hs.arrow = a;
  if (winsel(-helpwinslot) == 0) return;
  if (old != ' ') drawarrow(old);
  if (a != ' ') drawarrow(a);
  xflush();
}

void drawframe() {
  xcolour(hcol::back);
  xfillpixels(0, 0, hs.width - 1, hs.height - 1);
  xcolour(hcol::text);
  const hxint x0 = hs.left, x1 = hs.right, y0 = hs.bottom, y1 = hs.top;
  xfillpixels(x0, y1 - hs.framew + 1, x1, y1);
  xfillpixels(x0, y0, x1, y0 + hs.framew - 1);
  xfillpixels(x0, y0, x0 + hs.framew - 1, y1);
  xfillpixels(x1 - hs.framew + 1, y0, x1, y1);
}

void moveto(hxint t) {
  if (!hs.scrollable) return;
  const hxint f = helpfirst(t, static_cast<hxint>(hs.lines.size()), hs.rows);
  if (f != hs.first) helppage(f);
}

}  // namespace

const Helpstate& helpstate() { return hs; }

// One row is taken off for the title: height 200, frame 2 and rowh 15 give 196 / 15 = 13, so 12
// text rows.
hxint helprows(hxint boxheight, hxint framew, hxint rowh) {
  if (rowh <= 0) return 1;
  return std::max<hxint>(1, (boxheight - 2 * framew) / rowh - 1);
}

// Scrolling stops with about half a page of text still in view: 40 lines and 12 rows give 40 - 6 +
// 1 = 35 as the last first line. A text shorter than that, or empty, gives 1.
hxint helpfirst(hxint t, hxint lines, hxint rows) {
  if (t <= 0) return 1;
  // A page of one row would otherwise start past the last line.
  const hxint last = std::max<hxint>(1, std::min(lines, lines - rows / 2 + 1));
  return std::clamp<hxint>(t, 1, last);
}

// Stores the key only, cut to keymax characters; the window shows it at the next helpshow.
void sethelpkey(hxint topic, std::string_view key) {
  std::string& k = topic == 2 ? hs.searchkey : hs.menukey;
  k.assign(key.substr(0, keymax));
}

void helpwinopen(hxint x1, hxint x2, hxint y1, hxint y2, hxint create) {
  if (!xdisplayopen()) return;
  if (create == 1 && winsel(helpwinslot) == 0) {
    nwreset();
    nwtitle("Help", 4);
    nwiconname("Help", 4);
    nwpos(x1, y1);
    nwsize(x2 - x1 + 1, y2 - y1 + 1);
    hxint s = helpwinslot;
    (void)nwcreate(s);
  }
  (void)takegeometry();
  hs.scrollable = false;
}

void helpshow(hxint topic, hxint& empty) {
  empty = 0;
  // Another topic value, such as 0, keeps the current one, so the same entry is looked up and laid
  // out again.
  if (topic == 1 || topic == 2) hs.topic = topic;
  hs.first = 0;
  if (!takegeometry()) return;
  const hxint width = std::min<hxint>(widthmax, (hs.right - hs.left - hs.framew) / hs.charw);
  Helprows entry = helptopic(menufiletext(), topickey(), width, hs.topic == 1, menumarks());
  hs.lines = std::move(entry.lines);
  hs.found = entry.firstpart;
  if (hs.lines.empty()) {
    empty = 1;
    return;
  }
  const hxint n = static_cast<hxint>(hs.lines.size());
  // The title row counts as one more row. A text that fits gets no arrows, and the box shrinks
  // upwards to it: 10 lines, rowh 15 and frame 2 need 169 pixels, so with top 298 bottom becomes
  // 130.
  hs.scrollable = (n + 1) * hs.rowh + 2 * hs.framew > hs.top - hs.bottom + 1;
  if (!hs.scrollable) hs.bottom = hs.top - ((n + 1) * hs.rowh + 2 * hs.framew) + 1;
  hs.rows = helprows(hs.top - hs.bottom + 1, hs.framew, hs.rowh);
  drawframe();
  helppage(0);
}

void helppage(hxint t) {
  const hxint n = static_cast<hxint>(hs.lines.size());
  const hxint f = helpfirst(t, n, hs.rows);
  if (f == hs.first && hs.first != 0 && t != 0) return;
  if (winsel(-helpwinslot) == 0) return;
  hs.first = f;
  fillrow(0, hcol::title);
  drawarrow('u');
  drawarrow('d');
  const std::string& key = topickey();
  const hxint mid = (hs.left + hs.right) / 2;
  text(mid - static_cast<hxint>(key.size()) * hs.charw / 2, 0, hcol::titletext, key);
  const hxint x = hs.left + hs.framew + hs.charw / 2;
  for (hxint r = 1; r <= hs.rows; ++r) {
    const hxint j = f + r - 1;
    const bool inverted = j <= hs.found;
    fillrow(r, inverted ? hcol::text : hcol::back);
    // The row was filled before this test, so rows past the end of the text lose what the previous
    // page left there.
    if (j > n) continue;
    const std::string& l = hs.lines[static_cast<std::size_t>(j - 1)];
    if (inverted || l.empty() || l[0] == ' ') {
      text(x, r, inverted ? hcol::back : hcol::text, l);
      continue;
    }
    // The first word gets the keyword colour; a line without a space has its first two characters
    // coloured instead.
    std::size_t w = l.find(' ');
    if (w == std::string::npos) w = std::min<std::size_t>(2, l.size());
    text(x, r, hcol::keyword, std::string_view(l).substr(0, w));
    text(x + static_cast<hxint>(w) * hs.charw, r, hcol::text, std::string_view(l).substr(w));
  }
  // The frame line under the last row.
  xcolour(hcol::text);
  // In a scrollable box the rows seldom fill the height exactly, so this line closes the text
  // above the outer frame; in a shrunk box it falls on the frame's own bottom edge.
  const hxint y = rowtop(hs.rows + 1);
  xfillpixels(hs.left, y - hs.framew + 1, hs.right, y);
  xflush();
}

// Positive n moves towards the start of the text, negative n towards its end.
void helpline(hxint n) {
  if (n == 0 || hs.first == 0) return;
  moveto(hs.first - n);
}

void helpscroll(hxint n) {
  if (n == 0 || hs.first == 0) return;
  moveto(n > 0 ? hs.first - hs.rows * n + 1 : hs.first + hs.rows * (-n) - 1);
}

void helpevent(hxint code, hxint state, hxint x, hxint y, hxint request) {
  hxint empty = 0;
  // A request takes precedence over the event code; 3 shows the current topic again.
  if (request == 1 || request == 2) {
    helpshow(request, empty);
    return;
  }
  if (request == 3) {
    helpshow(0, empty);
    return;
  }
  switch (code) {
    case 1:
    case 2: {
      if (state != 1) return;
      const char a = arrowat(x, y);
      if (a == ' ') {
        sethighlight(' ');
      } else if (code == 1) {
        helpscroll(a == 'u' ? 1 : -1);
      } else {
        helpline(a == 'u' ? 1 : -1);
      }
      return;
    }
    case 16:
      if (hs.scrollable) sethighlight(' ');
      return;
    case 32:
    case 64:
      // arrowat does not look at scrollable, so the test here keeps an undrawn arrow from being
      // marked as lit.
      if (hs.scrollable) sethighlight(arrowat(x, y));
      return;
    case 0x200000:
      if (state < 1) {
        if (!takegeometry()) return;
        // takegeometry has just reset bottom, so the shrunk box of a short text is worked out
        // again from the lines kept by helpshow.
        if (!hs.scrollable && !hs.lines.empty())
          hs.bottom = hs.top - ((static_cast<hxint>(hs.lines.size()) + 1) * hs.rowh + 2 * hs.framew) + 1;
        drawframe();
        helppage(0);
      } else {
        helpshow(0, empty);
      }
      return;
    default: return;
  }
}

// Only the highlight is dropped; the keys, topic and lines outlive the window, unlike in
// helpwinreset.
void helpwinclosed() { hs.arrow = ' '; }

void helpwinreset() { hs = Helpstate{}; }

}  // namespace hx

// Widget drawing and state changes: see wdraw.h.
#include "gui/widgets/wdraw.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/toolwins.h"
#include "gui/widgets/btnbox.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/widgets/wscroll.h"
#include "gui/windows/events.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

// Draws widgets from their numbered words in the widget table and changes those words together
// with the picture. Word 0 links to the next sibling, word 1 of a box to its first child, and word
// 2 holds the state bits of the kinds that can be hidden. Drawing reads the table again, so the
// state and text operations store the new value first and redraw afterwards, and only if box and
// item are shown. Erasing goes the other way round: it must come before the hidden bit is set,
// because werase skips hidden items.
hxint w(hxint h, hxint k) { return wword(h, k); }
bool shown(hxint h) { return wgshown(w(h, 2)) != 0; }
std::int64_t stateof(hxint h) { return w(h, 2); }
void setstate(hxint h, std::int64_t s) { wsetword(h, 2, s); }

void text(hxint x, hxint y, std::string_view s) {
  if (s.empty()) return;
  xtextpixel(x, y);
  xstring(s);
}

// The text and its rectangle of a static text or check box (the box at
// x + 28 for a check box).
hxint textleft(hxint h) { return w(h, 3) + (wkindof(h) == wkind::checkbox ? 28 : 0); }

// The rectangle is as wide as the stored length, trailing blanks included: 5 characters of width 8
// at x = 100 cover pixels 100 to 139.
void drawshorttext(hxint h) {
  const hxint x = textleft(h), y = w(h, 4), n = w(h, 5);
  xfillpixels(x, y, x + n * w(h, 6) - 1, y + w(h, 7) - 1);
  if (n >= 1) {
    wcolour(w(h, 9));
    text(x, y + w(h, 8), wpooltext(w(h, 1), n));
  }
  winflush(0);
}

// The slot is the box's text slot, which fields and check boxes need. The box itself is used only
// by separators, whose position is relative to it.
void drawchild(hxint box, hxint c, hxint slot) {
  switch (wkindof(c)) {
    case wkind::button:
      wgdrawbtn(w(c, 3), w(c, 4), wpooltext(w(c, 1), w(c, 6)), w(c, 6) + w(c, 7), stateof(c));
      break;
    case wkind::field:
      wfielddraw(c, slot);
      break;
    case wkind::text:
      // Static texts are tested for visibility here because no drawing routine of their own does
      // it; wcbdraw and wgdrawbtn make the test themselves.
      if (shown(c) && w(c, 5) >= 1) {
        wcolour(w(c, 9));
        text(w(c, 3), w(c, 4) + w(c, 8), wpooltext(w(c, 1), w(c, 5)));
      }
      break;
    case wkind::checkbox:
      wcbdraw(c, slot);
      break;
    case wkind::scrollbar:
      wsbdraw(c);
      break;
    case wkind::separator: {
      // In a separator word 1 is the direction and word 2 the offset from the box's corner, not a
      // state, so shown and stateof mean nothing for it. A vertical one at offset 30 in a box at X
      // = 10 draws two lines at x = 40 and 41. The ends stop 2 pixels inside the box and so spare
      // the bevel of wbox.
      const hxint X = w(box, 3), Y = w(box, 4), W = w(box, 5), H = w(box, 6), off = w(c, 2);
      if (w(c, 1) == 1) {
        wcolour(1);
        xpixelline({{X + off, Y + 2}, {X + off, Y + H - 3}});
        wcolour(0);
        xpixelline({{X + off + 1, Y + 2}, {X + off + 1, Y + H - 3}});
      } else if (w(c, 1) == 2) {
        wcolour(0);
        xpixelline({{X + 2, Y + off}, {X + W - 3, Y + off}});
        wcolour(1);
        xpixelline({{X + 2, Y + off + 1}, {X + W - 3, Y + off + 1}});
      }
      break;
    }
    default:
      break;
  }
}

template <class F>
void children(hxint box, F&& f) {
  // The link is read before f runs, so f may alter the child. The step limit ends the walk if the
  // links ever form a ring.
  hxint c = w(box, 1);
  for (hxint steps = 0; c != 0 && steps < 1000000; ++steps) {
    const hxint next = w(c, 0);
    f(c);
    c = next;
  }
}

// The fill slot of a box's style (0xff: 4 with the alternate bit, else 3).
hxint fillslot(hxint box) {
  // Bits 16 to 23 hold the slot: style 0x20005 gives slot 2, while 0xff000d has the alternate bit
  // and gives 4.
  const hxint style = w(box, 8), s = (style >> 16) & 0xff;
  return s == 0xff ? ((style & 8) != 0 ? 4 : 3) : s;
}

// The check box's square, without its mark.
void cbsquare(hxint h) {
  // Repaints the full 20 by 20 pixels, which is how wcbmark takes a mark away.
  const hxint x = w(h, 3), y = w(h, 4);
  wcolour(4);
  xfillpixels(x, y, x + 19, y + 19);
  auto ring = [&](hxint k, hxint tl, hxint br) { wring(x + k, y + k, x + 19 - k, y + 19 - k, tl, br); };
  ring(0, 0, 0);
  ring(1, 1, 1);
  ring(2, 3, 1);
  ring(3, 0, 3);
  ring(4, 0, 3);
}

void cbtick(hxint h) {
  // Two filled triangles share the low point (x + 11, y + 2): the short stroke rises to the left,
  // the long one to the upper right.
  const hxint x = w(h, 3), y = w(h, 4);
  wcolour(5);
  xpolystart();
  xlinepixel(x, y + 10);
  xlinepixel(x + 11, y + 2);
  xlinepixel(x + 4, y + 14);
  xpolyfill();
  xpolystart();
  xlinepixel(x + 16, y + 20);
  xlinepixel(x + 11, y + 2);
  xlinepixel(x + 20, y + 16);
  xpolyfill();
}

void redrawbutton(hxint box, hxint b) {
  if (shown(box) && shown(b)) drawchild(box, b, wboxtextslot(box));
}

// Blanks over n pool characters from p, then up to that many copied: from
// the start, or centred for a button.
void replacetext(hxint p, hxint n, std::string_view s, bool centred) {
  char* area = wpoolchars(p, n);
  std::fill(area, area + n, ' ');
  const hxint c = std::min<hxint>(n, static_cast<hxint>(s.size()));
  const hxint at = centred ? (n - c) / 2 : 0;
  std::copy(s.begin(), s.begin() + c, area + at);
}

// Digits of a free-format number.
std::string numtext(hxint iv, double rv, hxint mode) {
  // Either format fits: 15 significant digits with sign, point and exponent, or a 64-bit integer,
  // take well under 40 characters.
  char buf[40];
  if (mode == wnum::real) std::snprintf(buf, sizeof buf, "%.15G", rv);
  else std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(iv));
  std::string s(buf);
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// The name that a surface number typed into the edge-list tool stands for,
// or nothing.
std::string surfacename(std::string_view digits) {
  // Nine digits at most keep k below 1000000000, so the sum cannot overflow even in 32 bits.
  if (digits.empty() || digits.size() > 9) return {};
  hxint k = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return {};
    k = 10 * k + (c - '0');
  }
  if (k < 1 || k > nsurf || srfentryword(k, srfword::namestate) != 1) return {};
  // The name is the first 8 characters of the key, cut at the first blank.
  std::string name = srfkeytext(srfkeyof(k)).substr(0, 8);
  const std::size_t blank = name.find(' ');
  if (blank != std::string::npos) name.resize(blank);
  return name;
}

}  // namespace

// A box that is both framed (bit 1) and filled (bit 4) answers with its own fill colour, other
// boxes with word 9. werase paints removed items in this colour, so it has to match the box's
// background.
hxint wboxtextslot(hxint box) {
  const hxint style = w(box, 8);
  if ((style & 1) != 0 && (style & 4) != 0) return fillslot(box);
  return w(box, 9);
}

// The fill takes whatever colour is current, so a caller that asks for it sets the colour first,
// as wdraw does. The corners are inclusive.
void wbox(hxint x0, hxint y0, hxint x1, hxint y1, bool sunken, bool fill, bool alternate) {
  xlinewidth(1);
  if (fill) xfillpixels(x0, y0, x1, y1);
  // Outer left+top, outer bottom+right, inner left+top, inner bottom+right.
  static constexpr hxint slots[4][4] = {{2, 4, 1, 0}, {0, 1, 4, 2}, {3, 0, 2, 0}, {0, 1, 0, 2}};
  // The row is 2 for alternate plus 1 for sunken. A plain raised box uses row 0: slots 2 and 4 on
  // the outer ring, 1 and 0 on the inner.
  const hxint* s = slots[(alternate ? 2 : 0) + (sunken ? 1 : 0)];
  for (hxint k = 0; k < 2; ++k) wring(x0 + k, y0 + k, x1 - k, y1 - k, s[2 * k], s[2 * k + 1]);
  winflush(0);
}

// The frame and its fill come before the children, which they would otherwise paint over. A box at
// x = 10 with width 100 ends at pixel 109.
void wdraw(hxint box) {
  if (wkindof(box) != wkind::box || !shown(box)) return;
  const hxint style = w(box, 8);
  if ((style & 1) != 0) {
    if ((style & 4) != 0) wcolour(fillslot(box));
    wbox(w(box, 3), w(box, 4), w(box, 3) + w(box, 5) - 1, w(box, 4) + w(box, 6) - 1, (style & 2) != 0,
         (style & 4) != 0, (style & 8) != 0);
  }
  const hxint slot = wboxtextslot(box);
  children(box, [&](hxint c) { drawchild(box, c, slot); });
}

// Starts at the given box and follows the sibling links, so passing a box from the middle of a
// panel leaves out those before it.
void wdrawall(hxint box) {
  for (hxint steps = 0; box != 0 && steps < 1000000; ++steps) {
    const hxint next = w(box, 0);
    wdraw(box);
    box = next;
  }
}

void wdrawitem(hxint box, hxint item) {
  const hxint k = wkindof(item);
  // The range test relies on the numeric order of the wkind values.
  if (!shown(box) || k < wkind::button || k > wkind::scrollbar || k == wkind::table) return;
  drawchild(box, item, wboxtextslot(box));
}

// Passing the box as its own item erases the whole box in word 9; any other item is erased in the
// colour from wboxtextslot. Hidden items are left alone, so an item has to be erased while its
// state still says shown.
void werase(hxint box, hxint item) {
  if (!shown(box)) return;
  const hxint k = wkindof(item);
  hxint x = 0, y = 0, ww = 0, hh = 0, slot = 0;
  if (item == box) {
    slot = w(box, 9);
    x = w(box, 3);
    y = w(box, 4);
    ww = w(box, 5);
    hh = w(box, 6);
  } else {
    if (!shown(item) || k == wkind::table || k == wkind::separator || k < 1 || k > 8) return;
    slot = wboxtextslot(box);
    wgetxy(item, x, y);
    // A static text is drawn word 8 above its y, so the erased rectangle moves up by the same
    // amount.
    if (k == wkind::text) y += w(item, 8);
    wgetsize(item, ww, hh);
  }
  if (ww < 1 || hh < 1) return;
  wcolour(slot);
  xfillpixels(x, y, x + ww - 1, y + hh - 1);
  xpixelline({{x, y}, {x, y + hh - 1}, {x + ww - 1, y + hh - 1}, {x + ww - 1, y}, {x, y}});
  winflush(0);
}

void wcbdraw(hxint h, hxint boxslot) {
  if (wkindof(h) != wkind::checkbox || !shown(h)) return;
  xlinewidth(1);
  cbsquare(h);
  if (wgison(stateof(h)) != 0) cbtick(h);
  if (w(h, 5) != 0) {
    // Centres the label on the middle of the square, 10 pixels up: with height 14 the text starts
    // 3 pixels above y, plus the offset in word 8.
    const hxint tx = w(h, 3) + 27, ty = w(h, 4) + w(h, 8) - w(h, 7) / 2 + 10;
    const std::string_view label = wpooltext(w(h, 1), w(h, 5));
    wcolour(w(h, 9));
    text(tx, ty, label);
    // A disabled label is written again one pixel right and down in the box's colour, which leaves
    // only a thin edge of the first copy.
    if (wgdisabled(stateof(h)) != 0) {
      wcolour(boxslot);
      text(tx + 1, ty - 1, label);
    }
  }
  winflush(0);
}

// Changes only the mark and leaves the label alone. The tick goes on top of the square already
// drawn; switching off repaints the square.
void wcbmark(hxint h) {
  if (wkindof(h) != wkind::checkbox || !shown(h)) return;
  if (wgison(stateof(h)) != 0) {
    cbtick(h);
  } else {
    cbsquare(h);
  }
  winflush(0);
}

// The text is stored even when box or item is hidden, so a later draw shows it. Buttons, static
// texts and check boxes keep their reserved length, and shorter text is padded with blanks.
void wputtext(hxint box, hxint item, std::string_view s) {
  switch (wkindof(item)) {
    case wkind::button:
      replacetext(w(item, 1), w(item, 6), s, true);
      redrawbutton(box, item);
      break;
    case wkind::field:
      wfieldset(item, s, shown(box) && shown(item) ? 1 : 0);
      break;
    case wkind::text:
    case wkind::checkbox:
      replacetext(w(item, 1), w(item, 5), s, false);
      if (shown(box) && shown(item)) drawshorttext(item);
      break;
    default:
      break;
  }
}

void wputnum(hxint box, hxint item, hxint ivalue, double rvalue, hxint mode) {
  // Only this mode treats -1 as no value; in integer mode the same number appears as "-1".
  if (mode == wnum::unsetblank && ivalue == -1) {
    wputtext(box, item, " ");
    return;
  }
  wputtext(box, item, numtext(ivalue, rvalue, mode));
}

void wfilltext(hxint box, hxint item, Wtextsupplier supplier, void* context, hxint mode) {
  if (supplier == nullptr) return;
  const hxint k = wkindof(item);
  const bool visible = shown(box) && shown(item);
  if (k == wkind::button) {
    // The supplier may change len, but for a button the new value is dropped: the label keeps its
    // reserved length.
    hxint len = w(item, 6);
    if (supplier(context, wpoolchars(w(item, 1), len), len, 2) && visible) redrawbutton(box, item);
  } else if (k == wkind::field) {
    hxint len = w(item, 13);
    const hxint p = w(item, 1) + w(item, 14);
    // A field's supplier works on a copy, and wfieldset then stores the result. Buttons and texts
    // are written straight into the pool.
    std::string area(wpooltext(p, len));
    if (supplier(context, area.data(), len, 1)) {
      // The returned length is held within 0 and the field's size, whatever the supplier reports.
      std::string s = area.substr(0, static_cast<std::size_t>(std::clamp<hxint>(len, 0, w(item, 13))));
      if (edgelistwin() != 0 && mode == 1) {
        // With the edge-list tool open and mode 1, a surface number is replaced by its name. An
        // empty result means no such name, and the typed text stays.
        const std::string name = surfacename(s);
        if (!name.empty()) s = name;
      }
      wfieldset(item, s, visible ? 1 : 0);
    } else {
      // A supplier that writes nothing empties the field, whereas a button or static text keeps
      // its old characters.
      wfieldset(item, {}, visible ? 1 : 0);
    }
  } else if (k == wkind::text || k == wkind::checkbox) {
    hxint len = w(item, 5);
    const hxint room = len;
    if (supplier(context, wpoolchars(w(item, 1), room), len, 3)) {
      // The length can stay or shrink here but not grow, since it is clamped to the length the
      // text had on entry.
      wsetword(item, 5, std::clamp<hxint>(len, 0, room));
      if (visible) drawshorttext(item);
    }
  }
}

void wsetscroll(hxint bar, hxint value, hxint range) {
  if (wkindof(bar) != wkind::scrollbar || !shown(bar)) return;
  const bool live = wgdisabled(stateof(bar)) == 0;
  // The thumb is handled at its old position before wsbconfig takes the new value, and at the new
  // position afterwards. A disabled bar takes the values without any thumb drawing.
  if (live) wsbthumb(bar, wsbpos(bar), true);
  wsbconfig(bar, -1, -1, range, -1.0, value, -1, -1);
  if (live) {
    wsbthumb(bar, wsbpos(bar), false);
    winflush(0);
  }
}

void wputlabel(hxint box, hxint field, std::string_view s) {
  if (wkindof(field) != wkind::field) return;
  wfieldlabel(field, s, wboxtextslot(box), shown(box) ? 1 : 0);
}

// Setting the state an item already has does nothing, and a disabled button is refused. A button
// in a positive group works as one of a set: with A on, switching B on stores and draws B, then
// switches A off. Switching B off turns no other button on, and groups of 0 or below have no such
// tie.
void wseton(hxint box, hxint item, bool flag) {
  std::int64_t s = stateof(item);
  if (wkindof(item) == wkind::button) {
    if (wgdisabled(s) != 0 || (wgison(s) != 0) == flag) return;
    wgseton(s, flag);
    setstate(item, s);
    redrawbutton(box, item);
    const hxint group = w(item, 5);
    if (!flag || group <= 0) return;
    children(box, [&](hxint c) {
      if (c == item || wkindof(c) != wkind::button || w(c, 5) != group || wgison(stateof(c)) == 0) return;
      std::int64_t t = stateof(c);
      wgseton(t, false);
      setstate(c, t);
      redrawbutton(box, c);
    });
  } else if (wkindof(item) == wkind::checkbox) {
    if ((wgison(s) != 0) == flag) return;
    wgseton(s, flag);
    setstate(item, s);
    if (shown(box) && shown(item)) wcbmark(item);
  }
}

// Tables and separators are refused; a separator's word 2 is an offset that the hidden bit would
// corrupt. Without redraw only the words change.
void wshow(hxint box, hxint item, bool flag, bool redraw) {
  const hxint k = wkindof(item);
  if (k == wkind::table || k == wkind::separator || k < 1 || k > 8) return;
  if (shown(item) == flag) return;
  std::int64_t s = stateof(item);
  // A hidden field must not stay active or keep a selection, since wmarked would still find it by
  // its selstart word.
  auto unfocus = [](hxint f) {
    wsetword(f, wfword::active, 0);
    wsetword(f, wfword::selstart, 0);
    wsetword(f, wfword::selend, 0);
  };
  if (k == wkind::box) {
    if (!flag) {
      children(item, [&](hxint c) {
        if (wkindof(c) == wkind::field) unfocus(c);
      });
      // Erased before the hidden bit is stored below, because werase returns at once for a hidden
      // box.
      if (redraw) werase(item, item);
    }
    wgsethidden(s, !flag);
    setstate(item, s);
    if (flag && redraw) wdraw(item);
    return;
  }
  if (!flag) {
    if (redraw) werase(box, item);
    if (k == wkind::field) unfocus(item);
  }
  wgsethidden(s, !flag);
  setstate(item, s);
  if (flag && redraw && shown(box)) wdrawitem(box, item);
}

// Buttons and check boxes also lose their on state, on enabling as well as on disabling. A field
// stops being active either way, and a scroll bar only has its state stored, with no redraw here.
void wdisable(hxint box, hxint item, bool flag) {
  const hxint k = wkindof(item);
  std::int64_t s = stateof(item);
  if ((wgdisabled(s) != 0) == flag) return;
  if (k == wkind::button || k == wkind::checkbox) {
    wgsetdisabled(s, flag);
    wgseton(s, false);
    setstate(item, s);
    if (shown(box) && shown(item)) drawchild(box, item, wboxtextslot(box));
  } else if (k == wkind::field) {
    wgsetdisabled(s, flag);
    setstate(item, s);
    wsetword(item, wfword::active, 0);
    if (shown(box) && shown(item)) wfielddraw(item, wboxtextslot(box));
  } else if (k == wkind::scrollbar) {
    wgsetdisabled(s, flag);
    setstate(item, s);
  }
}

void wgdrawbtn(hxint x, hxint y, std::string_view label, hxint m, std::int64_t state) {
  if (wgshown(state) == 0) return;
  const Wmetrics& mt = wmetrics();
  const hxint W = wgbtnwidth(m), H = wgbtnheight();
  // Disabled wins over on: such a button is drawn raised even if its on bit is set.
  const bool disabled = wgdisabled(state) != 0, pressed = wgison(state) != 0 && !disabled;
  const hxint x1 = x + W - 1, y1 = y + H - 1;
  // Raised, or sunken while pressed.
  bevelbox(static_cast<double>(x), static_cast<double>(y), static_cast<double>(x1), static_cast<double>(y1), pressed);
  if ((state & wstate::toggle) == 0 && !disabled) {
    // The focus frame in the colour of the text window's new-line mark.
    const hxint ix = (mt.bh - 1) / 2 + 1, iy = (mt.bv - 1) / 2 + 1;
    xcolour(1);
    xpixelline({{x + ix, y + iy}, {x + ix, y1 - iy}, {x1 - ix, y1 - iy}, {x1 - ix, y + iy}, {x + ix, y + iy}});
  }
  const hxint n = static_cast<hxint>(label.size());
  // Half the unused characters go on each side. With m = 10, n = 4, blank 8 and bh 3 the text
  // starts (48 + 6 + 4) / 2 = 29 pixels from the left edge.
  const hxint tx = x + ((m - n) * mt.blank + 2 * mt.bh + 4) / 2, ty = y + mt.bv + mt.descent + 2 + mt.qoff;
  if (disabled) {
    // The light copy one pixel up and left goes first, and the face-coloured text then covers all
    // but its rim, which gives the engraved look.
    xcolour(wcolours::light);
    text(tx - 1, ty + 1, label);
    xcolour(wcolours::face);
    text(tx, ty, label);
  } else {
    xcolour(pressed ? wcolours::light : wcolours::dark);
    text(tx, ty, label);
  }
  winflush(1);
}

}  // namespace hx

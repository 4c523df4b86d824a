// The event queue and the input translation: see evqueue.h.
#include "gui/x11/evqueue.h"

#include <X11/keysym.h>

namespace hx {

namespace {

// Turns pointer, button and key input into coded entries in a ring buffer and hands them out in
// order. Before a button or motion entry, a change of window is queued, and evappend then filters
// the entry by the interest of the window under the pointer. The read and write counters run on
// past the ring size and are reduced only for indexing, so their difference is the number of
// unread entries. The last reported change, the pointer's window and the held buttons live in the
// Evqueue and link one call to the next.
Evqentry& slot(Evqueue& q, hxint k) { return q.ring[k % evqsize]; }

std::int16_t d16(hxint v) { return static_cast<std::int16_t>(v); }

// The button must be 1 to 3, which evbutton checks. Kind 4 is a press with Control, kind 2 one
// with Shift, and anything else is plain.
hxint buttoncode(int button, int kind) {
  static constexpr hxint plain[3] = {1, 2, 4};
  if (kind == 4) return 16 + button;  // 17, 18, 19
  if (kind == 2) return 19 + button;  // 20, 21, 22
  return plain[button - 1];
}

// A button or motion event in window win: the input changes first when it
// is not the window under the pointer.
void windowcheck(Evqueue& q, hxint win, hxint time) {
  if (win == q.pointerwin) return;
  evappend(q, {evcode::change, 0, 0, 0, time});
  evappend(q, {evcode::change, d16(win), 1, 0, time});
  // Set before the caller appends its own entry, so that the entry is filtered by the new window's
  // interest.
  q.pointerwin = win;
}

}  // namespace

// Most codes are single bits tested directly against the interest. The listed ones are either
// taken whatever the interest, or, for 17 to 22, follow the bit of the plain button: 18 and 21
// need bit 2, just as button 2 does.
bool evaccept(hxint code, std::int64_t interest) {
  switch (code) {
    case 3: case 6: case 7: case 9: case 10: case 11: case 12: case 13: case 16:
    case 0x80000: case 0x200000:
      return true;
    case 17: case 20: return (interest & 1) != 0;
    case 18: case 21: return (interest & 2) != 0;
    case 19: case 22: return (interest & 4) != 0;
    default: return (code & interest) != 0;
  }
}

hxint evunread(const Evqueue& q) { return q.empty ? 0 : q.wr - q.rd; }

// True means the entry was taken, even if folding then removed it; false means a full queue, a
// repeated change or no interest. Changes skip the interest test.
bool evappend(Evqueue& q, const Evqentry& in) {
  if (q.full || q.rd + evqsize <= q.wr) {
    q.full = true;
    return false;
  }
  Evqentry e = in;
  if (e.code == evcode::change) {
    if (e.detail == q.lastchange) return false;
    // The y field of a change holds the window reported before it, which the folding below uses to
    // recognise a move back.
    e.y = q.lastchange;
    q.lastchange = e.detail;
    slot(q, q.wr) = e;
    ++q.wr;
    q.empty = false;
    // Folding: a repeat of one window, or a move into a window and straight
    // back, leaves nothing to report.
    while (q.wr - q.rd >= 2) {
      Evqentry& a = slot(q, q.wr - 2);
      const Evqentry& b = slot(q, q.wr - 1);
      if (a.code != evcode::change || b.code != evcode::change) break;
      if (a.detail == b.detail) {
        a.time = b.time;
        --q.wr;
      } else if (a.y == b.detail) {
        // Going from window 3 to 5 queues 0 and 5; coming back queues 0, which cancels the 5, and
        // then 3, which cancels the first 0. Nothing is left to read.
        q.wr -= 2;
      } else {
        break;
      }
    }
    if (q.wr == q.rd) {
      q.empty = true;
      q.rd = q.wr = 0;
    }
  } else {
    const std::int64_t mask = q.interest != nullptr ? q.interest(q.pointerwin) : 0;
    if (!q.forced && !evaccept(e.code, mask)) return false;
    slot(q, q.wr) = e;
    ++q.wr;
    q.empty = false;
  }
  q.full = q.rd + evqsize <= q.wr;
  return true;
}

const Evqentry* evpeek(const Evqueue& q) {
  if (q.empty || q.rd >= q.wr) return nullptr;
  return &q.ring[q.rd % evqsize];
}

Evqentry evtake(Evqueue& q) {
  Evqentry e;
  if (q.empty || q.rd >= q.wr) return e;
  e = slot(q, q.rd);
  // Entries made by the program carry time 0 and so leave the last server time alone.
  if (e.time != 0) q.lasttime = e.time;
  q.lastsent = e.sent;
  ++q.rd;
  if (q.rd == q.wr) {
    q.empty = true;
    q.rd = q.wr = 0;
  } else if (q.rd > evqsize - 1) {
    // Both counters drop by one ring length, which keeps every entry in its slot and the unread
    // count the same.
    q.rd -= evqsize;
    q.wr -= evqsize;
  }
  q.full = false;
  return e;
}

// Drops the unread entries only; the last change, the pointer's window and the held buttons stay.
void evclear(Evqueue& q) {
  q.rd = q.wr = 0;
  q.empty = true;
  q.full = false;
}

// With Control only letters and five editing keys give an entry: Control-C in either case becomes
// 3. Function and cursor keys have codes of their own with detail 1. On false, code and detail
// mean nothing, though they have been written.
bool xkeymap(unsigned long sym, bool control, hxint& code, hxint& detail) {
  code = evcode::key;
  detail = 0;
  if (control) {
    if (sym >= XK_a && sym <= XK_z) detail = static_cast<hxint>(sym - XK_a + 1);
    else if (sym >= XK_A && sym <= XK_Z) detail = static_cast<hxint>(sym - XK_A + 1);
    else if (sym == XK_BackSpace) detail = 8;
    else if (sym == XK_Tab) detail = 9;
    else if (sym == XK_Return) detail = 13;
    else if (sym == XK_Escape) detail = 27;
    else if (sym == XK_Delete) detail = 127;
    else return false;
    return true;
  }
  // Keysyms in this range equal their ASCII codes.
  if (sym >= 32 && sym <= 126) {
    detail = static_cast<hxint>(sym);
    return true;
  }
  switch (sym) {
    case XK_KP_Space: detail = ' '; return true;
    case XK_KP_Multiply: detail = '*'; return true;
    case XK_KP_Add: detail = '+'; return true;
    case XK_KP_Separator: detail = ','; return true;
    case XK_KP_Subtract: detail = '-'; return true;
    case XK_KP_Decimal: detail = '.'; return true;
    case XK_KP_Divide: detail = '/'; return true;
    case XK_KP_Equal: detail = '='; return true;
    case XK_BackSpace: detail = 8; return true;
    case XK_Tab: case XK_KP_Tab: detail = 9; return true;
    case XK_Return: case XK_KP_Enter: detail = 13; return true;
    case XK_Escape: detail = 27; return true;
    case XK_Delete: detail = 127; return true;
    default: break;
  }
  if (sym >= XK_KP_0 && sym <= XK_KP_9) {
    detail = static_cast<hxint>('0' + (sym - XK_KP_0));
    return true;
  }
  detail = 1;
  if (sym >= XK_F1 && sym <= XK_F10) {
    // One bit for each key: F1 is 128 and F10 is 65536.
    code = hxint{128} << (sym - XK_F1);
    return true;
  }
  switch (sym) {
    case XK_F15: code = 13; return true;
    case XK_F16: code = 12; return true;
    case XK_F18: code = 11; return true;
    case XK_F20: code = 10; return true;
    case XK_Up: code = evcode::up; return true;
    case XK_Down: code = evcode::down; return true;
    case XK_Left: code = evcode::leftarrow; return true;
    case XK_Right: code = evcode::rightarrow; return true;
    case XK_Home: case XK_F27: code = evcode::home; return true;
    case XK_End: case XK_F33: code = evcode::end; return true;
    case XK_Prior: case XK_F29: code = evcode::pageup; return true;
    case XK_Next: case XK_F35: code = evcode::pagedown; return true;
    case XK_Insert: code = evcode::insert; return true;
    default: return false;
  }
}

void evkey(Evqueue& q, unsigned long sym, bool control, hxint time) {
  hxint code = 0, detail = 0;
  if (!xkeymap(sym, control, code, detail)) return;
  evappend(q, {code, d16(detail), 0, 0, time});
}

void evbutton(Evqueue& q, hxint win, bool press, int button, bool control, bool shift, hxint x,
              hxint y, hxint time, bool sent) {
  if (button < 1 || button > 3 || win < 1) return;
  windowcheck(q, win, time);
  int& held = q.held[button - 1];
  if (press) {
    // A Control or Shift press still held means its release never arrived, so one is queued first
    // to keep such presses and releases paired.
    if ((held & 4) != 0) evappend(q, {buttoncode(button, 4), 0, x, y, time});
    else if ((held & 2) != 0) evappend(q, {buttoncode(button, 2), 0, x, y, time});
    held = 0;
    const int kind = control ? 4 : shift ? 2 : 1;
    evappend(q, {buttoncode(button, kind), 1, x, y, time, sent});
    held = kind;
  } else {
    // The release uses the kind noted at the press, not the modifiers of the moment: button 2
    // pressed with Control ends as 18 even if Control was let go first. With nothing noted it
    // counts as plain.
    const int kind = (held & 4) != 0 ? 4 : (held & 2) != 0 ? 2 : 1;
    evappend(q, {buttoncode(button, kind), 0, x, y, time});
    held = 0;
  }
}

void evmotion(Evqueue& q, hxint win, hxint x, hxint y, hxint time) {
  if (win < 1) return;
  windowcheck(q, win, time);
  // Each axis that moved gets its own entry, and both carry the full position; an unchanged axis
  // queues nothing.
  if (x != q.lastx) evappend(q, {evcode::motionx, d16(x), x, y, time});
  if (y != q.lasty) evappend(q, {evcode::motiony, d16(y), x, y, time});
  q.lastx = x;
  q.lasty = y;
}

void eventer(Evqueue& q, hxint win, hxint time) {
  if (win < 1) return;
  evappend(q, {evcode::change, d16(win), 1, 0, time});
  // Noted here so that the next button or motion in this window does not report the change again.
  q.pointerwin = win;
}

// The pointer's window is not reset, so later entries are still filtered by its interest.
void evleave(Evqueue& q, hxint time) { evappend(q, {evcode::change, 0, 0, 0, time}); }

void evbuttonreset(Evqueue& q) {
  for (int& h : q.held) h = 0;
}

void evprogram(Evqueue& q, hxint code, hxint detail, hxint x, hxint y) {
  const bool was = q.forced;
  // Lets the entry past the interest test, though not past a full queue. The old setting is put
  // back afterwards, so a caller that already forces entries keeps doing so.
  q.forced = true;
  evappend(q, {code, d16(detail), x, y, 0});
  q.forced = was;
}

}  // namespace hx

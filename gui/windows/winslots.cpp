// The window slot table: see winslots.h.
#include "gui/windows/winslots.h"

#include <cstdint>

#include "core/runmode.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/tools/drawstate.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/helpwin.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwinev.h"
#include "gui/windows/winlayout.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "core/uihooks.h"

namespace hx {

namespace {

// Maps slot numbers to window numbers and keeps the state that event handling needs around them:
// which slots wait for a redraw and where the pointer was. A slot holding 0 is empty. winopen
// creates a window and claims its slot, winresized and winclose copy its place back into the run's
// layout, and winexposemark gathers redraws that nextexpose and takeexpose hand out. Functions
// that must ask about another window make it current and then restore the previous one.
hxint slot[winslots + 1] = {};     // slot -> window number
hxint pending[winslots + 1] = {};  // slot -> window number while its redraw is pending
hxint ptrslot = 0;                 // the slot the pointer was last found over
hxint evwin = 0;                   // the window the pointer last entered
hxint backing = -1;                // the picture windows' backing store (-1 none chosen)

bool inrange(hxint n) { return n >= 0 && n <= winslots; }

// The frame of the layout that keeps fixed slot s's place; -1 for none.
int frameofslot(hxint s) {
  switch (s) {
    case 3: return wframe::help;
    case 4: return wframe::dialogue;
    case 8: return wframe::computational;
    case 9: return wframe::physical;
    case 10: return wframe::lineediting;
    case 11: return wframe::curves2d;
    case 14: return wframe::history;
    case 16: case 17: case 18: case 19: return wframe::history16 + static_cast<int>(s - 16);
    default: return -1;
  }
}

bool hasminsize(hxint s) {
  switch (s) {
    case 1: case 2: case 3: case 4: case 5: case 8: case 9: case 10: case 11: case 14:
    case 16: case 17: case 18: case 19: return true;
    default: return false;
  }
}

bool scrollkeys(hxint s) {
  switch (s) {
    case 1: case 2: case 3: case 4: case 9: case 14: case 16: case 17: case 18: case 19:
      return true;
    default: return false;
  }
}

// The first matching slot is marked, so a window shared by slots 1 and 2 is pending under 1 and is
// handed out once.
void mark(hxint w) {
  if (w <= 0) return;
  for (hxint s = 1; s <= winslots; ++s) {
    if (slot[s] == w) {
      pending[s] = w;
      return;
    }
  }
}

}  // namespace

void winreset() {
  for (hxint s = 0; s <= winslots; ++s) slot[s] = pending[s] = 0;
  ptrslot = 0;
  evwin = 0;
  backing = -1;
}

void setpicbacking(hxint mode) { backing = mode == 1 || mode == 2 ? mode : -1; }
hxint picbacking() { return backing; }

hxint winsel(hxint n) {
  if (runmode.guiflag == 0) return 0;
  const hxint a = n < 0 ? -n : n;
  if (!inrange(a)) return 0;
  const hxint w = slot[a];
  // winsel(-4) also makes the window of slot 4 current; winsel(4) only looks it up.
  if (n < 0 && w != 0) winset(w);
  return w;
}

void winslotset(hxint& n, hxint w) {
  if (n < 0 || n > winslots) return;
  if (n > 0) {
    slot[n] = w;
    return;
  }
  // n stays 0 when this search fails, which is how winslotclaim notices.
  for (hxint s = 21; s <= winslots; ++s) {
    if (slot[s] == 0) {
      slot[s] = w;
      n = s;
      return;
    }
  }
  slot[0] = w;  // no dynamic slot free: the window has no slot
}

void winslotswap(hxint a, hxint b) {
  if (!inrange(a) || !inrange(b)) return;
  std::swap(slot[a], slot[b]);
  // The pending mark moves with its window, or takeexpose would report the redraw under the wrong
  // slot.
  std::swap(pending[a], pending[b]);
}

void winsetnum(hxint w) {
  uihooks.winflush(0);
  winset(w);
}

hxint iswinslot(hxint w) { return winslotof(w) >= 1 ? -1 : 0; }

hxint winslotof(hxint w) {
  // Empty slots hold 0 and would match.
  if (w == 0) return -1;
  for (hxint s = 1; s <= winslots; ++s)
    if (slot[s] == w) return s;
  return -1;
}

hxint eventwin() { return evwin; }

hxint eventslot() {
  if (evwin == 0) return 0;
  const hxint s = winslotof(evwin);
  return s < 1 ? 0 : s;
}

hxint enterwin(hxint w) {
  if (w != 0 && w == evwin) return 0;
  if (w != 0) evwin = w;
  // Still the slot from before the crossing, as pointerslot moves ptrslot on, not this function; 0
  // when that slot has been emptied.
  return ptrslot >= 1 && ptrslot <= winslots && slot[ptrslot] != 0 ? ptrslot : 0;
}

hxint pointerslot(hxint& left) {
  // The menu window's events reach its menu area through the command text
  // window's routing (1), which tells them by the pointer's place.
  hxint r = eventslot();
  if (r == 2 && slot[1] == slot[2]) r = 1;
  // Going from slot 4 to 8 gives left 4 once, and a repeated call gives 0. Leaving the help window
  // (3) is not reported.
  left = ptrslot > 0 && ptrslot != r && ptrslot != 3 ? ptrslot : 0;
  ptrslot = r;
  return r;
}

void winexposemark(hxint& w) {
  mark(w);
  // Takes the redraws at the head of the queue and stops at the first other event, so that one is
  // left for the normal handling; w ends as the last window read.
  while (xpeekevent() == evcode::redraw) {
    hxint detail = 0, x = 0, y = 0;
    (void)xnextevent(detail, x, y);
    w = detail;
    mark(w);
  }
}

hxint nextexpose() {
  for (hxint s = 1; s <= winslots; ++s) {
    // Lowest slot first and one window per call, so a caller repeats it until it returns 0.
    if (pending[s] != 0 && slot[s] != 0) {
      const hxint w = pending[s];
      pending[s] = 0;
      return w;
    }
  }
  return 0;
}

hxint takeexpose(hxint n) {
  if (n < 1 || n > winslots || slot[n] == 0 || pending[n] == 0) return 0;
  const hxint w = pending[n];
  pending[n] = 0;
  return w;
}

hxint winslotclaim(hxint& n, hxint w) {
  // Noted first, since winslotset changes n.
  const bool dynamic = n == 0;
  winslotset(n, w);
  if (dynamic && n == 0) {
    // No dynamic slot is free: the window would get no events.
    slot[0] = 0;
    windestroy(w);
    xbell();
    return 0;
  }
  return w;
}

hxint winopen(hxint x1, hxint x2, hxint y1, hxint y2, std::string_view title, hxint s) {
  winiconkind(s);
  const hxint w = xwinnew(title.data(), static_cast<hxint>(title.size()));
  if (w == 0) return 0;
  hxint n = s;
  // On failure the window is already destroyed, so nothing more may be done with it.
  if (winslotclaim(n, w) == 0) return 0;
  xwingeom(x1, x2, y1, y2);
  if (s == 8 || s == 9 || s == 11) winaspect(1, 1);
  const Winlayout& l = winlayoutnow();
  if (s == 10) {
    const Frame& f = l.frames[wframe::lineediting];
    // Coordinates are inclusive, hence the + 1: x 5 to 600 is 596 wide.
    winaspect(f.x2 - f.x1 + 1, f.y2 - f.y1 + 1);
  }
  // minw and minh have 20 entries, so s must be known to lie below 20 before it indexes them.
  if (hasminsize(s) && s < 20 && (l.minw[s] > 0 || l.minh[s] > 0)) winminsize(l.minw[s], l.minh[s]);
  if ((s == 8 || s == 9) && backing != -1) xbackingstore(backing);
  xwinmap(w);
  std::int64_t codes = 1 | 4 | 2 | 32 | 64 | 8 | 0x20000 | 0x40000 | 0x80000;
  if (scrollkeys(s)) codes |= 0x400000 | 0x800000 | 0x8000000 | 0x10000000;
  codes |= 0x2000000 | 0x1000000;
  // Adds the ten bits from 2^7 to 2^16; with the constants above, bits 0 to 19 are then set except
  // bit 4 (16).
  for (std::int64_t k = 128; k <= 65536; k <<= 1) codes |= k;
  xwantevents(codes);
  // The background: the help, dialogue, history table and slice windows in
  // role 5, the picture windows in role 4 as the pictures' colour switches
  // give it, the others in plain role 4.
  if (s == 3 || s == 4 || s == 14 || s == 20)
    rolecolor(5, 0);
  else
    rolecolor(4, s == 8 || s == 9 ? 0 : 1);
  fillwindow();
  return w;
}

bool winframenow(hxint s, Frame& f) {
  const hxint w = s >= 1 && s <= winslots ? slot[s] : 0;
  if (w == 0) return false;
  const hxint keep = wincurrent();
  winset(w);
  Frame r;
  xwinframe(r.x1, r.x2, r.y1, r.y2);
  winset(keep);
  // An empty or reversed frame is refused and f left alone, so a place stored earlier is not
  // overwritten.
  if (r.x2 <= r.x1 || r.y2 <= r.y1) return false;
  f = r;
  return true;
}

void winresized() {
  const hxint w = wincurrent();
  if (w == 0) return;
  for (hxint s : {1, 5, 3, 4, 10, 8, 11, 9, 14, 16, 17, 18, 19}) {
    if (slot[s] != w) continue;
    Frame f;
    if (!winframenow(s, f)) return;
    if (s == 1) {
      // Slots 1 and 2 can share one window, so both frames follow it.
      setlayoutframe(wframe::command, f);
      setlayoutframe(wframe::menu, f);
    } else if (s == 5) {
      setlayoutframe(wframe::graphics, f);
    } else if (s == 9) {
      setlayoutframe(wframe::physical, f);
      hxint ww = 0, hh = 0;
      winsize(ww, hh);
      physresized(ww, hh);
    } else if (const int k = frameofslot(s); k >= 0) {
      setlayoutframe(k, f);
    }
    return;
  }
}

void winclose(hxint w) {
  if (w == 0) return;
  hxint fixed = 0;
  for (hxint s : {3, 4, 8, 9, 5, 10, 11, 20, 14, 16, 17, 18, 19}) {
    if (slot[s] == w) {
      fixed = s;
      break;
    }
  }
  // Slot 5 gives -1 here; its place is kept by winresized instead.
  const int f = frameofslot(fixed);
  Frame now;
  // Must come before windestroy, while the window can still be asked for its place.
  if (f >= 0 && winframenow(fixed, now)) setlayoutframe(f, now);
  windestroy(w);
  if (fixed != 0) {
    slot[fixed] = 0;
    pending[fixed] = 0;
    winstateclr(fixed);
  }
  // The command text window lives in the menu window: both go together.
  if (slot[1] == w && slot[2] == w) slot[1] = slot[2] = pending[1] = pending[2] = 0;
}

void winstateclr(hxint n) {
  switch (n) {
    case 3: helpwinclosed(); break;
    case 4:
      dlgclosed();
      dlgclear();
      break;
    case 8: picwinlastclr(); break;
    default: break;
  }
}

void unhandledev(hxint code, hxint value, hxint x, hxint y) {
  (void)code;
  (void)value;
  (void)x;
  (void)y;
}

void winlocal(hxint w, hxint& x, hxint& y) {
  const hxint keep = wincurrent();
  winset(w);
  hxint ox = 0, oy = 0;
  winorigin(ox, oy);
  winset(keep);
  x -= ox;
  y -= oy + 1;
}

void pointertowin(hxint n) {
  const bool fixed = n == 1 || n == 2 || n == 3 || n == 4 || n == 8 || n == 9 || n == 10 ||
                     n == 11 || n == 14 || (n >= 16 && n <= 19);
  if (!fixed || slot[n] == 0) return;
  const hxint keep = wincurrent();
  winset(slot[n]);
  hxint x = 0, y = 0, w = 0, h = 0;
  winorigin(x, y);
  winsize(w, h);
  winset(keep);
  // The middle of the window: origin 100 and width 400 give 300.
  xwarppointer(32, x + w / 2);
  xwarppointer(64, y + h / 2);
}

// The result is -1 for free and 0 when the pointer is inside a listed window other than w; slot 5
// and the dynamic slots are not looked at.
hxint pointerfree(hxint w) {
  const hxint px = xpointerpos(32), py = xpointerpos(64);
  for (hxint s : {1, 3, 4, 14, 16, 17, 18, 19, 10, 8, 9, 11}) {
    const hxint n = slot[s];
    if (n == 0 || n == w) continue;
    const hxint keep = wincurrent();
    winset(n);
    hxint ww = 0, hh = 0;
    winsize(ww, hh);
    winset(keep);
    // winlocal changes its arguments, so each window starts from a fresh copy of the pointer's
    // place.
    hxint x = px, y = py;
    winlocal(n, x, y);
    if (x >= 0 && x < ww && y >= 0 && y < hh) return 0;
  }
  return -1;
}

}  // namespace hx

// Drawing-state routines: see drawstate.h. The interface colours are the
// X layer's colour numbers of the same number.
#include "gui/tools/drawstate.h"

#include "graphics/devices/picout.h"
#include "gui/windows/events.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xcolour.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"

namespace hx {

namespace {
// Wraps the X layer's raster function, colours, cursor and button query for the interactive tools.
// The calls act on the current window, so callers select it first.
constexpr hxint rasterxor = 6, rastercopy = 3;
}  // namespace

void xormode(hxint n) {
  if (n > 0) {
    xdrawfunc(rasterxor);
    return;
  }
  winflush(1);
  xdrawfunc(rastercopy);
}

void xorcolor(hxint kind, hxint bg) {
  hxint colour = 0;
  // The sign of the kind plays no part.
  switch (kind < 0 ? -kind : kind) {
    case 7: colour = 1; break;
    case 6:
    case 3: colour = 3; break;
    case 5:
      colour = 7;
      // The width stays at 3 after the return.
      xlinewidth(3);
      break;
    case 4:
    case 2:
    case 1: colour = 7; break;
    default: return;
  }
  xxorcolours(colour, bg);
}

void pickcursor(hxint n) {
  // Testing against 0 also takes negative odd numbers, whose remainder is -1.
  xsetcursor(n % 2 != 0 ? xmakecursor(0) : 0);
}

void rolecolor(hxint role, hxint plain) {
  switch (role) {
    case 5: xcolour(5); break;
    case 7: xcolour(7); break;
    case 4: {
      const bool switched = picout.cblind != 0 || picout.bgswap != 0;
      xcolour(plain != 1 && switched ? 7 : 4);
      break;
    }
    default: break;
  }
}

void fillwindow() { xclearwin(); }

hxint buttondown(hxint code) { return xbuttonstate(code) != 0 ? -1 : 0; }

Pickcursorguard::Pickcursorguard(hxint s, hxint n) : slot(s) { pickcursor(n); }

Pickcursorguard::~Pickcursorguard() {
  // The window may have gone while the guard lived; it is made current first because pickcursor
  // acts on the current window.
  if (winsel(slot) != 0) winset(winsel(slot));
  pickcursor(0);
}

}  // namespace hx

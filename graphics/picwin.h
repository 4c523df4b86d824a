// The picture windows as the display-free code sees them, first form of the
// saved views: which picture window is current (0: none), which of windows
// 1 to 8 have a window, the picture node count kept with each window's view
// and the phase code of the interface (2 control, 3 and 5 part, 4 merge, 6
// triangle part). Without the interface no picture window is ever open, so
// every caller works on "no window".
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint picwinmax = 8;

struct Picwins {
  hxint current = 0;
  bool open[picwinmax + 1] = {};
  hxint nodecount[picwinmax + 1] = {};
  hxint phasecode = 2;
};

// Read-only view; the interface, once built, owns the writes.
const Picwins& picwins();

// The current picture window, 0 when there is none.
hxint curpicwin();
// Makes picture window i (0 none, 1-8) current; others change nothing.
void setcurpicwin(hxint i);

// Back to a fresh run: no window.
void picwinsreset();

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void picwinreset();

}  // namespace hx

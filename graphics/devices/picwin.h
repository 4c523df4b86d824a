// The picture windows as the display-free code sees them: which picture
// window is current (0: none), which of windows 1 to 8 have a window, the
// picture node count kept with each window's view and the phase code of the
// interface (2 control, 3 and 5 part, 4 merge, 6 triangle part), and the
// live picture state that each window's saved view keeps (the interface
// switches the windows). Without the interface no picture window is ever
// open, so every caller works on "no window".
#pragma once

#include "core/types.h"
#include "graphics/shaded/lighting.h"
#include "graphics/view/viewstate.h"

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

// Picture window i (1-8) has a window or not; the interface's phase code.
void setpicwinopen(hxint i, bool open);
void setpicwinphase(hxint code);

// The live picture state a saved view keeps: the view (orientation, axis
// scale factors, zoom, scene box, projection), the picture switches
// (caption, grid, triad, back-facing faces), the lighting, and the
// picture words of the merge and the part phase.
struct Viewblock {
  Viewstate view;
  hxint captionsw = -1, grid = 0, triad = 1, backplane = 0;
  Lighting light;
  hxint mrgpicstate = 0, partpicstate = 0;
};
// A copy of the live state.
Viewblock viewblocknow();
// b made the live state; the part phase's picture word, which the part
// commands set, keeps its live value.
void setviewblock(const Viewblock& b);

// Back to a fresh run: no window.
void picwinsreset();

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void picwinreset();

}  // namespace hx

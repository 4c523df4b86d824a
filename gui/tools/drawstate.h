// Drawing-state routines of the interactive tools around the X layer:
// exclusive-or drawing for highlights and rubber bands and back, the
// colours that show in it against a background, the pick cursor, the
// background colour of a window by its role, filling a window, and the
// query of a held mouse button or modifier key.
#pragma once

#include "core/types.h"

namespace hx {

// n > 0: the current window draws in exclusive-or (raster function 6);
// otherwise the waiting X output is flushed first and the window draws in
// copy again (raster function 3).
void xormode(hxint n);
// The drawing colour that shows the colour of kind against the background
// colour number bg in exclusive-or drawing: kinds +-7 interface colour 1,
// +-6 and +-3 colour 3, +-5 colour 7 with lines 3 pixels wide, +-4, +-2,
// +-1 colour 7; kind 0 and kinds outside -7..7 change nothing.
void xorcolor(hxint kind, hxint bg);
// The program's own cursor: an odd n shows it in the current window, an
// even n gives the window its default cursor back.
void pickcursor(hxint n);
// The program's cursor shown (pickcursor(n)) while the guard lives; at its
// end the window of slot made current again, when it is there, and the
// default cursor given back.
struct Pickcursorguard {
  hxint slot;
  Pickcursorguard(hxint slot, hxint n);
  ~Pickcursorguard();
  Pickcursorguard(const Pickcursorguard&) = delete;
  Pickcursorguard& operator=(const Pickcursorguard&) = delete;
};
// The drawing colour of a window role: role 5 interface colour 5, role 7
// colour 7, role 4 colour 4, or colour 7 when plain is not 1 and the
// colour-blind palette or the background swap of the pictures is on.
// Other roles leave the colour.
void rolecolor(hxint role, hxint plain);
// The whole current window filled with the drawing colour.
void fillwindow();
// -1 when mouse button 1, 2 or 3 (codes 1, 2, 4) or Shift (23), Control
// (24) or Caps Lock (25) is held, else 0; any other code is reported by the
// X layer and gives 0.
hxint buttondown(hxint code);

}  // namespace hx

// Scroll bars: the vertical slider of the dialogue widgets (item kind 7 of
// the widget table), its look, the mapping between the thumb's place and
// the value, and its mouse gestures with auto-repeat and dragging. The
// value runs from 0 (thumb at the top) to the range (at the bottom); while
// the range is below the trough's length a step is a pixel and the thumb
// fills the rest of the trough, beyond it the thumb is 6 pixels long.
//
// One gesture runs at a time, shared by every bar: it starts with a press
// in a bar and ends with the release of that button, a step that the range
// stops, or the release of a drag. While it waits or tracks, the pending
// events are taken here: those of other buttons are dropped, exposures kept
// for the later redraw.
#pragma once

#include "core/types.h"

namespace hx {

// The words of a scroll bar after the common ones (handle + k).
namespace wsbword {
inline constexpr hxint thickness = 5, length = 6, range = 7, offset = 8, line = 9, page = 10, last = 11, owner = 12;
}

// The derived quantities of a bar: trough length T (at least 1), thumb
// length L, the steps per pixel and the largest thumb offset.
struct Wsbgeom {
  hxint trough = 0, thumb = 0;
  double scale = 1.0;
  double maxoffset = 0.0;
};
Wsbgeom wsbgeom(hxint item);

void wsbdraw(hxint item);
// which 1 the upper arrow, -1 the lower one (others only flush).
void wsbarrow(hxint item, hxint which, bool pressed);
void wsbthumb(hxint item, double offset, bool erase);
hxint wsbvalue(hxint item);
double wsbpos(hxint item);
void wsbsetvalue(hxint item, hxint n);
void wsbsetpos(hxint item, double p);
// Stores each argument that is not negative (thickness and length above 0);
// a value that is not negative sets the offset.
void wsbconfig(hxint item, hxint thickness, hxint length, hxint range, double offset, hxint value, hxint line,
               hxint page);
// One mouse event (code 1 or 2, detail 1 press, 0 release; pointer and the
// bar's origin in screen pixels), or, with code 0, the next step of a
// running gesture: the signed change of the value.
hxint wsbevent(hxint item, hxint code, hxint detail, hxint px, hxint py, hxint ox, hxint oy);
hxint wsbcontinue(hxint item);
// No gesture is running.
bool wsbidle();

// The per-run reset (registered at start-up by gui/hooks).
void wscrollreset();

}  // namespace hx

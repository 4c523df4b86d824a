// The widgets' own waits while a mouse button is held, the numbers and
// checks of text fields, and the text they offer and paste through the X
// selections. A held button is followed by wwaitclick until its stop event:
// each pointer motion of the wanted directions (only the last of a run of
// them; a drag counts once it has passed its threshold) gives the offset
// from the start and whether the pointer is inside a rectangle; redraw
// requests are kept for later and every other event is dropped.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// 1 inside the rectangle (edges included), 0 outside, -1 once the stop
// event came (or no event can come).
hxint wwaitclick(hxint stop, hxint sx, hxint sy, hxint threshold, bool xmotion, bool ymotion, hxint& dx,
                 hxint& dy, hxint xmin, hxint ymin, hxint xmax, hxint ymax);
// The drag-running flag; 0 or 1 also set it.
hxint wdragflag(hxint value);
// The queued events taken without waiting until one of that code (found 1;
// a button press ends the drag first); found 0 when the queue ran empty.
void wpollevent(hxint code, hxint& detail, hxint& x, hxint& y, hxint& found);
// The field's text as a number (mode 0 an integer, 1 a real): status 0 read,
// 1 a blank or too long (more than 28 characters) text or not a field, 2 a
// text that is no number (the bell rings).
void wgetfield(hxint field, hxint& ivalue, double& rvalue, hxint mode, hxint& status);
// The checker given the context, the field's text and code 4: status 0
// when it accepts, 1 (the bell rings) when it refuses or for an item that
// is no field.
using Wchecker = bool (*)(void* context, std::string_view text, hxint code);
void wcheckfield(hxint field, Wchecker checker, void* context, hxint& status);
// The text offered as a selection of the current window; a selection's
// text asked for (it comes as event 7); the next line received into buf (n
// characters of room; len its length): 1 a whole line, -1 cut at n or at
// the end of the text, 0 with len 0 when none is left.
void wselcopy(std::string_view text, hxint selection);
void wselpaste(hxint selection);
hxint wselline(char* buf, hxint n, hxint& len);

// The per-run reset (registered at start-up by gui/hooks).
void wtrackreset();

}  // namespace hx

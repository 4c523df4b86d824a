// Events, pointer and cursors of the X layer: X events become entries of
// the program's event queue (gui/x11/evqueue: an event code, a detail and two
// numbers), read with xnextevent and looked at with xpeekevent; pointer and
// button queries, the pointer warp, the cursors; the two X error handlers.
//
// Every wait for the server also watches the wake-up of the signals that
// end the run (core/signals.h): such a signal ends the run from here, in
// the program's normal course, so that the display is closed properly.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// The next entry's code, taken from the queue (detail, x and y with it);
// waits while the queue is empty.
hxint xnextevent(hxint& detail, hxint& x, hxint& y);
// The next entry's code without taking it; 0 when the queue stays empty
// after the pending X events; 0xefffffff for an entry of code 0.
hxint xpeekevent();
// The event that xnextevent took last was a button press that another
// client sent: an action that acts on the pointer's place ignores it.
bool xeventsent();
// A program entry, after the pending X events.
void xqueueevent(hxint code, hxint detail, hxint x, hxint y);
void evflush();
// The X events already waiting, without blocking, while the queue has room.
void xpendingevents();
// Waits for one X event and turns it into queue entries.
void xhandleevent();
// Adds codes to the current window's interest mask (and its X masks when
// it is shown).
void xwantevents(std::int64_t codes);
void xbuttonreset();
// Every X event Xlib already holds: exposures mark their windows, requests
// of other clients are answered, window changes are queued; pointer and key
// events are dropped. Then the redraws are queued.
void xdrainexpose();
// Records a redraw request for window number n (as an exposure would), and
// takes the exposures waiting at the head of the queue the same way.
void exposemark(hxint n);

// The descriptor of the connection, -1 without one; true when Xlib holds
// events that were read already.
int xconnectionfd();
bool xqueuedalready();

// The pending data-file name: len < 0 stores the text (a final newline
// dropped; names longer than 511 characters are refused), 0 clears it,
// len > 0 copies it with its NUL into text when len is at least its length
// + 1 (else -1). Returns the name's length.
hxint qrvfilename(char* text, hxint len);

// The pointer and the buttons.
hxint xpointerpos(hxint c);
void xwarppointer(hxint c, hxint value);
hxint xbuttonstate(hxint c);
hxint xrootpointer(hxint& x, hxint& y);
void xrootbuttons(hxint& b1, hxint& b2, hxint& b3);

// Cursors: a font cursor (shape 0 the ring cursor), the current window's
// cursor, the busy cursor in every open window and back.
unsigned long xmakecursor(hxint shape);
void xsetcursor(unsigned long cursor);
void xbusycursor();
void xnormcursor();

// The per-run reset (registered at start-up by gui/hooks).
void xeventsreset();

}  // namespace hx

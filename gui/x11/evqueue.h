// The program's event queue and the input translation behind it, apart from
// the server: the ring of 500 entries of event codes with its acceptance
// and folding rules, the key map, the held buttons with their modifiers,
// the pointer split into x and y changes, and the input-change entries of
// the window under the pointer. The X layer (gui/x11/xevents) decodes X events
// into these calls; the tests drive them directly.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// Event codes.
namespace evcode {
inline constexpr hxint left = 1, middle = 2, right = 4;
inline constexpr hxint moved = 3;       // window moved or resized
inline constexpr hxint qrv = 6;         // data-file request
inline constexpr hxint seltext = 7;     // selection text received
inline constexpr hxint key = 8;
inline constexpr hxint sellost = 9;
inline constexpr hxint change = 16;     // input change
inline constexpr hxint ctrlleft = 17, shiftleft = 20;
inline constexpr hxint motionx = 32, motiony = 64;
inline constexpr hxint unmap = 0x20000, map = 0x40000, closed = 0x80000, redraw = 0x200000;
inline constexpr hxint up = 0x400000, down = 0x800000, leftarrow = 0x2000000, rightarrow = 0x1000000;
inline constexpr hxint home = 0x4000000, end = 0x40000000, pageup = 0x8000000, pagedown = 0x10000000;
inline constexpr hxint insert = 0x20000000;
}  // namespace evcode

struct Evqentry {
  hxint code = 0;
  std::int16_t detail = 0;
  hxint x = 0, y = 0;
  hxint time = 0;
  bool sent = false;  // a button press that another client sent (not from the server's input)
};

inline constexpr hxint evqsize = 500;

struct Evqueue {
  Evqentry ring[evqsize];
  hxint rd = 0, wr = 0;  // counters; an entry lives at index % 500
  bool empty = true, full = false, forced = false;
  hxint lastchange = -1;       // the window of the last input-change entry
  hxint lastx = -1, lasty = -1;
  int held[3] = {0, 0, 0};     // per button: 4 pressed with Control, 2 with Shift, 1 plain
  hxint lasttime = 0;          // of the last entry taken that had a time
  bool lastsent = false;       // the last entry taken was sent by another client
  hxint pointerwin = 1;        // the window under the pointer
  // The interest mask of a window (the window under the pointer decides
  // what is accepted); set by the X layer.
  std::int64_t (*interest)(hxint win) = nullptr;
};

// Whether code is accepted for a window of the interest mask.
bool evaccept(hxint code, std::int64_t interest);
// Appends an entry by the rules of the queue (forced entries skip the
// interest test); true when it was appended.
bool evappend(Evqueue& q, const Evqentry& e);
// The number of unread entries; the next one (nullptr when none); takes it.
hxint evunread(const Evqueue& q);
const Evqentry* evpeek(const Evqueue& q);
Evqentry evtake(Evqueue& q);
void evclear(Evqueue& q);

// The key map: the code and detail of a key symbol (after Shift and Lock),
// with Control held or not; false for a key that is ignored.
bool xkeymap(unsigned long sym, bool control, hxint& code, hxint& detail);

// The input translation. win is a program window's number (1..33), 0 for
// none. Buttons 1 to 3; x and y are screen coordinates (y from the bottom,
// bottom row 1).
void evkey(Evqueue& q, unsigned long sym, bool control, hxint time);
// sent marks a press that another client sent (XSendEvent).
void evbutton(Evqueue& q, hxint win, bool press, int button, bool control, bool shift, hxint x,
              hxint y, hxint time, bool sent = false);
void evmotion(Evqueue& q, hxint win, hxint x, hxint y, hxint time);
void eventer(Evqueue& q, hxint win, hxint time);
void evleave(Evqueue& q, hxint time);
// Forgets the held buttons.
void evbuttonreset(Evqueue& q);
// A program entry: forced, time 0 (the forced flag kept around it).
void evprogram(Evqueue& q, hxint code, hxint detail, hxint x, hxint y);

}  // namespace hx

// Picture data segments of the picture windows. Picture window n (1 to 8)
// owns work array 137 + n; array 138 also serves while no window is
// current, with the headers of window 1. Inside its array a window's data is
// cut into segments whose sizes a header keeps, one header per window and
// buffer kind: kind 1 holds the part data (segments 1, 2 and 3: the part
// set-up, the part loop and the build's scratch area), kind 2 segment 1 the
// stored picture data. Each kind has room of its own: kind 1's segments come
// first, kind 2's after them, so that picture data never overwrites the
// build's scratch area. Sizes are even. Growth asked for with zbufsegreq
// waits for the work space's next commit and is carried out at the next
// look at the header, once the array holds it, never before. Callers keep
// segment numbers, never positions, across calls that may grow an array.
#pragma once

#include "core/types.h"

namespace hx {

// The array of picture window n: 137 + n for 1..8, 138 for 0.
hxint zbufarray(hxint n);
// The array of the current picture window.
hxint zbufcur();
// The size of segment s (1..3) of kind k, the larger of current and wanted.
hxint zbufsegsize(hxint s, hxint k);
// Work-space word of the first word of segment s of kind k.
hxint zbufsegbase(hxint s, hxint k);
// Makes segment s of kind k hold at least n words now.
void zbufsegroom(hxint s, hxint n, hxint k);
// Asks for at least n words for segment s of kind k, provided at the work
// space's next commit of deferred growth.
void zbufsegreq(hxint s, hxint n, hxint k);
// Carries out pending growth of kind k once the array holds it: the
// segments (and kind 2's, after kind 1's) move apart, the new words zeroed.
void zbufapply(hxint k);
// The stored picture data: segment 1 of kind 2.
hxint zbufbase();
hxint zbufsize();
void zbufroom(hxint n);
// Gives the current window the picture data of window n (part phase), or
// room for the picture nodes (merge and triangle phases).
void zbufcopy(hxint n);
// Sizes the part data of all open picture windows alike (part phase).
void zbufsync();
// The words of segment s of kind k read as zero, their pages given back:
// what they held is no longer wanted, their room is kept.
void zbufsegdrop(hxint s, hxint k);
// Sets the current size of segment s of kind k to 0 (a valid header only).
void zbufclear(hxint s, hxint k);
// Every header not set up, as a new run has them.
void zbufreset();

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void zbufsegreset();

}  // namespace hx

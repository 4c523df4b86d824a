// Picture data segments of the picture windows, first form: the segment
// headers of the window that serves while no picture window is open (work
// array 138). The picture windows themselves are not built yet; every call
// acts on that window.
//
// Buffer kind 1 holds the part data (segments 1, 2 and 3), kind 2 segment 1
// the stored picture data; both lay their segments out from the start of
// the same array, one after another. Sizes are even. Callers keep segment
// numbers, never positions, across calls that may grow an array.
#pragma once

#include "core/types.h"

namespace hx {

// The work array of the current picture window.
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
// Carries out pending growth of kind k: the segments move apart.
void zbufapply(hxint k);

}  // namespace hx

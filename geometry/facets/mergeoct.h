// Merging of points, first form: the octal codes carried through a merge.
#pragma once

#include "core/types.h"

namespace hx {

// The codes of the merged points, merged(1..m), from the codes of the
// points, codes(1..n), by their merged numbers newnum: the first point of
// each merged number gives its code, every later one raises it digit by
// digit (six octal digits; digits above the sixth are dropped there).
// Entries with newnum 0 or less, or above m, are passed over; a merged
// number that no point reaches keeps what merged held. Arrays from 1; codes
// and merged do not overlap (where part ranges overlap, a point's merged
// number may lie above its own place).
void mergeoctmax(const hxint* newnum, const hxint* codes, hxint n, hxint* merged, hxint m);

// The six octal digits of a and b, each the larger of the two.
hxint octmax6(hxint a, hxint b);

}  // namespace hx

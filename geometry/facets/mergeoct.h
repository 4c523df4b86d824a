// Merging of points, first form: the octal codes carried through a merge.
#pragma once

#include "core/types.h"

namespace hx {

// Compacts codes(1..n) in place to the merged numbering newnum: the first
// point of each merged number gives its code, every later one raises it
// digit by digit (six octal digits; digits above the sixth are dropped
// there). Entries with newnum 0 or less are passed over. Arrays from 1.
void mergeoctmax(const hxint* newnum, hxint* codes, hxint n);

// The six octal digits of a and b, each the larger of the two.
hxint octmax6(hxint a, hxint b);

}  // namespace hx

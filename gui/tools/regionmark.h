// A region or an index progression, as the program prints them, marked in
// the computational window's index selection: the region form "r" and six
// corner values i1 j1 k1 i2 j2 k2 (0 in the first corner is 1, in the
// second the direction's last position), the progression form "p" and
// three lists each ended by ";" (numbers in increasing order, a minus sign
// marking the position, 0 breaking a list into runs, an empty list marking
// nothing).
#pragma once

#include <string_view>

#include "core/types.h"
#include "gui/tools/compsel.h"

namespace hx {

// Marks the text in s. Status 0 with marked true when s was set; 0 with
// marked false for a region form whose numbers end at another character
// (nothing marked); 1 for neither form, fewer than three ";" in a
// progression, or a region with a minus sign, fewer than six numbers, or
// a corner pair out of order or beyond the part; 2 for a bad progression
// list. s is changed only with status 0 and marked true.
hxint regionmark(std::string_view text, Compsel& s, bool& marked);
// The same on the computational window's selection, its scales drawn
// again when it was marked.
hxint regionparse(std::string_view text);

}  // namespace hx

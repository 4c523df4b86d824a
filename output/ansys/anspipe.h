// The real-constant sets of the straight, tee and curved elastic pipes of
// the ANSYS deck (element types 16, 17 and 18): an R card and RMODIF cards
// from a record of 32 reals. No section of the deck has pipe elements yet;
// the service stands ready for them.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// One card: the name, the integers each with a comma, the set values in
// the 1P E12.5 form (an unset one an empty field), behind four blanks;
// nothing when every value is unset.
void ansrealcard(std::string_view name, const hxint* ints, int nints, const double* values, int nvalues);

// The cards of the pipe set of a type; other types write nothing. record
// holds words 1 to 32 of the pipe record.
void ansrmod(hxint set, const double record[32], hxint type);

}  // namespace hx

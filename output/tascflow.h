// TASCflow grid files, first form: the sizing of the two work areas of the
// TASCflow database library. The library and its writer are not built yet;
// the sizing asks for no more than the caller offers.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Sizes the two work areas for the output file name: r and i are the words
// offered (they may be raised); st non-zero on failure.
void tascsize(std::string_view name, hxint& r, hxint& i, hxint& st);

}  // namespace hx

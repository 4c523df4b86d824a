// The part table and the part-type dispatcher: every part command of the
// control phase creates its part here and runs the part's whole command loop.
#pragma once

#include "core/types.h"

namespace hx {

// Creates the part named by the 8-character part word as part number
// setting 16; lowers setting 16 again when the part is dropped.
void partdispatch(const char* word);

}  // namespace hx

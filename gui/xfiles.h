// File services of the X layer, first form: the write-permission test and
// the journal back-ups of the start-up. Both work without a display.
#pragma once

#include "core/types.h"

namespace hx {

// flag 1 when the calling user may write the file (the owner, group or
// other write bit that applies to the user; always for the superuser),
// 0 otherwise, also when the file does not exist. name holds at most 255
// characters; len is its length.
void filewritable(const char* name, hxint len, hxint& flag);

// Journal back-up code 1 copies "hsave" to "hsave#", code 2 "hsave#" to
// "hsave##"; other codes do nothing. The copy is made with file calls (no
// shell), keeps the contents byte for byte and never follows a symbolic
// link at the destination. Returns 0 on success, else the system's error
// number (errno is left set for the caller's message).
[[nodiscard]] hxint journalbackup(hxint code);

}  // namespace hx

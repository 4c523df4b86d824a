// File services of the X layer, first form: the write-permission test and
// the journal back-ups of the start-up. Both work without a display.
#pragma once

#include "core/types.h"

namespace hx {

// flag 1 when the calling user may write the file, as the system judges it
// for the effective user (the owner, any group of the user, the others, an
// access list; the superuser), 0 otherwise, also when the file does not
// exist. len is the length of name, the whole path.
void filewritable(const char* name, hxint len, hxint& flag);

// Journal back-up code 1 copies "hsave" to "hsave#", code 2 "hsave#" to
// "hsave##"; other codes do nothing. The copy is made with file calls (no
// shell) and keeps the contents byte for byte. It is written beside the
// back-up and renamed over it when complete, so that a failed copy leaves
// the back-up as it was; a symbolic link as the source is refused (ELOOP),
// one at the back-up name is replaced, never followed. Returns 0 on
// success, else the system's error number (errno is left set for the
// caller's message).
[[nodiscard]] hxint journalbackup(hxint code);

}  // namespace hx

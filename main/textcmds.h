// The journal and text commands of every phase: "save" and "saveas" close
// the journal and open it again at its end, so that all of it is on disk.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable texttable();

}  // namespace hx

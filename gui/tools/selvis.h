// Removing and isolating the selected objects: their display flags set
// directly (3D curves, surfaces, parts, block-boundary interfaces), the
// picture drawn again by the caller's command line.
#pragma once

#include "core/types.h"

namespace hx {

// Mode 0 hides every selected object, mode 1 shows only the selected
// objects of the selection's kind (isolated surfaces take the display flag
// 2, which places them anew); selected surface edges stand for their
// surfaces (a composite among them ends a removal). The number of objects
// changed (parts count 0); 0 for an empty selection or another mode.
hxint selvisibility(hxint mode);

}  // namespace hx

// IGES geometry and polygon surfaces, first form: what the part-type
// dispatcher calls of them. No IGES data can be loaded yet, and the
// ViewPoint reader is not built.
#pragma once

#include "core/types.h"

namespace hx {

// Resets the per-entity state of the loaded IGES data before a part is read.
void igesreset();
// Reads the first file as the part's vertices and the second as polygons
// (4-node shells); status non-zero on failure.
void rdviewpoint(const char* name1, const char* name2, hxint& status);

}  // namespace hx

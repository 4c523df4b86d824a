// IGES geometry and polygon surfaces, first form: what the part-type
// dispatcher calls of them. No IGES data can be loaded yet, and the
// ViewPoint reader is not built.
#pragma once

#include "core/types.h"

namespace hx {

// The counts of loaded IGES NURBS surfaces, other IGES surfaces and planar
// IGES surfaces, which bound the numbers that "sd" accepts for "nurbs",
// "igess" and "igesp": none can be loaded yet.
inline hxint igesnurbscount() { return 0; }
inline hxint igesothercount() { return 0; }
inline hxint igesplanecount() { return 0; }

// Resets the per-entity state of the loaded IGES data before a part is read.
void igesreset();
// Reads the first file as the part's vertices and the second as polygons
// (4-node shells); status non-zero on failure.
void rdviewpoint(const char* name1, const char* name2, hxint& status);

}  // namespace hx

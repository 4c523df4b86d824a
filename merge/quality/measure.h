// "measure" at " merge>": the type of measure read and checked (the
// measures of cell volumes and segment lengths along the grid lines only
// for block-structured meshes); the quality measures themselves are not
// built yet and say so.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The number of the measure that the type word names (the whole
// 8-character word), 0 for none. There is no measure 17.
hxint measurecode(const char* word8);
// True for the measures that need a block-structured mesh (8 to 13).
inline bool measurestructured(hxint code) { return code >= 8 && code <= 13; }

void measurecmd();

}  // namespace hx

// Built-in data arrays and function words of the command language: read-only
// names whose values come from the state of the run at the moment of the
// lookup (the part's index lists, the last spline, the 2D curve
// intersections, the next free numbers, the results of the geometric
// functions, mesh-quality statistics, pi).
#pragma once

#include "core/types.h"

namespace hx {

// The code 1..11 of a built-in data array name, 0 for any other name.
hxint builtinarrcode(const char* name16);
// Number of indices of a built-in data array.
hxint builtinarrrank(hxint code);
// One element of a built-in data array: status 0, 1 illegal indices, 2 the
// array is not available now.
void builtinarrget(hxint code, const hxint* indices, double& real, hxint& status);
// The value of a built-in function word; false when the name is none (the
// part's maximum reduced indices are words only while a part is defined).
bool builtinword(const char* name16, double& real, hxint& integer);
// The command "apainfo": the built-in arrays and words with their values.
void builtinlist();

}  // namespace hx

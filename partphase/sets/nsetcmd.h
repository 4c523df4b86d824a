// "nset" at the merge prompt: a named node set of the merged mesh filled or
// edited by a set operator and a selection: a list of node numbers (with
// an offset), another node set, the nodes near a surface or a 3D curve,
// the nodes of a material, or the nodes that carry a nodal condition or a
// constraint. Members are rows of the merged node table; a typed number
// stands for the first row that carries it. The operators: "=" the set
// becomes the selection, "+" the selection appended (repeats kept), "U"
// the nodes not yet in the set appended, "-" the selected members removed,
// "^" the members not selected removed (the set's order kept).
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Reads the command and changes the set; an error or the end of input
// leaves the set as it was.
void nsetcmd();
// The word of a nodal condition kind (2: "fv" ...), as "load" takes it; ""
// for a kind no word gives.
std::string_view nodecondword(hxint kind);

}  // namespace hx

// The output-format dispatcher: makes the node data of the merged mesh
// ready for every code and runs the writer of the chosen output code.
#pragma once

#include "core/types.h"

namespace hx {

// Runs the pre-passes and the writer of the code in setting 1 for the n
// merged nodes held in work array 7 (five blocks of n words: x, y, z, the
// merged number and the constraint code of each node).
void outdispatch(hxint n);

}  // namespace hx

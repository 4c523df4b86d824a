// The named node and element sets of the NASTRAN deck as case-control SET
// definitions, each after a comment line, runs of more than three
// consecutive numbers as "THRU" ranges, no line past column 72.
#pragma once

#include "output/nastran/nasdeck.h"

namespace hx {

// The node sets, then the element sets, numbered on from the node-set and
// the element-set offsets by one running count; each set written is said.
void nastsets(const Nasdeck& d);

}  // namespace hx

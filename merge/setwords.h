// The node-set editing words of the merge phase: "onset" orders a run of a
// node set by nearest neighbours, "mvnset" moves a run, "rvnset" removes
// one, "adnset" inserts a list of merged node numbers. The sets keep rows
// of the merged node table; the writers print them in the set's order.
#pragma once

#include "core/textfmt.h"

namespace hx {

// "onset", "mvnset", "rvnset", "adnset".
void nseteditword(Wordview word);

}  // namespace hx

// The set words of the merge phase: "nset" fills or edits a node set of
// the merged mesh; the node-set editing words: "onset" orders a run of a
// node set by nearest neighbours, "mvnset" moves a run, "rvnset" removes
// one, "adnset" inserts a list of merged node numbers. The sets keep rows
// of the merged node table; the writers print them in the set's order.
#pragma once

#include "core/textfmt.h"

namespace hx {

// "nset", "onset", "mvnset", "rvnset", "adnset".
void setword(Wordview word);

}  // namespace hx

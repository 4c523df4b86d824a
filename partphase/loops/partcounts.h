// The present part's counts ("info") and the check of the recorded
// commands ("measure" of the kind "commands"): both read the part's index
// space as its deletions have left it.
#pragma once

#include "core/types.h"

namespace hx {

// " The present part is" partno " and it contains", with its nodes, shell
// elements and brick elements (full-index counts) that are not 0.
void partinfo(hxint partno);
// Every record of the node-position, relaxation, spacing, distribution,
// interface, "trbb", curve and "spp" lists whose region meets a region of
// the last "measure" (list 14) and has lost an entity to a deletion, by its
// command number under " COMMANDS WITH DELETED REGIONS"; " NO BAD COMMANDS"
// when there is none. It sees every recorded command, whatever the part
// preview has applied.
void badcmds();
// The summary of the whole model from the running counters: the title, the
// parts, merged nodes and elements by kind; the warning when there are none.
void modelsum();

}  // namespace hx

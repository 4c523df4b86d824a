// The node sets of a part ("nset", "nseti": part list 36), in two passes.
// While the part is built, the nodes of each command's regions (and the
// transition nodes inside them) are gathered into a temporary set of the
// command, named by its sequence number right-justified in 8 characters;
// after the part, the command's set operator combines that set with the
// named one ("-", "and", "or", "=", "+"), once per command, and the
// temporary sets are emptied.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The name of the temporary set of command seq (it begins with a blank).
std::string nsettmpname(hxint seq);

// The nodes first..last, made at the cells of the block (full indices),
// join the temporary sets of the commands whose regions contain it, each
// once.
void nsetcentres(hxint first, hxint last, const hxint box[6]);
// The numbered nodes of every region, walked k outermost and i innermost,
// each bound to bound in the region's own direction, then the ntrans
// transition nodes of the part inside the region; a node once per command.
void nsetcollect(hxint ni, hxint nj, hxint nk, hxint ntrans);
// The set operators of the part's commands, each on the first record of
// its command.
void nsetapply();

}  // namespace hx

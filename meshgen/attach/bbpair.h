// The pairing of a part's same-part interface regions with their masters
// and the marks it carries between them in the one-bit map groups of the
// generation passes, and the table of the interior nodes of edge pairs.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Each slave record of list 49 (without a normal offset) paired with the
// first list-24 record of its master's command and interface number whose
// region has its shape (the extents of the directions it varies in); the
// corners matched by the slave's mapping flag or by the least summed
// distance of the placed corners. Mode 2 marks, in map group n, the slave's
// nodes (its corners excepted), edges and faces outside the master's box;
// mode 1 copies the master's edge and face marks onto the slave. Every bit
// newly set raises the pass's mark count.
void bbpairmark(hxint n, const Nodegrid& g, hxint mode);

// Bit (i, j, k) (reduced indices) of the reduced-node map of work array 197
// that the relaxation passes set at the nodes they smooth; clear when the
// array does not reach it.
bool smoothnode(hxint i, hxint j, hxint k);

// The distinct interior partition nodes (full indices) of the edges of the
// count edge pairs (two edges of 7 words each: six full indices and one
// more), appended to the table as new 51-word entries with the node in
// words 1-3; an entry matches its node, or one of its alternative triples
// (words 35-37, 38-40, 41-43, 44-46, while their first words are positive).
void edgenodetab(const hxint* pairs, hxint count, std::vector<std::array<hxint, 51>>& table);

}  // namespace hx

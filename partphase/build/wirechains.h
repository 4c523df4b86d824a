// The wire-frame chains of the parts (work array 102): polylines through
// node numbers, each a count followed by that many node numbers, appended
// at the array's end while a part is built. A chain of fewer than two nodes
// is not kept. What surrounds a part's chains (its header word and the two
// closing zeros) is the caller's. The structured transition blocks take
// their outline from edgechains.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The edge chains of a region box (full indices, low corner first): for
// each direction in which it extends (i, j, k), the chains at (low, low) and
// (high, high) of the other two directions, then at (high, low) and (low,
// high) when both of those extend too; 12 chains for a volume, 4 for a face.
// A chain takes only the numbered nodes (positive, not the unset word) whose
// x is a position. The number of words appended. The chains are gathered
// before the array grows: take the grid again after the call.
hxint regionchains(const Nodegrid& g, const hxint box[6]);
// The same chains appended to words (each a count and its nodes), and the
// words appended to the array at once (their number).
void regionchainwords(const Nodegrid& g, const hxint box[6], std::vector<hxint>& words);
hxint appendchainwords(const std::vector<hxint>& words);

// The outline of a transition block between the node grids a (m x n, the
// first index fastest) and b (mb x nb): edgechains the sides of a along b,
// then along a, those of b along a, then along b, and the four joins of the
// corners; gridchains the same sides in the other order. Every node number
// is taken as it is. The number of words appended.
hxint edgechains(std::span<const hxint> a, hxint m, hxint n, std::span<const hxint> b, hxint mb,
                 hxint nb);
hxint gridchains(std::span<const hxint> a, hxint m, hxint n, std::span<const hxint> b, hxint mb,
                 hxint nb);

}  // namespace hx

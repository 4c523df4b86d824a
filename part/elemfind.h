// The elements of the merged mesh found by their number: each kind is
// numbered in the order of its record file (beams in the order of the
// parts' beam ranges), records of no material passed over.
#pragma once

#include "core/types.h"

namespace hx {

enum class Lockind { node, beam2, beam3, shell4, shell8, brick8, brick20 };

// The nodes of the n-th beam (2 nodes, or 3 when quadratic), walking the
// beam ranges of the parts in order: a record of no material is passed
// over without using up a place of the range, and one whose first node is
// 0 or less ends the part's range. False for n outside 1..count or a beam
// that the ranges do not reach.
bool nthbeam(bool quadratic, hxint n, hxint nodes[3]);

// The stored nodes of the n-th element of a kind: 2 or 3 of a beam, 4 of
// a shell, 8 of an 8-node shell (its corners, then its mid-side nodes), 8
// of a brick (one with a node 0 or less is not counted), 20 of a 20-node
// brick (corners, then mid-edge nodes); their count, 0 when there is no
// such element (and for the node kind).
hxint locatednodes(Lockind kind, hxint n, hxint nodes[20]);

}  // namespace hx

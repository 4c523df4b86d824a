// Node constraint codes of a part build: the "b", "bi", "lb", "lbi" records
// (list 3 without a set id, list 53 with one). Global constraints without a
// set id go into the constraint words of the part (work array 5), local ones
// become nodal conditions of kind 26, those with a set id of kind 54. The
// transition generators ask for the code a region or the 27 parts of a block
// get.
//
// A constraint code holds six flags as octal digits: x, y, z displacement
// in bits 0, 3, 6, x, y, z rotation in bits 9, 12, 15; the other bits belong
// to other owners and are kept.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The global constraints of list 3 (word 13 = 1) into the constraint words
// of every index of their regions, in list order (0 clears a flag, 1 sets
// it, any other value keeps it).
void applybcflags(hxint ni, hxint nj, hxint nk);
// The local constraints (list 3, word 13 = 2) as kind-26 records of the
// region's nodes and of the other transition nodes inside it (trcount
// records of unit 89).
void localbcconds(const Nodegrid& g, hxint trcount);
// The constraints with a set id (list 53) as kind-54 records of the nodes of
// their regions, and of the transition nodes that are not nodes of g.
void sidbcconds(const Nodegrid& g);
void sidbctrnodes(const Nodegrid& g, hxint trcount);
// The code the global list-3 records give to a region (full indices): the
// records that hold the whole region, in list order.
hxint regionbcflags(const hxint region[6]);
// The codes of the 27 parts of the box {i1, i1..i2, i2} x ... arranged by
// orientation code and sense (out[(a-1) + 3(b-1) + 9(c-1)]).
void blockbcflags(hxint orient, hxint sense, const hxint box[6], hxint out[27]);

}  // namespace hx

// The boundary conditions of part list 16 on the faces that the transition
// generators made: a face-condition record for every transition face in a
// record's region (in its plane, overlapping it with positive length where
// it runs), laid out as the part's own faces get them, and the kind-43
// slave-node records of the transition nodes in the region of a sliding
// interface's slave side. A pressure given without magnitude, with
// "pramp", takes its corner values from the part's nodal pressures, or for
// a corner that only a transition made from the last "pramp" expression
// whose region holds the node's fractional position.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// nfaces and nnodes the records of the transition face and node files.
void trbcfaces(const Nodegrid& g, hxint nfaces, hxint nnodes);
// The boundary face groups of list 60 on the n transition faces of a linear
// part: the faces that a record takes and that lie on the bound of its
// region that its side code names, as face records of its code, oriented
// by its "orpt" words, the corners of an element's faces 1, 2 and 5 in the
// order c1, c4, c3, c2; the list-60 totals raised by the faces written.
void trl60faces(hxint n);

}  // namespace hx

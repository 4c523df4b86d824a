// Periodic interface records: every "bb" side recorded with "periodf" or
// "periodd" leaves, at the end of its part, one nodal-condition record per
// node with the node's position carried through the interface's
// transformation (kinds 49 and 50) and one 4-node face record per element
// face of a face region (-37, sub-kinds 14 and 15); quadratic parts add one
// record per element face with its mapped centre (kinds 69 and 70), and
// the transition faces and nodes of a periodic region theirs (periodtrans).
// The merge phase ties the two sides from them.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Maps a point of the part to the interface's common frame: a cylinder
// part's point made Cartesian, the local system applied, then for side 1
// Minv (p - t), for side 2 M p + t (M by rows; any other side leaves the
// point), then the transformation stack and the output placement. A
// side-1 call passes the inverse of the side's matrix.
void periodmap(double p[3], hxint side, const double t[3], const double M[9]);

// The records of the periodic sides of the part built in g (node words,
// the element map of the build); quadratic parts (node step 2) also the
// face-centre records, those of the nfaces transition faces in the region
// too. A side-1 matrix without an inverse is an error naming the
// interface, and the side gives no records.
void periodrecs(const Nodegrid& g, hxint nfaces);
// The records of the transitions in a periodic region, side-2 mapping: a
// face record of each of the nfaces transition faces of a brick there
// (linear parts), and one of each transition node (trnodes of the
// transition node file) there.
void periodtrans(hxint nfaces, hxint nnodes);

}  // namespace hx

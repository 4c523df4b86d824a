// Nodal distributed loads ("ndl", "ndli", part list 31): the pressures of
// face regions integrated over each face into corner forces, summed node by
// node for each load curve or set id, one force record a node and curve.
#pragma once

#include "meshgen/interp/nodegrid.h"

namespace hx {

// One pass per load curve or set id given, in ascending order: the faces of
// the records of that id (corners whose node words are all nodes), oriented
// by the record's "orpt" mode and moved by the transformation stack, load
// their corners; every node of the part with a force then gets its record,
// walked k outermost, then j, then i.
void distnodeloads(const Nodegrid& g);

}  // namespace hx

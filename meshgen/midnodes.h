// Mid-side nodes of quadratic parts. The placement of the mid-side, face
// and body centre nodes by the block passes is not built: a quadratic part
// reports it once per build and its mid-side nodes are not placed. The
// clearing of mid-side marks that the region passes ask for is built.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

// The mid-side modes 1 to 6 over every index block (node step 2 only).
void blockmidnodes(const Nodegrid& g, hxint mode);
// Node step 2 only: the node words of the region's mid-side nodes (full
// indices) become 0 so that the mid-side pass places them again, except
// words -5: on a line the nodes at odd offsets from its lower end, on a face
// those whose two in-plane indices differ in parity, in a volume those with
// exactly one even index. A point region is left alone.
void midmarkclear(const Nodegrid& g, const hxint box[6]);

}  // namespace hx

// The tables of the view of the merged mesh that the NIKE-family and
// TOPAZ-family deck writers read: the theta curves, the bulk nodes, the
// buoyancy definitions with their material lists and the lamination
// blocks, each over its work array as the view's other tables are.
#pragma once

#include "core/mergedmesh.h"

namespace hx {

// Sets those tables of m (called by mrgview as it makes the view).
void deckview(Mergedmesh& m);

}  // namespace hx

// Two tools on one factor mesh, given by its boundary node records: the
// report of how each record is tied into its quad and its two polys, and
// the release of the factor's quads and polys that leaves the records
// unlinked, ready to be meshed again. No stage calls them.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/polygons/qmngon.h"

namespace hx {

// For each of the nb records: " Error at boundary node i" when its quad
// does not hold it across a boundary link, " Error - missing neighbor r.j"
// for an inner side of its left or right poly without a neighbour, and
// the corner numbers of both polys. Returns nb.
hxint qmcheckbnd(const std::vector<Qmbnode*>& bnodes, hxint nb);

// Releases the quads reached from the records (a flood of parity qparity)
// and their corner polys, each once; the quads are unlinked and stay with
// the mesher's record store, which its reset frees. Every record's link
// and side record then are empty and its pass-through flag clear.
// Returns nb.
hxint qmfreefactor(Qmesh& m, const std::vector<Qmbnode*>& bnodes, hxint nb, unsigned qparity);

}  // namespace hx

// The network's set-up from the region's boundary curves: a node for every
// curve point, consecutive points joined through the subdivided edges (the
// outline one way, holes one way or both ways with side records by their
// kind), coincident points merged (two curves that meet become one
// fragment), and the working storage sized: the fragment buffers, the
// segment grid and the corner table.
#pragma once

#include <vector>

#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"
#include "quadmesh/qmregion.h"

namespace hx {

// The curves' disk parameters are filled from s, which becomes the
// network's surface.
void initnetwork(Qmnet& net, const Qmpsurf& s, std::vector<Qmcurve>& curves);
// The segment grid's entries and the fragment buffers freed (the corner
// table and the grid's width stay).
void freenetgrid(Qmnet& net);

}  // namespace hx

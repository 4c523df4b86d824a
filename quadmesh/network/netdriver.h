// The network driver: the boundary fragments built from the region's
// curves, every island joined to the outline's fragment by new fragments
// (from its concave corners first, then from the outline node nearest each
// island), the circuits' parity checked and the circuits refined; a
// four-cornered outline with one island of a known pattern gets its
// template class instead.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"
#include "quadmesh/qmregion.h"

namespace hx {

// The status that asks qmnetwork to go on with the network it left (after
// a template class).
constexpr hxint netretry = 100;

// qmfilled: the network ready (or, with netstatus negative, a retry
// wanted); qmoddboundary: a circuit with an odd number of nodes; qmgaveup:
// a walk that does not close or a refinement that does not settle (its
// line printed).
[[nodiscard]] hxint qmnetwork(Qmnet& net, const Qmpsurf& s, std::vector<Qmcurve>& curves);
// The fragments joined into one; a pass that joins nothing ends the run
// with its message.
void unifynetwork(Qmnet& net, const Qmpsurf& s);
// The template class of a four-cornered outline by the numbers of nodes on
// its sides (four digits, the first side's nodes after the fifth corner
// counted with it); 0 none.
hxint quadclass(hxint code);

}  // namespace hx

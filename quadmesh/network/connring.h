// The connector ring of a network node, kept counter-clockwise about the
// node in (u, v): the only way connectors enter a ring, and the pull of a
// far point to a common parameter distance so that directions are compared
// near the node.
#pragma once

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The place in space from which a straight segment to or from p is laid:
// p itself, or, when p lies off the network's surface (an outline point
// given beside it: farther than a hundredth of the target length from its
// foot, or farther than the target length from the region's point at its
// own parameters), that point of the region. From the point as given, such
// a segment runs off the region, and the feet of its points fall on the
// region's border beside the node, in the parameters often beyond the
// outline's own chords there.
Netpoint regionpoint(const Qmnet& net, const Netpoint& p);
// A connector from n to far (mark, edge as given) inserted at its angular
// place; the ring's first connector stays first. Returns the connector.
hxint addconnector(Qmnet& net, hxint n, hxint far, hxint mark, hxint edge);
// The point p moved along the straight segment from the node o (its region
// point, as addconnector passes it) toward p until its parameter distance
// from o is r (at most 10 halvings, to within a tenth of the subdivision
// resolution), its parameters from the surface (without one: along the
// parameter chord). A last midpoint left within half of r (the map jumped
// past r within one step) gives way to the last point beyond r. Returns the
// distance reached; r, and p unchanged, when p already lies within r.
double pullinpoint(double r, const Netpoint& o, const Qmpsurf* srf, Netpoint& p);

}  // namespace hx

// The subdivision of a network edge into a chain of intermediate nodes that
// follows the surface: marched from one end toward the other in short
// parameter steps, refined by surface midpoints where the chain bends in
// the parameters, then thinned where a point lies almost on the line of its
// neighbours; and the run's target edge length that bounds the marching.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"
#include "quadmesh/qmregion.h"

namespace hx {

// The target length from the surface's box (taken from the origin) and the
// outline's point count.
void qmtargetlen(Qmnet& net, const Qmpsurf& s, const Qmcurve& first);
// The chain's points from a to b, both ends included, each new one with
// the number it takes from the node counter: the road of edgepoints, for
// callers that sample a path without making nodes.
struct Chainpt {
  Netpoint p;
  hxint nodeid = -1;  // -1 at the two ends
};
std::vector<Chainpt> edgechain(Qmnet& net, double tol, const Netpoint& a, const Netpoint& b);
// The chain from a to b on the network's surface: a, the new intermediate
// nodes (type 1, each numbered from the node counter), b. Without a
// surface, or with a parameter step above 2, just a and b.
std::vector<hxint> edgepoints(Qmnet& net, double tol, hxint a, hxint b);
// The acceptance test of a traced fragment in the fragment buffer, laid
// from netnode start to netnode end (-1: free points): a buffer of two
// points whose subdivision adds nothing is tested against the network with
// no tolerance, a longer one piece by piece, the network edges at start
// and end not counted; 1 accepted, 0 crossing.
[[nodiscard]] hxint fragcheck(Qmnet& net, hxint start, hxint end);

}  // namespace hx

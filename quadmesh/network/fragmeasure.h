// The measures of a fragment that its score combines: its length in space,
// its total turning on the surface, its deviation from its chord and its
// clearance from the rest of the network; and the length in space of a
// straight parameter segment.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

double fraglen(const std::vector<Netpoint>& pts, hxint n);
// Of the fragment buffer: the sum over its inner points of pi less the
// angle between the tangent directions to its neighbours; 0 below three
// points.
double fragturn(const Qmnet& net, const Qmpsurf& s);
// Of the fragment buffer: the largest distance of an inner point from the
// chord's line (-1 for an empty buffer).
double fragdev(const Qmnet& net);
// Of the fragment buffer: the smallest distance in space from an inner
// point to a network segment of the cells near it, the first inner point
// not measuring segments at a1 or a2, the last none at b1 or b2; 4 when
// none is near.
double fragclearance(const Qmnet& net, hxint a1, hxint a2, hxint b1, hxint b2);
// Whether an inner point of the fragment buffer lies on a network segment
// (its own end segments included): such a fragment would run over the
// network instead of across a face.
bool fragontop(const Qmnet& net);
double uvseglen(const Qmnet& net, const Qmpsurf& s, hxint n1, hxint n2);

}  // namespace hx

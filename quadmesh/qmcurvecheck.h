// The boundary curves of a quad mesher's region checked before the cut: each
// point must reach the surface, no two points of one curve may lie in one
// place on it, or the curve has a boundary edge of no length (or pinches
// the region) and no quad mesh keeps its points as distinct nodes, and no
// curve may cross or touch itself or another.
#pragma once

#include <vector>

#include "quadmesh/qmpsurf.h"
#include "quadmesh/qmregion.h"

namespace hx {

// True when every point of the curves can be laid onto the nearest polygon
// surface of list no farther than the laid points' box is wide, the laid
// points of each curve lie apart by more than 1e-4 of that box (the cut's
// own tolerance), and the images of no two segments of the closed curves
// (kinds 0 and 2, and the outline of any kind: the cut closes it) on the
// surface, as the cut lays them, come that near
// each other on it but where neighbouring segments share a point (an
// outline of two points runs back along itself), within a hundred times
// that of the point. Otherwise the first point that cannot be laid or lies
// too far off, coincident pair, crossing or corner sharper than the cut
// can follow (neighbouring segments that come that near beyond it) is
// reported as an error naming the curve (counted from 1) and a point as
// given, and false is returned.
[[nodiscard]] bool qmcurvesdistinct(const Qmpsurflist& list, const std::vector<Qmcurve>& curves);

}  // namespace hx

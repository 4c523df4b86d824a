// The boundary curves of a quad mesher's region checked before the cut: each
// point must reach the surface, and no two points of one curve may lie in
// one place on it, or the curve has a boundary edge of no length (or
// pinches the region) and no quad mesh keeps its points as distinct nodes.
#pragma once

#include <vector>

#include "quadmesh/qmpsurf.h"
#include "quadmesh/qmregion.h"

namespace hx {

// True when every point of the curves can be laid onto the nearest polygon
// surface of list, and the laid points of each curve lie apart by more than
// 1e-4 of the box of all of them (the cut's own tolerance). Otherwise the
// first point that cannot be laid, or the first coincident pair, is reported
// as an error naming the curve (counted from 1) and the point as given, and
// false is returned.
[[nodiscard]] bool qmcurvesdistinct(const Qmpsurflist& list, const std::vector<Qmcurve>& curves);

}  // namespace hx

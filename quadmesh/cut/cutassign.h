// The pieces of the cut given to the surfaces that own them: the cut lists
// of all surfaces merged along the polyline, each piece (a cut point to the
// next) owned by the surface it lies on, a piece along the common boundary
// of two surfaces given to one of them by a side test, and the interior
// cut points between unowned pieces dropped.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// lists[k] the cut list of list[k] (the first point may change); line the
// prepared polyline, tol cuttol. A list of off-surface points only is left
// as it is. False when a list misses a point of the polyline so that the
// merge cannot close (the lists are then left unowned).
[[nodiscard]] bool cutassign(const Qmpsurflist& list, std::vector<Cutpt*>& lists, const std::vector<Vec3>& line, double tol);

}  // namespace hx

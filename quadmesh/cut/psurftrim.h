// The trimming of a polygon surface along its cut list: every element the
// cut passes through replaced by sub-triangles whose edges follow the cut,
// the new points of the cut numbered after the surface's nodes, the
// sub-triangles labelled by side of the cut, and the pieces on the kept
// side extracted as new polygon surfaces.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The pieces of surface s (position self of its list) cut along the list
// from head (rotated to its start point, points inserted), trimtol its
// tolerance; none when the list does not trim it. False, its cause recorded
// (qmfault), when the trimming loses its way or a failure of the walks and
// the extraction.
[[nodiscard]] bool psurftrim(const Qmpsurf& s, hxint self, Cutarena& arena, Cutpt*& head, double trimtol,
                             std::vector<Qmpsurf>& pieces);

}  // namespace hx

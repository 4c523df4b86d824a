// A sector about a network node, given in space about the surface normal,
// carried over into the surface parameters (at the node, or at the far end
// of a direction turned by an offset), and network nodes sorted by their
// distance in space from a node. Helpers of the node scope that no stage
// calls.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// theta: the opening angle in space on entry, in the parameters on return;
// (du, dv) the unit parameter direction of the sector's middle; axis the
// middle direction in space.
void sectoruv(const Qmnet& net, const Qmpsurf& s, hxint a, double& theta, double& du, double& dv, Vec3 axis);
// The same at b for the sector about the direction from a to b turned by
// psi about b's normal; false (theta and the direction unchanged) when a
// and b have the same parameters, which give no step.
[[nodiscard]] bool sectoruvat(const Qmnet& net, const Qmpsurf& s, hxint a, hxint b, double psi, double& theta,
                              double& du, double& dv);
// nodes in ascending distance in space from node r.
void sortbydist(const Qmnet& net, std::vector<hxint>& nodes, hxint r);

}  // namespace hx

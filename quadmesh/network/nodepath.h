// The surface path a new fragment between two network nodes would follow:
// the straight parameter line for a short pair, else the section of the
// surface by the plane through both nodes and their mean normal, marched
// in steps of the fragment spacing; each piece clear of the network, and
// the first step inside the sector the start node faces.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The path from a to b (points u, v, x, y, z, a first and b last), or empty
// when it is blocked or has no section plane. p and n are a's neighbours on
// its circuit (-1: no sector check).
std::vector<Netpoint> nodepath(Qmnet& net, const Qmpsurf& s, hxint a, hxint p, hxint n, hxint b);
// 1 when the direction from a toward x lies in the sector that turns
// counter-clockwise from the direction toward np to that toward pp.
hxint insector(double au, double av, double nu, double nv, double pu, double pv, double xu, double xv);

}  // namespace hx

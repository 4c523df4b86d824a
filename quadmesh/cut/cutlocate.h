// Every point of the cutting polyline placed on every polygon surface of
// the region: inside an element (pushed a little off its edges), on the
// boundary (slid off the boundary nodes; at a notch's inward corner along
// the edge the outline runs along), or off the surface; where one
// surface alone claims a point the polyline point moves onto it, and a
// point that three or more surfaces claim across interior edges is placed
// again from trial points beside it.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// One surface's placements: a code per polyline point (-1 off the surface,
// -2 on its boundary, else the element holding it) and the point as placed
// (the polyline point itself where off).
struct Cutrow {
  std::vector<hxint> loc;
  std::vector<Vec3> pts;
};

// The rows of every surface of the list, in its order; line changed where
// exactly one surface claims a point.
std::vector<Cutrow> cutlocate(const Qmpsurflist& list, std::vector<Vec3>& line, double cuttol);

// p (inside element e or near it) pushed off the element's edges: within
// the reach d = max(fraction times the shortest edge, 1e-5 times the
// largest corner coordinate) of one edge by d less its distance along the
// inward direction, near a corner by 2 d less the smaller distance along
// their sum.
void psurfnudge(const Qmpsurf& s, hxint e, Vec3& p, double fraction);

// Whether p lies within the reach (as psurfnudge's, with tol for the
// fraction) of an interior edge of the element it projects into.
bool psurfonedge(const Qmpsurf& s, Vec3 p, double tol);

}  // namespace hx

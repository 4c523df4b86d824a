// The network nodes a new fragment from a node may reach: in front mode
// those the node faces between its circuit neighbours (first those in a
// cone about its aim with a clear surface path, kept in the scope path
// table; then those in a wedge of the segment grid a straight line reaches;
// then every node of its circuit), in fragment mode the nodes of another
// fragment (with a clear path, else a straight line).
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The candidates from a (front mode when p and n are both given, else
// fragment mode for fragtab[k] when k >= 0, else none). circ is the
// circuit of the last front stage. Every freeflag comes back as it was.
std::vector<hxint> nnodescope(Qmnet& net, const Qmpsurf& s, const std::vector<Circnode>& circ, hxint k, hxint a,
                              hxint p, hxint n);
// The second front stage: the nodes of circ (but a) in the wedge about the
// bisector of the corner a faces between its first edges (toward the node
// before a on the branches from p and from n) that a straight parameter line
// from a reaches, the last found first; of them only those whose direction
// from a on s lies inside that corner too.
std::vector<hxint> scopewedge(Qmnet& net, const Qmpsurf& s, const std::vector<Circnode>& circ, hxint a, hxint p,
                              hxint n);
// The signed angle at v from the direction toward x to that toward y in
// (u, v), counter-clockwise positive (0 for a direction of no length).
double uvangle(double xu, double xv, double vu, double vv, double yu, double yv);
// The node before t on the branch of a that ends at t (a itself for a
// direct neighbour); -1 when no branch of a ends at t.
hxint prevonbranch(const Qmnet& net, hxint a, hxint t);
void freescopepaths(Qmnet& net);

}  // namespace hx

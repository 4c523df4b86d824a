// The relaxation of a part face meshed by the quad mesher: the face's nodes
// brought back from the part's arrays into the mesher's merged mesh, the
// polygons that are not fixed relaxed over the surface, the interior nodes
// written back in the same order; with its two services, the fixing of the
// boundary polygons and the relaxation sweeps.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/polygons/qmngon.h"

namespace hx {

// Sets the fixed bit of every polygon, of the quads reachable from the
// boundary nodes' links, that has a boundary node among its vertices; the
// visit bits are left as they were.
void qmfixbound(const std::vector<Qmbnode*>& bnodes, hxint nb, hxint nq, hxint npoly, hxint sweeps,
                unsigned& iparity, unsigned pparity);
// Relaxes the polygons of the reachable quads whose fixed bit is clear,
// each to the mean of its neighbours, sweep after sweep (at least one, at
// most sweeps) until the largest move of a sweep is not above tol; with
// surface 1 or more each new position goes onto that surface (with its
// normal unless keepnormals is 1, when nothing is projected before the
// first sweep). The visit bits are left as they were; returns the sweeps
// made.
hxint qmrelax(double tol, hxint surface, const std::vector<Qmbnode*>& bnodes, hxint nb, hxint nq, hxint npoly,
              hxint sweeps, unsigned& iparity, unsigned pparity, hxint keepnormals);

// The relaxation of the face whose nodes are x, y, z (from its first node:
// the nb boundary nodes at every step-th place, then the interior nodes in
// the traversal's order) over the mesh held in m; coord 2: cylindrical.
void qmfacerelax(Qmesh& m, hxint surface, double* x, double* y, double* z, hxint sweeps, hxint step, hxint coord);
// The same over the mesher's own state; false (nothing done) when it holds
// no merged mesh of nn nodes with step-th places for nb boundary nodes.
bool qmfacerelax(hxint surface, double* x, double* y, double* z, hxint nn, hxint sweeps, hxint step, hxint coord);

// The tolerance of the relaxation: 1e-5 of the diagonal of the boundary
// nodes' own extent (0 when they all coincide).
double qmrelaxtol(const std::vector<Vec3>& pts);

}  // namespace hx

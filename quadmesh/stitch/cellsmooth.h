// The relaxation passes over a factor's cells that no stage calls (the
// dual generator places each centre at its disk parameters' point, the
// factor driver projects it): qmcellsmooth moves each centre a fifth of
// the way to the mean of its four side points brought onto the surface
// along the normal of its two diagonals; qmcellsmooth2 a quarter of the
// way to a twelve-point stencil of its side neighbours and theirs. And the
// round-trip check of a surface's disk parameters (qmuvcheck).
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The cells of the factor nodes, their parity bit equal to parity, and all
// reached from them through interior sides, moved niter sweeps (rounded up
// to even), or until a sweep's largest move is below tol^2 diag^2 (diag
// the box diagonal of s); qmcellsmooth also ends after the third sweep
// whose largest move exceeds the least so far. Each flips parity.
void qmcellsmooth(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, hxint& parity);
// The stencil of an interior side takes half the neighbour's centre less
// an eighth of each of its two sides across the link back to the cell
// (their points; sides 0 and 2 when no side of it links back); a boundary
// side half its edge point less an eighth of the ring neighbours'.
void qmcellsmooth2(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, hxint& parity);

// Maps the grid points of step 0.002 inside the open unit disk to s and
// back and prints "Error in projection at %f %f is %f" where they miss by
// more than 1e-6.
void qmuvcheck(const Qmpsurf& s);

}  // namespace hx

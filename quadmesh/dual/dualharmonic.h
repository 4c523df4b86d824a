// The harmonic layout of a template's cells and free nodes: every one at
// the mean of the points its relaxation step gathers, solved for all at
// once in space (the block solver's multigrid, plain conjugate gradients
// where it fails) and then put onto the surface. The
// relaxation falls back on it when its sweeps leave a large grid's middle
// on one point (qmdualcollapsed).
#pragma once

#include <span>

#include "core/types.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// Whether two neighbouring cells of the list lie within tol of each other.
bool qmdualcollapsed(std::span<Qmcell* const> cells, double tol);

// The cells and free nodes moved to the layout where each stands at the
// mean of its neighbours (a cell: what its four sides lead to and its four
// corners; a node: its ring), everything else held where it stands; then
// each projected onto s with its normal. The solve starts from the present
// places and stops when the residual is below 1e-11 of the right-hand
// side; conjugate gradients, where the multigrid does not get there, when
// it has fallen by 1e-9 or after a bound of iterations sized from the
// grid's own dimension. Returns the iterations taken.
hxint qmdualharmonic(const Qmpsurf& s, std::span<Qmcell* const> cells, std::span<Qmmeshnode* const> nodes);

}  // namespace hx

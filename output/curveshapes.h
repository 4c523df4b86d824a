// The loads that a deck writes at their amplitudes, its cards holding no
// load curve: a curve of a shape other than the ramp from 0 to 1 over the
// step is left out of such a deck, and named.
#pragma once

#include <functional>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The nodal forces and moments, the prescribed displacements, the
// pressures and the flux faces (of heat or electric) of the mesh that
// code's deck writes (the kinds of its code
// table's writes, at the nodes written(n) holds) whose load curve is no
// ramp from 0 at time 0 to 1 at end, named kind by kind with their curves:
// " warning - 1 nodal force is written at its amplitude, the shape of the
// load curve left out (the NASTRAN deck has no card for it): load curve 2".
// A load of a curve that is that ramp loses nothing.
void curveshapesleft(const Mergedmesh& mesh, Outcode code, double end, const std::function<bool(hxint)>& written);

}  // namespace hx

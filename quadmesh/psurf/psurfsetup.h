// The set-up of a polygon surface for the searches on it: its box, 3D bucket
// grid and edge scales (psurfbins, run on every surface of the list and on
// every piece), and for the one surface the factor driver meshes its disk
// parameters (the boundary on the unit circle by chord length, the interior
// by the domain smoothing) and the 2D bucket grid over them (psurfsetup).
#pragma once

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The box, the 3D grid (cubes of bincell, at most nnode cells), hedge and
// hcells of s from its nodes and elements.
void psurfbins(Qmpsurf& s);

// The elements of s listed in the cells of its 3D grid that their corner
// boxes meet, with the boxes (after psurfbins, which drops them).
void psurfelbins(Qmpsurf& s);

// The boundary nodes onto the unit circle in loop order, counterclockwise,
// node 0 at (1, 0), the angles by chord length. A boundary of no length
// puts them at equal angles with a warning; false (with the warning) below
// three boundary nodes.
[[nodiscard]] bool psurfbnddisk(Qmpsurf& s);

// The 2D grid of the disk parameters over [-1, 1]^2 (uvbindim a side).
void psurfuvbins(Qmpsurf& s);

// u, v, the 2D grid and then the box, 3D grid, scales and element cells of
// s; may run
// again on the same record. False when the boundary or the smoothing
// fails (after its message).
[[nodiscard]] bool psurfsetup(Qmpsurf& s);

}  // namespace hx

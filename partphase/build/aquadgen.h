// The aquad part's mesh: the region of a surface bounded by the user's
// curves, filled with quadrilaterals by the quad mesher and written as the
// part's nodes (in the mesher's node order) and 4-node shells (in its
// quadrilateral order).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// A boundary curve of the region: its points and its curve type.
struct Aquadcurve {
  std::vector<Vec3> pts;
  hxint type = 0;
};

// Meshes the region of surface `surface` (its polygon surfaces psurfs, as
// srftopolys made them) bounded by curves, the first the outline, with
// shells of material mat: the nodes and shells of the current part, false
// (nothing written, the reason said) when the mesher cannot fill it.
bool aquadgen(hxint surface, const std::vector<Aquadcurve>& curves, hxint mat, Qmpsurflist psurfs);

}  // namespace hx

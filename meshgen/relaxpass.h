// The elliptic smoothing ("esm") of the relaxation records of list 10,
// first form (sub-type 5; the equipotential relaxation of sub-type 1 is
// meshgen/equipot, the Thomas-Middlecoff one meshgen/tmrelax, the uniform
// one meshgen/unifm). It is not built: a build whose records ask for it
// reports once that they are not applied, and otherwise it returns at once.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

void ellsmooth3d(const Nodegrid& g);

}  // namespace hx

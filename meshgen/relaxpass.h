// The relaxation passes of the generation stages, first form: elliptic
// ("esm") and Thomas-Middlecoff ("tme") relaxation of the relaxation
// records of list 10 (sub-types 5 and 4; the equipotential relaxation of
// sub-type 1 is meshgen/equipot, the uniform one meshgen/unifm). These
// passes are not built;
// one whose records exist reports once per build that they are not
// applied, and otherwise returns at once. The b forms run at the face
// stage, the a forms at the volume stage.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

void ellsmooth3d(const Nodegrid& g);
void tmrelaxpart(const Nodegrid& g, hxint dimension);

}  // namespace hx

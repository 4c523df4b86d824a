// The region interpolation drivers: transfinite interpolation of the faces
// and volumes of the "tf" and "tfi" records (list 10, sub-types 2 and 3, the
// region pass) and of every index block (the block pass, the default
// interpolation of type 2), pass 2 for faces and 3 for volumes.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/interp/tfvolume.h"

namespace hx {

// w: the parameter arrays and the volume's bucket words (meshgen/interp/tfvolume.h).
void tfinterp(const Nodegrid& g, Realarr Ri, Realarr Rj, Realarr Rk, hxint pass, const Tfscratch& w);
void blockinterp(const Nodegrid& g, Realarr Ri, Realarr Rj, Realarr Rk, hxint pass,
                 const Tfscratch& w);

}  // namespace hx

// The relaxation passes of the generation stages, first form: equipotential
// ("relax"), elliptic ("esm"), Thomas-Middlecoff ("tme") and uniform
// ("unifm") relaxation of the relaxation records of list 10 (sub-types 1,
// 5, 4, 6). The relaxation commands are not built; a pass whose records
// exist reports once per build that they are not applied, and otherwise
// returns at once. The b forms run at the face stage, the a forms at the
// volume stage.
#pragma once

#include "core/types.h"
#include "meshgen/nodegrid.h"

namespace hx {

void equipot3db(const Nodegrid& g);
void equipot3da(const Nodegrid& g);
void ellsmooth3d(const Nodegrid& g);
void tmrelaxpart(const Nodegrid& g, hxint dimension);
void unifm3db(const Nodegrid& g);
void unifm3da(const Nodegrid& g);

}  // namespace hx

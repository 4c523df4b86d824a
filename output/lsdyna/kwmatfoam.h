// The data cards of the concrete damage, foam, viscoelastic and rubber
// models of the keyword deck: concrete damage (72), the Bilkhu/Dubois and
// Fu-Chang foams (75, 83), general and orthotropic viscoelasticity (76, 86)
// and the hyperelastic and cellular rubbers (77, 87).
#pragma once

#include "core/types.h"

namespace hx {

// The cards of material l of one of these models; false (nothing written)
// for any other model.
bool kwmatfoam(hxint model, hxint l);

}  // namespace hx

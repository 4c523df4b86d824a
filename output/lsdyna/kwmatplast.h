// The data cards of the soil/concrete and hysteretic soil (78, 79), the
// Ramberg-Osgood, damage and mechanical threshold stress plasticity (80, 81,
// 88), the acoustic, brittle damage and spot weld (90, 96, 100), the
// anisotropic viscoplastic (103) and the modified honeycomb (126) models in
// the keyword deck.
#pragma once

#include "core/types.h"

namespace hx {

// The cards of material l of one of these models, cls its element class
// (model 103 chooses its third card by it); false (nothing written) for any
// other model.
bool kwmatplast(hxint model, hxint l, hxint cls);

}  // namespace hx

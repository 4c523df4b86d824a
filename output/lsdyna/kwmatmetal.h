// The data cards of the metal plasticity models and of the rigid material in
// the keyword deck.
#pragma once

#include "core/types.h"

namespace hx {

// The cards of material l when its model is one of the kinematic, thermal,
// isotropic, failure, crack, power-law and rate-dependent plasticity models
// (3, 4, 12, 13, 17, 18, 19), the rigid material (20) or the piecewise
// linear, resultant and force limited plasticity (24, 28, 29); false (no
// card) for any other model. variant: model 4 with its yield stress and
// hardening tables.
bool kwmatmetal(hxint model, hxint l, bool variant);

}  // namespace hx

// The data cards of the orthotropic models with material axes (21, 22, 26),
// the temperature-dependent orthotropic model (23) and the geologic cap,
// shape memory, Frazer-Nash rubber and laminated glass models (25, 30, 31,
// 32) in the keyword deck.
#pragma once

#include "core/types.h"

namespace hx {

// The cards of material l when its model is one of these; false (no card)
// for any other model.
bool kwmatortho(hxint model, hxint l);

}  // namespace hx

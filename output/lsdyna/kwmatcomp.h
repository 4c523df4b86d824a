// The data cards of the composite, foam, viscous and rate-dependent and
// discrete beam models in the keyword deck.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The cards of material l when its model is one of the enhanced composite
// damage models (54, 55), the composite failure model (59), the low
// density, viscous, crushable and low density viscous foams (57, 62, 63,
// 73), the viscous and rate-dependent models (60, 61, 64, 65) or the
// discrete beams (66 to 71); false (no card) for any other model. cls: the
// element class of the material (kwclass).
bool kwmatcomp(hxint model, hxint l, hxint cls);

// The keyword of the composite failure model on elements of class cls: the
// shell form on shells, the solid form on any other class.
std::string_view kwcompositekey(hxint cls);

}  // namespace hx

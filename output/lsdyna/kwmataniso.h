// The data cards of the anisotropic and user-defined material models of the
// keyword deck: Barlat's plasticity (33 in its two forms, 36), the fabric
// (34), Green-Naghdi rate plasticity (35), the transversely anisotropic
// models (37, 39), the Blatz-Ko foam (38), the nonlinear orthotropic model
// (40), the user-defined models (41 to 50), Bamman's plasticity with and
// without damage (51, 52) and the closed-cell foam (53).
#pragma once

#include "core/types.h"

namespace hx {

// The cards of material l when its model is one of these; false (nothing
// written) for any other model.
bool kwmataniso(hxint model, hxint l);

}  // namespace hx

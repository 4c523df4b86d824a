// The data cards of the pressure-dependent and hydrodynamic material models
// of the keyword deck: soil and foam (5, 14), pseudo tensor (16), explosive
// burn (8), null (9), elastic-plastic hydrodynamic (10), Steinberg (11) and
// Johnson-Cook (15).
#pragma once

#include "core/types.h"

namespace hx {

// The cards of material l of one of these models; false (nothing written)
// for any other model.
bool kwsoilcards(hxint model, hxint l);

// Model 10 writes its spall card (and the "_SPALL" keyword) when w28 > 0;
// model 11 its LUND card (and the "_LUND" keyword) when the LUND flag w50
// is 1 or the activation energy w58 is not 0.
bool kwhydrospall(hxint l);
bool kwsteinberglund(hxint l);

}  // namespace hx

// The material section of the LS-DYNA keyword deck: for every material slot
// from 1 to the highest material number, the cards that belong to it in one
// fixed order: its comment lines, its "*MAT_" keyword line and data cards,
// "*MAT_ADD_EROSION", "*HOURGLASS", its equation of state, its section,
// "*MAT_ADD_THERMAL_EXPANSION" and its thermal cards, and last its "*PART"
// card, which names them all by the material's number.
//
// Material records (core/matrec.h): header words hN (11 a material) and
// parameter words wN (240 reals a material). Model number, variant flag and
// element class come from h7, h9 and h3: the element class here is 0 solid,
// 1 beam, 2 shell, 3 thick shell, 5 SPH.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// The name after "*MAT_" of model m (0..134): the model name table.
std::string_view matname(hxint m);

// Writes the material section. curves: the deck's curve counter, which the
// equation-of-state curve tables advance.
void kwmatsect(hxint& curves);

// The model number the section writes for material l: below 1 for a slot
// without a model (no "*MAT_" card).
hxint kwmatmodel(hxint l);

// The constants count of a user-defined model's block of 10 rows of 9 words.
hxint constcount(const double* block);

}  // namespace hx

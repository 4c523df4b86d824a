// The point masses of the ABAQUS deck: a MASS element at a node, or a MASS1
// element for each translation that is neither fixed nor excluded, and the
// inertias given as a ROTARYI element of the free rotations.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// The point masses of "pm" and then of "npm", each in record order,
// numbered on from the running element count: the mass on the translations,
// the inertias given (none where none was) under "*ROTARY INERTIA" in the
// set of the mass's and "r", a rotation that the node or the mass holds
// taking 0; at a node that no shell or beam holds, which has no rotations,
// the inertias are left out, said in one warning.
void abqmasses(Abqdeck& d);

}  // namespace hx

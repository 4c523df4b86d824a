// The point masses of the ABAQUS deck: a MASS element at a node, or a MASS1
// element for each freedom that is neither fixed nor excluded.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// The point masses of "pm" and then of "npm", each in record order,
// numbered on from the running element count.
void abqmasses(Abqdeck& d);

}  // namespace hx

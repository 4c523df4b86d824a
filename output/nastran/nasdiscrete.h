// The point masses and the springs of the NASTRAN bulk data: CMASS2 cards
// of each mass, one per freedom it acts on, and PELAS cards of the spring
// definitions with CELAS1 cards of their elements and of the numbered
// springs, a node on a symmetry plane matched through its local axes that
// are parallel to global ones.
#pragma once

#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// 1, 2 or 3 when (a, b, c) is parallel to the x-, y- or z-axis, else 0.
hxint axisof(double a, double b, double c);

void nastmass(Nasdeck& d);
void nastsprings(Nasdeck& d);

}  // namespace hx

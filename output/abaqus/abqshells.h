// The shells and membranes of the ABAQUS deck: one section card for every
// distinct (thickness key, material) of the 4-node shells, then, material
// by material, the shells of each section under "*ELEMENT" cards of its set
// SS k M m.
#pragma once

#include "output/abaqus/abqdeck.h"

namespace hx {

// The section cards of the shells, in order of first occurrence; the
// sections are kept in the deck's shell section list.
void abqshellsecs(Abqdeck& d);
// The shells of material m.
void abqshells(Abqdeck& d, hxint m);

}  // namespace hx

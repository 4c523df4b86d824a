// The joint command of the part phase: "jt" attaches a node of the part, or
// a free point (Cartesian, cylindrical or spherical), to a local node of a
// joint definition, with its increments and, for a free point, its
// degrees of freedom; one 17-word record of list 20, without a region.
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcjoint(Pcall& c);  // "jt"

}  // namespace hx

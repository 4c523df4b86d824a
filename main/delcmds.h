// The delete commands of every phase: surfaces ("delsd", "delsds"), 3D
// curves ("delcd", "delcds"), 2D curves ("delld", "dellds"), named sets
// ("delset", "delnset") and materials ("delmats"). A deleted definition
// leaves its number empty; no count falls.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable deltable();

}  // namespace hx

// Part-phase command parsers, first form: the state the command language
// reads of them.
#pragma once

#include "core/types.h"

namespace hx {

// Block-boundary identifiers given so far by the part command "bb".
inline hxint nbbid = 0;

}  // namespace hx

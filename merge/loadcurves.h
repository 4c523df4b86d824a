// Analysis features, first form: the number of load curves defined, as the
// command language reads it.
#pragma once

#include "core/types.h"

namespace hx {

inline hxint nlcrv = 0;

}  // namespace hx

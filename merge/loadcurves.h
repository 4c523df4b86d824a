// Analysis features, first form: the number of load curves defined, as the
// command language reads it.
#pragma once

#include "core/runreset.h"
#include "core/types.h"

namespace hx {

namespace merge {
inline hxint nlcrv = 0;  // the mutable instance: merge/ only
}
inline const hxint& nlcrv = merge::nlcrv;
inline const bool nlcrvreset = runreset([] { merge::nlcrv = 0; });

}  // namespace hx

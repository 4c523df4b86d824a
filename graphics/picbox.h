// Graphics core, first form: the containing box of the current picture
// (minimum x, y, z, maximum x, y, z), as the command language reads it.
#pragma once

namespace hx {

inline double picbox[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

}  // namespace hx

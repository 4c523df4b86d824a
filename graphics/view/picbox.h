// Graphics core, first form: the containing box of the current picture
// (minimum x, y, z, maximum x, y, z), as the command language reads it.
#pragma once

namespace hx {

namespace graphics {
inline double picbox[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // the mutable instance: graphics/ only
}
inline const double (&picbox)[6] = graphics::picbox;
// The per-run reset (registered at start-up by graphics/hooks).
inline void picboxreset() {
  for (double& v : graphics::picbox) v = 0.0;
}

}  // namespace hx

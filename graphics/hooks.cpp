// What the graphics register at start-up: see hooks.h.
#include "graphics/hooks.h"

#include "graphics/picbox.h"
#include "input/builtins.h"

namespace hx {

void graphicshooks() {
  builtinreal("xboxmin", [] { return graphics::picbox[0]; });
  builtinreal("yboxmin", [] { return graphics::picbox[1]; });
  builtinreal("zboxmin", [] { return graphics::picbox[2]; });
  builtinreal("xboxmax", [] { return graphics::picbox[3]; });
  builtinreal("yboxmax", [] { return graphics::picbox[4]; });
  builtinreal("zboxmax", [] { return graphics::picbox[5]; });
}

}  // namespace hx

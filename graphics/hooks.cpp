// What the graphics register at start-up: see hooks.h.
#include "graphics/hooks.h"

#include "graphics/picbox.h"
#include "input/builtins.h"

namespace hx {

void graphicshooks() {
  builtinreal("xboxmin", [] { return picbox[0]; });
  builtinreal("yboxmin", [] { return picbox[1]; });
  builtinreal("zboxmin", [] { return picbox[2]; });
  builtinreal("xboxmax", [] { return picbox[3]; });
  builtinreal("yboxmax", [] { return picbox[4]; });
  builtinreal("zboxmax", [] { return picbox[5]; });
}

}  // namespace hx

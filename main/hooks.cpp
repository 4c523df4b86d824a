// The hooks of the whole program: see hooks.h.
#include "main/hooks.h"

#include "gui/hooks.h"
#include "input/hooks.h"
#include "merge/hooks.h"
#include "part/hooks.h"

namespace hx {

void hookinit() {
  inputhooks();
  parthooks();
  mergehooks();
  guihooks();
}

}  // namespace hx

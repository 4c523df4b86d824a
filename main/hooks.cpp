// The hooks of the whole program: see hooks.h.
#include "main/hooks.h"

#include "gui/hooks.h"
#include "input/hooks.h"

namespace hx {

void hookinit() {
  inputhooks();
  guihooks();
}

}  // namespace hx

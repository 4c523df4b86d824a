// The start-up of the whole program: every layer registers, once, at the
// start of the program, the hooks that the lower layers call up to, its
// built-in words and the per-run resets of its state (its folder's hooks
// file, called here in the layer order); the test programs do the same
// before their tests. The start of a run then checks that no hook was left
// unregistered.
#pragma once

#include "core/hookcheck.h"

namespace hx {

void hookinit();

// The names of the hooks that no layer registered.
Hooknames hooksmissing();

}  // namespace hx

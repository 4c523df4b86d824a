// The hooks of the whole program: every layer that a lower one calls up to
// registers its services, once, at the start of the program; the test
// programs do the same before their tests.
#pragma once

namespace hx {

void hookinit();

}  // namespace hx

// What the part phase registers at start-up for the lower layers to call:
// the built-in words of the elements built and the interface identifiers
// given.
#pragma once

namespace hx {

void partphasehooks();

}  // namespace hx

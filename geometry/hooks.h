// What the geometry registers at start-up for the lower layers to call: the
// reader of a surface by number or by name.
#pragma once

namespace hx {

void geometryhooks();

}  // namespace hx

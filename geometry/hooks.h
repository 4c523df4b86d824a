// What the geometry registers at start-up for the lower layers to call: the
// reader of a surface by number or by name, and the built-in words and
// arrays of the command language that the surfaces and curves keep.
#pragma once

namespace hx {

void geometryhooks();

}  // namespace hx

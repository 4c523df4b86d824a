// What the graphics register at start-up for the lower layers to call: the
// built-in words of the picture's box.
#pragma once

namespace hx {

void graphicshooks();

}  // namespace hx

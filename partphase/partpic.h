// The set-up of the part picture that the redraw asks for: the scene box of
// the open part (with the shown surfaces, curves and earlier parts) and the
// fit of the view to it.
#pragma once

namespace hx {

void partpicsetup();

}  // namespace hx

// What the interface registers at start-up for the lower layers to call.
#pragma once

#include "graphics/devices/picout.h"

namespace hx {

// The picture services of the interface's windows, as guihooks registers
// them.
Xpicture guixpicture();

// Registers the interface's services (core/uihooks.h) and the history
// window's (part/histtable.h).
void guihooks();

}  // namespace hx

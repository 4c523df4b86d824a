// What the interface registers at start-up for the lower layers to call.
#pragma once

namespace hx {

// Registers the interface's services (core/uihooks.h) and the history
// window's (part/histtable.h).
void guihooks();

}  // namespace hx

// The lock of the control panel's button that stays locked while a
// command file is interrupted: the Environment window (gui/dialogues/envwin)
// greys its "Resume" by it at every redraw.
#pragma once

#include "core/types.h"

namespace hx {

// -1 locked (a command file is interrupted), 0 released.
namespace gui {
inline hxint panelbtnlocked = 0;  // the mutable instance: gui/ only
}
inline const hxint& panelbtnlocked = gui::panelbtnlocked;

// A true flag (-1) locks the button, false (0) releases it.
void panelbtnlock(hxint flag);

// The per-run reset of the state of this file (registered at start-up by
// gui/hooks).
void ctlpanelreset();

}  // namespace hx

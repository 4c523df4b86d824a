// Control window, first form: the lock of its button that stays locked
// while a command file is interrupted. The window itself is not built yet;
// the state is kept for its later redraws.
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

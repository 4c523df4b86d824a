// Control window, first form: see ctlpanel.h.
#include "gui/dialogues/ctlpanel.h"

namespace hx {

void panelbtnlock(hxint flag) { gui::panelbtnlocked = (flag & 1) != 0 ? -1 : 0; }

void ctlpanelreset() {
  gui::panelbtnlocked = 0;
}

}  // namespace hx

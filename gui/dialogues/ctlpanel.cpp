// Control window, first form: see ctlpanel.h.
#include "gui/dialogues/ctlpanel.h"

#include "gui/dialogues/envwin.h"

namespace hx {

void panelbtnlock(hxint flag) {
  gui::panelbtnlocked = (flag & 1) != 0 ? -1 : 0;
  // "Resume" of the Environment window follows it.
  panelresumesync();
}

void ctlpanelreset() {
  gui::panelbtnlocked = 0;
}

}  // namespace hx

// Control window, first form: see ctlpanel.h.
#include "core/runreset.h"
#include "gui/ctlpanel.h"

namespace hx {

namespace {

const bool reset = runreset([] { gui::panelbtnlocked = 0; });

}  // namespace

void panelbtnlock(hxint flag) { gui::panelbtnlocked = (flag & 1) != 0 ? -1 : 0; }

}  // namespace hx

// The window words of the list tools: see toolwins.h.
#include "gui/toolwins.h"

namespace hx {

namespace {
// Holds the list tools' window numbers, digit count and two optional callbacks behind plain
// getters and setters; the callbacks do nothing until registered and survive toolwinsreset.
hxint wins[4] = {0, 0, 0, 0};
hxint digits = 5;
constexpr hxint maxdigits = 15;  // a double's significant digits
Ptlistendreset endreset = nullptr;
Swlistgoto swgoto = nullptr;
}  // namespace

void setswlistgoto(Swlistgoto f) { swgoto = f; }
void swlistgoto(hxint op) {
  if (swgoto != nullptr) swgoto(op);
}

void setptlistendreset(Ptlistendreset f) { endreset = f; }
void ptlistendreset() {
  if (endreset != nullptr) endreset();
}

hxint ptlistdigits() { return digits; }
void setptlistdigits(hxint n) { digits = n; }
hxint ptlistmaxdigits() { return maxdigits; }

// Tool numbers 1 to 3 index wins directly, leaving element 0 unused; any other number reads as 0.
hxint listtoolwin(hxint tool) { return tool >= 1 && tool <= 3 ? wins[tool] : 0; }

void setlisttoolwin(hxint tool, hxint win) {
  if (tool >= 1 && tool <= 3) wins[tool] = win;
}

void toolwinsreset() {
  wins[1] = wins[2] = wins[3] = 0;
  digits = 5;
}

}  // namespace hx

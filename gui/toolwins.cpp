// The window words of the list tools: see toolwins.h.
#include "gui/toolwins.h"

namespace hx {

namespace {
hxint wins[4] = {0, 0, 0, 0};
}

hxint listtoolwin(hxint tool) { return tool >= 1 && tool <= 3 ? wins[tool] : 0; }

void setlisttoolwin(hxint tool, hxint win) {
  if (tool >= 1 && tool <= 3) wins[tool] = win;
}

void toolwinsreset() { wins[1] = wins[2] = wins[3] = 0; }

}  // namespace hx

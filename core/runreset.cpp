// The per-run resets: see runreset.h.
#include "core/runreset.h"

#include <algorithm>
#include <vector>

namespace hx {

namespace {

std::vector<void (*)()> resets;

}  // namespace

void runreset(void (*reset)()) {
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void runresetall() {
  for (void (*reset)() : resets) reset();
}

}  // namespace hx

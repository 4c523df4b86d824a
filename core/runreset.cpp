// The per-run resets: see runreset.h.
#include "core/runreset.h"

#include <vector>

namespace hx {

namespace {

// Made on first use, so that registrations from any file's static
// initializers find it.
std::vector<void (*)()>& resets() {
  static std::vector<void (*)()> list;
  return list;
}

}  // namespace

bool runreset(void (*reset)()) {
  resets().push_back(reset);
  return true;
}

void runresetall() {
  for (void (*reset)() : resets()) reset();
}

}  // namespace hx

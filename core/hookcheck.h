// The start-up check of the hooks through which the lower layers call up:
// the owner of each hook answers, through a check of its own, the names of
// those still unregistered, and the start of a run (hooksmissing of
// main/hooks) asks every owner and ends the run naming each one missing, so
// that no call up is silently a call to nothing.
#pragma once

#include <string>
#include <vector>

namespace hx {

using Hooknames = std::vector<std::string>;

// Adds name to missing when the hook is unset.
template <class F>
void hookneed(Hooknames& missing, const char* name, F hook) {
  if (hook == nullptr) missing.emplace_back(name);
}

}  // namespace hx

// What the core services register at start-up: the per-run resets of their
// state (the run's counts, the settings, the scratch files, the unit pool,
// the node pages ...).
#pragma once

namespace hx {

void corehooks();

}  // namespace hx

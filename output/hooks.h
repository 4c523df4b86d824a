// What the deck writers register at start-up: the per-run resets of their
// state (the deck's state, the symmetry tables, the keyword deck's counts
// and pending sets, the card texts).
#pragma once

namespace hx {

void outputhooks();

}  // namespace hx

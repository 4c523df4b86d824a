// The rigid walls of the keyword deck: one *RIGIDWALL_PLANAR (with _FINITE
// and _MOVING where the wall has lengths, a mass or a velocity) for each
// stone-wall boundary plane, on the node set of the stone-wall nodes that
// name it.
#pragma once

namespace hx {

void rigidwallcards();

}  // namespace hx

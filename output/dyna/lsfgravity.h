// The gravity stress initialization of the fixed-format LS-DYNA deck.
#pragma once

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// "GRAVITY STRESS INITIALIZATION" when density-depth pairs are given: the
// acceleration, the direction and the materials (their count and up to
// twelve of them, the card's room: a thirteenth is left out with a
// warning; none: a single 0), then a card of each pair; the card count is
// the number of pairs (control card #3).
Cardgroup lsfgravinit(const Mergedmesh& mesh);

}  // namespace hx

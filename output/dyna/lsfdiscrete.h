// The discrete springs, dampers and lumped masses of the fixed-format
// LS-DYNA deck: the discrete materials of the spring and damper
// definitions, the orientation vectors of the springs, the discrete
// elements and the lumped masses, with the counts that control card 6
// announces.
#pragma once

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The four groups as the deck holds them, and their counts: the discrete
// materials (a spring-and-damper definition two of them), the orientation
// vectors, the discrete elements written (an element needs both its nodes
// in the deck, or one of a merge-phase spring to ground) and the lumped
// masses written.
struct Lsfdiscrete {
  Cardgroup cards;
  hxint materials = 0, vectors = 0, elements = 0, masses = 0;
};
Lsfdiscrete lsfdiscrete(const Mergedmesh& mesh);

}  // namespace hx

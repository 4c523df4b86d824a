// The soundness of the solids a deck was written of, judged once for every
// deck after its writer: bricks folded at a corner and faces held by more
// than two bricks are counted and warned of, so that no deck of such a mesh
// ends its run without a word.
#pragma once

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// What the check found among the 8-node bricks of the mesh that a deck
// writes (those of parts not excluded, with a material and nodes): bricks
// of eight distinct corners folded at a corner (hexorient), and faces of at
// least three distinct corners held by more than two bricks.
struct Solidfaults {
  hxint folded = 0;
  hxint overheld = 0;
};
Solidfaults solidfaults(const Mergedmesh& mesh);

// After the writer: the warnings of solidfaults (none for a deck that
// failed).
void deckcheck(const Mergedmesh& mesh);

}  // namespace hx

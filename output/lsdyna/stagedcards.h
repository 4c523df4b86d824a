// The staged-construction cards of the keyword deck: "*CONTROL_STAGED_CONSTRUCTION"
// and "*DEFINE_CONSTRUCTION_STAGES" for the stages of the "staged" option,
// "*DEFINE_STAGED_CONSTRUCTION_PART" for the parts that are added and
// removed, and the part loads "*LOAD_REMOVE_PART", "*LOAD_GRAVITY_PART" and
// "*LOAD_STIFFEN_PART", one keyword line each.
#pragma once

namespace hx {

// Called by the deck driver while the stage count is not 0 (-1: stage
// options of the materials without stages).
void stagedcards();

}  // namespace hx

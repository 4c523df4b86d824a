// The card groups of the LS-DYNA keyword deck whose writers are first forms:
// the commands that would give them data (conditions, loads, contacts,
// constraints, discrete elements, beams, thermal data, cross sections,
// ...) are not built yet, so each group's list is empty and
// the writer writes nothing. Where the mesh nevertheless holds data that a
// first form cannot write (beam or 8-node shell elements, nodal or face
// condition records), the writer says so with a warning: the deck is
// written without it, never silently.
#pragma once

#include "core/types.h"

namespace hx {

// The local nodal constraints that the fixed-format writers count.
hxint ncond26sum();

// Groups of the deck, in the driver's order.
void spotweldcards();

// The warnings of one deck: the condition records and elements that no
// writer of the deck takes yet. Called once, after the last group.
void kwunwritten();
// Forgets the warnings given, at the start of each deck.
void kwgroupsreset();

}  // namespace hx

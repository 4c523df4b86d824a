// The point masses (MASSES blocks) and the springs (the SPRINGS block) of
// the MARC deck.
#pragma once

#include <vector>

#include "core/mergedmesh.h"

namespace hx {

// One MASSES block for each point mass and each freedom in which it acts
// (free at its node, not excluded by its own code): the mass on the
// translations 1-3 where positive, and the inertias about x, y and z on
// the rotations 4-6 where given (positive) and the node has them
// (rotations[f] nonzero for final node f: a node of a written beam or
// shell). The inertias on a node of no rotations are said, not written.
void marcmasses(const Mergedmesh& mesh, const std::vector<char>& rotations);
// The SPRINGS block: the cards of the spring elements of the spring
// definitions, then those of the numbered springs; the warnings capped at
// ten and a total.
void marcsprings(const Mergedmesh& mesh);
// The cards of one spring between deck nodes a and b from the freedom codes
// of its ends and its two value fields (20 characters); false (nothing
// written) when the ends are incompatible.
// cards counts the cards of the deck (the SPRINGS line before the first).
[[nodiscard]] bool marcspringcard(hxint& cards, hxint code1, hxint code2, hxint a, hxint b, const char* fields);

}  // namespace hx

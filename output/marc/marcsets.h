// The named node sets ("DEFINE NDSQ SET ") and element sets ("DEFINE
// ELEMENT SET ") of the MARC deck, their members as comma-separated numbers.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The deck numbers the element writers gave, 0 where an element was not
// written: 2-node beams and 8-node bricks by record, 4-node and 8-node
// shells by their number among the shells of their kind (all from 0).
struct Marcnumbers {
  std::vector<hxint> beam2, brick8, shell4, shell8, brick20;
};

void marcnodesets(const Mergedmesh& mesh);
// Members the deck has no element for (3-node beams, elements left out) are skipped, with one warning per set and their count.
void marcelemsets(const Marcnumbers& numbers);

}  // namespace hx

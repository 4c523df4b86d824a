// The solid element cards of the keyword deck: the 8-node bricks as
// "*ELEMENT_SOLID" (mode 0) or "*ELEMENT_TSHELL" (mode 1) with their
// degenerate shapes put in the order the deck expects, the 20-node bricks as
// "*ELEMENT_SOLID_H20" or, 27-node, "*ELEMENT_SOLID_H27" (mode 2), the 20-node bricks
// that collapse to quadratic tetrahedra as ten-node "*ELEMENT_SOLID" cards,
// and the thick-shell map of the 8-node bricks.
//
// Identifiers: solids and thick shells number their own ordinals; the
// 20-node bricks and the ten-node tetrahedra follow all the 8-node bricks
// (local numbers from the brick count on), so that no identifier repeats,
// and a brick that collapses to a tetrahedron is written once.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// Mode 0 reads the element file once: it writes the solids, keeps the thick
// shells for mode 1 and makes the thick-shell map (kwstate.tshellmarks: bit
// k, from 0, set for the k+1-th 8-node brick of positive material and first
// node whose material is a thick-shell material). Mode 2 reads the 20-node
// brick file once for both of its groups.
void solidcards(hxint mode);

// The local number less the 8-node brick count of each 20-node brick as its
// card takes it, by record (entry r; 0 for a record of no material and at
// entry 0): the ordinal of the records of a material, which the element and
// face sets that name the bricks by record follow.
std::vector<hxint> brick20ordinals(const Mergedmesh& mesh);

}  // namespace hx

// The FLUENT mesh file (output code 36, "fluent"): the 8-node bricks of the
// merged mesh as a three-dimensional FLUENT file of parenthesised sections:
// the header, the nodes by node zone, the cells by cell zone (collapsed
// bricks as wedges, pyramids and tetrahedra), every distinct face once with
// the cells on its two sides by face zone, and the zone names. The zone and
// face tables (output/fluent/fluzones) are built whole before the first
// line, so that a conflict writes no file.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtfluent(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx

// The thermal sections of the ALE3D deck, after the detonation points: the
// heat generations (of solids by their number in the deck, of shells as
// given), the initial temperatures of the nodes (of their parts, then of
// their own conditions; a node at 0 has none), the boundary temperatures,
// the flux, convection and radiation faces (a face without an orientation
// of its own taking that of the brick it lies on, a collapsed face turned
// or warned of; flux values scaled by their arrival). Made before the
// control cards, whose counts are the cards each holds.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "output/ale3d/aleconstr.h"

namespace hx {

struct Alethermal {
  Alesection hgen, temps, tbc, flux, conv, rad;
};
// solidat: by 8-node brick record (from 1) its number in the deck, 0 for a
// brick the deck does not write.
Alethermal alethermal(const Mergedmesh& mesh, const std::vector<std::int32_t>& solidat);

}  // namespace hx

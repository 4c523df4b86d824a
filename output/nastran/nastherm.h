// The temperatures and the initial conditions of the NASTRAN bulk data:
// TEMPD of the global temperature in each temperature set and the set's TEMP cards
// (only once "temp" was given), and TIC cards of the initial displacements
// and velocities, the translations of every set first, then the rotations.
#pragma once

#include <vector>

#include "output/nastran/nasdeck.h"

namespace hx {

void nastemp(const Nasdeck& d);
// The sets of the TEMP and TEMPD cards nastemp writes, ascending (set 1
// of the global temperature alone).
std::vector<hxint> nastempsets(const Nasdeck& d);
void nastic(const Nasdeck& d);
// The SIDs of the TIC cards, ascending: each set's own, the conditions given
// no set (set 0) under the smallest positive SID no set takes.
std::vector<hxint> nasticsets(const Mergedmesh& mesh);

}  // namespace hx

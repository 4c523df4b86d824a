// The temperatures and the initial conditions of the NASTRAN bulk data:
// TEMPD of the global temperature and TEMP cards of each temperature set
// (only once "temp" was given), and TIC cards of the initial displacements
// and velocities, the translations of every set first, then the rotations.
#pragma once

#include "output/nastran/nasdeck.h"

namespace hx {

void nastemp(const Nasdeck& d);
void nastic(const Nasdeck& d);

}  // namespace hx

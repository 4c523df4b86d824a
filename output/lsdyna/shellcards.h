// The shell, SPH and discrete-sphere element cards of the keyword deck: the
// shells as "*ELEMENT_SHELL" or its variant of each element ("_BETA",
// "_THICKNESS", "_OFFSET", "_THICKNESS_OFFSET"), a triangle with its
// repeated node put in corners 3 and 4; the SPH particles as "*ELEMENT_SPH";
// the discrete spheres as "*ELEMENT_DISCRETE_SPHERE" (mass form) or
// "*ELEMENT_DISCRETE_SPHERE_VOLUME" (volume form).
#pragma once

#include "core/types.h"

namespace hx {

// The shells of the merged mesh, numbered as shells by their ordinals
// (between the driver's deckidstart and deckidfreeze of the shell kind); the
// shells of an excluded part take their ordinals and are not written.
void shellcards();
// The distinct nodes of a shell's four corners.
int shelldistinct(const hxint nodes[4]);
// Puts a triangle's repeated node into corners 3 and 4, its thicknesses
// moved alike; false for a pair of opposite corners, left as they are.
bool shelltriangle(hxint nodes[4], double t[4]);

// The SPH particles and the discrete spheres of the nodal-condition records.
void sphcards();
void spherecards();

}  // namespace hx

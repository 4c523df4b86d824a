// The ANSYS discrete elements: the springs and dampers of the spring
// surfaces and of "spring" as two-node elements of the deck's spring
// materials, and the point masses as one-node mass elements.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// The springs, in two passes: the translational spring material's, then the
// torsional one's. A spring is written in a pass when its end codes can be
// expressed there (all three translations or all three rotations, or
// none), skipped silently when it belongs to the other pass, and reported
// otherwise; reports past ten are counted and their total given at the end.
void ansprings(Ansdeck& d);

// The point masses of "pm", then of "npm": a real-constant set of the mass
// and inertias (0 for a freedom fixed at the node or by the mass) and a
// one-node element each, under the point-mass material's type.
void ansmasses(Ansdeck& d);

// The classification of a spring whose ends fix m1, m2 translations and
// r1, r2 rotations, in pass 1 (translational) or 2 (torsional).
enum class Springfit { write, skip, report };
Springfit springfit(int pass, int m1, int r1, int m2, int r2);

}  // namespace hx

// The ANSYS discrete elements: the springs and dampers of the spring
// surfaces and of "spring" as two-node elements of the deck's spring
// materials, and the point masses as one-node mass elements.
#pragma once

#include "analysis/materials/mattable.h"
#include "core/mergedmesh.h"
#include "output/ansys/ansdeck.h"

namespace hx {

// The springs, in passes: the translational spring material's, the
// torsional one's, then the material of each freedom's springs of one
// freedom. A spring is written in a pass when its end codes can be
// expressed there (all three translations or all three rotations, or
// none; or in the pass of each freedom a spring of the same freedoms at
// both ends that neither of the first passes takes), skipped silently
// when it belongs to another pass, and reported otherwise; reports past
// ten are counted and their total given at the end.
void ansprings(Ansdeck& d);

// The point masses of "pm", then of "npm": a real-constant set of the mass
// and inertias (0 for a freedom fixed at the node or by the mass) and a
// one-node element each, under the point-mass material's type.
void ansmasses(Ansdeck& d);

// The classification of a spring whose ends fix m1, m2 translations and
// r1, r2 rotations, in pass 1 (translational) or 2 (torsional).
enum class Springfit { write, skip, report };
Springfit springfit(int pass, int m1, int r1, int m2, int r2);
// The same of a spring of the end flags f1, f2 (octunpack6's digits) in
// any pass, 3 to 8 those of the springs of one freedom (x, y, z, rotations
// about x, y, z): a spring of the same freedoms at both ends that pass 1
// or 2 would report is written in the pass of each of its freedoms
// instead (COMBIN14 of that freedom between its two nodes), and skipped
// in the first two.
Springfit springfit(int pass, const hxint f1[6], const hxint f2[6]);
// The spring materials that the model's springs need (the pass of each
// spring written), which the output dispatcher adds for the writer.
Ansysspringneeds ansspringneeds(const Mergedmesh& mesh);

}  // namespace hx

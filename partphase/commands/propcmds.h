// The material, thickness and shell commands of the part phase: `seqmt`
// reads "mt" (the material of the elements), "th" (shell thickness),
// "shoff" (shell offset), "vhg" (volume heat generation) and "demp"
// (discrete-element inertia) with their progression forms (list 7); "tn"
// and "tni" are refused before any operand. "n" orients the shell normals
// of a face by the face-orientation setting (list 15); "esh" and "eshi"
// make embedded shells on a face with a material and a constant or
// surface-bounded thickness (list 58).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

// The words of `seqmt`; extra is 1 when "mt" gives material 2 while the
// output code marks material 2 (its elements then change kind), else 0.
void seqmt(Pcall& c);
void pcshellnorm(Pcall& c);  // "n"
void pcesh(Pcall& c);        // "esh" (form 0), "eshi" (form 1)

}  // namespace hx

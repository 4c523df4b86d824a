// The table of output-code names: a command word that names a simulation
// code chooses the deck that "write" produces.
#pragma once

#include "core/types.h"

namespace hx {

// found 1 when the word named an output code and the code was stored in
// parm::outcode and parm::defcode; 0 when it names none, and after an illegal STL mode.
// "lsdyna"/"lsdyna3d" ask " fixed or keyword:", "stl" asks " STL mode:".
void setoutfmt(const char* word, hxint& found);

}  // namespace hx

// The output-code names: a command word that names a simulation code (its
// descriptor's names in core/codetable) chooses the deck that "write"
// produces.
#pragma once

#include "core/status.h"
#include "core/textfmt.h"

namespace hx {

// ok when the word named an output code and the code was stored in
// parm::outcode and parm::defcode (or the command was abandoned); notmine
// when it names none, and after an illegal STL mode. "lsdyna"/"lsdyna3d" ask
// " fixed or keyword:", "stl" asks " STL mode:".
Status setoutfmt(Wordview word);

}  // namespace hx

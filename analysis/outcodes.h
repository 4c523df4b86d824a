// The output-code names: a command word that names a simulation code (its
// descriptor's names in core/codetable) chooses the deck that "write"
// produces.
#pragma once

#include "core/status.h"
#include "core/textfmt.h"

namespace hx {

// ok when the word named an output code and the code was stored in
// parm::outcode and parm::defcode, or the command was abandoned (end of
// input, an illegal answer, an illegal STL mode, each with the code kept);
// notmine when it names none. "lsdyna"/"lsdyna3d" ask " fixed or keyword:",
// "stl" asks " STL mode:".
Status setoutfmt(Wordview word);

}  // namespace hx

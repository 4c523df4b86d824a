// The last tests of the control-phase interpreter: the name of the mesh
// output file ("mof"), the working directory ("cd", "pwd"), "glinfo" and
// "stop".
#pragma once

#include "core/textfmt.h"

namespace hx {

// Rows 25 to 29: true when the word was one of their commands.
bool ctlfiles(Wordview word);

}  // namespace hx

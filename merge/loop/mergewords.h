// The keyword table of the merge phase: every word of the " merge>" chain,
// in the order the loop compares them, with what the loop does with it.
// The first run stands before the output-code names, the second after them;
// then come the material command of the code in use, the 2D-curve commands,
// the material selectors with the option command of the code, the commands
// of every phase and the last words ("cd", "pwd", "mof"). A word that is not
// built yet says so and takes its operands; the view, display and selection
// words change their settings also where no picture is drawn.
#pragma once

#include <span>

#include "core/outcode.h"
#include "core/textfmt.h"
#include "input/cmdwords.h"

namespace hx {

// The first run, from "cont" to "info", and the second, from "ztol" to
// "otz3dops".
std::span<const Cmdword> mergefirstrun();
std::span<const Cmdword> mergesecondrun();

}  // namespace hx

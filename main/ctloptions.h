// Control-phase option dialects and the default material: "mate"/"material",
// the option-family words, which choose the code whose analysis options take
// words (parm::defcode), the option handler of that code, and the output-code
// names.
#pragma once

#include "core/outcode.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Rows 15 to 17 of the control-phase interpreter, given the found flag and
// the definition code of the word left by the material dialects. True when
// the word was taken.
bool ctloptions(Wordview word, hxint& found, Outcode defcode);

}  // namespace hx

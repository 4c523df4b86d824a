// Control-phase material dialects: the material-family words choose the code
// whose material commands take words (parm::defcode, the definition code); every
// word is then offered to the 2D-curve commands and to the material handler
// of that code.
#pragma once

#include "core/outcode.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Rows 12 to 14 of the control-phase interpreter. found: the interpreter's
// found flag (set by the handlers); defcode: the definition code of the word,
// read once and used again by the option dispatch. True when the word was
// taken.
bool ctlmaterial(Wordview word, hxint& found, Outcode& defcode);

}  // namespace hx

// The face conditions given at " merge>": a boundary condition on every
// face of a named face set (pressures, sliding-interface segments, fluxes,
// convection, radiation, bulk fluid, failure symmetry, the flow codes'
// boundary types ...), one face-condition record a face in the 4-node face
// file (a quadratic face, its mid-side nodes and centre, in the 8-node
// file), which the deck writers read back; "tract" and "dsload" write one record naming the
// set.
//
// A record's words 6 to 13 hold the condition's values V6 to V13 (an
// integer or the bits of a real, 0 where the condition sets none); word 16
// is minus the shell's number or the brick's number, word 17 the shell's
// side plus 1 or the brick's face (1 to 6).
#pragma once

#include <string_view>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The face condition words: "pr", "si", "fl", "cv", "rb", "re", "efl", "bf",
// "tract", "dsload", "nr", "syf", "iss", "cvt", "bv", "ol", "il", "fbc",
// "starbc", "kivabc", "cfxbc".
bool isfacecondword(Wordview word);
// The word of a face condition code (-3: "fl" ...); "" for a code no word
// gives.
std::string_view facecondword(hxint code);

// " face set name:", then the condition's operands; nothing is written
// after an error or the end of input.
void facecondcmd(Wordview word);

}  // namespace hx

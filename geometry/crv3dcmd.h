// The interpreter of the 3D curve commands, first form: the commands of
// every phase hand it the words that none of their keywords take, and the
// IGES conversions start and make curves through it. It knows the list of
// its command words (which the command loops treat as drawing commands) and
// the conversion words "igescd", "igcs" and "igcsa"; the curve definitions
// themselves are not built, so every other word is none of its commands.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"
#include "input/cmdwords.h"

namespace hx {

// The command words of the 3D curves ("se", "sdedge", "rmseg", "igc", ...),
// after which the merge and part loops draw the picture again.
bool iscrv3dword(Wordview word);

// Offers a word with its number: handled taken for a word it knows, no for
// any other; status 1 after an error it has reported. "igescd" starts 3D
// curve number (below 1 refused; crv3dtab.current); "igcs" and "igcsa" make the started curve
// from IGES curve table entry number.
Handled crv3dcmd(Wordview word, hxint number, hxint picsoff, hxint& status);

}  // namespace hx

// The show and hide words that the merge phase and the part phase share, one
// item at a time: 3D curves ("dcd", "acd", "rcd", "dacd", "racd"), surfaces
// ("dsd", "asd", "rsd", "dasd", "rasd"), materials ("m", "dm", "am",
// "rm", "dam", "ram") and block-boundary interfaces
// ("dbb", "abb", "rbb", "dabb", "rabb" and the lists "dbbs", "abbs",
// "rbbs"). Each reads its operand, checks it and sets the display words;
// the phase then redraws in its own way. The phases word a refusal or a
// prompt each their own way, given as arguments.
#pragma once

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// What a show word changed.
enum class Shown {
  nothing,  // refused, or its operand not read
  hidden,   // items hidden only
  shown,    // items shown (surfaces marked to be placed in the picture)
};

// The curve words; undefined is the refusal of a curve without points.
Shown curveshow(Wordview word, const char* undefined);
// The surface words; negative is the refusal of a number below 1.
Shown surfshow(Wordview word, const char* negative);
// The material words "m", "dm", "am", "rm", "dam", "ram"; addprompt is
// the prompt of "am" and "rm". A bad number is warned of.
Shown matshow(Wordview word, const char* addprompt);
// The interface words; a bad number is refused, a list stops at it.
Shown bbshow(Wordview word);
// The interface kinds that "dabb" and "rabb" show or hide: 0 and the kinds
// ending in 1.
bool bballkind(hxint kind);

}  // namespace hx

// The surface commands of every phase: "sd" (the shared interpreter steps
// of geometry/sdcommand with the number prompt of the commands of every
// phase), "cosurf" and "purge".
#pragma once

#include "core/textfmt.h"

namespace hx {

// Carries out the word when it is one of these commands; false otherwise
// ("purge" is not one while a part is open with pictures on).
bool surfcmds(Wordview word);

}  // namespace hx

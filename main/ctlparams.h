// Control-phase settings that later work reads: the coordinate order of new
// nodes ("exch"), densities ("ro", "rho"), parameters ("para"), the flip
// option ("fllomaax") and the global node transform (scale factors, offsets,
// coordinate exchange).
#pragma once

#include "core/textfmt.h"

namespace hx {

// Rows 18 to 24 of the control-phase interpreter: true when the word was one
// of their commands (also when the command then failed).
bool ctlparams(Wordview word);

}  // namespace hx

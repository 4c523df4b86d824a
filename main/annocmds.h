// The picture annotations of every phase: "ad" defines annotation n (a
// text, a circle, an arrow, a line, a dashed line or a mark), "pad" places
// it (typed, or by a click in the picture window, whose position then goes
// into the command line for the journal), "dad", "aad", "rad", "dads",
// "daad" and "raad" choose the ones shown.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable annotable();

}  // namespace hx

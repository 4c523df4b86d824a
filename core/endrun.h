// Ending the run. A run never calls exit(): it throws RunEnd, which the
// process entry catches and turns into the exit status, so whole sessions can
// run inside a test process.
#pragma once

#include "core/types.h"

namespace hx {

struct RunEnd {
  int status;
};

// The end-of-run routine: code 1 a normal end, 2 an error end.
[[noreturn]] void endrun(hxint code);

// Ends the program at once with the given exit status, without the
// end-of-run routine, after the file layer has written out and closed what
// is still open.
[[noreturn]] void progexit(int status);

}  // namespace hx

// Ending the program. A run never calls exit(): it throws RunEnd, which the
// process entry catches and turns into the exit status, so whole sessions can
// run inside a test process.
#pragma once

namespace hx {

struct RunEnd {
  int status;
};

// Ends the program at once with the given exit status, without the
// end-of-run routine (used by "-v", "-h" and a failed start-up).
[[noreturn]] void progexit(int status);

}  // namespace hx

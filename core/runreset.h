// The per-run resets: every subsystem registers the reset of its state here,
// from a static initializer of the file that owns the state, and the start
// of a run (mainprog) and the test sessions run them all, so that a session
// run inside a test process starts like a new process and no list of what
// to reset is kept anywhere else.
#pragma once

namespace hx {

// Registers reset among the per-run resets; true, for a static initializer:
//   const bool reset = runreset([] { mystate = Mystate{}; });
// A reset only gives state its initial value: it opens, closes and
// allocates nothing, so the resets may run in any order.
bool runreset(void (*reset)());

// Runs every registered reset.
void runresetall();

}  // namespace hx

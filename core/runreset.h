// The per-run resets: the owner of every state gives its reset a name in its
// header, and the start-up of its folder (<folder>/hooks) registers it by an
// explicit call, so that no reset hangs on a static initializer, which a
// static library drops with an object file that nothing references. The
// start of a run (runstart) and the test sessions run them all, so that a
// session run inside a test process starts like a new process.
#pragma once

namespace hx {

// Registers reset among the per-run resets; a reset registered before is
// not registered again. A reset only gives state its initial value: it
// opens, closes and allocates nothing, so the resets may run in any order.
void runreset(void (*reset)());

// Runs every registered reset.
void runresetall();

}  // namespace hx

// Signal handling: the dispositions of the whole run and the short timed
// wait of the interface.
//
// Signals that end the run print their message on standard error and run
// the end of the run inside the handler (endrunsafe): the journal gets the
// last line, the counts and the verdict, every file is closed, scratch files
// vanish, and the process exits. A run ended by a signal is always an error
// end ("ERROR TERMINATION", status 1). Every other signal is blocked while
// the handler runs, and a signal that arrives while the run is already
// ending does not start the end again (a broken pipe while the verdict is
// printed is ignored; a fault there exits at once).
#pragma once

#include "core/types.h"

namespace hx {

// Installs the dispositions; first thing in the program. With HX_CORE_DUMP
// set, bus errors and segmentation faults keep the system's action (a core
// file); otherwise they are caught and core files are turned off. In the
// sanitizer build they are left to the sanitizer, which reports them.
void siginit();

// The handler installed by siginit.
void sighandler(int sig);

// Waits n microseconds (a wait of 0 or less returns at once); no signal
// is involved.
void timerwait(hxint n);
// The microseconds asked of timerwait so far in the process: a test of an
// interface pause reads what was asked, which a busy machine does not
// stretch.
hxint timerwaited();

// The wait of the interface for the server or the terminal: between
// sigwaitbegin and sigwaitend a signal that ends the run prints its message
// and only makes sigwakefd readable; sigendcheck, called by the wait when
// it wakes, then ends the run (an error end) in the program's normal
// course, so that the display is closed as at any end.
void sigwaitbegin();
void sigwaitend();
int sigwakefd();
void sigendcheck();

}  // namespace hx

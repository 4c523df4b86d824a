// Ending the run. A run never calls exit(): it throws RunEnd, which the
// process entry catches and turns into the exit status, so whole sessions can
// run inside a test process. A signal that ends the run takes the same steps
// inside its handler, with calls that are safe there, and leaves through
// _exit.
#pragma once

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// The errors and warnings counted while commands came from a command file:
// the message printer counts them, the end of the run prints them.
struct Runcounts {
  hxint errors = 0;
  hxint warnings = 0;
};
namespace core {
extern Runcounts runcounts;  // the mutable instance: core/ only
}
inline const Runcounts& runcounts = core::runcounts;
// n more (a count of messages not printed, one by one or at once).
void counterror(hxint n = 1);
void countwarning(hxint n = 1);

// The command reader's step of the end of the run, which it registers at
// start-up: the last command line into the journal (a typed line without
// its display commands) and, with the interface on, the include files
// closed. lastline is the same for the signal path: it copies the line to
// echo into buf (cap characters) and returns its length, 0 for none, with
// nothing but copies, so that it may run inside a signal handler.
// inputend is its word on the end of the terminal input: a command of a
// command file still waiting for an operand then is reported and counted.
struct Endhooks {
  void (*echo)() = nullptr;
  std::size_t (*lastline)(char* buf, std::size_t cap) = nullptr;
  void (*inputend)() = nullptr;
};
void setendhooks(const Endhooks& hooks);
void endhooksmissing(Hooknames& missing);

// The lines that the end of the run prints before its counts, on the
// terminal and as comments in the journal: what the run left undone that
// its user must hear of at the end (each interface that a refused
// transition left unjoined). Their owner sets them whole each time they
// change.
void setendnotes(std::vector<std::string> lines);

struct RunEnd {
  int status;
};

// Non-zero while the end of the run is under way; a signal that arrives then
// does not start it again.
inline volatile std::sig_atomic_t runending = 0;

// The end-of-run routine: code 1 a normal end, 2 an error end. Echoes the
// last line into the journal, closes the files (scratch files deleted),
// prints the counts of files written, errors and warnings and the verdict,
// and ends the program with status code - 1. A normal end with errors
// counted is an error end; an error end with none counted counts one.
[[noreturn]] void endrun(hxint code);

// The end of the terminal input: the reader's word on it (inputend), then
// a normal end, which the errors counted make an error end.
[[noreturn]] void endofinput();

// The report of a journal that could not be written, st the status of the
// failed write: printed on the terminal by the end of the run, which then
// is an error end.
void journalfailreport(hxint st);

// The same steps from a signal handler, with write(2), close and _exit only;
// code as for endrun.
[[noreturn]] void endrunsafe(hxint code) noexcept;

// Ends the program at once with the given exit status, without the
// end-of-run routine, after the file layer has written out and closed what
// is still open.
[[noreturn]] void progexit(int status);

// The per-run reset of the state of this file (registered at start-up by
// core/hooks).
void endrunreset();

}  // namespace hx

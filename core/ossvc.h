// Operating-system services: the thin layer between the program and libc.
#pragma once

#include "core/types.h"

namespace hx {

// The process arguments, kept at entry for the argument readers.
void setprogargs(int argc, char** argv);
// Number of arguments after the program's name.
hxint progargc();
// Argument n (0 is the program's name) into buf, blank-filled to len
// characters and cut at len; n outside the arguments gives all blanks.
void progarg(hxint n, char* buf, hxint len);

// Hands the version, date and year texts to the version record.
void verstrings();

// The terminal line of the program without its interface: writes the prompt
// (plen characters, or up to a zero byte) to the standard output without a
// line end, reads a line from the standard input and keeps its first 80
// characters in buf; len is the number kept, typed the length of the line as
// typed. The end of the input ends the run normally.
void termreadline(const char* prompt, hxint plen, char* buf, hxint& len, hxint& typed);

}  // namespace hx

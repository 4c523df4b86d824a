// The message printer and the input-error report.
//
// A caller fills msgbuf (blank-padded) and calls putmsg with the number of
// characters to print.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

inline char msgbuf[512];

struct Msgstate {
  hxint errcount = 0;   // " error" messages while commands came from a command file
  hxint warncount = 0;  // " warning -" messages likewise
  hxint errmode = 0;    // 0..3: bit 1 hides warnings, bit 2 suspends a command file on errors
  hxint msgquiet = 0;   // 1: putmsg prints and counts nothing
};
inline Msgstate msgstate;

// Prints characters 1..n of msgbuf.
void putmsg(hxint n);
// Fills msgbuf with text (blank-padded) and prints it with its length.
void putmsgtext(std::string_view text);

}  // namespace hx

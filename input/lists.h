// List readers: lists of numbers that run to a ";" (or a fixed count), with
// the prompts built from the item's name and the caller's maximum enforced.
// A list longer than its maximum is an input error that abandons the command.
#pragma once

#include <string_view>

#include "core/hookcheck.h"
#include "core/status.h"
#include "core/types.h"

namespace hx {

// Integers (readnumlist over hxint) or reals (over double). With count > 0 on
// entry exactly that many items are read; with 0 the list runs to ";" or ":"
// (taken) and count is the number read. status 0 read, 1 abandoned.
void readnumlist(std::string_view name, hxint* values, hxint max, hxint& count, hxint& status);
void readnumlist(std::string_view name, double* values, hxint max, hxint& count, hxint& status);

// Reals to ";". status 0 read, 1 abandoned, 2 illegal termination, 3 too many items.
void readlist(std::string_view name, double* values, hxint max, hxint& count, hxint& status);
// The same with the second real conversion.
void readlist2r(std::string_view name, double* values, hxint max, hxint& count, hxint& status);
// Integers to ";", with ranges "a : b" (b below a gives b..a in place of a).
void readlist2(std::string_view name, hxint* values, hxint max, hxint& count, hxint& status);
// Surface numbers, given by number or by name, with ranges as readlist2.
void readsurflist(std::string_view name, hxint* values, hxint max, hxint& count, hxint& status);

// The reader of one surface number, given by number or by name (the
// surfaces' readsurface, which registers it at start-up): failed when the
// command is abandoned, and the number is then not set.
using Surfacereader = Status (*)(std::string_view prompt, hxint& number);
void setsurfacereader(Surfacereader reader);
void surfacereadermissing(Hooknames& missing);

// An error of a list being read: the message, the input-error report, and
// the reader's status set to code.
void listerror(std::string_view text, hxint& status, hxint code);

}  // namespace hx

// The run files: the key=value options of the command line, the banner, the
// files that live for the whole run (scratch files, history file, journal
// with its back-ups, input file, scratch-record files) and the journal's
// header; and the numbered suffixes that writers give their output files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "core/runmode.h"
#include "main/runstate.h"

namespace hx {

// Fixed units of the run's scratch files.
inline constexpr hxint scratchunits[3] = {87, 88, 89};

// One "=" of the command line as the options reader takes it: its key, the
// last character before it that is no blank (so xs= has the key s), the
// slot of the run's names that the key selects (1 "i", 2 "o", 3 "s", 5 "g",
// either case; 0 none), its value when one follows before the end of the
// line, what stands before "=" since the start of its argument or the end
// of the option before it (blanks and commas left out), and the arguments
// it spans (from 1), from its key's to its value's end.
struct Keyvalue {
  char key = 0;
  int slot = 0;
  bool valued = false;
  std::string value;
  std::string keytext;
  hxint first = 0, last = 0;
};
// The options of the joined arguments in their order; false when the
// joined arguments do not fit in the linelen characters of the option line.
[[nodiscard]] bool keyvaluescan(std::vector<Keyvalue>& found);
// Reads the key=value options of the command line into names: "i=" slot 1,
// "o=" slot 2, "s=" slot 3, key "g" slot 5, keys in either case. lastkey is
// the key of the last "=" on the line, 0 when it selects no slot. Returns
// false, changing nothing, when the joined arguments do not fit in the linelen
// characters of the option line.
[[nodiscard]] bool keyvalueopts(Runnames& names, char& lastkey);

// The journal's default name is fixed: a link planted there is refused,
// never written through. A name given with "s=" is the user's: the journal
// is opened there as an ordinary open would, following a link.
inline bool journalnofollow(std::string_view name) { return name == "hsave"; }

// Reads the key=value options into the run's names (runmode.names), prints
// the banner and opens the run files; inunit becomes 12 when an input file
// is opened. n is the width of a slot of names (linelen + 1). Returns when
// every file is open; otherwise ends the run.
void openrunfiles(hxint& inunit, hxint n);

// Appends to the first word of the 80-character name "." and n in four
// digits (blanks as "0"): out with 7 gives out.0007. The first word is the
// text before the first blank, cut to 75 characters.
void namesuffix(char* name, hxint n);
// -1 for a blank name; otherwise the smallest n = 0, 1, 2, ... for which the
// name's first word with "." and n in four digits names no existing file.
hxint freesuffix(const char* name);

}  // namespace hx

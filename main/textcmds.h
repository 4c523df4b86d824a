// The journal and text commands of every phase: "save" and "saveas" close
// the journal and open it again at its end, so that all of it is on disk;
// "echo" and "becho" show the rest of their line; "verbatim" stores the
// lines up to "endverbatim" as typed (with "%" parameters replaced) for the
// output decks; "comment" saves a comment line.
#pragma once

#include <string>

#include "main/gcmd.h"

namespace hx {

Gtable texttable();

// A line of "verbatim" as it is stored: "%name" (ended by a blank, a NUL or
// a comma) replaced by the parameter's value, a backslash before "{" or "}"
// dropped, positions beyond 256 cut.
std::string verbline(std::string_view typed);

// The words of work array kwverbatim that the stored lines use.
inline hxint verbused = 0;
// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void textcmdsreset();

}  // namespace hx

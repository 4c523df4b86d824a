// The "sd" command: defines or redefines one numbered surface, in every
// phase. The interpreters that know the word (the commands of every phase,
// the merge phase, the block and plate part loops) call sdinterp, which
// reads the optional name and the number, grows the table, runs sdcommand
// and records the name.
#pragma once

#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// Recorded part commands that refer to surface n take its new type and
// parameters; found becomes 1 when one refers to n, directly or through a
// composite. The part data model registers it at start-up; without it a
// redefinition updates no recorded command.
using Srfrefhook = void (*)(hxint n, hxint type, const double values[20], hxint& found);
void setsrfrefhook(Srfrefhook hook);
void srfrefhookmissing(Hooknames& missing);

// The display value that the sd command stores in entry word 2: 2 while a
// part-phase or merge-phase picture is shown and commands come from the
// terminal, else 0; the interpreter works it out from its phase.
inline constexpr hxint sdnotshown = 0;
inline constexpr hxint sdshown = 2;

// Defines surface n (1 <= n <= nsurf) from the input that follows: asks
// " surface type:", runs the type's constructor, asks whether an existing
// surface may be overwritten, and stores the result. found is set to 0,
// then to 1 when a recorded part command refers to a redefined n. True when
// the surface was stored; on false (the input ended, an unknown or failed
// type, a "no" to the overwrite question) the table is as it was.
[[nodiscard]] bool sdcommand(hxint n, hxint& found, hxint display);

// The whole "sd" command of an interpreter: " surface number or name:"
// looked at, a name read with " surface name:" when it is a word ("(none)"
// for none), the number with numprompt (below 1 refused), the table grown,
// sdcommand, and, once the surface is stored, its name recorded in words 6
// to 8 and the named-surface index rebuilt. A failed or declined
// definition keeps the old name.
void sdinterp(std::string_view numprompt, hxint display, hxint& found);

}  // namespace hx

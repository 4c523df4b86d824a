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

// What a definer stores for a surface: its type and 20 parameters, the
// display value and the data offsets (offset2, entry word 9, is offset
// unless the type keeps a second block), entry word 5, and for an IGES
// surface its table entry, name key and base entity (words 4, 7, 8, 10).
struct Srfdef {
  hxint type = 0;
  double p[20] = {};
  hxint display = 0;
  hxint offset = -1;
  hxint offset2 = -2;  // -2: the same as offset
  hxint word5 = -1;
  bool iges = false;
  hxint igesentry = 0, key1 = 0, key2 = 0, igesbase = 0;
};
// The one way every definer stores surface n: the table grown to n, the
// closest-point cache cleared, a named composite at n moved to nsurf + 1
// first (with a warning), the recorded part commands that refer to a
// surface n that existed updated (found 1 when one does), then the entry
// and the parameters written.
void srfdefine(hxint n, const Srfdef& d, hxint& found);

// The "face" keyword of "sd": the part-phase parsers record the face region
// that follows for surface n (registered at start-up by partphase/hooks);
// "sd" itself stores nothing for it.
using Sdfacehook = void (*)(hxint n);
void setsdfacehook(Sdfacehook hook);
void sdfacehookmissing(Hooknames& missing);

// Defines surface n (1 <= n <= nsurf) from the input that follows: asks
// " surface type:", runs the type's constructor, asks whether an existing
// surface may be overwritten, and stores the result. found is set to 0,
// then to 1 when a recorded part command refers to a redefined n. True when
// the surface was stored; on false (the input ended, an unknown or failed
// type, a "no" to the overwrite question) the table is as it was.
[[nodiscard]] bool sdcommand(hxint n, hxint& found, hxint display);

// The whole "sd" command of an interpreter: " surface number or name:"
// looked at, a name read with " surface name:" when it is a word ("(none)"
// for none), the number with numprompt (below 1 refused: with the
// input-error report when report is true, else the rest of the command
// skipped), the table grown, sdcommand, and, once the surface is stored, its
// name recorded in words 6 to 8 and the named-surface index rebuilt. A
// failed or declined definition keeps the old name. byname: the surface is
// read at numprompt by its number or by the name of a surface named
// already.
void sdinterp(std::string_view numprompt, hxint display, hxint& found, bool report = true,
              bool byname = false);

}  // namespace hx

// The condition display of the merge phase: "co" / "conditio" chooses the
// kind of condition whose symbols the pictures draw over the mesh, one
// entry of the display list (graphics/wireframe/drawset) with its operand words;
// "size" and "angle" right after a "co" change only the symbols' size or
// cone. Under "-nogui" nothing is drawn, but the list, the checks and the
// messages are the same.
#pragma once

#include <cstdint>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Condshow {
  bool colast = false;  // the last display word was "co" ("la", "labels" clear it)
  hxint lastdir = 0;    // the direction of the last "dx" ... "rz", "mom" or "sfb" (1-6)
};
namespace merge {
inline Condshow condshow;  // the mutable instance: merge/ only
}
inline const Condshow& condshow = merge::condshow;

// A label display follows: "size" and "angle" start a new list again.
inline void condshowlabels() { merge::condshow.colast = false; }

// An entry appended to the display list; when the list is full, a message
// and the redraw cancelled instead (false).
bool displistput(hxint kind, const std::int64_t* words);

// One condition option: its operands read and checked, its entry appended.
// Returns 2 when the word is no condition option (nothing read), else 0.
hxint conddisp(Wordview option);

// "co", "conditio".
void condcmd(Wordview word);

// The per-run reset (registered at start-up by merge/hooks).
inline void condshowreset() { merge::condshow = Condshow{}; }

}  // namespace hx

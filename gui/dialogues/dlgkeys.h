// The entry editor of a dialogue: the keys typed into the entry that has
// the input focus, each checked against the syntax of its value (a number,
// a number list, an expression or parameter item, a string) before the
// edit line takes it, and the focus moved on with the value checked when
// the entry is left.
#pragma once

#include <string>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgline.h"
#include "gui/dialogues/fieldkeys.h"

namespace hx {

// The editor's state beside the dialogue: the checkers, the edit line of
// the focused entry (entry 0: none), whether the checkers must be primed
// again from the text before the cursor (1), are in step (0) or the cursor
// stands on a bad character (2), and where the item being typed begins.
struct Dlgeditor {
  Fieldcheck c;
  Dlgedit e;
  hxint editing = 1;
  hxint itemstart = 1;
};

// What a key did: nothing (refused or ignored), changed the value, or asks
// for the entry to be left (a carriage return, or what acts as one).
namespace dkey {
inline constexpr hxint none = 0;
inline constexpr hxint changed = 1;
inline constexpr hxint leave = 2;
}  // namespace dkey

// The value classes of a prompt's value code.
bool dlgisstring(hxint code);
bool dlgislist(hxint code);

// The focused entry's whole value as it stands: a short value is its
// line, a long one its records with the edit line in place of the part it
// was loaded from.
std::string dlgvaluenow(const Dialogue& g, const Dlgeditor& ed);

// One key for the focused entry; bell when the edit line could not act.
hxint dlgkey(Dialogue& g, Dlgeditor& ed, int key, bool& bell);
// The checkers primed again from the value before the cursor.
void dlgeditfield(Dialogue& g, Dlgeditor& ed);
// 0 when the focused entry's value is good, else the position in the value
// of its first bad character (at most its length + 1).
hxint dlgfieldcheck(Dialogue& g, Dlgeditor& ed);
// The next entry after the focused one, over the shown groups in order and
// once around, that still has no value, with its group; 0 for none.
hxint dlgnextfield(const Dialogue& g, hxint& group);
// The focus moved to entry, the cursor at position pos of its value: the
// old entry's line stored (false when it could not be: the bell), the new
// one loaded.
[[nodiscard]] bool dlgfocus(Dialogue& g, Dlgeditor& ed, hxint entry, hxint pos);
// Leaves the focused entry: group 0 towards the next entry without a
// value, else to entry of group with the cursor at pos (a press). A bad
// value keeps the focus, the cursor on its first bad character (editing
// 2); the result is then that position, else 0. With no entry left to
// fill the focus rests on the entry (the dialogue's refocus set).
hxint dlgleave(Dialogue& g, Dlgeditor& ed, hxint group, hxint entry, hxint pos, bool& bell);

}  // namespace hx

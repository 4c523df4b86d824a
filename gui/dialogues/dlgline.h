// The edit line of the focused dialogue entry: at most 150 characters, the
// whole of a short value (a number in its slot) or a window of a long one
// (a chain of value records) around the cursor; the editing keys on it, and
// the line loaded from and written back to the stored value.
#pragma once

#include <string>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/fieldkeys.h"

namespace hx {

inline constexpr hxint dlglinemax = 150;

struct Dlgedit {
  hxint entry = 0;      // the field edited
  std::string line;     // the line's characters (its length is dlglinelen)
  hxint cursor = 1;     // where the next character goes, from 1
  hxint winstart = 1;   // the position in the value of the line's first character
  hxint winend = 0;     // the last position read into the line
  hxint winrec = 0;     // the record holding the line's first character
  hxint winlast = 0;    // the record holding its last character
};

// Statuses of a write-back.
namespace dstore {
inline constexpr hxint stored = 0;
inline constexpr hxint refused = 1;  // no slot left below the text, or value records past 9999: the bell
}  // namespace dstore

// The line loaded from entry's value with the cursor at position p of it;
// reload false only moves the cursor within a short value (and, in numeric
// mode, checks the characters before it again: false when one of them is
// refused, after the two lines "Number is not correct" and "No further
// checking will occur").
bool dlgload(Dialogue& g, Fieldcheck& c, Dlgedit& e, hxint entry, hxint p, bool reload);

// Writes the line back into the stored value: a short value only when
// changed, a long value always.
[[nodiscard]] hxint dlgstore(Dialogue& g, Fieldcheck& c, Dlgedit& e, bool changed);

// An editing key on the line: 8 deletes the character before the cursor,
// 24 the one under it, 32 to 126 are inserted. Returns how the value's
// length changed (-1 grown, 1 shrunk, 0 not); bell when the key could not
// act.
hxint dlgedit(Dialogue& g, Fieldcheck& c, Dlgedit& e, int key, bool& bell);

}  // namespace hx

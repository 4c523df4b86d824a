// What EXEC does with a dialogue: the first entry that still needs a value
// or a choice, and the command text the filled dialogue stands for.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"

namespace hx {

// Whether a prompt's value code holds a value (the odd multiples of
// 125,000 in its magnitude).
bool dlggiven(hxint code);

// The first field of the shown groups, in order, that is missing: the
// first item of a list that needs a choice and has none (marklist becomes
// its kind x 800 + list number), or an entry without a value (markfld
// becomes it). False, field and group left alone, when the dialogue is
// complete.
[[nodiscard]] bool dlgcheck(Dialogue& g, hxint& field, hxint& group);

// The command text of a dialogue: its command name, then group by group
// the chosen items' names and the values, each with a blank behind (a list
// of numbers with ";", or a blank before "}"), a literal's text as it
// stands, ";" after a dialogue with a list of any number of choices, and
// the redraw word on a line of its own when one is given. The field being
// edited (editfield, 0 for none) takes its value from edittext. An escape
// character before "n" or "N" becomes a line break.
std::string dlgcmdtext(const Dialogue& g, hxint editfield, std::string_view edittext, std::string_view redraw);
// The redraw word of the panel's picture choice (7 "Wire", 8 "Hide", 9
// "Fill"; any other: none), with fast graphics or without.
std::string dlgredrawword(hxint picture, bool fast);

}  // namespace hx

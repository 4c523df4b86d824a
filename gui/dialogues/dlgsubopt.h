// The suboptions of a chosen list item brought into a dialogue: the
// entities its reference names are read from the dialogue data file again,
// built like the rest of the dialogue and placed directly after the row of
// the chosen item.
#pragma once

#include <string_view>

#include "core/types.h"
#include "gui/dialogues/dlgbuild.h"

namespace hx {

// Expands item field k of group e from the description section of the
// dialogue data file's text: the new fields and groups (one level deeper
// than e) follow group e, and the focus group moves with the groups after
// it. False, the dialogue unchanged, when the item has no reference, its
// entities do not read, or their text does not fit the dialogue's room.
[[nodiscard]] bool dlgsubopts(Dialogue& g, std::string_view filetext, hxint k, hxint e);

}  // namespace hx

// The line-editing tool's command text: the pending change of the edited
// 2D curve (an insert, a move or a delete of points of the x-y graph's edit
// buffer) written as "ILD", "MLD" or "DLD" lines, one line a call, that the
// interface main loop hands to the command reader.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

namespace leditkind {
inline constexpr hxint insert = 1, move = 2, remove = 3;
}

// The pending command: kind, its first point (the insert's after-point)
// and last point; it replaces one still pending, and the main loop is
// asked for its lines.
void leditqueue(hxint kind, hxint from, hxint to);
// The next line of the pending command into text; false when nothing is
// pending. Numbers keep their columns when they fit and are written whole
// when they do not.
bool leditline(std::string& text);
// The same into the reader's line (linelen characters, blank-filled), as
// the main loop's hook takes it.
bool leditcmdline(char* line, hxint& length);

// The per-run reset, which registers leditcmdline as the tool's command.
void leditcmdreset();

}  // namespace hx

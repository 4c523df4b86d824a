// The text of a recorded part command rebuilt as command text, and the
// Dialogue window opened on it. The text is the command's word (with "i"
// for an index progression), its region as typed (the six indices of a
// box; the three lists of a progression, each followed by ";") and the
// words that the table of command kinds (gui/dialogues/cmdkinds) writes for
// the record's list.
#pragma once

#include <string>

#include "core/types.h"
#include "gui/dialogues/dlgtext.h"

namespace hx {

// Characters the history line holds.
inline constexpr hxint histlinecap = 10000;

// Rebuilds the text of command number seq into the history line: err 0
// when a list holds the command (state -1 inactive, 0 active, 1
// deactivated); err 1 (the line untouched) for a number below 2 or past
// the command counter, one that no list holds, one without its own region
// record, and one whose text cannot be written whole or would pass
// histlinecap characters. A kind without a text is found with an empty
// line.
void rebuildcmd(hxint seq, hxint& state, hxint& err);
// The history line.
const std::string& histline();

// Opens the Dialogue window on the command of the history line: its first
// word names the dialogue, the rest is typed into the dialogue's input
// line. status 0 when the dialogue was opened, 1 when its command has no
// dialogue description.
void histdialog(hxint& status);

// The lines of a text received through a selection joined into the
// history line, one blank between them, a line's comment word ("c" alone)
// and what follows it on the line dropped, and the Dialogue window opened
// on it as histdialog does; an "sd" followed by a number gets the name
// "(none)" before the number. A text that does not fit the history line
// opens nothing and leaves status as it was. histselread reads the text
// from the selection, status 1 unless a dialogue was opened.
void seldialog(const Dlglinesource& next, hxint& status);
void histselread(hxint& status);
// The "sd" of a text followed by a number: " (none)" put after "sd" when
// the text stays shorter than limit.
std::string sdnamefix(std::string text, hxint limit);

// The per-run reset (registered at start-up by gui/hooks).
void histrebuildreset();

}  // namespace hx

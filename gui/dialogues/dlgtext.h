// Text between the Dialogue window and the rest of the system: its
// selected text offered to other programs, text received through a
// selection typed into it, and texts the interface types into it. All
// typing goes through the window's own key handler (dlgkey), so that the
// dialogue takes the characters as if they were typed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/types.h"
#include "gui/dialogues/dlgstore.h"

namespace hx {

// The selected text of a dialogue: the part of each line from the
// selection's start line to its end line (from the start column on the
// first, up to the end column on the last, whole lines between), every
// line after the first copied and the first when it is not the line being
// edited preceded by a line end; the line being edited is read from the
// edit buffer, within the columns it holds. ok is false when a line could
// not be read from the scratch file (the text stops before it).
std::string dlgseltext(const Dlgview& v, const std::function<bool(hxint, std::string&)>& line, bool& ok);
// Offers the Dialogue window's selected text as the primary selection,
// the Dialogue window its cut window; a read error of the scratch file is
// reported.
void textwincopy();

// The next received line: 1 with a whole line (its line end not counted),
// -1 with the rest of a line, 0 when none is left.
using Dlglinesource = std::function<int(char* buf, hxint cap, hxint& len)>;
// Types received lines into the Dialogue window, a line that ended with a
// line end followed by Return, until none is left or the window takes no
// more typing; flush runs after each line.
void dlgpastefrom(const Dlglinesource& next, const std::function<void()>& flush);
// The text received through the selection for the Dialogue window.
void dlgpaste();
// Types n characters of text into the Dialogue window (a line end as
// Return) while it takes typing; n = 0 does nothing.
void dlgtype(const char* text, hxint n);

}  // namespace hx

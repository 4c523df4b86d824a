// Command text built by interface actions: an action that changes the
// model does not act itself but appends command text here, a piece at a
// time, and the interface main loop hands it to the command reader one line
// at a time, so that it is checked, recorded and journalled like a typed
// line. The text is lines ended by line ends; a NUL as the first character
// of a line makes it silent (handed over without being shown in the
// command text window); a code 1 and two option characters set the view
// targets of the picture windows when the line is handed over ("0" or "1"
// for the computational picture, then for the physical one; a digit d from
// 2 to 9 there makes picture window d - 1 the physical window with its
// saved view, the physical target on, or off when that window has none).
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

inline constexpr std::size_t builtmax = 10240;  // characters the built text holds

// Appends text: reset first empties the text, silent marks the line that
// starts here silent, endline ends the line afterwards. The main loop's
// next call hands the text over. An append that would pass builtmax
// characters is refused with the bell (false), the text kept as it was.
bool cmdappend(std::string_view text, bool reset, bool endline, bool silent);

// One writer at a time: while a tool's save is written in portions over
// several idle turns (cmdportionhold true until it ends), only the save's
// own appends (cmdappendportion) are taken; every other cmdappend rings
// the bell and appends nothing (false), so that no other command lands
// inside the definition being written.
void cmdportionhold(bool on);
bool cmdportionheld();
bool cmdappendportion(std::string_view text, bool reset, bool endline, bool silent);

// Appends the text of the region selected on the computational window's
// scales, as a progression (nothing when the selection gives none): the
// picking actions that project onto the picked region use it.
void cmdappendreg(bool reset, bool endline, bool silent);

// Appends the silent line that draws the current picture again after a
// view change: a view code whose characters are comp and phys (0 or 1; any
// other value, and comp outside the part phases where the computational
// picture has no window, leaves that target), then the picture keyword of
// the control panel: with fast graphics "zzzz" for the wire-frame picture
// and "zzz" for the hidden-line or filled one, else "poor", "disp" and
// "tvv". Nothing is appended while no picture is chosen.
void cmdredraw(hxint comp, hxint phys);

// The next piece of built text into line (linelen characters, blank after
// length): done 1 with a piece. A line that is not silent is written into
// the command text window when its first piece goes; when a line is used
// up the prompt is shown again before the next. done 0 when nothing is
// left.
void builtline(std::string_view prompt, hxint kind, char* line, hxint& length, hxint& done);

// The built text as it stands, marks and view codes included.
const std::string& builttextnow();

// Whether built text waits to be handed over.
bool builtwaiting();

// The view targets the last option code set: the computational and the
// physical picture (-1 when no option code said).
void builtviewtarget(hxint& comp, hxint& phys);

// The view targets from the control panel's window choice: "Phys" the
// physical picture alone, "Comp" the computational one alone, "Both" both;
// no choice leaves them.
void viewtargetread();
// Sets the view targets (the window flags of the picture commands).
void setbuiltviewtarget(hxint comp, hxint phys);

// The per-run reset.
void builttextreset();

}  // namespace hx

// The interface main loop with the interface on: every command line the
// command reader takes comes out of guiloop, which the reader calls again
// and again until it reports a line handed back. Each call does one unit of
// work: it hands over one waiting line (typed or pasted in the command text
// window), or drains the interface event queue, or runs the action that a
// picking tool deferred to it, or redraws the windows that were exposed, or
// takes one event of the X layer and gives it to the window it belongs to.
//
// What the next call does first is the resume code: 0 poll; 1 more typed
// lines may wait (Return typed); 2 a line was handed over without the text
// window (F3 "history"), the prompt comes back; 4 as 2 after a pick in a
// picture window, the view targets read again from the control panel; 5 the
// first prompt; 11 a pasted line was handed over, more may follow; 12 EXEC
// and close in the Dialogue window: as 1, and the Dialogue window closes
// once the typed lines are used up; 14 the line-editing tool finished an
// edit: its command; 86 built command text waits (gui/windows/builttext); 87 and 88
// as 86, and the Dialogue window closes once the text is used up. F4 saves
// the window configuration.
//
// The events of the picture windows go to their dispatcher (gui/pictures/picwinev).
//
// Outside the control phase F8 and F10 type the text of the current pick,
// F7 and F9 the coordinates of the picked point that the control panel's
// x, y and z boxes choose; Control-R and Control-S remove or isolate the
// highlighted objects.
//
// The Dialogue window's driver (gui/dialogues/dlgwin) gets its keys while it has the
// keyboard, its buttons and its scrolling keys, and F1 to F10 and
// Control-A into an open dialogue; EXEC hands its command over as a typed
// line. Control-Z in the command text window opens the Dialogue window on
// the lines of the selection. The "History Table" window (gui/dialogues/histview)
// gets its buttons, arrows and page keys. A phase other than the control
// phase opens the Environment window (gui/dialogues/envwin), which gets its
// buttons and redraws. The menu area of the main window
// (gui/dialogues/menuarea) gets the pointer's motions and presses in it,
// and its actions are carried out: help shown or closed, an item started
// as "dial" starts it, a direct item's name handed over, EXIT.
//
// The history windows of slots 16 to 19 and the tool windows get their
// events and redraws, and a part or merge phase that begins again draws
// its pictures again.
#pragma once

#include <string_view>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

namespace resume {
inline constexpr hxint poll = 0, typed = 1, restore = 2, pick = 4, first = 5, pasted = 11, execclose = 12,
                       lineedit = 14, built = 86, builtexecclose = 87, builtfirst = 88;
}

// One unit of work; done 1 when a line was handed back in line (linelen
// characters, blank after length).
void guiloop(hxint& done, char* line, hxint& length, hxint kind, std::string_view prompt);

// The dispatch of one event of the X layer (kind, value, x, y), as the
// polling step does it; done 1 when it handed back a line.
void guievent(hxint& done, char* line, hxint& length, hxint kind, hxint value, hxint x, hxint y);
// Window w moved or was resized: the text window lays itself out again, a
// picture window takes its new size (and is drawn again when it changed).
void guimoved(hxint w);
// Shows the prompt of the command reader on the current line; kind -1 (an
// operand prompt) blocks F3.
void guiprompt(hxint kind, std::string_view prompt);
// F4: the layout of the open windows and the physical window's view to the
// window configuration file.
void guisavelayout();
// The queued interface codes until the queue is empty.
void guidrain();
// The picture windows that a part phase (both) or the merge phase (the
// physical window) needs, made at their places in the layout when they are
// missing, as the phase's code is posted: its first picture has them. The
// control phase has none; they close when the loop takes its code.
void phasebegins(hxint code);

// Built command text just appended (cmdappend) that a command makes while
// the loop was to close the Dialogue window once the typed lines are used
// up (was 12) or to show the first prompt (was 5): the Dialogue window
// closes once that text is used up, and the prompt is shown. Typed, pasted
// (was 1, 11) or Dialogue lines that the command interrupted are handed
// over once the text is used up, before the Dialogue window closes.
void builtclosesdialogue(hxint was);

// The history's reader of the text pasted for it: Control-Z outside the
// Dialogue window asks for the primary selection for it, and the text that
// arrives is the history's (status nonzero on a problem: the bell). The
// history registers it at start-up, whose check names it when unset.
using Histselread = void (*)(hxint& status);
void sethistselread(Histselread f);
void histselreadmissing(Hooknames& missing);

// The resume code; the phase code the loop follows (2 control, 3 and 5
// part, 4 merge); whether the current prompt is an operand prompt.
hxint guiresume();
void setguiresume(hxint code);
hxint guiphasecode();
bool guiopprompt();

// The per-run reset.
void guiloopreset();

}  // namespace hx

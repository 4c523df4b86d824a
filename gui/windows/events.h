// The interface main loop as the command reader uses it (through
// core/uihooks.h): gui/windows/guiloop once the "Control Phase" window is open,
// else the terminal, serving the display while it waits (the picture
// windows of gui/pictures/picwins are drawn again when exposed or resized). The lines
// of the ring (input/message.h) that no window showed go to the terminal.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Waits for a command line: shows the prompt, and returns the line (linelen
// columns, the rest blank) with its length and done non-zero. kind is 1 for
// the command prompts, -1 for any other. Without the "Control Phase" window
// the line comes from the terminal through termreadline, 80 characters at
// most; a longer typed line is cut with a warning. The end of the input ends
// the run normally.
void uimainloop(hxint& done, char* line, hxint& length, hxint kind, std::string_view prompt);

// The lines of the text window not yet shown go to the terminal (to the
// error stream once the display is lost).
void textwinecho();
// 1 flushes the window output now, 0 defers it, -1 flushes a deferred one.
void winflush(hxint mode);

// The per-run reset of the state of this file (registered at start-up by
// gui/hooks).
void eventsreset();

}  // namespace hx

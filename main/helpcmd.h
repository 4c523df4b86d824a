// "help" and "?" where the X interface does not read the line: the help of
// a command is the interface's (its Help window, where "help WORD" typed in
// the command text window shows it); a line that reaches the command
// reader (under "-nogui", or from a command file) is pointed to the
// command reference instead, docs/commands.md, at the entry of the word in
// the phase: the anchor "<phase>-<topic>" that scripts/datafiles gives each
// entry, the topic found in the phase's help index as the interface finds
// it ("help" and "?" alone: the entry of "help"). In a part "help" is the
// part's picture word, as it is with the interface: "?" asks there.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable helptable();

}  // namespace hx

// "help" and "?" where the X interface does not read the line: the help of
// a command is the interface's (its Help window, where "help WORD" typed in
// the command text window shows it); a line that reaches the command
// reader (under "-nogui", or from a command file) is shown the entry's
// text as the Help window shows it, after a line that names its place in
// the command reference, docs/commands.md, at each entry of the word:
// the anchor "<phase>-<topic>" that scripts/datafiles gives an entry in
// each of its phases, the topic found in the phases' help indexes with the
// phases of its entry (an entry of several phases named once), the current
// phase's entry first. A word that no phase holds as it stands is the
// first word it begins in the current phase, as the interface finds it;
// "help" and "?" alone are the current phase's entry of "help". Every
// prompt that reads commands asks here (the part loops after "help" as
// their picture word, the lattice's and the beam part's loops), so that
// the word after "help" is named and never run.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable helptable();

}  // namespace hx

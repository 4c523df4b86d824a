// Diagnostic listings of a command's parsed description: one node, the
// whole tree, and the items a match chose. The interactive program does not
// call them; they serve the checks of a dialogue data file.
#pragma once

#include <ostream>

#include "core/types.h"
#include "gui/dialogues/dlgparse.h"

namespace hx {

// The kind's line of a node ("TYPE=NUMBER", "*****Unresolved:" ...).
std::string_view dlgkindtext(hxint kind);

// Node h: its kind's line; for an entry or literal its title, its prompts
// "PROMPTn=" and "NEXT="; for a list its title and per item "ACTIVE [" or
// "INACTIVE [" with the name and the text on the next line, and its
// suboption nodes "SUBOPTIONn="; ended by a rule. A handle outside the
// description prints nothing.
void dlgdumpnode(std::ostream& out, const Ddesc& d, hxint h);

// The whole tree from the header's sequence, depth first, each line led by
// as many "#" as the node's level.
void dlgdumptree(std::ostream& out, const Ddesc& d);

// The chosen items of a matched description, each "[" name "]" and its
// text; an item chosen at the current position (3, 4) is set back to chosen
// earlier (1, 2).
void dlgdumpsel(std::ostream& out, Ddesc& d);

// The references a parse left waiting (none after a complete one), in
// name order, equal names in the order queued: per line the rank, the
// entry's place in the queue, its node's handle and the name.
void dlgdumprefs(std::ostream& out, const Ddesc& d);

}  // namespace hx

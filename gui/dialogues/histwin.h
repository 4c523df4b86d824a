// The services of the history window that the history table of the recorded
// part commands calls (first form: the menus, dialogues and history
// subsystem replaces this file and keeps these names); they reach the table
// through the hooks of part/histtable.h, where the window's view state is
// kept beside the table it shows. The window itself is gui/dialogues/histview;
// histlist writes the part's listing to the history file.
#pragma once

#include "core/types.h"

namespace hx {

// Puts the window's selected and first drawn columns back to 1 and clears
// its column scrolling; the selected and first shown rows stay.
void histreset();
// 1 saves the index selection into a save area, -1 copies it back.
void histselsave(hxint mode);
// True when the region given by three index lists (a box as the pairs (min,
// max)) touches the index region held in the computational window's index
// selection; a direction of the selection with nothing marked counts as
// wholly selected, and a direction of one position as its node.
bool histmatch(const hxint* il, hxint ni, const hxint* jl, hxint nj, const hxint* kl, hxint nk);
// Shows the rebuilt table in the "History Table" window, opened when it is
// not (nothing while no window can be drawn; gui/dialogues/histview).
void histshow();
// Writes the history table as the listing of the current part into the
// history file (unit 22).
void histlist();

// The per-run reset of the state of this file (registered at start-up by
// gui/hooks).
void histwinreset();

}  // namespace hx

// The set editor's lasso in the physical window of the merge phase: a
// button-1 drag with the pick action "Sets", or the pointer's path after
// the key T, draws the path in XOR; the release (after T the next button
// press) closes and fills it, the shown nodes inside it are added,
// removed or toggled by the editor's mode, each change marked in XOR; the
// fill stays 0.8 s and is erased. Escape, or the window unmapped or
// closed, ends the lasso selecting nothing.
#pragma once

#include <vector>

#include "core/types.h"
#include "gui/tools/lassofill.h"

namespace hx {

// The shown nodes of the merge picture that stand for their merged numbers
// (the first node of each), with their window pixels (y upwards); in the
// raster of a "display" or "view" picture only the visible ones.
struct Nodepixels {
  std::vector<hxint> rows, px, py;
};
Nodepixels mrgnodepixels();

// The editor's mode applied to the nodes whose pixel lies in the filled
// map: Add sets the members not yet in, Remove clears the members, Toggle
// flips; the nodes changed are listed. Returns their count.
hxint selnodes(const Lassomap& map, const Nodepixels& nodes, hxint mode, std::vector<hxint>& changed);

// The marker of a node: two squares of half-size 1 and 2 pixels about it,
// in the current drawing mode.
void nodemarker(hxint px, hxint py);
// The markers of the editor's node members drawn in XOR over the physical
// window (twice: the picture as it was); nothing while the editor's window
// is closed.
void seteditshow();

// The lasso from screen pixel (x, y), the editor's window opened first
// when it is closed; true when the lasso was closed and its nodes
// selected. Started by a button-1 press it follows the drag and closes at
// the release; started by the key T (bykey) it follows the pointer and
// closes at the next press of any button.
bool seteditlasso(hxint x, hxint y, bool bykey = false);

}  // namespace hx

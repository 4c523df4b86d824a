// Moving the merged node picked with F5 by dragging it in the physical
// window of the merge phase ("Move Pts." applied to a node): the node
// follows the pointer within the "Constrain to" locks, or turns about the
// press point with "Rotate", and the release writes one merge-phase "pn"
// command with its new coordinates. The model changes only through that
// command.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The "pn" line of node n moved to (x, y, z): "pn", the number, and each
// coordinate in the scaled exponent form 1.23456789E+01, blanks squeezed,
// one blank after the last.
std::string pnline(hxint n, double x, double y, double z);

// The coordinates of merged node n in the merge picture's node table: the
// row where the count of new node numbers reaches n. False when the table
// holds no such node.
[[nodiscard]] bool nodexyz(hxint n, double xyz[3]);

// Writes the "pn" line as a new command, makes the point the marked point
// and asks for the redraw when pictures redraw themselves; false when the
// command text has no room.
bool pnwrite(hxint n, const double p[3]);

// A press of button 1 at screen pixel (x, y) of window slot 9 with "Move
// Pts." applied to a node: the F5 node dragged (turned with "Rotate") and
// its "pn" command written when it moved. Nothing with fast graphics on.
void movenode(hxint x, hxint y, hxint slot);

}  // namespace hx

// The picks by typed number: an index point of the computational window,
// and a point of the physical window given by its numbers (a merged node,
// a node of a part, a point of an interface, a node by its full indices),
// which is marked by the pick cross and labelled with its numbers. Both
// show the point's coordinates in the coordinate field.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The reduced index point (i, j, k) selected on the computational window's
// scales (k only when it lies within its direction; it must when the
// control panel's mode is 3): status 0, or 1 when the window is not open or
// an index lies outside its direction.
void comppick(hxint i, hxint j, hxint k, hxint& status);
// The point of the numbers p, q, r: q = 0 merged node p (merge phase);
// r = -1 point q of interface p (any phase); r = 0 node q of part p, else
// the node at full indices (p, q, r) (part phases). status 1 when the phase
// does not fit or the point does not exist, and nothing changes.
void physpick(hxint p, hxint q, hxint r, hxint& status);
// The label text of those numbers, blanks removed ("BB12.7").
std::string physpicklabel(hxint p, hxint q, hxint r);

}  // namespace hx

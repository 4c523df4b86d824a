// The node of the merged mesh nearest to a point ("ajnp", "sajnp"): one
// node of each merged number takes part, the first row that carries it.
#pragma once

#include "core/types.h"

namespace hx {

// Reads the point (" x-coordinate:", " y-coordinate:", " z-coordinate:")
// and finds the nearest node among the first rows of each merged number of
// the merged node table (an equal distance: the later node); with print
// its number and coordinates are printed. The node's coordinates go to
// parm::xprj, yprj, zprj. status 0 found (number: its merged number, row:
// its row), 1 end of input, 2 no node (nothing read).
void nearnode(bool print, hxint& number, hxint& row, hxint& status);

}  // namespace hx

// The faces of the named interface regions ("cfxbc", "flowint", "namreg":
// part list 38): a 4-node face record (code -38, the region's entry in the
// named-region table) for every element face of a brick in the region on a
// block or one face of it, counted in word 12 of the region's entry.
#pragma once

#include "meshgen/interp/nodegrid.h"

namespace hx {

// As bcfaces: box the block or one face of it, block the whole block, tr
// its transition flags, orient its element orientation code.
void namregfaces(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
                 hxint orient);
// The same on the solids' faces of the transition face file (n records)
// that each region takes (in its plane, overlapping it where it runs), in
// the file's corner order.
void trnamregfaces(hxint n);

}  // namespace hx

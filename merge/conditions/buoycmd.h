// "buoy" at the merge prompt: a buoyancy load on a list of materials, one
// record of 20 reals a command in work array buoyancy (the list's offset
// in work array lists, the formulation, how the fluid surface is found by
// a point and a downward vector or by a surface and a submerged node, the
// motion's load curve, the fluid weight density, the marine growth, how
// the outward normal is found, the broach flag; integers as their real
// values, node rows in place of node numbers, 0 where nothing was given).
// The material lists stand one after another in work array lists, each
// its count and its materials, the chain ended by a 0 word.
#pragma once

namespace hx {

// The materials up to ";", then the options up to ";"; nothing is stored
// after an error or the end of input.
void buoycmd();

}  // namespace hx

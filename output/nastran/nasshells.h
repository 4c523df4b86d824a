// The shell element cards of the NASTRAN deck: every 4-node shell as CQUAD4,
// CQUADR, CTRIA3, CTRIAR or CSHEAR by its distinct corners and the shell
// form of its material, with its thicknesses, angle and offset fields (a
// collapsed shell of a shear panel material left out, an 8-node one
// refusing the deck).
#pragma once

#include "output/centrenodes.h"

namespace hx {

struct Nasdeck;

// The shells counted on from d.elements, after the solids; a shell of fewer
// than three distinct corners is written with its stored corners after a
// warning (the first ten, then a count line).
void nasshells(Nasdeck& d);

// The rule of the 4-node shells the deck leaves out (asked of those of
// collapsed corners): a shell of a shear panel material (its CSHEAR holds
// four distinct corners), which takes its nodes with it.
bool nasshellleft(const Leftelem& e);

}  // namespace hx

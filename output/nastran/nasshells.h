// The shell element cards of the NASTRAN deck: every 4-node shell as CQUAD4,
// CQUADR, CTRIA3, CTRIAR or CSHEAR by its distinct corners and the shell
// form of its material, with its thicknesses, angle and offset fields.
#pragma once

namespace hx {

struct Nasdeck;

// The shells counted on from d.elements, after the solids; a shell of fewer
// than three distinct corners is written with its stored corners after a
// warning (the first ten, then a count line).
void nasshells(Nasdeck& d);

}  // namespace hx

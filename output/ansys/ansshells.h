// The shell elements of the ANSYS deck: every 4-node face record that is a
// shell, as an EN card under MAT and TYPE cards where they change and an R
// and REAL pair where the corner thicknesses differ from the set written
// last; a collapsed quadrilateral in the I, J, K, K pattern.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

// The corners of a shell with three distinct ones turned so that the
// repeated pair of neighbours takes places 3 and 4 (I, J, K, K); the
// mid-side nodes (when given) follow their corners and the thicknesses
// turn with them (with mid-side nodes only when the second is positive). A
// pair across a diagonal, or fewer than three distinct corners, is left.
void anscollapse(hxint c[4], double t[4], hxint* mid);

void ansshells(Ansdeck& d);

}  // namespace hx

// The shell elements of the ANSYS deck: every 4-node face record that is a
// shell, as an EN card under MAT and TYPE cards where they change and an R
// and REAL pair where the corner thicknesses differ from the set written
// last; a collapsed quadrilateral in the I, J, K, K pattern.
#pragma once

#include "output/ansys/ansdeck.h"

namespace hx {

void ansshells(Ansdeck& d);

}  // namespace hx

// The polar table curves: "ltbc" keeps a table of radii at equal angle steps
// and appends the polyline of its points (r cos a, r sin a); "ltbo" adds
// radial offsets to the table, in place on the polyline the table command
// just made, or as a new polyline after any other command. The table update
// that every table command shares.
#pragma once

#include "core/types.h"

namespace hx {

// A table point: radius r, angle a in degrees.
void ldtabpoint(double r, double a, double& x, double& z);

// The update of the polar table by the k values v of a table command, each
// scaled by ldtabscale in place: with fromangles the entries 1 .. k become
// (v(j), a0 + (j - 1) da) (the angle summed step by step), otherwise v(j) is
// added to the radius of entry j. Entries k + 1 .. the old count are raised
// by the last value and the count kept; ldtabfill marks ldfill. k = 0
// changes nothing.
void ldtabput(double* v, hxint k, bool fromangles, double a0, double da);

void crv2dltbc();
void crv2dltbo();

}  // namespace hx

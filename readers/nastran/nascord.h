// The coordinate systems of a NASTRAN deck: CORD1R, CORD1S and CORD1C on
// three grid points, CORD2R, CORD2S and CORD2C on three points in a
// reference system, resolved into unit axes and an origin in the basic
// system, and the grid points given in them carried into it.
#pragma once

#include "core/types.h"
#include "readers/nastran/nasstate.h"

namespace hx {

// Resolves every system that can be, in as many passes as the
// dependencies need, and moves every grid point of the first build whose
// CP names a system into the basic system: false when a grid point stays
// in a system that never resolves (three points spanning no system, a
// reference cycle, a CORD1 on a grid the deck does not have, a CP or RID
// past the deck's last system).
[[nodiscard]] bool nascordres();

// A point (vector false) or a vector given in system sys carried into the
// basic system, in place; a point of a cylindrical or spherical system is
// taken in its curvilinear coordinates, angles in degrees: (R, theta, z),
// theta about z from the xz plane, and (R, theta, phi), theta from the z
// axis and phi about it from the xz plane; a vector always along the
// system's axes. sys must be resolved.
void nascordxf(double& x, double& y, double& z, const Nassys& sys, bool vector);

}  // namespace hx

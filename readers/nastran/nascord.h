// The coordinate systems of a NASTRAN deck: CORD1R, CORD1S and CORD1C on
// three grid points, CORD2R, CORD2S and CORD2C on three points in a
// reference system, resolved into unit axes and an origin in the basic
// system, and the grid points given in them carried into it.
#pragma once

#include <string>

#include "core/types.h"
#include "core/vec3.h"
#include "readers/nastran/nasstate.h"

namespace hx {

// Resolves every system that can be, in as many passes as the
// dependencies need (a CORD2's points in its reference system's own
// coordinates, curvilinear ones too), and moves every grid point of the
// first build whose CP names a system into the basic system: false, after
// the error that names the cause, when three points span no system, a
// CORD2's reference or a grid point's CP names a system the deck does not
// define, or a grid point stays in a system that never resolves (a
// reference cycle, a CORD1 on a grid the deck does not have), the grid and
// its line named.
[[nodiscard]] bool nascordres();

// A point (vector false) or a vector given in system sys carried into the
// basic system, in place; a point of a cylindrical or spherical system is
// taken in its curvilinear coordinates, angles in degrees: (R, theta, z),
// theta about z from the xz plane, and (R, theta, phi), theta from the z
// axis and phi about it from the xz plane; a vector always along the
// system's axes. sys must be resolved.
void nascordxf(double& x, double& y, double& z, const Nassys& sys, bool vector);

// A vector given by its components along the directions of resolved
// system sys at the basic point at (for a cylindrical system radial,
// tangential and axial; for a spherical one along R, theta and phi; for a
// rectangular one its axes) carried into the basic system, in place.
void nascordvec(double& x, double& y, double& z, const Nassys& sys, const Vec3& at);

// A system named in a message: its entry, its number and its line
// ("CORD2R 1 at line 6").
std::string cordtext(hxint c, const Nassys& s);

}  // namespace hx

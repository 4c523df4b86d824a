// Projection of one point onto one defined surface: the only way in which
// the rest of the system puts a point on a surface (the end-of-part steps,
// the edge and face projections, the relaxation passes, the intersection
// drivers, the tape command, the quad mesher).
//
// projsurf works in the surface's translated frame: the caller subtracts
// the surface's origin (P1-P3) from the point and adds it back to the
// result; projentry does both. It dispatches on the type: the analytic
// kernels (projkernels.h) and the composite surface are built; the
// surfaces of the other kinds cannot be defined yet and answer "not
// projected". No call allocates; the working values live in the call.
//
// Statuses: 0 projected; 1 not projected (the point and the normal left
// untouched); 2 a missing 2D curve of a composite's member; -1 near and -2
// on or beyond a boundary (surfaces with boundaries). Callers take 0 or
// less as success.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "core/vec3.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

inline constexpr hxint projok = 0;
inline constexpr hxint projfailed = 1;
inline constexpr hxint projnocurve = 2;
inline constexpr hxint projnearedge = -1;
inline constexpr hxint projclamped = -2;

// The node a projection is made for, named in its warnings: i = 0 the
// warning speaks of a point, i = -1 prints none, any other i names the node
// (i, j, k).
struct Projnode {
  hxint i = 0;
  hxint j = 0;
  hxint k = 0;
};
inline constexpr Projnode projquiet{-1, 0, 0};

// Projects pt (relative to the surface origin) onto the surface of type
// itype with the parameters p (P1..P20), in place; normal the unit normal
// there. nwarn is the caller's warning counter: a failure is reported only
// while it is below 10, and each failure reported (or suppressed by i = -1)
// adds 1.
[[nodiscard]] hxint projsurf(Vec3& pt, Vec3& normal, hxint itype, Projnode node, const double* p,
                             hxint& nwarn);
// projsurf of a point in global coordinates onto the surface entry e: the
// origin subtracted before and added after.
[[nodiscard]] hxint projentry(Vec3& pt, Vec3& normal, const Srfentry& e, Projnode node,
                              hxint& nwarn);

// The nearest point p on the surface swept by a 2D polyline about the unit
// axis through the origin: the count points of pts as (radial, axial)
// pairs (element 2i - 1 the radial value of point i, 2i its axial one), p
// replaced by the point found. normal the unit normal there, side +1 or -1
// (the profile or its mirror through the axis), seg the polyline interval
// (from 1) and t the parameter in it. Status 0; -1 near an end of the
// profile (the first 5 % of its first interval, the last 5 % of its last);
// -2 beyond an end (the end taken); 1 none found (a point on the axis that
// the profile never meets, or fewer than 2 points): p and the outputs
// untouched. The surfaces of revolution of a 2D curve are projected
// through it before their exact stage.
[[nodiscard]] hxint revproject(Vec3& p, Vec3 axis, Realarr pts, hxint count, Vec3& normal, hxint& side,
                               hxint& seg, double& t);

// Whatever the closest-point searches and refinements keep of surface n is
// dropped: for every definition, change or deletion of surface n and of its
// data block (srftouch).
void closestcacheclear(hxint n);

// Forgets which surface kinds without a projection were reported.
void projsurfreset();

}  // namespace hx

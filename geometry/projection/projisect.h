// Points on several surfaces at once: the nearest point of the curve where
// two surfaces meet (projsrf2), the common point of three (projmulti), the
// mean of the foot points on a list (projsrfavg), and the numerical kernels
// they share (the three-plane intersection of their Newton steps, the foot
// on a plane-plane line, the cyclic polish and the direction-set search
// that takes over when the Newton steps stall).
//
// The drivers know nothing of surface types: they call projentry once per
// surface per iteration and work with the foot points, unit normals and
// statuses it returns. Each surface entry may have its own origin. Their
// working storage (the constraint list, the search directions) lives in the
// call, so a projection made inside another (a relaxation pass calling back
// into a driver) cannot disturb it. Iteration budgets grow and tolerances
// shrink with the accuracy level (geomset.h).
#pragma once

#include <span>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The share of its coordinates' size within which projsrf2 and projmulti
// settle a point at accuracy level 1 (the level divides it).
inline constexpr double projsettle = 3.3e-6;

// The point x (in/out) onto the intersection of A and B, from the caller's
// budget niter (15, 20, 90 or 1 by the callers); sizeref stands for the size
// of the coordinates when the point lies at the origin. bflag (out) is 1
// when the last projection onto A or B was clamped at a boundary, else 0
// (also after an early return).
// A failed projection ends the call with x unchanged. A point left more
// than 0.001 of its coordinates' size off the intersection is reported for
// a node i > 0 while nwarn is below 10.
void projsrf2(Vec3& x, const Srfentry& a, const Srfentry& b, hxint niter, double sizeref,
              Projnode node, hxint& nwarn, hxint& bflag);
// The point x (in/out) onto the common point of s1, s2 and s3 (budgets 1, 15
// or 20 by the callers). A failed projection ends the call with x
// unchanged; a point left off is reported while nwarn is below 10.
void projmulti(Vec3& x, const Srfentry& s1, const Srfentry& s2, const Srfentry& s3, hxint niter,
               double sizeref, Projnode node, hxint& nwarn);
// nsweeps times: x becomes the mean of its successful foot points on the
// surfaces of list; a sweep without any ends the call.
void projsrfavg(Vec3& x, hxint nsweeps, std::span<const Srfentry> list);

// The point on the three planes (pk, nk); status 1 (x untouched) when the
// normals' determinant is not above 1e-7 or a coordinate would exceed about
// 3.16e17.
[[nodiscard]] hxint plane3x(Vec3& x, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2, Vec3 p3, Vec3 n3);
// The foot of y on the line where the planes (p1, n1) and (p2, n2) meet;
// status 1 (x untouched) when they are parallel.
[[nodiscard]] hxint planelinefoot(Vec3& x, Vec3 y, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2);
// Projects x onto each surface of list in turn, for up to niter sweeps (times
// the accuracy level) until a sweep moves it by at most tol, pushing on a
// little while the sweeps shorten; returns the largest distance left from
// x to a foot point.
double projcycle(Vec3& x, hxint niter, std::span<const Srfentry> list, double tol);

// An entry of a search's constraint list that is no surface: type 0, its
// point in P1-P3 and its weight in P4; it adds weight^2 |x - point|^2.
Srfentry anchorentry(Vec3 point, double weight);
// The search's objective at x: the sum over the list of the squared
// distances to the foot points (to the tangent plane at a clamped foot
// point) and of the anchors' terms. Status 0, or the failed projection's.
[[nodiscard]] hxint srfdistsum(double& f, Vec3 x, std::span<const Srfentry> list);
// Powell's direction-set minimisation of srfdistsum from x (in/out) along
// the columns of dirs (in/out): status 0 moved, 2 no significant progress,
// or a failed projection's status.
[[nodiscard]] hxint powellmin(Vec3& x, Vec3 dirs[3], std::span<const Srfentry> list, hxint itmax,
                              double ftol);

}  // namespace hx

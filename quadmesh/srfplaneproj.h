// Placement of a point on a surface under two constraints: a sphere about a
// given point (a step of given length) and a plane through it, the three
// handed to the three-surface projection; or two planes.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// q is the point of surface s on the sphere of radius d about p that lies in
// the plane through p with normal unit(a x b), searched from p + d unit(b)
// (15 iterations, tolerance 0.001), a step of d whatever the length of b;
// a zero a x b constrains nothing. The result
// is the point the search ends at, converged or not (the search warns when
// it stays off, and the result is then true); a surface that cannot take
// the point leaves q at the start.
bool srfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint s, Vec3& q);
// The same in the plane through p with the normal n itself.
bool sphplaneproj(Vec3 p, Vec3 n, Vec3 b, double d, hxint s, Vec3& q);
// q is the point of surface s on the plane through ps with normal ns and on
// the plane through pu with normal nu, searched from p (15 iterations,
// tolerance tol).
void twoplaneproj(Vec3 p, Vec3 ps, Vec3 ns, Vec3 pu, Vec3 nu, hxint s, double tol, Vec3& q);
// The same with both planes through p (normals a and b as given).
void srftwoplaneproj(Vec3 p, Vec3 a, Vec3 b, hxint s, double tol, Vec3& q);

}  // namespace hx

// The projection kernels of the analytic surfaces: the nearest point (or,
// for the spheroid, the point along the ray from the centre) of a
// paraboloid of revolution, sphere, spheroid, plane, cylinder, cone, torus
// and the plane by its equation, with the unit normal there.
//
// Each kernel sees its surface in the surface's own frame (origin, centre,
// apex, point on the axis or in the plane at (0, 0, 0)); axes and normals
// are the unit vectors that the surface definitions store. A kernel that
// returns status 1 has left the point and the normal untouched. No kernel
// allocates or keeps state.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// Radius c2 t^2 + c1 t + c0 at the axial coordinate t about the axis a.
void parabrev(Vec3& p, Vec3 a, double c2, double c1, double c0, Vec3& n);
// Radius r about the origin; status 1 at the centre.
[[nodiscard]] hxint sphereproj(Vec3& p, double r, Vec3& n);
// Semi-axis ra along the axis a and rb normal to it, along the ray from the
// centre; status 1 at the centre.
[[nodiscard]] hxint spheroidproj(Vec3& p, Vec3 a, double ra, double rb, Vec3& n);
// Unit normal nrm through the origin.
void planeproj(Vec3& p, Vec3 nrm, Vec3& n);
// Radius r about the axis a; status 1 on the axis.
[[nodiscard]] hxint cylproj(Vec3& p, Vec3 a, double r, Vec3& n);
// Half-angle phi (radians) about the axis a, apex at the origin; a point on
// the axis goes to the apex.
void coneproj(Vec3& p, Vec3 a, double phi, Vec3& n);
// Major radius rc, centre circle offset h0 along the axis a, minor radius
// r; status 1 on the axis or on the centre circle.
[[nodiscard]] hxint torusproj(Vec3& p, Vec3 a, double rc, double h0, double r, Vec3& n);
// The plane al x + be y + ga z = de; status 1 when (al, be, ga) is
// (nearly) zero, which defines no plane.
[[nodiscard]] hxint iplaneproj(Vec3& p, double al, double be, double ga, double de, Vec3& n);

}  // namespace hx

// Points onto defined surfaces given by their numbers, for the callers that
// hold surface numbers rather than entries (the tape command, the quad
// mesher, the 3D curve builders, the picking tools): one surface with the
// unit normal there, the meeting point of a short list of surfaces, a
// surface along a line. The lists are built in the call; the drivers'
// failure messages are silenced (a counter of 10000) but for projcurve's
// own, which reports nothing either.
#pragma once

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// q is p projected onto surface n and normal the unit surface normal there.
// A surface that is not defined, or that cannot take the point, leaves q = p
// with a zero normal; nothing is reported.
void srfprojnorm(Vec3 p, hxint n, Vec3& q, Vec3& normal);

// p (in/out) onto the point where the n surfaces of surfs (1 <= n <= 8)
// meet: the distinct definitions among them, sorted by type, go to one
// projection, the intersection of two, the common point of three, or every
// three in turn; a second pass when the point came ten times nearer the
// origin. With report, normals[i] and dists[i] (for each listed surface)
// receive the normal there and the distance to it, 3.16e18 for a surface
// that is not defined. Nothing happens for n outside 1..8.
void projsrfmeet(bool report, Vec3& p, const hxint* surfs, hxint n, Vec3* normals, double* dists);
// p moved onto surface n along the line through p where the planes with
// the unit normals n1 and n2 meet; the result is what the three-surface
// driver leaves.
Vec3 srfprojpt(Vec3 p, Vec3 n1, Vec3 n2, hxint n);

}  // namespace hx

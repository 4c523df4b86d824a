// The boundary tests of the cut: where a segment crosses a surface's
// boundary loop, whether a direction from a boundary point enters the
// surface, the element size at a cut point, and the cut point put between
// two boundary cut points whose boundary leaves their chord.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The distance of the nearly parallel segments a and b: from a's line at
// b0's foot to b0, or from a's nearer end to b's nearer end when b lies
// wholly beyond one of a's ends; -1 for an a of no length.
double qmsegdist(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1);

// The first crossing (smallest parameter along p -> q, below 2) of the
// segment with the boundary loop, the boundary edge na-nb given (either
// order) left out: x, elem (the edge's element) and na, nb (k, k + 1) set,
// true; false and nothing written without one. tol bounds the gap between
// segment and edge off the surface's normal; a crossing at a boundary node
// is moved f tol along the following edge (its midpoint on a short edge).
bool bndsegcross(const Qmpsurf& s, Vec3& x, hxint& elem, hxint& na, Vec3 p, Vec3 q, double tol, double f, hxint& nb);

// Whether the direction from the point r of the boundary edge na-nb of
// element e towards d enters the surface; n the unit normal at r.
bool bndentering(const Qmpsurf& s, hxint e, hxint na, hxint nb, Vec3 r, Vec3 d, Vec3 n);

// The element size at a cut point: the shortest edge of its element(s), the
// surface's hedge in none.
double cutptsize(const Qmpsurf& s, const Cutpt& c);

// The cut point between the boundary cut points a and b where the boundary
// between them departs more than 2 tol from their chord: at their midpoint,
// kind 2 in the element found where the boundary departs (kind 5 off the
// surface); null when they share their edge or the boundary follows the
// chord.
Cutpt* bndshortcut(const Qmpsurf& s, Cutarena& arena, const Cutpt& a, const Cutpt& b, double tol);

}  // namespace hx

// The boundary services of the quad mesher's stitching stage that the cut,
// the trimming and the converters call: the fold of a quadrilateral.
#pragma once

#include "core/vec3.h"

namespace hx {

// N.M of the unit normals N = (P2 - P1) x (P4 - P1) and M = (P4 - P3) x
// (P2 - P3) of the two halves of a quadrilateral cut along P2-P4: 1 flat
// and convex, less the more it folds, 0 when a half is degenerate.
double quadfold(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);

}  // namespace hx

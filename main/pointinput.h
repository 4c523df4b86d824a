// Point input of the commands of every phase, first form: a point given by
// coordinate option, for the coordinate transformations ("tf", "ftf"), the
// planes through points and the arcs of the 3D curves; "pt" names a point of
// a 3D curve or a surface by its identifier (geometry/ptident).
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// Reads " coordinate option (rt,cy,sp,pt):" and the point in that form,
// returned in Cartesian coordinates; every word and number read is
// appended to text as typed, separated by blanks. status 0 the point is
// set, 2 the input ended, 3 the point was refused (after the message and
// the input-error report).
void readcoord(double& x, double& y, double& z, std::string& text, hxint& status);
// A point named "c.p" (point p of 3D curve c) or "s.i.j" (point i, j of
// surface s); status 0 or 1 (after the message and the input-error report).
void readptid(double& x, double& y, double& z, hxint& status);

}  // namespace hx

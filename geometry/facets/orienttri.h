// The orientation of a face against a reference point, for the shell
// builders: a face whose normal points away from the point for the current
// handedness (or any face, with the sign word 2) is turned over.
#pragma once

#include "core/types.h"

namespace hx {

// x, y, z hold the corners c1, c2, c3 of the face; nodes its four node
// numbers. With n = (c3 - c2) x (c1 - c2), the face is turned (nodes 1 and
// 2, 3 and 4 exchanged, flag 1) when mode is 2, or when (point - c2) . n
// times mode times the handedness sign is negative; flag 0 otherwise.
void orienttri(const double x[3], const double y[3], const double z[3], hxint nodes[4],
               const double point[3], hxint mode, double handed, hxint& flag);
// The test of orienttri alone: true when the face is to be turned.
bool orientturns(const double x[3], const double y[3], const double z[3], const double point[3], double mode,
                 double handed);

}  // namespace hx

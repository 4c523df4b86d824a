// A factor's dual as a command file of 3D curves (its direct chords, its
// boundary and every face), which shows the dual when read back as command
// input, and the checks of the dual made on the way.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "quadmesh/polygons/qmngon.h"

namespace hx {

// The file's name for file number f (0 or more): "polys7.hx", "polys12.hx".
std::string qmpolysname(hxint f);

// Writes the dual of the factor whose nb boundary nodes are given into the
// working directory's file of number fileno (never through a symbolic link),
// curves numbered on from curve; dim 2 writes u, v, 0.0, else x, y, z;
// check 1 adds the completeness reports. Returns 0 when the file is
// complete, 1 after a fault (what was written stays) or when it cannot be
// written; curve is left at the last number used.
[[nodiscard]] hxint qmpolysfile(hxint& curve, hxint fileno, const std::vector<Qmbnode*>& bnodes, unsigned& iparity,
                                hxint nb, hxint ncreated, hxint check, hxint dim);

// 0 when interior node m is sound, else 1 after printing the fault.
[[nodiscard]] hxint qminodecheck(const Qminode& m);
// 0 when one of n's four links is m, else 1.
[[nodiscard]] hxint qmislinked(const Qminode& n, const Qmdnode* m);
// 0 when b lies within the counter-clockwise turn from a to c seen from
// the centre, else 1 (also when a point coincides with the centre).
[[nodiscard]] hxint qmorient(const double centre[2], const double a[2], const double b[2], const double c[2]);

}  // namespace hx

// The band triangulation as the trimmed-surface builders call it: the
// loops and the parameter grid laid out for trimband, the work arrays sized
// from the input and enlarged as trimband asks (three calls at most), and
// the result returned as the builders' trimmed mesh.
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/iges/trimtri.h"

namespace hx {

// The tuning values of the trimmed-surface builders.
inline constexpr double bandareamax = 0.87, bandedgemax = 1.001, bandratiomax = 1.85, bandareamin = 0.05,
                        bandsidetol = 0.3;

// U, V the grid lines (ascending); loops[0] the outer loop, the others
// holes, each closed implicitly (a last point equal to the first is
// dropped). The statuses of trimtri.h: trimok; trimbadloop for loops or a
// grid that cannot be meshed; trimnocut when the loops leave nothing;
// trimcross when the triangulation fails (points too close, or still out
// of room after three calls).
[[nodiscard]] hxint trimbandmesh(const std::vector<double>& U, const std::vector<double>& V,
                                 const std::vector<std::vector<Uvpt>>& loops, Trimmesh& out);

}  // namespace hx

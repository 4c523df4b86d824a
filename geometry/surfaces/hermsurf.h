// Hermite table surfaces ("sd" "hermite"): the bicubic surface through a
// table of rows x columns points, one polynomial patch between every four
// neighbouring points, with optional derivatives across its boundaries
// and optional closure of either direction. The patch coefficients are
// kept in a block of array 46 ahead of the sampled grid record (type 71 +
// k, k the grid's collapse code).
//
// The coefficient block, from its element B: rows, columns (reals), the
// rows values u, the columns values v, then per patch (rows fastest) the 16
// coefficients of x, then of y, then of z, a(i + 4j) multiplying s^i t^j
// (s the offset from the patch's first corner along the rows direction in
// units of u, t along the columns direction in units of v; the twist
// coefficient a11 is 0), then 2 (rows + columns) zero words. The grid
// record: word 12 E, word 27 E, word 28 B, words 15-26 the identity, the
// ni + nj grid-line parameters behind the entries. A grid-line parameter a
// in [0, 1] lies in patch floor(a (n - 1)) + 1 of its direction (n the
// table's count), at the fraction of its span that the rest gives.
#pragma once

#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The adaptive sampler of a patch surface, which the IGES geometry above
// registers at start-up: the type-71 surface whose coefficient block starts
// at element block of array 46 over [0, 1]^2, from a start grid of rows x
// columns lines, at tolerance tol, points moved by dist along the unit
// normal; g and its lines' parameters. Status 0; 1 more room needed; 2
// failure.
using Hermsampler = hxint (*)(hxint block, hxint rows, hxint columns, double dist, double tol, Gridpts& g,
                              std::vector<double>& pu, std::vector<double>& pv);
void sethermsampler(Hermsampler sampler);
void hermsamplermissing(Hooknames& missing);

// "hermite": offset the grid record's offset, block B, dist the distance
// of a "normal" operation (parameter 20). Status 0; 1 a refused or ended
// input or a spline that cannot be set up; 2 the sampler wants more room
// than it is given; 6 the sampler failed.
[[nodiscard]] hxint srfhermite(hxint& offset, hxint& block, double& dist, Srfentry& e);

}  // namespace hx

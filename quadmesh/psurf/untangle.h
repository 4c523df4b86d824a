// The untangling of corner stars in the domain smoothing: the connected
// group of tangled stars about one is gathered and their centres moved
// together by conjugate gradients (Fletcher-Reeves) on a spring energy,
// with a bracketing, halving and parabolic line search.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/domsmooth.h"

namespace hx {

// Whether the star (five slots of g) is tangled: a leg of squared length
// at most 1e-10, a turning angle between consecutive legs above 3.0, or two
// consecutive angles summing within 0.01 of the next one's complement.
bool starinvalid(const hxint* star, const Cornergraph& g);
// The same test on the four legs (du, dv) from a centre to its neighbours.
bool legsinvalid(const double* du, const double* dv);

// Gathers the tangled stars reachable from the corner of star (marks equal
// to parity; each taken marked 1 - parity, at most the work arrays' room)
// and relaxes their centres.
void untangle(const hxint* star, std::vector<char>& marks, char parity, Cornergraph& g);

}  // namespace hx

// The trimming tolerance of a cut surface: the largest distance between a
// trimming path and the flagged polygon surfaces (qmtrimdist), each chord
// of the path sampled more finely while each level finds more.
#pragma once

#include "core/types.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The sample parameters of the levels along a chord, as fractions from its
// first point: the chord's ends, then the abscissae of the 2- to 6-point
// Gauss-Legendre rules on [0, 1] (the 5-point rule without its middle,
// which level 2 holds).
inline constexpr int trimlevels = 6;

// The largest distance from the closed path from first (its last point
// joined back to first) to the nearest surface of list whose cutflag is 1
// (qmevalsrf with tol), counting only samples whose nearest surface is
// the program surface srfnum; 0 when none is.
double qmtrimdist(const Qmpsurflist& list, const Cutpt* first, hxint srfnum, double tol);

}  // namespace hx

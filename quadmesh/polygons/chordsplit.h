// The split of a factor's polygons along a chord inserted into a dual whose
// polygons exist: each polygon the chord crosses cut in two, in the disk
// only or also on the surface, and the new polygons placed at the mean of
// their neighbours by one pentadiagonal system; with that system's solver.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/polygons/qmngon.h"

namespace hx {

struct Qmpsurf;

// Where the chord's new nodes and polygons go: surface 1 or more a surface
// of the program, else the mesher's own polygon surface psurf (none: left
// where they are).
struct Qmsurfctx {
  hxint surface = 0;
  const Qmpsurf* psurf = nullptr;
};

// Status 0; 1 when the chord does not match the dual (no face holds the
// vertices a cut needs): the polygons are left as they were.
[[nodiscard]] hxint qmsplitchord(Qmesh& m, Qmdnode* start, unsigned ipvalue, unsigned& pparity, hxint& npoly);
[[nodiscard]] hxint qmsplitchord3(Qmesh& m, const Qmsurfctx& ctx, Qmdnode* start, unsigned ipvalue,
                                  unsigned& pparity, hxint& npoly);

// Every neighbour entry of g set, with the entry of each neighbour that
// points back.
void qmngonnbrs(Qmngon* g);
// The k pairs of new polygons a[i], b[i] placed at the mean of their
// neighbours in (u, v), all at once; returns the solver's code (0).
hxint qmngonplace(hxint k, const std::vector<Qmngon*>& a, const std::vector<Qmngon*>& b);

// A matrix of order n with two bands below and two above the diagonal,
// stored by columns, five entries a column (rows c-2 to c+2). band5sys
// factorises it and solves for two right-hand sides (one after the other in
// rhs): 0, or -(i+1) for the failing pivot of row i. band5solve returns 1
// when n or m is 0.
hxint band5sys(std::vector<double>& mat, std::vector<double>& rhs, hxint n);
hxint band5lu(std::vector<double>& mat, hxint n);
hxint band5solve(const std::vector<double>& mat, std::vector<double>& rhs, hxint n, hxint m);

}  // namespace hx

// The pieces a cut leaves of a polygon surface: everything reached from a
// sub-triangle on the kept side of the cut (side -1) without crossing the
// cut or entering a sub-triangle of side -2, each piece a new record with
// its boundary loop numbered first, the boundary codes that tell whether
// and how its boundary nodes lie on the cut, and its node-to-element lists;
// with the boundary walk of a record and the search of a cut element's
// sub-triangle on an edge.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The pieces of s (subtab its split elements, head the cut list, nodecount
// the node numbers handed out, trimtol the on-cut tolerance), in the order
// of the elements holding their seeds; a piece whose boundary does not
// close is dropped. False, its cause recorded
// (qmfault), when a cut point is off the outline or a piece has no boundary.
[[nodiscard]] bool extractpsurf(const Qmpsurf& s, std::vector<Subtri*>& subtab, Cutpt* head, hxint nodecount,
                                double trimtol, std::vector<Qmpsurf>& pieces);

// The first boundary edge of r (an edge one element holds), a -> b as its
// element runs it; -1, -1 for none.
void qmbndfirst(const Qmpsurf& r, hxint& a, hxint& b);
// The boundary neighbour of cur other than prev (the first of its
// neighbours met once); -1 for none.
hxint qmbndnext(const Qmpsurf& r, hxint prev, hxint cur);
// node counted in the small set nodes / counts.
void qmcountadd(hxint node, std::vector<hxint>& nodes, std::vector<hxint>& counts);
// The sub-triangle of start's set with a free edge joining a and b (the
// last met), edge its number; null for none.
Subtri* qmsubtrifind(Subtri* start, hxint a, hxint b, int& edge);

}  // namespace hx

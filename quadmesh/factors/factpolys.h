// The polygons of the factor meshes: each factor's dual (the dispatcher's
// boundary records and cells) handed over as the polygon stage's boundary
// and interior nodes and traced into polygons, the factor entered in the
// output list of factor meshes; after the last factor the polygons of one
// mesh node in neighbouring factors merged across their shared sides and
// the whole checked.
#pragma once

#include <deque>
#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualdisp.h"
#include "quadmesh/polygons/qmngon.h"
#include "quadmesh/psurf/qmdual.h"

namespace hx {

// Factor f's dual as records of m (record i of f the boundary node of the
// segment from point i to i + 1, each cell an interior node with its sides
// as links in their order), traced with both parities from 0, the count
// added to m.npoly, the factor appended to m's factor list (also when the
// trace fails, so that the list keeps the factors' numbers). With the
// diagnostic dumps on the dual goes to "polysN.hx", N the factor's number.
// Status of the trace: 0; 1 after " ERROR: malformed dual".
[[nodiscard]] hxint qmfactorpolys(Qmesh& m, const Dualfactor& f);

// The factors of m's list joined through the sides two of them claim (an
// interface node whose links 1 and 3 are their boundary nodes), their
// polygons merged and checked (" Error n in polygons" per fault, each
// polygon at fault appended to faulty when given). Returns the faults, 1
// when the merge fails.
hxint qmjoinpolys(Qmesh& m, const std::deque<Qmnetedge>& sides, std::vector<const Qmngon*>* faulty = nullptr);

}  // namespace hx

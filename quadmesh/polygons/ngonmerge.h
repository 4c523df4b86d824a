// The merge of the polygons that stand for one mesh node in several factors
// (across their interfaces) into one polygon each, and the consistency check
// of a mesh's polygons with its dual.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/polygons/qmngon.h"

namespace hx {

// Merges across every factor interface of the list, releases the absorbed
// polygons and corrects npoly (one more per merged polygon, one less per
// absorbed one). Status 0; 1 after " ERROR: malformed dual" when a walk
// round a mesh node does not close within the polygons' vertices.
[[nodiscard]] hxint qmmergefactors(Qmesh& m, Qmfactor* head, hxint& npoly, unsigned parity);

// Checks every polygon reachable from the boundary nodes (" Error n in
// polygons", one line per fault, printed but not counted as an error of
// the run) and flips the polygon parity; returns the number of faults.
// With faulty given, each polygon found at fault is appended to it (a
// polygon at fault in both passes may appear twice).
hxint polygons(const std::vector<Qmbnode*>& bnodes, hxint nb, hxint npoly, unsigned& pparity,
               std::vector<const Qmngon*>* faulty = nullptr);

}  // namespace hx

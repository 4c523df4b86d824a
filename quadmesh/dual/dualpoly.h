// The polygon template of factors with many corners: one ring of cells
// along the boundary (a corner cell on the two segments at each corner, a
// side cell on every other segment), its inner corner-free polygon closed
// by nothing, a join, one centre cell or a disk merged into the ring.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// The ring on w (each corner's record holding in partner the position
// after the next corner; first < 0: no corners, side cells only); count
// the ring's cells; returns the inner polygon, m records.
std::vector<Qmfnode> qmpolyring(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint& m, hxint first,
                                hxint parity);
// The disk cells of the inner polygon numbered after the ring's and joined
// to the side cells; parity flipped, every cell marked with it.
void qmpolymerge(std::vector<Qmfnode>& w, hxint ringcells, std::vector<Qmfnode>& inner, hxint& parity);

// corners in boundary order (cyclically ascending, sides of two segments
// or more); false when a side is shorter (nothing made) or when the inner
// polygon is two segments of neighbouring side cells (the cells made are
// the trial's, dropped with it).
bool gendualpoly(std::vector<Qmfnode>& w, std::span<const hxint> corners, Dualcells& cells, hxint& count,
                 hxint& parity, hxint nocellflag);

}  // namespace hx

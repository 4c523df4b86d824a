// The single-point constraints of the keyword deck in coordinate systems of
// their own: the local systems (*DEFINE_COORDINATE_SYSTEM) with the nodes
// constrained in them (*BOUNDARY_SPC_NODE), the nodes constrained in a local
// vector system (*DEFINE_COORDINATE_VECTOR), and the nodes sliding on a
// plane or along a line (a node set of one node and *BOUNDARY_SLIDING_PLANE).
#pragma once

#include <vector>

#include "core/mergedmesh.h"

namespace hx {

// A node constrained in a local system: its merged number, the system's
// number and the six flags x, y, z, rx, ry, rz (0 or 1).
struct Localspc {
  hxint node = 0, sys = 0;
  hxint flags[6] = {};
};
// The local-system constraints of the nodal conditions in file order; lost
// counts those on nodes not in the deck, which are left out.
std::vector<Localspc> localspcs(const Mergedmesh& mesh, hxint& lost);

void spclocalcards();
void slideplanecards();

// Whether local system s of the view is defined (its x axis given), and
// its *DEFINE_COORDINATE_SYSTEM card with identifier id: the origin, then
// the points at the ends of its local x and y axes.
bool localsysdefined(const Mergedmesh& mesh, hxint s);
void localsyscard(const Mergedmesh& mesh, hxint s, hxint id);

}  // namespace hx

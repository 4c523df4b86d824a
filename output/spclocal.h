// The single-point constraints of the keyword deck in coordinate systems of
// their own: the local systems (*DEFINE_COORDINATE_SYSTEM) with the nodes
// constrained in them (*BOUNDARY_SPC_NODE), the nodes constrained in a local
// vector system (*DEFINE_COORDINATE_VECTOR), and the nodes sliding on a
// plane or along a line (a node set of one node and *BOUNDARY_SLIDING_PLANE).
#pragma once

namespace hx {

void spclocalcards();
void slideplanecards();

}  // namespace hx

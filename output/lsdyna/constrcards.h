// The constraint cards of the keyword deck: the shared-constraint and
// spot-weld joints as *CONSTRAINED_NODE_SET and *CONSTRAINED_SPOTWELD, the
// rigid body merges of "rigbm" (*CONSTRAINED_RIGID_BODIES), the joints of
// kinds 1 to 6 (*CONSTRAINED_JOINT_...), the extra nodes of rigid
// materials, and a warning for the
// shell-to-solid groups of part sets, which no card of the deck takes.
#pragma once

namespace hx {

void nodeconstrcards();
// The spot welds of "spw": *CONSTRAINED_SPOTWELD with their first two
// nodes and the values their definition gives, or its _FILTERED_FORCE form
// where the definition filters.
void spotweldcards();
void rigidmergecards();
void jointcards();
void shelltosolidcards();
// The extra nodes of rigid materials (nodal conditions), a node set and
// *CONSTRAINED_EXTRA_NODES_SET for each rigid material that has any.
void extranodecards();
// The rigid bodies on node sets: a node set of the nodes no earlier rigid
// body took and *CONSTRAINED_NODAL_RIGID_BODY, or its _INERTIA form with
// its coordinate system.
void nodalrigidcards();

}  // namespace hx

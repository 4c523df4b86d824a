// The constraint cards of the keyword deck: the shared-constraint and
// spot-weld joints as *CONSTRAINED_NODE_SET and *CONSTRAINED_SPOTWELD, the
// rigid body merges of "rigbm" (*CONSTRAINED_RIGID_BODIES), the joints of
// kinds 1 to 6 (*CONSTRAINED_JOINT_...), the extra nodes of rigid
// materials, and a warning for the
// shell-to-solid groups of part sets, which no card of the deck takes.
#pragma once

#include <utility>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// Word k (1..20) of joint j (0 out of range) and the number of joints.
hxint meshjointword(const Mergedmesh& mesh, hxint j, hxint k);
hxint meshjointcount(const Mergedmesh& mesh);
// Whether joint j of types 1 to 6 is written: one that no "jt" gave a node
// (words 2 to 17 all 0) is a definition alone, which the decks of joints
// name as left out and write no card for.
bool jointwritten(const Mergedmesh& mesh, hxint j);
// The penalty of joint j (0 when none was given).
double jointpenalty(const Mergedmesh& mesh, hxint j);
// The extra nodes of the rigid materials: for each rigid material in
// ascending number that has any, its number and the merged numbers of its
// extra-node conditions, each once in order of first appearance.
std::vector<std::pair<hxint, std::vector<hxint>>> rigidextranodes(const Mergedmesh& mesh);
// The merged numbers of joint j's nodes (words 2 to 17), each once, in
// order of first appearance.
std::vector<hxint> jointmergednodes(const Mergedmesh& mesh, hxint j);
// The merged numbers of the members of node set set, each once, in the
// order of the set (none for a set number below 1).
std::vector<hxint> nsetmergednodes(const Mergedmesh& mesh, hxint set);

void nodeconstrcards();
// The spot welds of "spw": *CONSTRAINED_SPOTWELD with their first two
// nodes and the values their definition gives, or its _FILTERED_FORCE form
// where the definition filters.
void spotweldcards();
void rigidmergecards();
// The rigid body merges ("rigbm") a deck writes, master and slave material
// of each pair: those of two materials of the model; a pair naming a
// material beyond them is left out, the count said for the deck (its title).
std::vector<std::pair<hxint, hxint>> rigidmergepairs(const Mergedmesh& mesh, const char* deck);
void jointcards();
void shelltosolidcards();
// The extra nodes of rigid materials (nodal conditions), a node set and
// *CONSTRAINED_EXTRA_NODES_SET for each rigid material that has any.
void extranodecards();
// A rigid body on a node set (the constraint list's kind 31 and its two
// companions) as the decks write it: the merged numbers of its set's
// members that no earlier one took, in the set's order, and its values:
// v[0] the output system, v[1..3] the centre of mass, v[4] the mass, v[5]
// the inertia system, v[6..11] the inertia tensor (xx, xy, xz, yy, yz,
// zz), v[12..14] the translational and v[15..17] the rotational velocity,
// v[18] the rigid material. Those without members are left out.
struct Nodalrigid {
  std::vector<hxint> nodes;
  double v[26] = {};
  // No mass, inertia or velocity given.
  bool plain() const;
  // A value as the integer it stands for, 0 for one no integer is.
  static hxint rounded(double x);
};
std::vector<Nodalrigid> nodalrigids(const Mergedmesh& mesh);
// The rigid bodies on node sets: a node set of the nodes no earlier rigid
// body took and *CONSTRAINED_NODAL_RIGID_BODY, or its _INERTIA form with
// its coordinate system.
void nodalrigidcards();

}  // namespace hx

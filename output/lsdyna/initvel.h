// The initial nodal velocities of the keyword deck: one
// *INITIAL_VELOCITY_NODE group, each merged node with the velocity given to
// the node itself or else that of its part (translation and rotation about
// the part's centre), the components of its fixed translations zero; the
// duplicates of the failure nodes with their parents' velocities.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint nodevelocity = 27;  // nodal condition: a node's initial velocity

// The initial velocities of the merged nodes: v holds x, y, z of merged
// number m at 3 (m - 1) (0 where none was given); a node's own condition
// first (the last record read wins), else the velocity of the first part
// with one at the node's place; the components of its fixed translations
// 0. ntwice counts the conditions that met on a node already given one
// (twice: the first ten nodes), lost those on nodes not in the deck.
struct Initvels {
  std::vector<double> v;
  std::vector<hxint> twice;
  hxint ntwice = 0, lost = 0;
};
Initvels gatherinitvel(const Mergedmesh& mesh);

void initvelcards();

}  // namespace hx

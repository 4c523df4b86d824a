// The joined quad mesh brought at once to where the smoothing's passes
// lead: every free node at the minimum of its ring's triangle shape
// measure, all of them together by Newton's method on the whole mesh. Node
// by node, a pass carries a change across the mesh by one ring, so that a
// wide mesh takes thousands of passes to settle; Newton's steps take a
// handful.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/factors/factjoin.h"

namespace hx {

// The rings of the free nodes, in node order: node x's entries (entry k the
// neighbour that quad k leaves x towards, quad k closing on entry k + 1)
// and their quads' far corners from start[x] to start[x + 1]; none where
// the quads do not close round it.
struct Qmrings {
  std::vector<hxint> start, nodes, opps;
  hxint size(hxint x) const { return start[static_cast<std::size_t>(x) + 1] - start[static_cast<std::size_t>(x)]; }
};

// A mesh with fewer free nodes than this is left to the passes: they
// settle it in as few as Newton's steps would take.
inline constexpr hxint qmsettlenodes = 1024;

// The free nodes of m with rings of three or more moved together, by
// Newton steps on the shape measure's gradients at every node (each in its
// tangent plane, its ring's moves seen in it), each step shortened until
// every ring stays sound, no quad sound before folds and the gradients
// shrink; each moved node projected onto the program surface as a pass
// projects it (surface below 1: not), its normal with it when projswitch is
// 0. True when a step moved no node by more than a hundredth of tol: the
// nodes then stand where a pass leaves them. False when a ring is degenerate,
// the linear system cannot be solved or no step helps: the nodes are left
// as the last step kept them, every quad as sound as before.
[[nodiscard]] bool qmsettle(hxint surface, Qmjoined& m, const Qmrings& rings, double tol, hxint projswitch);

}  // namespace hx

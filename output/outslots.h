// The written nodes of the writers that number their nodes as the merge
// does (NEUTRAL, GEMINI, EXODUS II, ICFEP, SAP2000): the i-th node written is
// the first node index whose merged number is i, the node indices scanned
// from 1 and a node taken when its number is above the count taken so far.
// With them the coordinates of a written node and the turn of a brick.
#pragma once

#include <span>
#include <vector>

#include "core/brickshape.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The node index of each written node (entry i - 1 for the i-th): the view's
// own firsts where the merge numbered the nodes as it does, else a table
// made by the scan, in table.
std::span<const hxint> outslots(const Mergednodes& nodes, std::vector<hxint>& table);

// The coordinates of written node m through the slots (0 for a number out
// of range): the node identities of the shape kernels are written numbers.
struct Outslotxyz final : Nodexyz {
  Outslotxyz(const Mergednodes& n, std::span<const hxint> s) : nodes(n), slots(s) {}
  void at(hxint m, double p[3]) const override {
    const hxint i = m >= 1 && m <= static_cast<hxint>(slots.size()) ? slots[static_cast<std::size_t>(m - 1)] : 0;
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? nodes.coord(i, a) : 0.0;
  }
  const Mergednodes& nodes;
  std::span<const hxint> slots;
};

// Whether every written node of slots lies in the plane z = 0, within the
// zero tolerance ("ztol"): a deck that may be two-dimensional (no node: not).
bool flatslots(const Mergednodes& nodes, std::span<const hxint> slots);

// An 8-node brick record of eight distinct corners nd (written numbers) as
// the brick file gives it back: its layers exchanged in nd where it is
// turned over, by the gathering's measure where that holds for its nodes,
// else by its centre Jacobian. False for a brick of no volume (nd as
// stored).
bool orientbrick8(const Mergedmesh& mesh, hxint record, const Brick8& b, const Nodexyz& xyz, hxint nd[8]);

}  // namespace hx

// The face records of the second kind: one boundary face of a quadratic
// transition cell (nine nodes: four corners, four edge nodes, the centre)
// on the transition face file, unit 88, as 44 words: the face region (6),
// the nine nodes, their x, y, z (27 reals), the caller's running count and
// the face code.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace hx {

// The cell node table of the cell being written: words 1-8 the corners,
// 9-20 the edge nodes, 21-26 the face centres, 27 the body centre (word m
// at [m - 1]), as the orientation of a 27-point element leaves it.
using Trcelltab = std::array<std::int64_t, 27>;

// The nine nodes of a face, handed over: corners P1-P4 around it, the edge
// nodes P1-P2, P2-P3, P3-P4, P4-P1, the centre; T their points in the same
// order.
struct Trface9 {
  hxint nodes[9] = {};
  double pts[9][3] = {};
};

// The record of face code `face` (1-6, any other value 6) of the cell in
// `cell`, its points in the order of the table's nodes; with count below 1
// the nodes and points as handed over. False, with an internal error and
// nothing built, when the table's first two corners are no adjacent pair
// of the handed-over corners.
[[nodiscard]] bool trface2rec(const hxint box[6], const Trface9& f, hxint count, hxint face, const Trcelltab& cell,
                              std::int64_t rec[44]);
// The record appended to unit 88 (count88 raised first; a failed write
// reports the unit and ends the run). False when no record was built.
[[nodiscard]] bool trwrface2(const hxint box[6], const Trface9& f, hxint count, hxint face, const Trcelltab& cell,
                             hxint& count88);

}  // namespace hx

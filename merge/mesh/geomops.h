// Geometric operations that other subsystems call: the shortest and longest
// cell diagonal of a structured point grid and the free edges of a set of
// faces (the centroids of shells and hexahedra: partphase/endsteps/centroids).
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The faces examined for free edges: 4-node faces of 6 words (corners 1-4,
// word 5 the material in bits 0-27 and the part in bits 28-55), 8-node
// faces of 11 words (corners 1, 3, 5, 7 with the mid-side node after each,
// word 10 the material in bits 0-11 and the part in bits 12-26); only the
// last new4 and new8 faces of each list are examined. The incidence lists
// every node's faces by position (1..n4 the 4-node faces, then the 8-node
// ones), from start[node] to start[node + 1] - 1; nodes are merged numbers
// (map[n] of node n). A face's selection factor is its material's display
// word times its part's.
struct Facesets {
  const std::int64_t* f4 = nullptr;
  hxint n4 = 0, new4 = 0;
  const std::int64_t* f8 = nullptr;
  hxint n8 = 0, new8 = 0;
  const std::int64_t* incidence = nullptr;  // from 1
  std::int64_t* start = nullptr;            // start[1..nnodes + 1]
  const std::int64_t* map = nullptr;        // map[1..nnodes]
  hxint nnodes = 0;
};
// The free edges, each once from its smaller node, counted in count; with
// store, pairs (from 1, two words a pair) receive them (an 8-node face's
// edge as two pairs through its mid-side node).
void faceedgenbrs(bool store, const Facesets& s, std::int64_t* pairs, hxint& count);

}  // namespace hx

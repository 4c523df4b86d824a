// The cell lists and node sets of the uniform relaxation of volume regions,
// built once per record over the node numbers (unifmnumber): for every
// number the cells that have it at a corner (unifmcells), the numbers whose
// cells close around them and those strictly inside a region
// (unifmenclosed), and the numbers of the Neumann regions switched on
// (neumannmark). They decide which sweep moves a numbered node: the
// boundary-layer sweep the enclosed set, the Neumann sweep the Neumann set;
// the interior sweep takes the unnumbered nodes and the numbered ones off
// the region boundaries.
//
// A cell is named by its lowest corner (i0, j0, k0): id = i0 + (ni - 1)((j0
// - 1) + (nj - 1)(k0 - 1)); its corners lie at i0 and i0 + s (s the node
// step) and so on, in the standard order 1 (0,0,0), 2 (1,0,0), 3 (1,1,0),
// 4 (0,1,0), 5-8 the same at dk = 1. The cells of number n are the entries
// off[n - 1] .. off[n] - 1 (from 1) of the cell list (off: n + 2 words).
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"
#include "meshgen/relax/unifmarea.h"

namespace hx {

// The corner offsets (di, dj, dk) of the standard order.
inline constexpr int ucorner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

inline hxint cellid(hxint ni, hxint nj, hxint i0, hxint j0, hxint k0) {
  return i0 + (ni - 1) * ((j0 - 1) + (nj - 1) * (k0 - 1));
}
inline void cellijk(hxint ni, hxint nj, hxint id, hxint& i0, hxint& j0, hxint& k0) {
  i0 = (id - 1) % (ni - 1) + 1;
  const hxint t = (id - 1) / (ni - 1);
  j0 = t % (nj - 1) + 1;
  k0 = t / (nj - 1) + 1;
}

// The cell offsets of numbers 1..nn (nn + 2 words): every cell whose eight
// corners carry numbers, once for each corner; answers the length of the
// cell list.
hxint cellcount(const Unumbers& nums, hxint s, hxint nn, std::span<std::int64_t> off);
// The cell list in k0, j0, i0 order, the offsets made the layout above.
void cellfill(const Unumbers& nums, hxint s, hxint nn, std::span<std::int64_t> off,
              std::span<std::int64_t> cells);

// The enclosed and the interior set of the numbers of the regions (full
// indices): a node strictly inside a region is interior; a node on a
// region's boundary with more than 3 (and at most unifmmaxcells) cells
// whose faces at it all pair off with faces of later cells is enclosed,
// and interior too.
void unifmenclosed(const Unumbers& nums, std::span<const Regbox> regions, hxint s,
                   std::span<const std::int64_t> off, std::span<const std::int64_t> cells,
                   std::span<std::int64_t> enclosed, std::span<std::int64_t> interior);

// The Neumann set: for every record of list 54 whose bit (its position in
// the list, from 0) is set in sel (20 words), the numbered nodes outside the
// interior set in its overlap with the regions (reduced indices) are put in
// (switch on) or taken out (off), later records overriding earlier ones.
// Answers true when a record switched on put a node in.
bool neumannmark(const Unumbers& nums, std::span<const Regbox> reduced, hxint s,
                 const std::int64_t sel[20], std::span<const std::int64_t> interior,
                 std::span<std::int64_t> neumann);

// The most cells the sweeps gather for one number (real and ghost cells).
inline constexpr hxint unifmmaxcells = 25;

}  // namespace hx

// The KIVA-3V grid file (output code 57, "kiva3v") on the deck of unit 13:
// the title, the counts, one record a vertex with its coordinates, one cell
// record a vertex (its +x, +y and +z neighbours, its value, its left, front
// and bottom boundary flags and its material), a separator and one record
// a vertex with its -x, -y and -z neighbours. The block parts are put in
// one index frame: part 1 as it stands, every other part through the block
// faces it shares with a part already placed; a part that no shared face
// reaches, two placements of one part that disagree, or a condition on no
// part's cell refuse the write with " error - parts are incompatible".
#pragma once

#include <array>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

void wrtkiva3v(const Mergedmesh& mesh, Deck& deck);

// An orientation: for each global direction x, y, z the local axis (0 i,
// 1 j, 2 k) and the sign (+1 along it, -1 against it). Its code is
// 8 (q - 1) + 1 + (x against) + 2 (y against) + 4 (z against), q the
// permutation of the axes (1 ijk, 2 jik, 3 kji, 4 ikj, 5 jki, 6 kij).
struct Kvorient {
  std::array<int, 3> axis = {0, 1, 2};
  std::array<int, 3> sign = {1, 1, 1};
};
hxint kvcode(const Kvorient& o);
Kvorient kvdecode(hxint code);

}  // namespace hx

// The PLOT3D grid (output code 38, "plot3d"): a formatted multi-block grid,
// one structured block for each saved block line, the nodes of each block
// in storage order, in three dimensions over bricks or in two over shells,
// on the deck of unit 13. wrtplot3dgrid also writes the blanking values of
// the CFD-ACE form.
#pragma once

#include <array>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtplot3d(const Mergedmesh& mesh, Deck& deck);
// The index ranges i1, i2, j1, j2, k1, k2 of the saved block lines of the
// parts, from block 1 while they exist.
std::vector<std::array<hxint, 6>> blocklines();
// The grid; blanking: each block's blanking values after its coordinates
// (1 at the corners of the cells of material 1). False, with a message and
// nothing written, when the block lines ask for more nodes or cells than the
// mesh holds.
[[nodiscard]] bool wrtplot3dgrid(const Mergedmesh& mesh, Deck& deck, bool blanking);

}  // namespace hx

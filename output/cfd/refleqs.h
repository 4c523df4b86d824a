// The REFLEQS deck (output code 39, "refleqs") on the deck of unit 13 and
// its grid file: the size of the first block, the name of the grid file
// ("grid.000" on, in the output file's folder, taken by an exclusive
// create), the maker block, the version and the clock, the user parameters
// "iuserN" and "ruserN", the porosities, sources and initial zones, the
// boundary regions and their sets, from the REFLEQS condition records of the
// part phase; the grid file holds the blocks' coordinates as unformatted
// records, as the PLOT3D grid lists them.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtrefleqs(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx

// The analysis cards of the NASTRAN bulk data from "nastopts": GRAV,
// NLPARM, RANDPS, RANDT1, TSTEP and TSTEPNL in large fields, each list in
// the order its identification numbers first appeared.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The records come from the view of the merged mesh (Mergedmesh::nastcards).
void nastdyncards(const Mergedmesh& mesh);
// The load sets of the GRAV cards (their IDs above 0), ascending, each
// once: the sets a subcase's LOAD= selects (both NASTRAN decks write them).
std::vector<hxint> nastgravsets(const Mergedmesh& mesh);

}  // namespace hx

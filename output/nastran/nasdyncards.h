// The analysis cards of the NASTRAN bulk data from "nastopts": GRAV,
// NLPARM, RANDPS, RANDT1, TSTEP and TSTEPNL in large fields, each list in
// the order its identification numbers first appeared.
#pragma once

#include "core/mergedmesh.h"

namespace hx {

// The records come from the view of the merged mesh (Mergedmesh::nastcards).
void nastdyncards(const Mergedmesh& mesh);

}  // namespace hx

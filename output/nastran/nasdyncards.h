// The analysis cards of the NASTRAN bulk data from "nastopts": GRAV,
// NLPARM, RANDPS, RANDT1, TSTEP and TSTEPNL in large fields, each list in
// the order its identification numbers first appeared.
#pragma once

namespace hx {

void nastdyncards();

}  // namespace hx

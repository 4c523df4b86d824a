// The information commands of every phase: each lists what its owner keeps
// ("report" the work arrays, "painfo" the parameters, "apainfo" the
// parameters the system keeps up to date, "pinf"/"pinfo" the parts' element
// ranges, "jtinfo", "plinfo", "lcinfo", "lsysinfo", "siinfo", "spinfo",
// "bsinfo" the analysis features, "ldinfo" the 2D curves, "bbinfo" the
// master block-boundary interfaces, "nsetinfo", "fsetinfo", "esetinfo" the
// named sets).
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable infotable();

}  // namespace hx

// The information commands of every phase: each lists what its owner keeps
// ("report" the work arrays, "painfo" the parameters, "apainfo" the
// parameters the system keeps up to date).
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable infotable();

}  // namespace hx

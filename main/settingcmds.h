// The tolerance and generation settings of the commands of every phase:
// "smgap", "fetol", "accuracy", "ndigits", "getol", "nektol", "npll",
// "inttr", "mxp", "intyp", "curtyp", "chkfolds", "prtrnd", "elvotest",
// "vigq", "nerl", "meshscal", "tanglemp", "errmod", and the merge
// tolerance words "t", "tp", "st", "stp" and their long forms. Each reads its operand, checks it
// and stores the setting in its owner (geometry settings, generation
// settings, the settings table, the part settings of globalcmds).
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable settingtable();

}  // namespace hx

// The tolerance and generation settings of the commands of every phase:
// "smgap", "fetol", "accuracy", "ndigits", "getol", "nektol", "npll",
// "inttr", "mxp", "intyp", "curtyp", "chkfolds", "prtrnd", "elvotest",
// "vigq", "nerl", "meshscal", "tanglemp". Each reads its operand, checks it
// and stores the setting in its owner (geometry settings, generation
// settings, the settings table, the part settings of globalcmds).
#pragma once

#include "core/textfmt.h"

namespace hx {

// Carries out the word when it is one of these commands; false otherwise.
bool settingcmds(Wordview word);

}  // namespace hx

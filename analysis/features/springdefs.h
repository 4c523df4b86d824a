// The spring and damper properties of work array springs58: "spd" reads a
// force law into a property record, "spinfo" lists the records.
#pragma once

#include "core/types.h"

namespace hx {

// "spd" of property n, whose record the caller has made room for: modifier
// words until a kind keyword, which reads its parameters and ends the
// command.
void spdcmd(hxint n);
// "spinfo".
void spdlist();

}  // namespace hx

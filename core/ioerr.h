// Reports of failed file operations: the caller hands over the unit, the
// status the operation returned and whether the run must stop. The report
// names the unit and what is known of its file, adds the system's error
// text, and then returns or ends the run with an error end.
#pragma once

#include "core/types.h"

namespace hx {

void ioerrwrite(hxint unit, hxint code, bool stop);
void ioerrread(hxint unit, hxint code, bool stop);
void ioerrrewind(hxint unit, hxint code, bool stop);
void ioerrclose(hxint unit, hxint code, bool stop);

}  // namespace hx

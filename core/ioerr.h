// Reports of failed file operations: the caller hands over the unit, the
// status the operation returned and whether the run must stop. The report
// names the unit and what is known of its file, adds the system's error
// text, and then returns or ends the run with an error end.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

void ioerrwrite(hxint unit, hxint code, bool stop);
void ioerrread(hxint unit, hxint code, bool stop);
void ioerrrewind(hxint unit, hxint code, bool stop);
void ioerrclose(hxint unit, hxint code, bool stop);

// The same reports for a file reached by its name rather than through the
// unit (the netCDF data files): unit is the report's nominal unit, name the
// real file.
void ioerrreadfile(hxint unit, hxint code, std::string_view name, bool stop);
void ioerrwritefile(hxint unit, hxint code, std::string_view name, bool stop);
void ioerrclosefile(hxint unit, hxint code, std::string_view name, bool stop);

}  // namespace hx

// The IGES file reader: one ASCII file of 80-column lines (sections S, G,
// D, P, T) read into the entity tables, staged so that a file that fails
// leaves the tables as they were, and the summary of what it brought.
#pragma once

#include <string_view>

#include "core/status.h"
#include "core/types.h"
#include "geometry/iges/igestables.h"

namespace hx {

inline constexpr hxint igesmaxcomposites = 100000;  // composite curves of one file

// Reads an IGES file (opened on unit 86, closed on every path) into the
// tables: for each kind the first and the last table entry of the file
// (first = last + 1 when it brought none). Failed after the messages, the
// tables, counters and paging records as before the file.
[[nodiscard]] Status igesfilecmd(std::string_view name, hxint first[igeskinds], hxint last[igeskinds]);

// The column of the first non-blank character of columns first ..
// first + width - 1 of a line (past its end: blank); 0 when all are blank.
hxint firstnonblank(std::string_view line, hxint first, hxint width);

}  // namespace hx

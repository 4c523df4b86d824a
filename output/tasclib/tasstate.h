// The services every routine of TASCLIB uses: the subgrid registry (the
// global grid in entry 0 and the subgrids after it, each with its local
// dimensions and its map to the global indices), the error reporter TGPERR
// through which every public routine ends, the state checks that refuse a
// routine called out of order, and the read routine TRGDIM.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The registry: mode 1 gets the words of the entry of that name, mode 2
// puts them (replacing the entry of that name or adding one), mode 3
// clears it; 0, or -1 for a name absent or a registry full.
[[nodiscard]] hxint GRDREG(Tasdb& db, std::string_view name, hxint mode, std::array<hxint, 15>& words);
// The name of entry n (0 <= n <= count), or -1.
[[nodiscard]] hxint tasregname(const Tasdb& db, hxint n, std::string& name);
hxint tasregcount(const Tasdb& db);
// The registry count, or 1 for a grid of one block kept in entry 0.
hxint tasnreg(const Tasdb& db);

// The pending message lines of the routine failing now (those before are
// dropped), then the report: " error - originating in TASCLIB" (" warning -
// originating in TASCLIB" for a code that is only a warning, 30807), the
// routine's line and the pending lines, through the message printer.
void taspending(Tasdb& db, std::initializer_list<std::string> lines);
void TGPERR(const Tasdb& db, hxint code);
// The codes that are warnings only.
inline bool taswarning(hxint code) { return code == 30807; }

// "INIT", "DIMS" or "READ": true when the state holds, else false with the
// state's pending lines.
bool tasstate(Tasdb& db, std::string_view word);

// The dimensions of subgrid b (0 the global grid) and its name; the code.
[[nodiscard]] hxint TRGDIM(Tasdb& db, hxint& ni, hxint& nj, hxint& nk, std::string& name, hxint b);

}  // namespace hx

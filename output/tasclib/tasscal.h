// The scalar output of TASCLIB: TWSSCL puts the values of one variable of
// one subgrid (the coordinates "X", "Y" and "Z" of each block) into the
// file; the first call opens the file and writes its headers, and in a grid
// of several subgrids the subgrid topology and the padding of the global
// grid. A block's values are scattered into the variable's array of the
// global grid, which is written when every block has delivered them; the
// coordinate arrays stay in the workspace for the interfaces. TWSCAL writes
// one variable of the whole grid at once.
#pragma once

#include <span>
#include <string_view>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

[[nodiscard]] hxint TWSSCL(Tasdb& db, std::string_view name, std::span<const double> values, hxint block);
[[nodiscard]] hxint TWSCAL(Tasdb& db, std::string_view name, std::span<const double> values);

}  // namespace hx

// The regions of TASCLIB: TWREGN checks one named region of the grid, a
// list of index boxes each on one subgrid (0 the global grid), and writes
// it at once as a region record to the GRD file. A label is letters,
// digits and underscores only; the first 20 are written, in upper case.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// A subregion: first and last I, J, K (each pair in either order) and the
// subgrid.
using Tassubregion = std::array<hxint, 7>;
[[nodiscard]] hxint TWREGN(Tasdb& db, std::string_view label, const std::vector<Tassubregion>& subregions);

// The scanner of the labels: from position start (from 1) of the text,
// blanks and tabs skipped when skip is set, then the longest run of
// characters of the classes chosen (letters, digits, the extra characters,
// and, with other, any character that is neither a letter, a digit nor a
// blank): the run (cut to size, toolong then set), the position after it
// (1 when only blanks are left; the run's start when no character
// qualifies) and the character that stopped it.
struct Tastoken {
  std::string token;
  hxint next = 1;
  bool toolong = false;
  char stop = ' ';
};
Tastoken tastoken(std::string_view text, hxint start, bool skip, bool letters, bool digits, std::string_view extra,
                  bool other, std::size_t size);
Tastoken taslabeltoken(std::string_view text, hxint start);

}  // namespace hx

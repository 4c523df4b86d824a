// The grid declaration of TASCLIB: the number of subgrid blocks (TWNGBL)
// and the dimensions and name of each (TWGDIM). When the last is given the
// subgrids are packed side by side into one global index box, the largest
// first, each placed where it grows the box least and turned to fit, its
// map from local to global indices derived from its placed box, and every
// subgrid and the global grid registered. A name given twice is refused.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

[[nodiscard]] hxint TWNGBL(Tasdb& db, hxint nblk);
[[nodiscard]] hxint TWGDIM(Tasdb& db, hxint id, hxint jd, hxint kd, std::string_view name, hxint nsub);

// The packing's pieces. tassortdesc: a Shell sort into descending order,
// the companion moved alike, equal values never swapped. ORIENT: the
// distinct orders of three dimensions (each 1..10000, else none).
// tasplacebox: the start and orientation of a box of the dimensions
// against the boxes placed (each lo, hi), the box of every start grown by
// one (gm); false when none is found. TRANEQ: the map of a subgrid of local
// dimensions d in the placed box, false when none fits.
void tassortdesc(std::vector<hxint>& x, std::vector<hxint>& companion);
std::vector<std::array<hxint, 3>> ORIENT(hxint d1, hxint d2, hxint d3);
bool tasplacebox(const std::array<hxint, 3>& dims, std::vector<std::array<hxint, 6>>& boxes, std::array<hxint, 3>& gm);
bool TRANEQ(const std::array<hxint, 3>& d, const std::array<hxint, 6>& box, std::array<hxint, 15>& words);

}  // namespace hx

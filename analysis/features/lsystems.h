// Local coordinate systems: "lsys", "lsysinfo", and the search and append
// of the NASTRAN bulk-data reader. Work array lcsystems holds 13 reals a
// system (Mergedmesh::system): the origin, the 3 x 3 matrix column by
// column (its rows the local axes), and 1.0 in word 13 for a system that
// "lsys" defined. Their count is featcounts.lsys (featdefs.h).
#pragma once

#include "core/types.h"

namespace hx {

// "lsys": system n read with its one transformation.
void lsyscmd();
// "lsysinfo".
void lsyslist();
// k: the first system whose origin and matrix equal these 12 values
// exactly, -1 when none does.
void lsysfind(const double origin[3], const double matrix[9], hxint& k);
// A system of these 12 values appended (word 13 0); k its number.
void lsysadd(const double origin[3], const double matrix[9], hxint& k);

}  // namespace hx

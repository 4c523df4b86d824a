// Edge distributions on curve-attached edges: the spacing records of lists
// 12 ("res", "as", "das") and 22 ("drs", "nds") whose lines are attached to
// a 3D curve by a list-32 record ("cur", "curs", "curf", "cure") place their
// nodes on the curve with that distribution. Lines without such an
// attachment are left to the other passes.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "part/precstore.h"

namespace hx {

// Every spacing record's lines, each zoned once per attachment record that
// applies to it (in list order). Inner nodes become -7 (-5 for "curf", whose
// ends become -5 too), the ends -6; a held node (-5) is never moved.
void edgedist(const Nodegrid& g);

// The curve record rec of the walk of the curve records, loaded in the
// record buffer: when it comes after command cursor, is of kind "cure" or
// below and applies to the line (six reduced indices), its curve number
// (kind and cursor set); else -1.
hxint curveatt(const hxint line[6], const Precitem& rec, hxint& cursor, hxint& kind);

}  // namespace hx

// The grouped grid files: an allocator of the numbered names
// grNN_MMM.grd (group NN 01 to 99, file MMM 001 to 999) that never replaces
// a file, each name taken by an exclusive create, the group number going on
// from the last of the run; and the writer of one grid file a part over it.
// No output code calls the writer yet.
#pragma once

#include <string>

#include "core/mergedmesh.h"
#include "output/outfiles.h"

namespace hx {

// newgroup: the first file of the next group, else the next file of the
// current one, opened in the output file's folder. False, with the
// message, when the numbers are used up; a failure other than a name that
// is taken ends the run (Outfile::opennumbered).
[[nodiscard]] bool grdgrpopen(Outfile& f, bool newgroup);
// The grid of every part in a file of its own ("creating TASCFLOW file").
void wrtgrdgrp(const Mergedmesh& mesh);
// The per-run reset of the current name (registered at start-up by
// output/hooks).
void grdgrpreset();

}  // namespace hx

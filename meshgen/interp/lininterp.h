// Linear interpolation of recorded regions: the "lin", "lini" and "hyr"
// records of list 11, each filled from its boundary by the pieces of the
// block spacing (the edge law and placement for a line, the face fill for a
// face, the volume fill for a volume), without skip tests. The two region
// tests the transfinite interpolation shares live here too.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The LIN regions with exactly dimension extended directions (1, 2 or 3).
void lininterp3d(const Nodegrid& g, hxint dimension, Realout wi, Realout wj, Realout wk,
                 Realarr Ri, Realarr Rj, Realarr Rk, hxint nri, hxint nrj, hxint nrk,
                 double lenscale);
// The shell form for plate and disk parts: g holds the shell's two
// coordinates in c[0] and c[1], c[2] a scratch array of zeros, and nk 1;
// the regions of list 11 (i1, j1, i2, j2; k 1) with exactly dimension (1 or
// 2) extended directions, lines in x and y and faces, in two passes over
// the list (the second with the first one's results on its boundaries,
// its warnings not said again); with node step 2 the mid-side nodes next
// to each fill are opened again (clearmidmark).
void lininterpshell(const Nodegrid& g, hxint dimension, Realout wi, Realout wj, Realarr Ri,
                    Realarr Rj, hxint nri, hxint nrj, double lenscale);
// Fills one region (full indices).
void linkernel3d(const Nodegrid& g, const hxint box[6], hxint dimension, Realout wi, Realout wj,
                 Realout wk, Realarr Ri, Realarr Rj, Realarr Rk, hxint nri, hxint nrj, hxint nrk);
// 0 when the region has exactly n extended directions, else 2.
hxint regiondimchk(const hxint box[6], hxint n);
// -1 when a node word inside the region equals value, else 0; with flag 1
// only the interior counts (each extended direction less its two ends).
hxint regionhasval(const Nodegrid& g, const hxint box[6], hxint value, hxint flag);

}  // namespace hx

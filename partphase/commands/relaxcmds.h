// The part commands that choose how the interior of a part's faces and
// volumes is filled at "endpart": the relaxations "relax", "relaxi",
// "esm", "unifm", "unifmi" (pcrelax), "tme", "tmei" (pcrelaxpar), the
// transfinite interpolation "tf", "tfi" (pctransfin) and the linear and
// hyper-region interpolation "lin", "lini", "hyr" (pchyr), and the extrusion
// faces of "vorur" (pcquafe). Each records its
// regions and parameters in list 10 (relaxation records, meshgen/relax/relaxrec.h)
// or list 11 (and 12 for "hyr"); the passes of the generation stages apply
// them.
#pragma once

#include <array>

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcrelax(Pcall& c);
void pcrelaxpar(Pcall& c);
void pctransfin(Pcall& c);
void pchyr(Pcall& c);
// "vorur": faces joined by "&", then the options "crv" (at most 20 curve
// numbers, then ";"), "mat" and ";", recorded in list 62 with the region
// table of every command in work array 161 (word 29), one region included.
void pcquafe(Pcall& c);

// -1 when two of the n regions of the table (six words each: minimum i,
// j, k, maximum i, j, k) overlap, after printing the first such pair; else
// 0. Faces overlap when they lie in the same plane and their ranges overlap
// openly in the other two directions, volumes when theirs do in all three.
hxint relaxoverlap(const std::array<hxint, 6>* regions, hxint n);

}  // namespace hx

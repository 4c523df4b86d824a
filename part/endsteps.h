// Region tests of the end-of-part steps over the recorded part commands
// (first form: the end-of-part steps subsystem replaces this file with its
// own and keeps these names).
#pragma once

#include "core/types.h"

namespace hx {

// 1 when the box (full indices i1, j1, k1, i2, j2, k2) lies inside the region
// of a recorded delete command (list kind 4), else 0. Rewinds list 4 and
// overwrites the record buffer.
hxint indeleted(const hxint box[6]);
// Walks the element-property records (list kind 7) whose regions contain the
// box: 1 at the first material assignment of material 2 met before any other
// kind of property, else 0. Rewinds list 7 and overwrites the record buffer.
hxint inbcregion(const hxint box[6]);

// Not built yet (first forms): the named sets that the part's set commands
// ask for, the room of its point masses and surfaces, the follow-up steps of
// the driver. No command records any of them yet.
void pnsets();
void pfsets();
void pesets();
// Point-mass records present, and present plus those the part adds.
void pmasssize(hxint& present, hxint& total);
hxint psurfsize();
// Prepares a surface region as polygons for the quad mesher: the surface,
// the orientation point and the point counts of the nc boundary curves;
// status non-zero on failure.
void srftopolys(hxint surface, const double orient[3], const hxint* npoints, hxint nc,
                hxint& status);
void epfollow1();
void epfollow2();

}  // namespace hx

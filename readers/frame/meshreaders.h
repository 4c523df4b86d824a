// The entry points of the foreign mesh readers: the opening, build and end
// steps the part-type dispatcher calls for "readmesh" (readframe.h). Each
// reader's room defines its own; meshreaders.cpp what every END gives back.
#pragma once

#include "core/types.h"

namespace hx {

// Opening steps: status 0 on success, non-zero on abort or failure.
void rdnastranscan(hxint& status);
void rddyna3dopen(hxint& status);
void rdlsdynaopen(hxint& status);
void rddynainopen(hxint& status);
void rdigesopen(hxint& status);
void rdneutralopen(hxint& status);
// Build steps for one copy.
void rdnastran(hxint copy, hxint part, hxint& status);
void rddyna3d(hxint& status);
void rdlsdyna(hxint& status);
void rddynain(hxint& status);
void rdiges(hxint& status);
void rdneutral(hxint offset, hxint& status);
// End steps: close the reader's file, give back its work arrays.
void rdnastranend();
void rddyna3dend();
void rdlsdynaend();
void rddynainend();
void rdigesend();
void rdneutralend();

// What every END gives back: the part's scratch work arrays emptied, the
// history table one word long.
void rdendarrays();

}  // namespace hx

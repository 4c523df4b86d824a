// Foreign mesh readers, first form: the opening, build and end steps the
// part-type dispatcher calls for "readmesh". No reader is built yet: each
// opening step reports it and fails, so the part is dropped.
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

}  // namespace hx

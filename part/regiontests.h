// Region tests over the recorded part commands that the end-of-part steps
// and the deletion flags share (first form: the end-of-part steps keep these
// names).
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

}  // namespace hx

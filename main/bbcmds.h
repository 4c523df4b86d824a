// The block-boundary interface commands of every phase: "getbb" copies an
// interface out of a part data file under an alias (asking before it
// overwrites one, at the primary input), "mbb" defines a master interface
// from typed points.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable bbtable();

// The words of the records and points of "mbb" m with rows x cols points
// when the interfaces go up to highest: false when a product overflows.
bool mbbwords(hxint m, hxint rows, hxint cols, hxint highest, hxint& words);

}  // namespace hx

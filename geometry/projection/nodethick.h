// The thickness at each merged node of the shells built between a pair of
// surfaces ("ssf", "ssfi"): the distance between the two surfaces along the
// node's mean shell normal, measured once the parts are merged.
#pragma once

#include "core/types.h"

namespace hx {

// Fills work array nodethick with one real per merged number 1..K (K the
// last merged number): the distance between the two surfaces of the
// surface-pair item of the shells that use the number, measured along the
// mean of their unit corner normals from the number's first row; -1 where
// no such shell uses it. A shell of the opposite winding adds its normal
// turned round, so both windings give one direction. The shells are read
// from the face files part by part as far as each part's last face; the
// nodes are the merged node table's rows, in model coordinates, so the
// surfaces are met where the merged mesh lies. size is the run's length
// scale: each projection stops within 1e-8 of it. False, the array as it
// was, when the merged node table is not there.
bool nodethick(double size);

}  // namespace hx

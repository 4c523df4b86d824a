// The hexagon marker of the wire-frame and hidden-line pictures, and the
// constrained nodes of one degree of freedom marked with it in the merge
// picture.
#pragma once

#include "core/types.h"

namespace hx {

// A hexagon about window point (x, y), 0.01 scale across its flats: six
// segments through drawseg in the current pen.
void drawhexmark(double x, double y, double scale);

}  // namespace hx

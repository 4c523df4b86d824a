// The part-phase quality display: the element quality of the part being
// defined over the regions of the last "measure" (partphase/pictures/qualwalk.h), in
// two passes that make the same values: the range, with a warning for
// elements of negative volume or Jacobian, then the mean and standard
// deviation (0 for values apart by no more than rounding) with the 301-bin
// histogram of the measure kind (graphics/display/qualstate.h), drawn in the
// open graph picture while pictures are on.
#pragma once

#include "core/types.h"

namespace hx {

struct Qualresult {
  double min = 0.0, max = 0.0, mean = 0.0, sd = 0.0;  // 0 when nothing was measured
};
// The display of measure kind type (not 17, the command check).
Qualresult pqualdisp(hxint type);

}  // namespace hx

// The part-phase quality display: the element quality of the part being
// defined over the regions of the last "measure" (partphase/pictures/qualwalk.h), in
// two passes that make the same values: the range, with a warning for
// elements of negative volume or Jacobian, then the mean and standard
// deviation (0 for values apart by no more than rounding) with the 301-bin
// histogram of the measure kind (graphics/display/qualstate.h), drawn in the
// open graph picture while pictures are on.
#pragma once

#include <functional>

#include "core/types.h"
#include "partphase/pictures/qualwalk.h"

namespace hx {

struct Qualresult {
  double min = 0.0, max = 0.0, mean = 0.0, sd = 0.0;  // 0 when nothing was measured
};
// The results left for the expression words "mean", "standev", "minmea"
// and "maxmea".
void qualstore(const Qualresult& r);

// The display of measure kind type (not 17, the command check).
Qualresult pqualdisp(hxint type);

// The two passes of a quality display over the elements that walk hands to
// its visitor (the same elements, in the same order, on both calls): the
// lines, the histogram of kind type and its picture. The merge phase words
// its negative-volume warning for subvolumes, warns of negative Jacobians
// of the stiffness too, and widens a narrow range of every measure by a
// share of its size (the angle measures to 5 degrees).
enum class Qualphase : unsigned char { part, merge };
using Qualvisit = std::function<void(const Qualelem&)>;
using Qualpasses = std::function<void(const Qualvisit&)>;
Qualresult qualstats(hxint type, Qualphase phase, const Qualpasses& walk);

}  // namespace hx

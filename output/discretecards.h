// The discrete elements of the keyword deck: the point masses as
// *ELEMENT_MASS cards; the springs and dampers are not written yet (a
// warning says so).
#pragma once

namespace hx {

// The discrete group, after the beams and the other element groups.
void discretecards();

}  // namespace hx

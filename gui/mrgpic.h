// Windows and text window, first form: the merged-mesh picture after a deck
// is written. No picture window exists yet, so there is nothing to redraw.
#pragma once

namespace hx {

// Brings the merged-mesh picture up to date after a deck is written.
void mrgpicsetup();

}  // namespace hx

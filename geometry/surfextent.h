// The extent of the shown surfaces, as the fits of the merge and part
// pictures widen their scene box by it (first form: the surfaces that keep
// a stored box; the display grids of the unbounded surfaces, which the
// surface pictures will regenerate to cover the box, are not kept yet).
#pragma once

namespace hx {

// Widens the box (least x, y, z; greatest x, y, z) by the stored box of
// every shown surface (display word 1).
void surfextent(double lo[3], double hi[3]);
// Brings the extents of the shown surfaces up to date: every surface shown
// but not yet placed (display word 2) is placed (word 1), so that it counts
// as active also while no picture is drawn.
void surfextentshown();

}  // namespace hx

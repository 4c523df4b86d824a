// The hidden-line engine, the hidden-line pictures and the shaded pictures,
// first form: the visibility raster and the "display" and "view" pictures
// are not built, so their passes store no segment (and never overflow) and
// their pictures draw nothing; the octagon mark of the hidden-line pictures
// is built.
#pragma once

#include "core/types.h"

namespace hx {

// The hidden-line passes of the physical window (the part's mesh, its
// flagged index lines) and of the computational window (its edges, its
// flagged index lines) into a segment store of the given capacity; overflow
// set when it was too small.
void hlphysmesh(hxint capacity, bool& overflow);
void hlphyslines(hxint capacity, bool& overflow);
void hlcompedges(hxint capacity, bool& overflow);
void hlcomplines(hxint capacity, bool& overflow);
void hlcompfill();
void rasterclear();
void dsptriad();

// A small octagon (radius 0.006 scale) about window point (x, y), eight
// segments in the current pen.
void drawoctmark(double x, double y, double scale);
// The "display" and "view" pictures of the merge and part phases.
void dispmerge();
void disppart();
void viewmerge(hxint value);
void viewpart();

}  // namespace hx

// The hidden-line engine, the hidden-line pictures and the shaded pictures,
// first form: the visibility raster and the "display" and "view" pictures
// are not built, so their passes store no segment (and never overflow) and
// their pictures draw nothing; the octagon mark of the hidden-line pictures
// is built.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "graphics/hiddenline/hilitehl.h"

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
// The helpers the draw pictures share with the hidden-line pictures: the
// characters of an integer written without blanks; the wider-margin twin
// of labelclash (graphics/wireframe/labelmap.h); whether a face's corners a, c, b, d
// repeat an edge; an axis label beside the tip (x, y) of an axis whose
// direction from the tip is (dx, dy).
hxint intwidth(hxint n);
hxint labelfree(hxint column, hxint row, std::int64_t* map, double w, hxint h, hxint n);
hxint edgesame(hxint a, hxint c, hxint b, hxint d);
void axislabel(double x, double y, double dx, double dy, const std::string& label);

// The visible pieces that the hidden-line pass stored for the open part's
// picture in the physical (true) or the computational window, for the
// highlight to draw again; false when none are stored, as the first-form
// passes store none.
bool hlpiecesof(bool physical, Hlpieces& pc);

// The "display" and "view" pictures of the merge and part phases.
void dispmerge();
void disppart();
void viewmerge(hxint value);
void viewpart();

}  // namespace hx

// The fold-aware fills of quadrilateral faces that are not simple regions
// of the screen: a concave face, or one whose opposite edges cross, folds
// its bilinear map over itself along the fold line (where the map's
// Jacobian vanishes), and a raster row may cross it in two to four spans.
// They take the face as quadfill leaves it: corners normalised.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

// A point where a row meets the fold line: x and the patch parameters.
struct Foldpoint {
  double x = 0.0, s = 0.0, t = 0.0;
};
// The fold line t = m s + c and its row coordinate qa s^2 + qb s + qc.
struct Foldline {
  double m = 0.0, c = 0.0, qa = 0.0, qb = 0.0, qc = 0.0;
  bool ok = false;  // false when the coefficients are not reliable
};
Foldline foldline(const Quad& q);
// The crossings of row y with the fold line, lower x first: count 0, 2
// (a double root given twice), or -1 when unreliable.
hxint foldcross(const Quad& q, const Foldline& f, double y, Foldpoint& a, Foldpoint& b);

// The four variants over rows first..last; each stops at a row where the
// fold crossing is unreliable.
void quadfoldfill(Visraster& r, const Quad& q, hxint config, hxint first, hxint last);
void quadfoldlow(Visraster& r, const Quad& q, hxint first, hxint last);
void quadfoldside(Visraster& r, const Quad& q, hxint first, hxint last);
void quadtwistfill(Visraster& r, const Quad& q, hxint code, hxint first, hxint last);

}  // namespace hx::hl

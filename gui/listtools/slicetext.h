// The slicing-plane tool's command text: "slice" with the plane's equation
// slices the picture, "slice off " ends the slicing, and "sd k plan ..." or
// "sd k pl3 rt ..." with "tvv" defines the plane as surface k and shows it.
// The tool keeps the number of the surface it defined, which every action
// first clears again.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The plane as the tool's fields give it: option 1 a point P1 and the
// normal N (as typed), 2 two points (the normal along P1P2), 3 three
// points (the normal of the plane through them).
struct Sliceplane {
  hxint option = 1;
  double n[3] = {0, 0, 0}, p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0}, p3[3] = {0, 0, 0};
};

// The plane's normal (options 2 and 3 of unit length); false when it is
// the zero vector (P1 = P2, collinear points, N = 0): no plane.
bool slicenormal(const Sliceplane& p, double n[3]);
// The texts: "slice nx ny nz d " and the surface's definition with its
// closing ";" (fields in realfmt12, blanks squeezed).
std::string slicetext(const double n[3], const double p1[3]);
std::string sliceshowtext(const Sliceplane& p, const double n[3], hxint k);

// An action of the tool: 0 "Restore" ("slice off "), 1 "Slice", 2 "Show"
// (the plane as the lowest free surface, then "tvv"). Each first clears
// the surface shown before (sliceunshow). A plane without a normal rings
// the bell and appends nothing.
void slicecmd(hxint action, const Sliceplane& p);
// The surface that shows the plane cleared (no command text): its number,
// 0 when none was shown.
hxint sliceunshow();
hxint sliceshown();

// The per-run reset.
void slicetextreset();

}  // namespace hx

// The canonical keys of faces given by their node numbers, which the writers
// compare word by word to tell whether two node lists are one face of an
// element whatever node they start at and whichever way they run:
// facekey3 for triangles, facekey4 for quadrilaterals. Both work in place
// on any integers. The results for repeated numbers are part of what the
// callers compare, and stay exactly as given here.
#pragma once

#include "core/types.h"

namespace hx {

// (a, b, c) becomes (lo, middle, hi): the middle is a when lo < a < hi,
// else b when lo < b < hi or c is lo, else c when c < hi, else 0. Three
// different numbers come out ascending; (1, 1, 2) gives (1, 0, 2),
// (1, 2, 1) gives (1, 2, 2).
void facekey3(hxint& a, hxint& b, hxint& c);

// (a, b, c, d) around the face becomes (the smallest, its smaller
// neighbour, the opposite number, its larger neighbour); the first place
// of a repeated smallest is taken. Every rotation and reversal of one
// quadrilateral gives one key; another cyclic order of the same numbers
// gives another.
void facekey4(hxint& a, hxint& b, hxint& c, hxint& d);

}  // namespace hx

// The rigid elements of the merge phase ("rbe"): rigid rods, bars and
// triangular plates, RBE2 and RBE3 elements on existing nodes or points,
// kept for the writers in two work arrays.
//
// Work array rigidelem holds two words an element number n: word 2n-1 the
// type (rbetype:: below, 0 undefined), word 2n the offset of its data in
// work array rigidparm (that array's length before the data was added).
// The data are blocks of words: a node block of 5 (its kind, 1 an
// existing node or 2 a point; the node's row, or 0; the point's x, y, z,
// or 0) and freedom codes (flag k times 8 to the power k-1 for x, y, z
// displacement and rotation), laid out by type:
//   rrod    node 1, its m code, node 2, its m code                    (12)
//   rbar    node 1, its m and n codes, node 2, its m and n codes      (14)
//   rtrplt  three times a node with its m and n codes                 (21)
//   rbe2    c, the independent node, its m code, c node blocks    (7 + 5c)
//   rbe3    g, the reference node, its m code, g groups: each k, the
//           weight (real), its m code, k node blocks       (7 + the groups)
#pragma once

#include "core/types.h"

namespace hx {

namespace rbetype {
inline constexpr hxint rrod = 1, rbar = 2, rtrplt = 3, rbe2 = 4, rbe3 = 5;
}

// The largest element number stored so far.
hxint maxrbe();
// The per-run reset (registered at start-up by merge/hooks).
void rbereset();

// Element n (1 or more): its type and its nodes up to the end of its last
// list. Nothing is stored after an error or the end of input.
void rbecmd(hxint n);

}  // namespace hx

// What the relaxation sweeps share beside their records (Relaxw, relaxsub::,
// Neuw: part/precwords.h): how many regions one command joins, and the
// node-word rules every sweep follows: which nodes a sweep may move and which
// neighbours hold a node where it is.
#pragma once

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

// At most this many regions joined with "&" in one command.
inline constexpr hxint relaxmaxregions = 200;

// The word a sweep gives every node it moves.
inline constexpr hxint relaxmoved = -14;

// A free node may be moved: words -1 to -99 other than the held word -5.
constexpr bool relaxfree(hxint w) { return w <= -1 && w >= -99 && w != -5; }
// A neighbour blocks a node's relaxation when its word is 0 or above (placed,
// numbered, unset) or lies in -999 to -100 (an absent entity). Masked words
// (-1000 and below) neither move nor block.
constexpr bool relaxblocks(hxint w) { return w >= 0 || (w <= -100 && w >= -999); }
// A word that counts in the change measure (held nodes included).
constexpr bool relaxcounted(hxint w) { return w <= -1 && w >= -99; }

}  // namespace hx

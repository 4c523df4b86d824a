// The relaxation record of list 10 that the relaxation and transfinite
// commands leave (34 words; its sub-types relaxsub:: in part/precwords.h), and the node-word rules
// every relaxation sweep follows: which nodes a sweep may move and which neighbours hold a node
// where it is.
#pragma once

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

// The list of the part-record store that holds the relaxation records.
inline constexpr hxint relaxlist = 10;

// Words of a relaxation record (record buffer words, from 1).
namespace relaxw {
inline constexpr hxint region = 1;   // 1-6: i1, j1, k1, i2, j2, k2 (reduced)
inline constexpr hxint subtype = 7;  // relaxsub:: below
inline constexpr hxint sweeps = 8;   // number of relaxation iterations (> 0)
inline constexpr hxint tol = 9;      // real: the largest displacement at which the sweeps stop
inline constexpr hxint weight = 10;  // real: w, new = w computed + (1 - w) old
inline constexpr hxint joined = 11;  // -1, or the position of the joined regions in array 161
inline constexpr hxint alpha = 12;   // real, "esm" only
inline constexpr hxint beta = 13;    // real, "esm" only
inline constexpr hxint livebits = 14;  // 14-33: the bits of the list-54 records
inline constexpr hxint livewords = 20;
inline constexpr hxint words = 34;
}  // namespace relaxw

// The Neumann condition records ("neu", "neui": a region's boundary nodes
// move along the boundary in the uniform relaxation, or no longer): list 54.
inline constexpr hxint neumannlist = 54;
namespace neuw {
inline constexpr hxint region = 1;  // 1-6: i1, j1, k1, i2, j2, k2 (reduced)
inline constexpr hxint on = 7;      // 1 switched on, 0 off
inline constexpr hxint words = 7;
}  // namespace neuw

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

// The work space: one block of 8-byte words holding up to 300 numbered arrays.
//
// Words are numbered from 1. A word holds a signed 64-bit integer or a
// double; read it as the type that was stored there. Keep array numbers,
// never word positions, across any call that may grow an array: growth moves
// the arrays above the growing one and reallocation may move the whole block.
#pragma once

#include <bit>
#include <cstdint>

#include "core/types.h"

namespace hx {

inline constexpr hxint wamaxarrays = 300;

// The block and its size in words.
struct Workcom {
  std::int64_t* block = nullptr;
  hxint size = 0;
};
inline Workcom workcom;

// Typed access to word w (1-based) of the work space.
inline hxint wgeti(hxint w) { return workcom.block[w - 1]; }
inline double wgetr(hxint w) { return std::bit_cast<double>(workcom.block[w - 1]); }
inline void wseti(hxint w, hxint v) { workcom.block[w - 1] = v; }
inline void wsetr(hxint w, double v) { workcom.block[w - 1] = std::bit_cast<std::int64_t>(v); }

// Base word of array n; 1 for n outside 1..300 or an absent array.
hxint wabase(hxint n);
// Length of array n in words; 0 for n outside 1..300.
hxint walen(hxint n);
// Deferred set-length: creates an absent array at once, shortens at once,
// records longer lengths as pending growth until wacommit.
void wasetlen(hxint n, hxint len);
// Realises all pending growth in one pass.
void wacommit();
// Sets the length of n to len at once.
void waensure(hxint n, hxint len);
// Grows n by d words at once (creating it when absent); d < 0 shortens.
void wagrow(hxint n, hxint d);
// Pushes v onto the linked list kept in array n at offset pos.
void walistpush(hxint n, hxint pos, hxint v);
// Hands the slack of the node arrays 1..5 to the array below them.
void wacompact();
// Reserves c more words and clears words s+1..s+c; n names the array for the report.
void wareserve(hxint s, hxint c, hxint n);
// Writes the memory usage table (array n, or 0) to the journal.
void wareport(hxint n);

// Element j (1-based) of array n.
inline hxint waint(hxint n, hxint j) { return wgeti(wabase(n) + j - 1); }
inline double wareal(hxint n, hxint j) { return wgetr(wabase(n) + j - 1); }
inline void wasetint(hxint n, hxint j, hxint v) { wseti(wabase(n) + j - 1, v); }
inline void wasetreal(hxint n, hxint j, double v) { wsetr(wabase(n) + j - 1, v); }

}  // namespace hx

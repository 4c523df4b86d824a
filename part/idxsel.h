// The computational window's index selection (first form: the picking
// subsystem replaces this file and keeps the names). Per direction d the
// node marks N_d(1..301), then per direction the span marks S_d(1..300)
// between reduced indices s and s + 1; 1 marks, 0 not.
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int idxselwords = 1803;
inline std::int64_t compidxsel[idxselwords] = {};

// Node mark of reduced index p (1..301) and span mark of s (1..300) of
// direction d (0..2), as positions in an 1803-word selection.
inline int idxselnode(int d, int p) { return 301 * d + p - 1; }
inline int idxselspan(int d, int s) { return 903 + 300 * d + s - 1; }

}  // namespace hx

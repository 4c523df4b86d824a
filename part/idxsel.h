// The computational window's index selection (first form: the picking
// subsystem replaces this file and keeps the names). Per direction d the
// node marks N_d(1..301), then per direction the span marks S_d(1..300)
// between reduced indices s and s + 1; 1 marks, 0 not.
#pragma once

#include <cstdint>

namespace hx {

inline constexpr int idxselwords = 1803;
namespace part {
inline std::int64_t compidxsel[idxselwords] = {};  // the mutable instance: part/ only
}
inline const std::int64_t (&compidxsel)[idxselwords] = part::compidxsel;
// The selection made (by picking, or put back from a saved copy), and
// cleared.
inline void setidxsel(const std::int64_t (&w)[idxselwords]) {
  for (int k = 0; k < idxselwords; ++k) part::compidxsel[k] = w[k];
}
inline void clearidxsel() {
  for (std::int64_t& w : part::compidxsel) w = 0;
}

// Node mark of reduced index p (1..301) and span mark of s (1..300) of
// direction d (0..2), as positions in an 1803-word selection.
inline int idxselnode(int d, int p) { return 301 * d + p - 1; }
inline int idxselspan(int d, int s) { return 903 + 300 * d + s - 1; }

}  // namespace hx

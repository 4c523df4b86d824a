// The settings table: 55 numbered 8-byte settings shared between subsystems.
// A slot holds an integer or a double; its users agree on which (the real
// slots are 26 to 28, 34 to 42 and 50 to 53). A slot number outside 1..55
// ends the run with an internal error instead of reaching past the table.
#pragma once

#include <bit>
#include <cstdint>

#include "core/types.h"

namespace hx {

inline constexpr hxint parmslots = 55;

struct Parmtab {
  std::int64_t slot[parmslots] = {};
};
inline Parmtab parmtab;

[[noreturn]] void parmbadslot(hxint k);

inline std::int64_t& parmslot(hxint k) {
  if (k < 1 || k > parmslots) parmbadslot(k);
  return parmtab.slot[k - 1];
}

// Slot k (1..55) as an integer or as a double.
inline hxint parmget(hxint k) { return parmslot(k); }
inline double parmgetr(hxint k) { return std::bit_cast<double>(parmslot(k)); }
// Stores v's 8 bytes in slot k (parmsetr for the real slots).
inline void parmset(hxint k, hxint v) { parmslot(k) = v; }
inline void parmsetr(hxint k, double v) { parmslot(k) = std::bit_cast<std::int64_t>(v); }

}  // namespace hx
